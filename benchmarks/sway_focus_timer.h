#pragma once
// Measures a summon under sway as sway itself reports it: with a window of this program
// focused (an X11 one, through sway's Xwayland), from starting a command until sway's IPC
// announces that the window with the title asked for has the focus. sway is heard through
// the launcher's own IPC client, its events taken from this program's Qt event loop.

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct xcb_connection_t;

namespace platform::desktop {
class SwayIpc;
}

namespace benchmarks {

class SwayFocusTimer {
public:
    SwayFocusTimer();  // connects to $SWAYSOCK and to sway's Xwayland ($DISPLAY)
    ~SwayFocusTimer();
    SwayFocusTimer(const SwayFocusTimer&) = delete;
    SwayFocusTimer& operator=(const SwayFocusTimer&) = delete;

    // Empty when ready, else what is missing.
    const std::string& problem() const { return problem_; }

    // Gives this program's own window the focus, then runs the command (argument vector, full
    // environment) until sway focuses the window titled `title` and the command has ended with
    // status 0: the milliseconds until the focus. Nothing when that does not happen within ten
    // seconds.
    std::optional<double> run(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                              const std::string& title);
    // Gives this program's own window the focus, then starts the program (argument vector, full
    // environment), which is left running: its process, and the milliseconds until sway focused
    // its window titled `title`. Nothing when that does not happen within ten seconds (the
    // program is then ended).
    struct Started {
        int pid = -1;
        double millisecondsToFocus = 0;
    };
    std::optional<Started> start(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                                 const std::string& title);
    // Waits until sway focuses the window titled `title`; false at the deadline.
    bool waitForFocus(const std::string& title, std::chrono::steady_clock::time_point deadline);

private:
    bool FocusOwnWindow();
    void DropEvents();

    std::unique_ptr<platform::desktop::SwayIpc> sway_;
    std::deque<std::string> focused_;  // titles of the windows sway focused, not yet looked at
    xcb_connection_t* connection_ = nullptr;
    std::string problem_;
};

}  // namespace benchmarks
