#pragma once
// Measures a summon from outside, as the user sees it: with a window of this program active,
// from starting a command until the window manager names another window the active one
// (_NET_ACTIVE_WINDOW on the root window). Runs the window manager itself (openbox) when
// none runs.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

struct xcb_connection_t;

namespace benchmarks {

struct SummonFigures {
    double millisecondsToActive = 0;
    unsigned activeWindow = 0;  // the window that became active
};

class SummonTimer {
public:
    SummonTimer();  // connects to $DISPLAY, starts openbox when no window manager runs
    ~SummonTimer();
    SummonTimer(const SummonTimer&) = delete;
    SummonTimer& operator=(const SummonTimer&) = delete;

    // Empty when ready, else what is missing.
    const std::string& problem() const { return problem_; }

    // Gives this program's own window the focus, then runs the command (argument vector,
    // full environment) until another window is active and the command has ended with
    // status 0. Nothing when that does not happen within ten seconds.
    std::optional<SummonFigures> run(const std::vector<std::string>& arguments,
                                     const std::vector<std::string>& environment);
    // Waits until a window other than this program's is active; that window, or 0.
    unsigned waitForOtherActive(std::chrono::steady_clock::time_point deadline);

private:
    bool ActivateOwnWindow();
    unsigned ActiveWindow();

    xcb_connection_t* connection_ = nullptr;
    unsigned root_ = 0;
    unsigned own_ = 0;
    unsigned activeAtom_ = 0;
    int windowManager_ = 0;  // the openbox started here
    std::string problem_;
};

}  // namespace benchmarks
