/*
 * Sets up a launcher whose Options link is a counting fake and whose state names a prepared
 * install folder, and gives tests raw access to its database files.
 */
#include "tests/support/install_dir_fixture.h"

namespace stores_test {

StoreFixture::StoreFixture() {
    launcher::RoleStandIns standIns;
    standIns.lists = &lists_;
    // Has to precede the state settings below, because it replaces the application that holds
    // them.
    StandIn(standIns);
    PrepareInstallDir(InstallDir);
    state().InstallDir = InstallDir;
    state().ProgramRoot = QStringLiteral("c:\\");
    state().ProgramDrive = QLatin1Char('c');
}

QString StoreFixture::DbPath(launcher::ShortcutKind kind) {
    return QStringLiteral("c:\\velmos\\") + launcher::DatabaseFileName(kind);
}

void StoreFixture::PutDatabase(launcher::ShortcutKind kind, const QByteArray& bytes) {
    prefix_.put(DbPath(kind), bytes);
}

QByteArray StoreFixture::DatabaseBytes(launcher::ShortcutKind kind) const {
    return prefix_.bytes(DbPath(kind));
}

}  // namespace stores_test
