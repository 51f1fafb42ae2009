/*
 * Puts the launcher into a known starting state for the store tests and gives them raw byte access
 * to the database files, so a test can plant or check exact contents.
 */
#include "tests/launcher/stores/store_fixture.h"

namespace stores_test {

StoreFixture::StoreFixture() {
    app_ = std::make_unique<CountingApplication>(
        launcher::PlatformServices{prefix_.fs(), shell_, boxes_, modals_});
    app_->setEndProgram([this] { ended_ = true; });
    PrepareInstallDir(InstallDir);
    // The state is filled in by hand and has to agree with the folder prepared above.
    state().InstallDir = InstallDir;
    state().ProgramRoot = QStringLiteral("c:\\");
    state().ProgramDrive = QLatin1Char('c');
}

QString StoreFixture::dbPath(launcher::ShortcutKind kind) {
    return QStringLiteral("c:\\velmos\\") + launcher::DatabaseFileName(kind);
}

void StoreFixture::putDatabase(launcher::ShortcutKind kind, const QByteArray& bytes) {
    prefix_.put(dbPath(kind), bytes);
}

QByteArray StoreFixture::databaseBytes(launcher::ShortcutKind kind) const {
    return prefix_.bytes(dbPath(kind));
}

}  // namespace stores_test
