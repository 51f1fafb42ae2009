/*
 * Checks that a folder view gives the same answers as queries by path, and that the listing of a
 * large folder does not go stale. A view is taken for a folder through viewFolder; its files and
 * matches are then asked for by name alone, and subfolder leads to the next view down. The
 * comparisons put the same question both ways to one store. The last test works on its own prefix
 * with 600 files and makes one change after another, asking for names after each.
 */
#include "platform/dosfs/dosfs.h"
#include "tests/platform/dosfs/store_fixture.h"

#include <QFile>

#include <sys/stat.h>
#include <utime.h>

namespace {

using platform::dosfs::Directory;
using platform::dosfs::Hidden;
using platform::dosfs::System;

class FolderViews : public dosfs_tests::EachStore {};

TEST_P(FolderViews, AnswerWhatAWalkAsks) {
    p.put(QStringLiteral("c:\\docs\\b\\Plan.doc"), "x");
    p.put(QStringLiteral("c:\\docs\\b\\secret.doc"), "x", Hidden);
    p.put(QStringLiteral("c:\\docs\\b\\sys.doc"), "x", System);
    p.makeFolders(QStringLiteral("c:\\docs\\A"));
    p.makeFolders(QStringLiteral("c:\\docs\\c"));

    const platform::dosfs::FolderView docs = fs.viewFolder(QStringLiteral("C:\\DOCS"));
    ASSERT_TRUE(docs.exists());
    // The drive letter is lowered and the rest stays as asked for, not as stored: the folder was
    // made as docs.
    EXPECT_EQ(QStringLiteral("c:\\DOCS"), docs.path());
    EXPECT_EQ((QStringList{"A", "b", "c"}), docs.subfolders());

    const platform::dosfs::FolderView b = docs.subfolder(QStringLiteral("b"));
    EXPECT_EQ(QStringLiteral("c:\\DOCS\\b"), b.path());
    EXPECT_TRUE(b.subfolders().isEmpty());
    // The same answers as a Dir query for the path.
    for (const char* pattern : {"plan.doc", "*.doc", "secret.doc", "sys.doc", "none.doc"}) {
        const QString dosPattern = QStringLiteral("c:\\docs\\b\\") + QString::fromLatin1(pattern);
        // The three masks let in one file after another: Plan.doc with 0, secret.doc once Hidden
        // is there, sys.doc only when System is too.
        for (unsigned asked : {0u, unsigned(Hidden), unsigned(Hidden | System)}) {
            platform::dosfs::DirQuery query;
            EXPECT_EQ(query.first(fs, dosPattern, asked), b.firstMatch(QString::fromLatin1(pattern), asked))
                << pattern << " " << asked;
            EXPECT_EQ(fs.dirNames(dosPattern, asked), b.matches(QString::fromLatin1(pattern), asked))
                << pattern << " " << asked;
        }
    }
    EXPECT_EQ(QStringLiteral("A"), docs.firstMatch(QStringLiteral("a"), Directory));
    EXPECT_EQ(QString(), docs.firstMatch(QStringLiteral("a")));
    // The files as the file list control shows them.
    for (bool hidden : {false, true})
        EXPECT_EQ(fs.fileList(QStringLiteral("c:\\docs\\b"), QStringLiteral("*.*"), hidden), b.files(hidden)) << hidden;
    EXPECT_EQ((QStringList{"Plan.doc", "secret.doc"}), b.files(true));
    EXPECT_TRUE(docs.files(true).isEmpty());
}

TEST_P(FolderViews, MissingFolderHasNothing) {
    const platform::dosfs::FolderView gone = fs.viewFolder(QStringLiteral("c:\\gone"));
    EXPECT_FALSE(gone.exists());
    EXPECT_TRUE(gone.subfolders().isEmpty());
    // A view of a missing folder can still be asked: it answers with nothing and hands out views
    // that are missing too.
    EXPECT_FALSE(gone.subfolder(QStringLiteral("x")).exists());
    EXPECT_EQ(QString(), gone.firstMatch(QStringLiteral("*.*")));
}

DOSFS_FOR_EACH_STORE(FolderViews);

// A large folder's listing is kept between queries; every change to its entries shows.
TEST(LargeFolderListings, ShowEveryChangeOfTheFolder) {
    testing_support::TestPrefix prefix;
    platform::dosfs::DosFs& fs = prefix.fs();
    prefix.makeFolders(QStringLiteral("c:\\big"));
    const QString host = fs.toHost(QStringLiteral("c:\\big"));
    // Made on the host directly, f000.txt to f599.txt; each temporary QFile closes at the end of
    // its statement.
    for (int i = 0; i < 600; ++i)
        QFile(host + QStringLiteral("/f%1.txt").arg(i, 3, 10, QLatin1Char('0'))).open(QIODevice::WriteOnly);
    const auto makeOld = [&] {
        struct utimbuf old {};
        // Puts the folder's modification time a minute back. Adding, renaming or removing an entry
        // sets it to the present, so a change made right afterwards is visible even with a coarse
        // clock.
        old.actime = old.modtime = time(nullptr) - 60;
        ASSERT_EQ(0, utime(QFile::encodeName(host).constData(), &old));
    };
    makeOld();
    EXPECT_EQ(600, fs.dirNames(QStringLiteral("c:\\big\\*.*")).size());
    EXPECT_EQ(600, fs.dirNames(QStringLiteral("c:\\big\\*.*")).size());

    ASSERT_TRUE(fs.writeFile(QStringLiteral("c:\\big\\new.txt"), "n"));
    EXPECT_EQ(QStringList{QStringLiteral("new.txt")}, fs.dirNames(QStringLiteral("c:\\big\\new*")));
    makeOld();
    // The result is dropped; the query is there so that a listing from before the rename exists
    // and could go stale.
    fs.dirNames(QStringLiteral("c:\\big\\*.*"));
    ASSERT_TRUE(fs.rename(QStringLiteral("c:\\big\\new.txt"), QStringLiteral("c:\\big\\renamed.txt")));
    EXPECT_EQ(QStringList{QStringLiteral("renamed.txt")}, fs.dirNames(QStringLiteral("c:\\big\\renamed*")));
    EXPECT_TRUE(fs.dirNames(QStringLiteral("c:\\big\\new*")).isEmpty());
    makeOld();
    fs.dirNames(QStringLiteral("c:\\big\\*.*"));
    ASSERT_TRUE(fs.removeFile(QStringLiteral("c:\\big\\renamed.txt")));
    EXPECT_TRUE(fs.dirNames(QStringLiteral("c:\\big\\renamed*")).isEmpty());
    // Attributes are read afresh even when the names come from the kept listing.
    makeOld();
    ASSERT_TRUE(fs.setAttributes(QStringLiteral("c:\\big\\f000.txt"), Hidden));
    EXPECT_TRUE(fs.dirNames(QStringLiteral("c:\\big\\f000.txt")).isEmpty());
    EXPECT_EQ(1, fs.dirNames(QStringLiteral("c:\\big\\f000.txt"), Hidden).size());
}

}  // namespace
