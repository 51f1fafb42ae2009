#pragma once
// Starts a program on the X display and measures it from outside: the time from starting it
// to the mapping of its first top-level window (what the user sees appear), and its resident
// memory once it has been idle for a while.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

struct xcb_connection_t;

namespace benchmarks {

// The memory of the running process, in KiB, each 0 when it cannot be read: resident (RSS),
// and its proportional share (PSS), where pages shared with other processes count in part.
struct MemoryKiB {
    long resident = 0;
    long proportional = 0;
};
MemoryKiB MemoryOf(int pid);

struct StartUpFigures {
    double millisecondsToWindow = 0;
    MemoryKiB memory;
};

class StartUpTimer {
public:
    StartUpTimer();  // connects to $DISPLAY
    ~StartUpTimer();
    StartUpTimer(const StartUpTimer&) = delete;
    StartUpTimer& operator=(const StartUpTimer&) = delete;

    bool connected() const { return connection_ != nullptr; }

    // Runs the program (argument vector, full environment) until its window is mapped and
    // until `idle` after its start, and ends it. Nothing when it shows no window within ten
    // seconds.
    std::optional<StartUpFigures> run(const std::vector<std::string>& arguments,
                                      const std::vector<std::string>& environment,
                                      std::chrono::milliseconds idle);

private:
    enum class Outcome { Mapped, Ended, TooSlow };
    Outcome WaitForMappedWindow(int pid, std::chrono::steady_clock::time_point deadline);

    xcb_connection_t* connection_ = nullptr;
};

}  // namespace benchmarks
