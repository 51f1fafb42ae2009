// The settings files on a full disk: every writer fails, says so where it has a result, and
// leaves the old file (or its absence) exactly as it was.

#include "launcher/settings/install_dir.h"
#include "launcher/settings/settings_files.h"
#include "launcher/settings/window_position.h"

#include "tests/support/full_disk.h"
#include "tests/support/test_prefix.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using platform::dosfs::DosFs;
using platform::dosfs::Hidden;

TEST(SettingsOnAFullDisk, EveryWriteFailsAndTheOldFilesStay) {
    const QString dir = QStringLiteral("c:\\velmos");
    const struct {
        const char* what;
        std::function<bool(DosFs&)> save;  // true when it reports the file saved
        const char* missing = nullptr;     // a file not there beforehand
    } cases[] = {
        {"wallpaper.vlm", [&](DosFs& fs) { return launcher::WriteWallpaperSetting(fs, dir, "grey"); }},
        {"first.vlm", [&](DosFs& fs) { return launcher::WriteFirstStartDone(fs, dir); }},
        {"short.vlm", [&](DosFs& fs) { return launcher::WriteFastStrellSetting(fs, dir, false); }},
        {"docs.vlm", [&](DosFs& fs) { return launcher::WriteDocsFolderSetting(fs, dir, "d:\\papers"); }},
        {"top.txt, left.txt", [&](DosFs& fs) { return launcher::SaveWindowPosition(fs, dir, 120, 4500); }},
        // the start-up repairs report nothing
        {"top.txt default", [&](DosFs& fs) {
             launcher::LoadWindowPosition(fs, dir);
             return false;
         }, "c:\\velmos\\top.txt"},
        {"path.vlm fallback", [&](DosFs& fs) {
             EXPECT_EQ(launcher::FindInstallDir(fs, dir).InstallDir, dir);  // runs on all the same
             return false;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TestPrefix prefix;
        prefix.put("c:\\path.vlm", "\r\n", Hidden);  // no value: the fallback rewrites it
        prefix.put("c:\\velmos\\wallpaper.vlm", "blue\r\n");
        prefix.put("c:\\velmos\\short.vlm", "1\r\n");
        prefix.put("c:\\velmos\\docs.vlm", "c:\\my documents\r\n");
        prefix.put("c:\\velmos\\top.txt", " 5295 \r\n", Hidden);
        prefix.put("c:\\velmos\\left.txt", " 2400 \r\n", Hidden);
        if (c.missing)
            prefix.fs().removeFile(c.missing);
        prefix.fs().changeFolder(dir);
        const QStringList before = testing_support::FolderState(prefix.fs(), "c:\\");
        bool saved = true;
        {
            testing_support::FullDisk full;
            saved = c.save(prefix.fs());
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(testing_support::FolderState(prefix.fs(), "c:\\"), before);
    }
}

}  // namespace
