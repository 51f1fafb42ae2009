// Whole-file writes, copies, renames and removals.

#include "store_fixture.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

using namespace platform::dosfs;

// Permission bits of a host file. The zeroed struct makes a failed stat read as 0, which none of
// the expected modes equals.
unsigned ModeOf(const QString& hostPath) {
    struct stat st {};
    ::stat(QFile::encodeName(hostPath).constData(), &st);
    return st.st_mode & 0777;
}

class Files : public dosfs_tests::EachStore {};

TEST_P(Files, WriteReplacesAHiddenReadOnlyFile) {
    p.put("c:\\velmos\\word.ex", "old target", Hidden | ReadOnly);
    // Neither old attribute stops the write, and the ones passed replace the old ones as a set:
    // ReadOnly is gone, Hidden stays because it is given again.
    ASSERT_TRUE(fs.writeFile("c:\\VELMOS\\WORD.EX", "new target", Hidden));
    EXPECT_EQ(p.bytes("c:\\velmos\\word.ex"), QByteArray("new target"));
    EXPECT_EQ(p.attributes("c:\\velmos\\word.ex"), unsigned(Hidden));
    // Same name on disk as before, no temporary file beside it.
    const QString host = p.hostOf('c') + "/velmos";
    QStringList names = HostNames(host);
    // Attributes may be kept in a file beside the data; removeAll does nothing where that file is
    // absent.
    names.removeAll(".velmo-attributes");
    EXPECT_EQ(names, QStringList{"word.ex"});

    ASSERT_TRUE(fs.writeFile("c:\\velmos\\word.ex", ""));
    EXPECT_EQ(p.bytes("c:\\velmos\\word.ex"), QByteArray(""));
    EXPECT_EQ(p.attributes("c:\\velmos\\word.ex"), unsigned(Normal));
    // The file is Normal now, and the attributes file is not filtered out of this list: it has to
    // vanish once it has nothing left to hold.
    EXPECT_EQ(HostNames(host), QStringList{"word.ex"});
}

TEST_P(Files, WriteKeepsTheHostPermissions) {
    p.put("c:\\velmos\\run.sh", "old");
    const QString host = p.hostOf('c') + "/velmos/run.sh";
    // 0750 differs from what a new file normally gets, so the check below fails if a replacement
    // file does not take over the old mode.
    ASSERT_EQ(::chmod(QFile::encodeName(host).constData(), 0750), 0);
    ASSERT_TRUE(fs.writeFile("c:\\velmos\\run.sh", "new"));
    EXPECT_EQ(ModeOf(host), 0750u);
}

// If the write put its new file at the link's own place, c:\link.txt would turn into a plain file
// and d:\real.txt would keep its old bytes.
TEST_P(Files, WriteThroughALinkReplacesTheFileItNames) {
    p.put("d:\\real.txt", "old");
    ASSERT_TRUE(QFile::link(p.hostOf('d') + "/real.txt", p.hostOf('c') + "/link.txt"));
    ASSERT_TRUE(fs.writeFile("c:\\link.txt", "new"));
    EXPECT_TRUE(QFileInfo(p.hostOf('c') + "/link.txt").isSymLink());
    EXPECT_EQ(p.bytes("d:\\real.txt"), QByteArray("new"));
}

TEST_P(Files, WriteFailsWithoutLeavingAnything) {
    p.makeFolders("c:\\velmos\\folder");
    EXPECT_FALSE(fs.writeFile("c:\\missing\\top.txt", "x"));
    EXPECT_FALSE(fs.writeFile("c:\\velmos\\folder", "x"));
    EXPECT_FALSE(fs.writeFile("c:\\velmos\\bad*name", "x"));
    EXPECT_FALSE(fs.writeFile("c:\\", "x"));
    EXPECT_FALSE(fs.writeFile("e:\\top.txt", "x"));
    EXPECT_FALSE(fs.writeFile("q:\\top.txt", "x"));
    // A write given up halfway would show here as a temporary or partial file, and the next check
    // shows that writing does not make a missing folder.
    EXPECT_EQ(HostNames(p.hostOf('c') + "/velmos"), QStringList{"folder"});
    EXPECT_FALSE(QFileInfo::exists(p.hostOf('c') + "/missing"));
}

TEST_P(Files, ReadGivesTheBytesOrNothing) {
    // The length is given because the data holds a zero byte, where a plain C string would end
    // after 8 bytes.
    const QByteArray bytes("line\r\n\x80\xff\0end", 11);
    p.put("a:\\data.vlm", bytes);
    EXPECT_EQ(fs.readFile("a:\\DATA.VLM"), std::optional<QByteArray>(bytes));
    EXPECT_FALSE(fs.readFile("a:\\missing").has_value());
    EXPECT_FALSE(fs.readFile("c:\\windows").has_value());
}

