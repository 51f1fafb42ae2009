#pragma once
// Where the stores work: the file system and the install folder. The launcher's drive is the
// current drive while they work, so that data files open by bare name in the install folder.

#include <QChar>
#include <QString>

namespace platform::dosfs { class DosFs; }

namespace launcher {

struct InstallFolder {
    platform::dosfs::DosFs& fs;
    QString dir;        // InstallDir: "c:\velmos"
    QChar drive;        // ProgramDrive: 'c'
};

// Makes drive the current drive and dir its current folder.
void EnterInstallDir(const InstallFolder& at);

}  // namespace launcher
