/*
 * Checks that the walk with readers hands out the same folders, in the same order and with the
 * same contents, as a plain recursive walk. Both turn each FolderView into a Seen value, and the
 * lists of these are compared as a whole, so a folder that is lost, doubled or out of place fails
 * the test. PlainWalk gives the expected list; WalkWith draws from FolderWalk::next until nothing
 * more comes or enough were taken.
 */
#include "platform/dosfs/folder_walk.h"
#include "tests/platform/dosfs/store_fixture.h"

#include <functional>

namespace {

using platform::dosfs::FolderView;
using platform::dosfs::FolderWalk;
using platform::dosfs::Hidden;

// What a walk hands out for one folder: where it is and what it holds.
struct Seen {
    QString path;
    bool exists;
    QStringList subfolders;
    QStringList files;       // hidden ones included
    QStringList shownFiles;  // without hidden ones
    friend bool operator==(const Seen&, const Seen&) = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& seen) {
    return out << seen.path.toStdString() << " " << seen.subfolders.join(',').toStdString() << " / "
               << seen.files.join(',').toStdString() << " / " << seen.shownFiles.join(',').toStdString();
}

Seen SeenOf(const FolderView& folder) {
    // Directory is not in the mask, so both lists hold files only.
    return {folder.path(), folder.exists(), folder.subfolders(), folder.matches(QStringLiteral("*.*"), Hidden),
            folder.matches(QStringLiteral("*.*"))};
}

// The walk as the document search first made it: recursion, each folder read when visited.
QList<Seen> PlainWalk(const FolderView& top) {
    QList<Seen> out;
    // A std::function, because the lambda calls itself by name.
    std::function<void(const FolderView&)> visit = [&](const FolderView& folder) {
        out.append(SeenOf(folder));
        const QStringList subfolders = folder.subfolders();
        // Last subfolder first, which is the order the tested walk must give. The signed index
        // lets an empty list start at -1 and skip the loop.
        for (qsizetype i = subfolders.size() - 1; i >= 0; --i)
            visit(folder.subfolder(subfolders.at(i)));
    };
    visit(top);
    return out;
}

QList<Seen> WalkWith(const FolderView& top, int readers, qsizetype stopAfter = -1,
                     FolderWalk::Reading reading = FolderWalk::Reading::Entries) {
    QList<Seen> out;
    FolderWalk walk(top, reading, readers);
    // The default of -1 equals no size, so the walk then runs until next has nothing.
    while (out.size() != stopAfter) {
        const std::optional<FolderView> folder = walk.next();
        if (!folder)
            break;
        out.append(SeenOf(*folder));
    }
    return out;
}

class FolderWalks : public dosfs_tests::EachStore {
protected:
    // Deep and wide parts, empty and hidden folders, names that differ only in case, and
    // one folder with more subfolders than the walk reads ahead.
    void SetUp() override {
        p.makeFolders(QStringLiteral("c:\\docs\\deep\\a\\b\\c\\d\\e\\f"));
        p.put(QStringLiteral("c:\\docs\\deep\\a\\b\\c\\d\\e\\f\\bottom.doc"), "x");
        p.put(QStringLiteral("c:\\docs\\deep\\a\\half.doc"), "x");
        p.put(QStringLiteral("c:\\docs\\top.doc"), "x");
        p.put(QStringLiteral("c:\\docs\\secret.doc"), "x", Hidden);
        p.makeFolders(QStringLiteral("c:\\docs\\empty"));
        p.makeFolders(QStringLiteral("c:\\docs\\Hidden one\\inside"));
        fs.setAttributes(QStringLiteral("c:\\docs\\Hidden one"), Hidden | platform::dosfs::Directory);
        p.makeFolders(QStringLiteral("c:\\docs\\Case"));
        QDir().mkdir(fs.toHost(QStringLiteral("c:\\docs")) + QStringLiteral("/case"));  // DOS would find Case
        for (int i = 0; i < 300; ++i) {
            const QString leaf = QStringLiteral("c:\\docs\\wide\\w%1").arg(i, 3, 10, QLatin1Char('0'));
            p.makeFolders(leaf);
            // Every 7th folder holds a shown file and every 11th a hidden one, so w000 and w077
            // have both.
            if (i % 7 == 0)
                p.put(leaf + QStringLiteral("\\n%1.txt").arg(i), "x");
            if (i % 11 == 0)
                p.put(leaf + QStringLiteral("\\h%1.txt").arg(i), "x", Hidden);
        }
    }
};

TEST_P(FolderWalks, GiveTheFoldersOfThePlainWalkInItsOrder) {
    const FolderView top = fs.viewFolder(QStringLiteral("c:\\docs"));
    const QList<Seen> expected = PlainWalk(top);
    // The top, the chain of 7 from deep to f, Hidden one with inside, Case and case, empty, and
    // wide with its 300: 314 in all.
    ASSERT_EQ(1 + 7 + 2 + 2 + 1 + 301, expected.size());
    EXPECT_EQ(QStringLiteral("c:\\docs\\wide"), expected.at(1).path);  // the last subfolder first
    for (int readers : {0, 1, 2, 4, 8}) {
        EXPECT_EQ(expected, WalkWith(top, readers)) << readers << " readers";
        EXPECT_EQ(expected, WalkWith(top, readers, -1, FolderWalk::Reading::EntriesAndFileAttributes))
            << readers << " readers, attributes read ahead";
    }
}

TEST_P(FolderWalks, StopWhenLeftEarly) {
    const FolderView top = fs.viewFolder(QStringLiteral("c:\\docs"));
    // These are docs, wide, w299, w298 and w297. Stopping there destroys the walk while some 300
    // folders are still to come.
    const QList<Seen> expected = PlainWalk(top).mid(0, 5);
    for (int readers : {0, 4})
        EXPECT_EQ(expected, WalkWith(top, readers, 5)) << readers << " readers";
}

TEST_P(FolderWalks, OfAFolderWithoutSubfoldersOrOfNoFolder) {
    // A missing top still gives one item, with exists false and empty lists, rather than none.
    for (const char* folder : {"c:\\docs\\empty", "c:\\docs\\gone"}) {
        const FolderView top = fs.viewFolder(QString::fromLatin1(folder));
        EXPECT_EQ(PlainWalk(top), WalkWith(top, 4)) << folder;
        EXPECT_EQ(1, WalkWith(top, 4).size()) << folder;
    }
}

DOSFS_FOR_EACH_STORE(FolderWalks);

}  // namespace