TEST_P(Files, CopyReplacesTheTargetAndCopiesAttributes) {
    p.put("c:\\velmos\\word", "source", Hidden);
    p.put("d:\\word", "target", ReadOnly | Hidden | System);
    ASSERT_EQ(::chmod(QFile::encodeName(p.hostOf('c') + "/velmos/word").constData(), 0755), 0);
    ASSERT_TRUE(fs.copyFile("c:\\velmos\\word", "d:\\WORD"));
    EXPECT_EQ(p.bytes("d:\\word"), QByteArray("source"));
    // The target's ReadOnly and System are dropped: the copy has the source's Hidden and nothing
    // from the file it replaced.
    EXPECT_EQ(p.attributes("d:\\word"), unsigned(Hidden));
    EXPECT_EQ(ModeOf(p.hostOf('d') + "/word"), 0755u);  // a copied program stays runnable
    EXPECT_EQ(p.bytes("c:\\velmos\\word"), QByteArray("source"));

    ASSERT_TRUE(fs.copyFile("c:\\velmos\\word", "d:\\fresh"));
    EXPECT_EQ(p.bytes("d:\\fresh"), QByteArray("source"));
    // Copying a file onto itself succeeds. Emptying the target before reading the source would
    // lose the bytes.
    ASSERT_TRUE(fs.copyFile("d:\\fresh", "d:\\fresh"));
    EXPECT_EQ(p.bytes("d:\\fresh"), QByteArray("source"));
}

TEST_P(Files, CopyFailures) {
    p.put("c:\\word", "x");
    EXPECT_FALSE(fs.copyFile("c:\\missing", "d:\\word"));
    EXPECT_FALSE(fs.copyFile("c:\\windows", "d:\\windows"));
    EXPECT_FALSE(fs.copyFile("c:\\word", "d:\\missing\\word"));
    EXPECT_FALSE(fs.copyFile("c:\\word", "c:\\windows"));
    EXPECT_FALSE(fs.copyFile("c:\\word", "e:\\word"));
    // The failures leave d: empty, with no temporary file or attribute record on it.
    EXPECT_EQ(HostNames(p.hostOf('d')), QStringList());
}

TEST_P(Files, RenameMovesFilesAndFolders) {
    p.put("c:\\velmos\\old.txt", "x");
    p.put("c:\\velmos\\sub\\inner.txt", "inner");
    ASSERT_TRUE(fs.rename("c:\\velmos\\old.txt", "c:\\velmos\\New.txt"));
    EXPECT_EQ(fs.dirNames("c:\\velmos\\*.txt"), QStringList{"New.txt"});
    ASSERT_TRUE(fs.rename("c:\\velmos\\sub", "d:\\Moved"));
    EXPECT_EQ(p.bytes("d:\\moved\\inner.txt"), QByteArray("inner"));
    EXPECT_FALSE(fs.exists("c:\\velmos\\sub"));
    ASSERT_TRUE(fs.changeFolder("c:\\velmos"));
    ASSERT_TRUE(fs.rename("new.txt", "newer.txt"));  // bare names in the current folder
    EXPECT_TRUE(fs.isFile("c:\\velmos\\newer.txt"));
}

TEST_P(Files, RenameChangingOnlyTheCase) {
    p.put("c:\\velmos\\abc", "x", Hidden);
    // The new name already resolves to the file being renamed, as lookups ignore case. A check
    // that the target is free must let this through, or a change of case would be refused as a
    // replacement. The attributes have to follow to the new spelling.
    ASSERT_TRUE(fs.rename("c:\\velmos\\abc", "c:\\velmos\\ABC"));
    EXPECT_EQ(fs.dirNames("c:\\velmos\\*", Hidden), QStringList{"ABC"});
    EXPECT_EQ(p.attributes("c:\\velmos\\abc"), unsigned(Hidden));
    p.makeFolders("c:\\velmos\\dir");
    ASSERT_TRUE(fs.rename("c:\\velmos\\dir", "c:\\velmos\\Dir"));
    EXPECT_EQ(fs.subfolders("c:\\velmos"), QStringList{"Dir"});
    EXPECT_TRUE(fs.rename("c:\\velmos\\Dir", "c:\\velmos\\Dir"));
}

