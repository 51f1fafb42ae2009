#include "platform/shell/open_failure.h"

namespace platform::shell {

std::optional<OpenFailure::Why> FailureOfOpenerEnd(const ProcessEnd& end) {
    if ((end.exited && end.status == 0) || end.ranFor >= OpenerAnswerTime)
        return std::nullopt;
    if (end.exited && end.status == NoMethodStatus)
        return OpenFailure::Why::NoWayToOpen;
    return OpenFailure::Why::OpenerFailed;
}

QString OpenFailureLine(const OpenFailure& failure) {
    QString why;
    switch (failure.why) {
    case OpenFailure::Why::OpenerMissing:
        why = QStringLiteral("%1 is not installed").arg(failure.opener);
        break;
    case OpenFailure::Why::OpenerDoesNotStart:
        why = QStringLiteral("%1 does not start").arg(failure.opener);
        break;
    case OpenFailure::Why::NoWayToOpen:
        why = QStringLiteral("no program is set up to open it");
        break;
    case OpenFailure::Why::OpenerFailed:
        why = QStringLiteral("%1 failed (status %2)").arg(failure.opener).arg(failure.status);
        break;
    }
    return QStringLiteral("Cannot open %1: %2.").arg(failure.target, why);
}

}  // namespace platform::shell
