#pragma once
// An open that did not happen, told to the user in one line: the opener of folders, pages and
// documents is missing, does not start, finds no way to open the target, or fails at once.

#include "platform/shell/process_starter.h"

#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace platform::shell {

struct OpenFailure {
    enum class Why { OpenerMissing, OpenerDoesNotStart, NoWayToOpen, OpenerFailed };
    QString target;  // as the user knows it: a DOS path or the address
    QString opener;  // the opener's name, "xdg-open"
    Why why = Why::OpenerFailed;
    int status = 0;  // OpenerFailed: how the opener ended (exit status, or 128 + signal)

    bool operator==(const OpenFailure&) const = default;
};

// Within this time of its start, an opener that ends badly has given its answer about the
// target; later it passes on the status of the program it ran in the foreground, whose
// business that is.
inline constexpr std::chrono::milliseconds OpenerAnswerTime{10000};

// xdg-open's status for "no method available for opening" the target.
inline constexpr int NoMethodStatus = 3;

// Whether an opener's end is a failure to tell, and which.
std::optional<OpenFailure::Why> FailureOfOpenerEnd(const ProcessEnd& end);

// The line the user sees, e.g. "No program opens c:\windows."
QString OpenFailureLine(const OpenFailure& failure);

using OpenFailureReport = std::function<void(const OpenFailure&)>;

}  // namespace platform::shell
