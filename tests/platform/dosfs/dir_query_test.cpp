// Dir-style queries and the file and folder lists.

#include "store_fixture.h"

namespace {

using namespace platform::dosfs;

// Fixture with one folder, c:\velmos, whose entries carry the different attributes the tests tell
// apart, so that what a query leaves out counts as much as what it gives.
class DirQueries : public dosfs_tests::EachStore {
protected:
    void SetUp() override {
        p.put("c:\\velmos\\dirname.vlm", "d");
        p.put("c:\\velmos\\webname.vlm", "w");
        p.put("c:\\velmos\\Zeta.TXT", "z");
        p.put("c:\\velmos\\readme", "r", ReadOnly);
        p.put("c:\\velmos\\archived.exe", "a", Archive);
        p.put("c:\\velmos\\word", "1", Hidden);
        p.put("c:\\velmos\\word.ex", "2", Hidden);
        p.put("c:\\velmos\\io.sys", "s", System | Hidden);
        p.put("c:\\velmos\\kernel.dat", "k", System);
        p.makeFolders("c:\\velmos\\ab");
        p.makeFolders("c:\\velmos\\Sub.dir");
        p.makeFolders("c:\\velmos\\secret");
        // Hidden is passed without Directory, yet the folder stays a folder: its entry later reads
        // Directory | Hidden.
        fs.setAttributes("c:\\velmos\\secret", Hidden);
    }
};

// Without a closing backslash the path stands for the folder itself, so the answer is its own name
// and none of its contents.
TEST_P(DirQueries, APathNamingAFolderGivesItsName) {
    EXPECT_EQ(fs.dirNames("c:\\windows", Directory), QStringList{"windows"});
    EXPECT_EQ(fs.dirNames("C:\\WINDOWS", Directory), QStringList{"windows"});  // as stored
    EXPECT_TRUE(fs.dirNames("c:\\windows").isEmpty());                          // folders not asked for
    EXPECT_TRUE(fs.dirNames("c:\\velmos\\secret", Directory).isEmpty());        // hidden not asked for
    EXPECT_EQ(fs.dirNames("c:\\velmos\\secret", Directory | Hidden), QStringList{"secret"});
}

// readme is read-only and still found by a plain query. The hidden, system and directory bits are
// what hold an entry back, and each one it has must be asked for: kernel.dat needs System, and
// Hidden does not stand in for it.
TEST_P(DirQueries, APathNamingAFileGivesItsName) {
    EXPECT_EQ(fs.dirNames("c:\\velmos\\DIRNAME.VLM"), QStringList{"dirname.vlm"});
    EXPECT_EQ(fs.dirNames("c:\\velmos\\readme"), QStringList{"readme"});
    EXPECT_TRUE(fs.dirNames("c:\\velmos\\word").isEmpty());
    EXPECT_EQ(fs.dirNames("c:\\velmos\\word", Hidden), QStringList{"word"});
    EXPECT_TRUE(fs.dirNames("c:\\velmos\\kernel.dat", Hidden).isEmpty());
    EXPECT_EQ(fs.dirNames("c:\\velmos\\kernel.dat", System), QStringList{"kernel.dat"});
}

TEST_P(DirQueries, ARelativePathStartsAtTheCurrentFolder) {
    ASSERT_TRUE(fs.changeFolder("c:\\velmos"));
    EXPECT_EQ(fs.dirNames("ab", Directory), QStringList{"ab"});
    EXPECT_EQ(fs.dirNames("dirname.vlm"), QStringList{"dirname.vlm"});
    EXPECT_EQ(fs.dirNames("*.vlm"), (QStringList{"dirname.vlm", "webname.vlm"}));
    // "x:" alone is the current folder of that drive.
    EXPECT_EQ(fs.dirNames("c:"), (QStringList{"archived.exe", "dirname.vlm", "readme", "webname.vlm", "Zeta.TXT"}));
}

TEST_P(DirQueries, AFolderWithBackslashIsListedWithItsDotEntriesFirst) {
    EXPECT_EQ(fs.dirNames("c:\\windows\\", Directory), (QStringList{".", "..", "start menu", "system"}));
    // Attribute bits widen the answer: asking for Directory adds ab and Sub.dir to the plain
    // files. io.sys, kernel.dat, secret and the two word files stay out until their bits are asked
    // for as well.
    EXPECT_EQ(fs.dirNames("c:\\velmos\\", Directory),
              (QStringList{".", "..", "ab", "archived.exe", "dirname.vlm", "readme", "Sub.dir", "webname.vlm", "Zeta.TXT"}));
    // The dot entries count as folders, so they go when Directory is not asked for.
    EXPECT_EQ(fs.dirNames("c:\\velmos\\"),
              (QStringList{"archived.exe", "dirname.vlm", "readme", "webname.vlm", "Zeta.TXT"}));
    EXPECT_EQ(fs.dirNames("c:\\velmos\\", Normal | Hidden | System | Directory),
              (QStringList{".", "..", "ab", "archived.exe", "dirname.vlm", "io.sys", "kernel.dat", "readme", "secret",
                           "Sub.dir", "webname.vlm", "word", "word.ex", "Zeta.TXT"}));
}

TEST_P(DirQueries, ARootHasNoDotEntries) {
    EXPECT_EQ(fs.dirNames("c:\\", Directory).value(0), QStringLiteral("my documents"));
    EXPECT_EQ(fs.dirNames("c:\\", Directory), (QStringList{"my documents", "velmos", "windows"}));
    DirQuery query;
    EXPECT_EQ(query.first(fs, "c:\\", Directory), QStringLiteral("my documents"));
}

// Three bits are asked for, so nothing is empty merely because it was filtered.
// c:\vel*\dirname.vlm would reach an existing file if wildcards worked in the folder part; they
// count in the last part only. A file followed by a backslash is not a folder and lists nothing.
TEST_P(DirQueries, MissingPathsGiveNothing) {
    for (const char* missing : {"c:\\nothere", "c:\\nothere\\", "c:\\nothere\\*.*", "c:\\velmos\\nothere.vlm",
                                "c:\\velmos\\dirname.vlm\\", "q:\\", "", "c:\\vel*\\dirname.vlm", "c:\\vel*\\*.*"}) {
        EXPECT_TRUE(fs.dirNames(QString::fromUtf8(missing), Directory | Hidden | System).isEmpty()) << missing;
    }
}

TEST_P(DirQueries, PatternsFollowDosRules) {
    const unsigned all = Normal | Hidden | System | Directory;
    // A bare * takes names without an extension, so it finds readme and not dirname.vlm, while *.*
    // finds both. Once letters stand before the star the extension no longer matters: w* finds
    // webname.vlm and word alike. word.* also finds word, which has no extension. *.sys with
    // Hidden alone is empty because io.sys is a system file too.
    const struct {
        const char* pattern;
        unsigned attributes;
        QStringList names;
    } cases[] = {
        {"c:\\velmos\\*", Normal, {"readme"}},
        {"c:\\velmos\\*", all, {"ab", "readme", "secret", "word"}},
        {"c:\\velmos\\*.*", Normal,
         {"archived.exe", "dirname.vlm", "readme", "webname.vlm", "Zeta.TXT"}},
        {"c:\\velmos\\*.*", Directory, {".", "..", "ab", "archived.exe", "dirname.vlm", "readme", "Sub.dir",
                                         "webname.vlm", "Zeta.TXT"}},
        {"c:\\velmos\\word.*", Hidden, {"word", "word.ex"}},
        {"c:\\velmos\\di*", Normal, {"dirname.vlm"}},
        {"c:\\velmos\\w*", Hidden, {"webname.vlm", "word", "word.ex"}},
        {"c:\\velmos\\*.VLM", Normal, {"dirname.vlm", "webname.vlm"}},
        {"c:\\velmos\\?eadme", Normal, {"readme"}},
        {"c:\\velmos\\s*", Directory, {"Sub.dir"}},
        {"c:\\velmos\\*.txt", Normal, {"Zeta.TXT"}},
        {"c:\\velmos\\*.sys", Hidden, {}},
        {"c:\\velmos\\*.sys", Hidden | System, {"io.sys"}},
        {"c:\\velmos\\*.dat", System, {"kernel.dat"}},
        {"c:\\*", Directory, {"my documents", "velmos", "windows"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fs.dirNames(QString::fromUtf8(c.pattern), c.attributes), c.names) << c.pattern << " " << c.attributes;
}

TEST_P(DirQueries, EntriesCarryTheirAttributes) {
    const QList<DirEntry> entries = fs.dirEntries("c:\\velmos\\", Directory | Hidden | System);
    auto attributesOf = [&](const QString& name) {
        for (const DirEntry& e : entries) {
            if (e.name == name)
                return e.attributes;
        }
        // No attributes expected below equal this value, so a name missing from the list fails its
        // comparison. The suffix keeps both returns unsigned, as the lambda's deduced return type
        // needs.
        return 0xFFFFu;
    };
    EXPECT_EQ(attributesOf("."), unsigned(Directory));
    EXPECT_EQ(attributesOf("ab"), unsigned(Directory));
    EXPECT_EQ(attributesOf("secret"), unsigned(Directory | Hidden));
    EXPECT_EQ(attributesOf("readme"), unsigned(ReadOnly));
    EXPECT_EQ(attributesOf("archived.exe"), unsigned(Archive));
    EXPECT_EQ(attributesOf("io.sys"), unsigned(System | Hidden));
    EXPECT_EQ(attributesOf("dirname.vlm"), unsigned(Normal));
}

TEST_P(DirQueries, QueryGivesOneNameAtATime) {
    DirQuery query;
    EXPECT_EQ(query.first(fs, "c:\\velmos\\*.vlm"), QStringLiteral("dirname.vlm"));
    EXPECT_EQ(query.next(), QStringLiteral("webname.vlm"));
    // The end is an empty string and stays so on further calls. The same object can then start
    // again with first, and next without any first is empty too.
    EXPECT_EQ(query.next(), QString());
    EXPECT_EQ(query.next(), QString());
    EXPECT_EQ(query.first(fs, "c:\\velmos\\none.*"), QString());
    DirQuery unused;
    EXPECT_EQ(unused.next(), QString());
}

TEST_P(DirQueries, OrderIgnoresCase) {
    for (const char* name : {"b", "A", "c", "B2"})
        p.put(QStringLiteral("d:\\order\\") + name, "x");
    // Byte order would give A, B2, b, c. With case ignored, b is the beginning of B2 and comes
    // before it.
    EXPECT_EQ(fs.dirNames("d:\\order\\"), (QStringList{"A", "b", "B2", "c"}));
    EXPECT_EQ(fs.fileList("d:\\order", "*", false), (QStringList{"A", "b", "B2", "c"}));
}

TEST_P(DirQueries, FileListFollowsItsOwnRules) {
    // Patterns are split at semicolons and their finds sorted as one list: archived.exe comes
    // first although its pattern is second.
    EXPECT_EQ(fs.fileList("c:\\velmos", "*.vlm;*.EXE", false), (QStringList{"archived.exe", "dirname.vlm", "webname.vlm"}));
    EXPECT_EQ(fs.fileList("c:\\velmos", "*.vlm;*.exe", true), (QStringList{"archived.exe", "dirname.vlm", "webname.vlm"}));
    EXPECT_EQ(fs.fileList("c:\\velmos", "*.*", false),
              (QStringList{"archived.exe", "dirname.vlm", "readme", "webname.vlm", "Zeta.TXT"}));
    // Hidden when asked for; system files and folders never.
    EXPECT_EQ(fs.fileList("C:\\VELMOS", "*.*", true),
              (QStringList{"archived.exe", "dirname.vlm", "readme", "webname.vlm", "word", "word.ex", "Zeta.TXT"}));
    EXPECT_EQ(fs.fileList("c:\\velmos", "", true), fs.fileList("c:\\velmos", "*.*", true));
    EXPECT_EQ(fs.fileList("c:\\velmos", "w*.ex", true), QStringList{"word.ex"});
    EXPECT_TRUE(fs.fileList("c:\\nothere", "*.*", true).isEmpty());
}

// Hidden folders are included without asking, and the dot entries are left out, so going down
// through the result does not loop back. secret comes before Sub.dir because case is ignored.
TEST_P(DirQueries, SubfoldersAreAllFoldersInOrder) {
    EXPECT_EQ(fs.subfolders("c:\\velmos"), (QStringList{"ab", "secret", "Sub.dir"}));
    EXPECT_EQ(fs.subfolders("c:\\"), (QStringList{"my documents", "velmos", "windows"}));
    EXPECT_TRUE(fs.subfolders("c:\\velmos\\ab").isEmpty());
    EXPECT_TRUE(fs.subfolders("c:\\nothere").isEmpty());
}

TEST_P(DirQueries, HostEntriesDosCannotNameStayOut) {
    const QString host = p.hostOf('c') + "/velmos";
    // The target does not exist, so the link has a name but no file behind it.
    QFile::link(host + "/gone", host + "/dangling");
    // On the host a backslash is an ordinary character; in a DOS path it would split the name into
    // a folder and a file.
    QFile f(host + "/back\\slash");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(fs.dirNames("c:\\velmos\\da*", Normal | Hidden | System | Directory), QStringList());
    EXPECT_FALSE(fs.fileList("c:\\velmos", "*.*", true).contains("back\\slash"));
}

DOSFS_FOR_EACH_STORE(DirQueries);

}  // namespace