// B finds b, so a name taken in another case is taken. Bytes and attributes are checked afterwards
// to show that a refused rename touches neither side.
TEST_P(Files, RenameNeverReplaces) {
    p.put("c:\\velmos\\a", "a");
    p.put("c:\\velmos\\b", "b", Hidden);
    p.makeFolders("c:\\velmos\\folder");
    EXPECT_FALSE(fs.rename("c:\\velmos\\a", "c:\\velmos\\B"));
    EXPECT_FALSE(fs.rename("c:\\velmos\\a", "c:\\velmos\\folder"));
    EXPECT_FALSE(fs.rename("c:\\velmos\\folder", "c:\\velmos\\a"));
    EXPECT_EQ(p.bytes("c:\\velmos\\a"), QByteArray("a"));
    EXPECT_EQ(p.bytes("c:\\velmos\\b"), QByteArray("b"));
    EXPECT_EQ(p.attributes("c:\\velmos\\b"), unsigned(Hidden));

    EXPECT_FALSE(fs.rename("c:\\velmos\\missing", "c:\\velmos\\c"));
    EXPECT_FALSE(fs.rename("c:\\velmos\\a", "c:\\missing\\a"));
    EXPECT_FALSE(fs.rename("c:\\velmos\\a", "c:\\velmos\\bad?"));
    EXPECT_FALSE(fs.rename("c:\\velmos\\a", "e:\\a"));
    EXPECT_FALSE(fs.rename("c:\\", "c:\\x"));
    // A folder cannot move into itself; it would end up cut off from the tree.
    EXPECT_FALSE(fs.rename("c:\\velmos\\folder", "c:\\velmos\\folder\\inside"));
    EXPECT_TRUE(fs.isFile("c:\\velmos\\a"));
    EXPECT_TRUE(fs.isFolder("c:\\velmos\\folder"));
}

TEST_P(Files, RemoveFileEvenWhenReadOnlyOrHidden) {
    p.put("c:\\velmos\\word", "x", ReadOnly | Hidden | System);
    p.makeFolders("c:\\velmos\\folder");
    ASSERT_TRUE(fs.removeFile("C:\\Velmos\\Word"));
    EXPECT_FALSE(fs.exists("c:\\velmos\\word"));
    EXPECT_FALSE(fs.removeFile("c:\\velmos\\word"));
    EXPECT_FALSE(fs.removeFile("c:\\velmos\\folder"));
    // Any record of the file's attributes must go with it, or it would be left over in this
    // listing.
    EXPECT_EQ(HostNames(p.hostOf('c') + "/velmos"), QStringList{"folder"});
}

TEST_P(Files, MakeFolderKeepsTheCaseGiven) {
    ASSERT_TRUE(fs.makeFolder("c:\\Velmos"));
    EXPECT_TRUE(QFileInfo(p.hostOf('c') + "/Velmos").isDir());
    EXPECT_FALSE(fs.makeFolder("c:\\VELMOS"));  // already there in another case
    p.put("c:\\velmos\\file", "x");
    EXPECT_FALSE(fs.makeFolder("c:\\velmos\\file"));
    // One level is made per call, so a missing parent is a failure.
    EXPECT_FALSE(fs.makeFolder("c:\\missing\\sub"));
    EXPECT_FALSE(fs.makeFolder("c:\\velmos\\a:b"));
    EXPECT_FALSE(fs.makeFolder("c:\\"));
    EXPECT_FALSE(fs.makeFolder("e:\\velmos"));
    // The path has no drive and so is taken from the current folder, here the root of c:.
    EXPECT_TRUE(fs.makeFolder("velmos\\vmx"));
    EXPECT_TRUE(fs.isFolder("c:\\velmos\\vmx"));
}

TEST_P(Files, RemoveFolderOnlyWhenEmpty) {
    // The hidden file counts as content though a plain query would not show it. After the refusal
    // its bytes and attributes are intact, so emptiness has to be settled before anything is
    // removed.
    p.put("c:\\velmos\\vmx\\word", "x", Hidden);
    EXPECT_FALSE(fs.removeFolder("c:\\velmos\\vmx"));
    EXPECT_EQ(p.bytes("c:\\velmos\\vmx\\word"), QByteArray("x"));
    EXPECT_EQ(p.attributes("c:\\velmos\\vmx\\word"), unsigned(Hidden));
    EXPECT_FALSE(fs.removeFolder("c:\\velmos\\vmx\\word"));
    ASSERT_TRUE(fs.removeFile("c:\\velmos\\vmx\\word"));
    ASSERT_TRUE(fs.setAttributes("c:\\velmos\\vmx", Hidden));
    EXPECT_TRUE(fs.removeFolder("C:\\VELMOS\\VMX"));
    EXPECT_FALSE(fs.exists("c:\\velmos\\vmx"));
    EXPECT_EQ(HostNames(p.hostOf('c') + "/velmos"), QStringList());  // nothing of its attributes left
    EXPECT_FALSE(fs.removeFolder("c:\\velmos\\vmx"));
    EXPECT_FALSE(fs.removeFolder("c:\\"));
    EXPECT_FALSE(fs.removeFolder("e:\\velmos"));
}

TEST_P(Files, RemoveFolderSeesHostOnlyContent) {
    p.makeFolders("c:\\velmos");
    // The link leads nowhere, so DOS queries do not show it and the folder looks empty through
    // them. Removal must judge by what the host holds.
    QFile::link(p.hostOf('c') + "/gone", p.hostOf('c') + "/velmos/dangling");
    EXPECT_FALSE(fs.removeFolder("c:\\velmos"));
    EXPECT_TRUE(fs.isFolder("c:\\velmos"));
}

DOSFS_FOR_EACH_STORE(Files);

}  // namespace
