/*
 * Judges an opener by how and how soon it ended, and words a failure as one line for the user.
 */
#include "platform/shell/open_failure.h"

namespace platform::shell {

std::optional<OpenFailure::Why> FailureOfOpenerEnd(const ProcessEnd& end) {
    if ((end.exited && end.status == 0) || end.ranFor >= OpenerAnswerTime)
        return std::nullopt;
    // Exit status 3 after 200 ms lands here; after 10000 ms it no longer counts as a failure, and
    // signal 3 goes on to OpenerFailed.
    if (end.exited && end.status == NoMethodStatus)
        return OpenFailure::Why::NoWayToOpen;
    return OpenFailure::Why::OpenerFailed;
}

// The reason first: the bar's status line is narrow, and a long target may run past its end.
QString OpenFailureLine(const OpenFailure& failure) {
    switch (failure.why) {
    case OpenFailure::Why::OpenerMissing:
        return QStringLiteral("No %1 to open %2.").arg(failure.opener, failure.target);
    case OpenFailure::Why::OpenerDoesNotStart:
        return QStringLiteral("%1 does not start for %2.").arg(failure.opener, failure.target);
    case OpenFailure::Why::NoWayToOpen:
        return QStringLiteral("No program opens %1.").arg(failure.target);
    case OpenFailure::Why::OpenerFailed:
        break;
    }
    // The target goes in last: each further arg call scans the text again and could take a "%1"
    // inside an address for a place marker.
    return QStringLiteral("%1 failed (status %2) for %3.").arg(failure.opener).arg(failure.status).arg(failure.target);
}

}  // namespace platform::shell
