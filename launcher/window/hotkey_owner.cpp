#include "launcher/window/hotkey_owner.h"

#include <QCryptographicHash>
#include <QFile>

namespace launcher {

platform::desktop::HotkeyOwner HotkeyOwnerFor(const QString& prefix, const QString& program) {
    // A hash, not the path: the id goes where only letters and digits are taken.
    const QByteArray hash = QCryptographicHash::hash(QFile::encodeName(prefix), QCryptographicHash::Sha256);
    return {
        QStringLiteral("velmo-strell-") + QString::fromLatin1(hash.toHex().left(12)),
        QStringLiteral("Velmo Strell (%1)").arg(prefix),
        {QStringLiteral("/usr/bin/env"), QStringLiteral("VELMO_PREFIX=") + prefix, program, QStringLiteral("--show")},
    };
}

}  // namespace launcher
