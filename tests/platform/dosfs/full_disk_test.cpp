// Writes on a full disk: each one fails and leaves the folder exactly as it was, its
// attributes and its attribute sidecar included, with nothing left beside the files.

#include "store_fixture.h"
#include "tests/support/full_disk.h"

#include <functional>

namespace {

using namespace platform::dosfs;
using testing_support::FolderState;
using testing_support::FullDisk;

class FullDiskWrites : public dosfs_tests::EachStore {};

TEST_P(FullDiskWrites, FailAndLeaveTheFolderAsItWas) {
    const struct {
        const char* what;
        rlim_t room;  // bytes a file may hold
        std::function<bool(DosFs&)> save;
        bool needsOnlyTheDataRoom;  // succeeds where attributes need no file of their own
    } cases[] = {
        {"replace", 0, [](DosFs& fs) { return fs.writeFile("c:\\velmos\\top.txt", " 120 \r\n", Hidden); }, false},
        {"replace, unhidden", 0, [](DosFs& fs) { return fs.writeFile("c:\\velmos\\top.txt", "x", Normal); }, false},
        {"create", 0, [](DosFs& fs) { return fs.writeFile("c:\\velmos\\calc.pas", "x", Hidden); }, false},
        {"copy over", 0, [](DosFs& fs) { return fs.copyFile("a:\\dirname.vlm", "c:\\velmos\\dirname.vlm"); }, false},
        // the data fits, a rewritten attribute sidecar would not
        {"create, data fits", 8, [](DosFs& fs) { return fs.writeFile("c:\\velmos\\calc", "c:\\", Hidden); }, true},
        {"rename", 0, [](DosFs& fs) { return fs.rename("c:\\velmos\\top.txt", "c:\\velmos\\old.txt"); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TestPrefix fresh(GetParam());
        fresh.put("c:\\velmos\\top.txt", " 5295 \r\n", Hidden);
        fresh.put("c:\\velmos\\dirname.vlm", "\"work c:\\work\"\r\n");
        fresh.put("c:\\velmos\\left.txt", " 2400 \r\n", Hidden | ReadOnly);
        fresh.put("a:\\dirname.vlm", "\"docs c:\\my documents\"\r\n");
        const QStringList before = FolderState(fresh.fs(), "c:\\velmos");
        bool saved = false;
        {
            FullDisk full(c.room);
            saved = c.save(fresh.fs());
        }
        EXPECT_EQ(saved, c.needsOnlyTheDataRoom && GetParam() == AttributeStore::ExtendedAttribute);
        if (!saved) {
            EXPECT_EQ(FolderState(fresh.fs(), "c:\\velmos"), before);
        }
    }
}

DOSFS_FOR_EACH_STORE(FullDiskWrites);

}  // namespace
