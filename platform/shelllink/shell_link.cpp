#include "platform/shelllink/shell_link.h"

namespace platform::shelllink {

QByteArray WriteShellLink(const ShellLink&) { return {}; }

std::optional<ShellLink> ReadShellLink(const QByteArray&) { return std::nullopt; }

bool fCreateShellLink(dosfs::DosFs&, const QString&, const QString&, const QString&, const QString&)
{
    return false;
}

}  // namespace platform::shelllink
