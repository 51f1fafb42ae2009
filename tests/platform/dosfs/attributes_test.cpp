// Attributes on the host: the user.DOSATTRIB extended attribute and the sidecar fallback.

#include "store_fixture.h"

#include <QFile>

#include <sys/xattr.h>

namespace {

using namespace platform::dosfs;

// Reads the attribute straight from the host, past the file system under test. A missing attribute
// and one longer than the buffer both make getxattr fail and give an empty array.
QByteArray DosAttrib(const QString& hostPath) {
    char buffer[64];
    const ssize_t size = ::getxattr(QFile::encodeName(hostPath).constData(), "user.DOSATTRIB", buffer, sizeof buffer);
    return size < 0 ? QByteArray() : QByteArray(buffer, size);
}

// The host file that holds the attributes of its folder's entries when extended attributes are not
// used.
const QString kSidecar = QStringLiteral(".velmo-attributes");

class Attributes : public dosfs_tests::EachStore {
protected:
    // Tells which store the current run uses, for the checks whose result on the host differs.
    bool SidecarStore() const { return fs.attributeStore() == AttributeStore::Sidecar; }
};

TEST_P(Attributes, SetAndReadBack) {
    p.put("c:\\velmos\\word", "x");
    EXPECT_EQ(fs.attributes("c:\\velmos\\word"), std::optional<unsigned>(Normal));
    for (unsigned bits : {unsigned(Hidden), unsigned(ReadOnly | Hidden), unsigned(System), unsigned(Archive | ReadOnly)}) {
        // Written under one spelling and read under another, since DOS names ignore case.
        ASSERT_TRUE(fs.setAttributes("c:\\VELMOS\\Word", bits));
        EXPECT_EQ(fs.attributes("c:\\velmos\\word"), std::optional<unsigned>(bits));
    }
    EXPECT_TRUE(fs.setAttributes("c:\\velmos\\word", Hidden | Directory));  // the folder bit is not stored
    EXPECT_EQ(fs.attributes("c:\\velmos\\word"), std::optional<unsigned>(Hidden));

    p.makeFolders("c:\\velmos\\vmx");
    EXPECT_EQ(fs.attributes("c:\\velmos\\vmx"), std::optional<unsigned>(Directory));
    ASSERT_TRUE(fs.setAttributes("c:\\velmos\\vmx", Hidden));
    // The folder bit is added on reading because the entry is a folder; only Hidden was set.
    EXPECT_EQ(fs.attributes("c:\\velmos\\vmx"), std::optional<unsigned>(Directory | Hidden));
    EXPECT_EQ(fs.attributes("c:\\"), std::optional<unsigned>(Directory));

    EXPECT_FALSE(fs.attributes("c:\\velmos\\missing").has_value());
    EXPECT_FALSE(fs.setAttributes("c:\\velmos\\missing", Hidden));
    EXPECT_FALSE(fs.setAttributes("e:\\word", Hidden));
}

TEST_P(Attributes, NormalMeansNothingStored) {
    p.put("c:\\velmos\\word", "x", Hidden);
    // Going back to Normal removes the stored value instead of writing a zero, whichever store is
    // used.
    ASSERT_TRUE(fs.setAttributes("c:\\velmos\\word", Normal));
    const QString host = p.hostOf('c') + "/velmos";
    EXPECT_EQ(DosAttrib(host + "/word"), QByteArray());
    EXPECT_EQ(HostNames(host), QStringList{"word"});  // no sidecar left behind
}

TEST_P(Attributes, KeptWhereTheStoreSays) {
    p.put("c:\\velmos\\word", "x", Hidden);
    const QString host = p.hostOf('c') + "/velmos";
    if (SidecarStore()) {
        EXPECT_EQ(DosAttrib(host + "/word"), QByteArray());
        // The sidecar lies beside the file it describes, and the file itself carries no attribute.
        EXPECT_EQ(HostNames(host), (QStringList{kSidecar, "word"}));
    } else {
        // The value is kept as hexadecimal text, not as a binary number: Hidden is the bit 2 and
        // becomes 0x2.
        EXPECT_EQ(DosAttrib(host + "/word"), QByteArray("0x2"));
        EXPECT_EQ(HostNames(host), QStringList{"word"});
    }
}

TEST_P(Attributes, SidecarIsNeverSeen) {
    p.put("c:\\velmos\\word", "x", Hidden);
    p.put("c:\\velmos\\top.txt", "x");
    // Asks for hidden, system and folder entries as well, so that an absent sidecar cannot be put
    // down to the filter.
    const unsigned all = Normal | Hidden | System | Directory;
    EXPECT_EQ(fs.dirNames("c:\\velmos\\", all), (QStringList{".", "..", "top.txt", "word"}));
    // This pattern would match the sidecar's host name by its leading dot.
    EXPECT_EQ(fs.dirNames("c:\\velmos\\.*", all), (QStringList{".", ".."}));
    EXPECT_TRUE(fs.dirNames("c:\\velmos\\" + kSidecar, all).isEmpty());
    EXPECT_EQ(fs.fileList("c:\\velmos", "*.*", true), (QStringList{"top.txt", "word"}));
    EXPECT_TRUE(fs.subfolders("c:\\velmos").isEmpty());
    // The upper-case form is tried too, because a name that ignores case would otherwise be a way
    // round the rule.
    for (const QString& name : {kSidecar, kSidecar.toUpper()}) {
        const QString path = "c:\\velmos\\" + name;
        EXPECT_TRUE(fs.toHost(path).isEmpty());
        EXPECT_FALSE(fs.exists(path));
        EXPECT_FALSE(fs.readFile(path).has_value());
        EXPECT_FALSE(fs.writeFile(path, "overwritten"));
        EXPECT_FALSE(fs.removeFile(path));
        // The name is refused as a target as well; otherwise a rename or a copy would replace the
        // stored attributes.
        EXPECT_FALSE(fs.rename("c:\\velmos\\top.txt", path));
        EXPECT_FALSE(fs.copyFile("c:\\velmos\\top.txt", path));
    }
    // The stored value is still there, so none of the attempts above touched the sidecar.
    EXPECT_EQ(fs.attributes("c:\\velmos\\word"), std::optional<unsigned>(Hidden));
}

TEST_P(Attributes, FollowRenameCopyAndRemove) {
    p.put("c:\\velmos\\word", "x", Hidden | ReadOnly);
    p.put("c:\\velmos\\plain", "x");
    p.makeFolders("d:\\moved");

    ASSERT_TRUE(fs.rename("c:\\velmos\\word", "c:\\velmos\\WORD2"));
    EXPECT_EQ(fs.attributes("c:\\velmos\\word2"), std::optional<unsigned>(Hidden | ReadOnly));
    // From one drive to the other, so the attributes have to reach the store of another folder,
    // not just take a new name in the same one.
    ASSERT_TRUE(fs.rename("c:\\velmos\\word2", "d:\\moved\\word"));
    EXPECT_EQ(fs.attributes("d:\\moved\\word"), std::optional<unsigned>(Hidden | ReadOnly));

    ASSERT_TRUE(fs.copyFile("d:\\moved\\word", "c:\\velmos\\copy"));
    EXPECT_EQ(fs.attributes("c:\\velmos\\copy"), std::optional<unsigned>(Hidden | ReadOnly));

    // A new file under an old name starts without the old one's attributes.
    ASSERT_TRUE(fs.removeFile("c:\\velmos\\copy"));
    // The removed copy was hidden and read-only. An entry left behind in the sidecar would show up
    // here on the new file.
    ASSERT_TRUE(fs.writeFile("c:\\velmos\\copy", "new"));
    EXPECT_EQ(fs.attributes("c:\\velmos\\copy"), std::optional<unsigned>(Normal));
    // The same for a rename: the name word was Hidden and ReadOnly until that file moved away, and
    // the plain file that takes the name stays Normal.
    ASSERT_TRUE(fs.rename("c:\\velmos\\plain", "c:\\velmos\\word"));
    EXPECT_EQ(fs.attributes("c:\\velmos\\word"), std::optional<unsigned>(Normal));

    ASSERT_TRUE(fs.removeFile("d:\\moved\\word"));
    // Nothing is left on the host, so a sidecar goes away with the last attributes it held. The
    // read-only bit did not prevent the removal.
    EXPECT_EQ(HostNames(p.hostOf('d') + "/moved"), QStringList());
    EXPECT_EQ(HostNames(p.hostOf('c') + "/velmos"), (QStringList{"copy", "word"}));
}

TEST_P(Attributes, FolderAttributesFollowTheFolder) {
    p.makeFolders("c:\\velmos\\vmx");
    p.put("c:\\velmos\\vmx\\inner", "x", Hidden);
    // Two levels are in play: the folder's own attributes and those of the file inside it. Both
    // must survive the rename of the folder.
    ASSERT_TRUE(fs.setAttributes("c:\\velmos\\vmx", Hidden));
    ASSERT_TRUE(fs.rename("c:\\velmos\\vmx", "c:\\velmos\\probe"));
    EXPECT_EQ(fs.attributes("c:\\velmos\\probe"), std::optional<unsigned>(Directory | Hidden));
    EXPECT_EQ(fs.attributes("c:\\velmos\\probe\\inner"), std::optional<unsigned>(Hidden));
    ASSERT_TRUE(fs.removeFile("c:\\velmos\\probe\\inner"));
    ASSERT_TRUE(fs.removeFolder("c:\\velmos\\probe"));
    // Removing the folder also clears what was kept for it in its parent, so no sidecar stays
    // behind there.
    EXPECT_EQ(HostNames(p.hostOf('c') + "/velmos"), QStringList());
}

TEST_P(Attributes, AFolderHoldingOnlyTheSidecarIsEmpty) {
    p.put("c:\\velmos\\vmx\\word", "x", Hidden);
    const QString host = p.hostOf('c') + "/velmos/vmx";
    // Someone removes the file behind our back: only stale attributes are left.
    ASSERT_TRUE(QFile::remove(host + "/word"));
    EXPECT_TRUE(fs.dirNames("c:\\velmos\\vmx\\*.*", Normal | Hidden | System).isEmpty());
    // The sidecar is not visible through the file system, so it must not make the folder count as
    // full either; it is removed along with it.
    EXPECT_TRUE(fs.removeFolder("c:\\velmos\\vmx"));
    EXPECT_FALSE(QFileInfo::exists(host));
}

// Runs the parameterised tests above once for each attribute store.
DOSFS_FOR_EACH_STORE(Attributes);

TEST(AttributeStores, ReadsTheTextOthersWrite) {
    testing_support::TestPrefix p(AttributeStore::ExtendedAttribute);
    p.put("c:\\word", "x");
    const QByteArray host = QFile::encodeName(p.hostOf('c') + "/word");
    // Tries a harmless value first, because some host file systems refuse user attributes, and
    // then there is nothing to test.
    if (::setxattr(host.constData(), "user.DOSATTRIB", "0x0", 3, 0) != 0)
        GTEST_SKIP() << "no user extended attributes on this host";
    // The bits add up: 0x6 is 2 for Hidden and 4 for System, and 0x21 is 0x20 for Archive and 1
    // for ReadOnly. In 0x12 the 0x10 marks a folder and is dropped for a file. Text that is no
    // number reads as Normal.
    for (const auto& [text, bits] : {std::pair{QByteArray("0x6"), unsigned(Hidden | System)},
                                     std::pair{QByteArray("0x21", 5), unsigned(ReadOnly | Archive)},  // NUL-terminated
                                     std::pair{QByteArray("0x12"), unsigned(Hidden)},  // folder bit dropped
                                     std::pair{QByteArray("0X2"), unsigned(Hidden)},
                                     std::pair{QByteArray("junk"), unsigned(Normal)}}) {
        ASSERT_EQ(::setxattr(host.constData(), "user.DOSATTRIB", text.constData(), text.size(), 0), 0);
        EXPECT_EQ(p.fs().attributes("c:\\word"), std::optional<unsigned>(bits)) << text.constData();
    }
}

TEST(AttributeStores, AutomaticChoosesOnce) {
    testing_support::TestPrefix p;
    // Automatic is only a request; by now the prefix must have settled on one of the two real
    // stores.
    const AttributeStore chosen = p.fs().attributeStore();
    EXPECT_NE(chosen, AttributeStore::Automatic);
    // This machine's temporary folders keep user extended attributes when the probe says so.
    const QString probe = p.hostOf('c') + "/probe";
    QFile f(probe);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // Asks the host directly with an attribute of another name, so the expected choice does not
    // rest on the code under test.
    const bool hostHasThem = ::setxattr(QFile::encodeName(probe).constData(), "user.test", "1", 1, 0) == 0;
    EXPECT_EQ(chosen, hostHasThem ? AttributeStore::ExtendedAttribute : AttributeStore::Sidecar);
}

}  // namespace
