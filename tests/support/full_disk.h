#pragma once
// A full disk for tests, in any process and without mounting anything: while a FullDisk
// lives, no write may make a file longer than `room` bytes (RLIMIT_FSIZE for the whole
// process). The signal the kernel sends for it is ignored, so a write fails with EFBIG the
// way it fails with ENOSPC on a full disk; empty files can still be made, as on most full
// disks. The limit and the signal's handling are restored when it ends. Keep the scope
// around the save only, so that test output and clean-up are not limited.
//
// FolderState takes everything a folder tree holds on the host, hidden files, attribute
// sidecars and any temporary file included, with the DOS attributes of each entry, so that a
// test can check that a failed save left it exactly as it was.

#include "platform/dosfs/dosfs.h"

#include <QString>
#include <QStringList>

#include <csignal>
#include <sys/resource.h>

namespace testing_support {

class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit savedLimit_ {};
    struct sigaction savedSignal_ {};
};

// One line per host entry below the DOS folder, in name order: its path below the folder,
// its DOS attributes and its bytes (percent-encoded).
QStringList FolderState(const platform::dosfs::DosFs& fs, const QString& dosFolder);

}  // namespace testing_support
