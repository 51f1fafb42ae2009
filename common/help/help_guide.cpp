#include "common/help/help_guide.h"

#include "platform/dosfs/dosfs.h"

#include <QFile>

// The resource lives in a static library: without this call the linker may drop it.
static void InitHelpResource() { Q_INIT_RESOURCE(help); }

namespace help {

QString LoadHelpGuide() {
    static const bool registered = (InitHelpResource(), true);
    Q_UNUSED(registered);
    QFile file(QStringLiteral(":/help/help.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return platform::dosfs::FromAnsi(file.readAll());
}

std::optional<int> ParseHelpPosition(const QString& position, const QString& guide) {
    const QString digits = position.trimmed();
    if (digits.isEmpty())
        return std::nullopt;
    for (const QChar ch : digits) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    const qlonglong offset = digits.toLongLong(&ok);
    if (!ok || offset > guide.size())
        return std::nullopt;
    return static_cast<int>(offset);
}

int CaretPositionForOffset(const QString& guide, int offset) {
    const int end = static_cast<int>(qMin<qsizetype>(offset, guide.size()));
    int caret = 0;
    for (int at = 0; at < end; ++at) {
        const bool lineFeedOfPair = guide.at(at) == QLatin1Char('\n') && at > 0 &&
                                    guide.at(at - 1) == QLatin1Char('\r');
        if (!lineFeedOfPair)
            ++caret;
    }
    // Between CR and LF: the end of the line, not the start of the next.
    if (end > 0 && end < guide.size() && guide.at(end - 1) == QLatin1Char('\r') &&
        guide.at(end) == QLatin1Char('\n'))
        --caret;
    return caret;
}

}  // namespace help
