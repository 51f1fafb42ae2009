#include "launcher/stores/file_association.h"
#include "tests/support/install_dir_fixture.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class FileAssociation : public stores_test::StoreFixture {
protected:
    void putTable(const QByteArray& bytes) { prefix_.put(InstallDir + "\\vname.vlm", bytes); }
    // The extension asked about, or "" when the file is known.
    QString Asked(const char* path) {
        const launcher::AssociationLookup lookup = launcher::LookUpAssociation(at(), QString::fromLatin1(path));
        EXPECT_EQ(lookup.known, lookup.extension.isEmpty()) << path;
        return lookup.extension;
    }
};

TEST_F(FileAssociation, ProgramsExactlyAndOtherFilesByTheTableIgnoringCase) {
    putTable("\".DOC .txt .html\"\r\n");
    const struct { const char* path; const char* asked; } cases[] = {
        {"c:\\a\\report.doc", ""},
        {"c:\\a\\REPORT.DOC", ""},
        {"  c:\\a\\notes.TXT  ", ""},
        {"c:\\a\\page.HTML", ""},  // its last four characters occur in ".html"
        {"c:\\a\\run.exe", ""},
        {"c:\\a\\run.bat", ""},
        {"c:\\a\\run.pif", ""},
        {"c:\\a\\RUN.EXE", ".EXE"},  // programs only in lower case
        {"c:\\a\\run.Bat", ".Bat"},
        {"c:\\a\\run.com", ".com"},
        {"c:\\a\\readme", "adme"},
        {"c:\\a\\b.gz", "b.gz"},  // the last four, whatever they are
        {"a.b", ""},                     // shorter than four characters
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QString::fromLatin1(c.asked), Asked(c.path)) << c.path;
    EXPECT_EQ(QLatin1Char('c'), prefix_.fs().currentDrive());
    EXPECT_EQ(InstallDir, prefix_.fs().currentFolder());
}

// Only the first field counts; a table that cannot be read accepts every file.
TEST_F(FileAssociation, TableReadByItsFirstField) {
    const struct { const char* table; const char* path; const char* asked; } cases[] = {
        {".doc .xyz\r\n", "c:\\a.xyz", ""},
        {".doc,.xyz\r\n", "c:\\a.xyz", ".xyz"},
        {".doc\r\n.xyz\r\n", "c:\\a.xyz", ".xyz"},
        {"\".doc\r\n.xyz\"\r\n", "c:\\a.xyz", ""},
        {"", "c:\\a.xyz", ""},
        {nullptr, "c:\\a.xyz", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table ? c.table : "missing");
        prefix_.fs().removeFile(InstallDir + "\\vname.vlm");
        if (c.table)
            putTable(c.table);
        EXPECT_EQ(QString::fromLatin1(c.asked), Asked(c.path));
    }
}

// The shipped table: read whole by the first-field rule, and the documents this desktop
// opens are known.
TEST_F(FileAssociation, ShippedTableKnowsTheDesktopsDocuments) {
    QFile shipped(qEnvironmentVariable("VELMO_DIST") + QStringLiteral("/vname.vlm"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << shipped.fileName().toStdString();
    const QByteArray bytes = shipped.readAll();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_FALSE(bytes.contains(','));
    putTable(bytes);
    for (const char* known : {"c:\\a.txt", "c:\\a.PDF", "c:\\a.odt", "c:\\a.docx", "c:\\a.xlsx", "c:\\a.html",
                              "c:\\a.jpeg", "c:\\a.png", "c:\\a.mp3", "c:\\a.mkv", "c:\\a.tgz"})
        EXPECT_EQ(QString(), Asked(known)) << known;
    for (const char* unknown : {"c:\\a.com", "c:\\a.xyz", "c:\\a.EXE"})
        EXPECT_FALSE(Asked(unknown).isEmpty()) << unknown;
}

}  // namespace
