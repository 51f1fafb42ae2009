/*
 * Covers saving, checking, scrambling and removing a shortcut's password on the DOS-style file
 * system of a test prefix. The fixture's tests work on one file, secret.pas: Store writes it,
 * Check compares typed text with it, and the raw bytes and attributes are read in between. Some
 * tests put bytes or a folder there directly, to get contents that a save would not produce. A
 * line may be a hash starting with $y$ or a scrambled password; checking accepts both, while
 * saving writes the hash.
 */
#include "launcher/passwords/password_store.h"

#include "common/onevalue/one_value.h"
#include "platform/dosfs/dosfs.h"
#include "tests/support/test_prefix.h"

#include <gtest/gtest.h>

namespace {

using launcher::CheckPassword;
using launcher::ScramblePassword;
using launcher::StorePassword;
using platform::dosfs::Hidden;

const QString kInstallDir = QStringLiteral("c:\\velmos");
const QString kPasFile = QStringLiteral("c:\\velmos\\secret.pas");

class PasswordStoreTest : public ::testing::Test {
protected:
    // The folder has to be there before the first save, because StorePassword fails when its
    // folder is missing.
    PasswordStoreTest() { prefix_.makeFolders(kInstallDir); }

    bool Store(const QString& password) { return StorePassword(fs(), kInstallDir, QStringLiteral("secret"), password); }
    // CheckPassword takes the typed text before the shortcut name, the reverse of StorePassword.
    // Both are QString, so a swap would still compile.
    bool Check(const QString& typed) { return CheckPassword(fs(), kInstallDir, typed, QStringLiteral("secret")); }
    platform::dosfs::DosFs& fs() { return prefix_.fs(); }

    testing_support::TestPrefix prefix_;
};

// The codes are taken as int because values above 127, such as 225, would not fit a signed char in
// a braced list.
QByteArray Bytes(std::initializer_list<int> codes) {
    QByteArray out;
    for (int c : codes)
        out.append(static_cast<char>(c));
    return out;
}

TEST(ScramblePasswordTest, InvertsTheTopBitOfEveryCodeAndUndoesItself) {
    // The code of "a" is 97, and 97 xor 128 is 225.
    EXPECT_EQ(platform::dosfs::ToAnsi(ScramblePassword(QStringLiteral("abc"))), Bytes({225, 226, 227}));
    EXPECT_EQ(ScramblePassword(platform::dosfs::FromAnsi(Bytes({225, 226, 227}))), QStringLiteral("abc"));
    // Going through the byte values from 0 to 255 also tests the conversion itself: a code that
    // FromAnsi and ToAnsi could not carry there and back would fail here.
    for (int code = 0; code < 256; ++code) {
        const QString one = platform::dosfs::FromAnsi(QByteArray(1, static_cast<char>(code)));
        const QString scrambled = ScramblePassword(one);
        EXPECT_EQ(platform::dosfs::ToAnsi(scrambled), QByteArray(1, static_cast<char>(code ^ 0x80))) << code;
        EXPECT_EQ(ScramblePassword(scrambled), one) << code;
    }
}

// Saved and typed text are brought to the same form, so "  ABC " and "\tabc  " both compare as
// "abc". Blanks inside the text count, which is why "ab c" is refused.
TEST_F(PasswordStoreTest, TypedPasswordIsLowerCasedAndTrimmed) {
    ASSERT_TRUE(Store(QStringLiteral("  ABC ")));
    struct Case { const char* typed; bool accepted; };
    const Case cases[] = {
        {"abc", true}, {"  ABC ", true}, {"AbC", true}, {"\tabc  ", true},
        {"ab c", false}, {"abcd", false}, {"ab", false}, {"", false}, {"   ", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Check(QString::fromUtf8(c.typed)), c.accepted) << c.typed;
}

TEST_F(PasswordStoreTest, EverySaveHashesWithAFreshSaltAndLeavesNoClearPassword) {
    ASSERT_TRUE(Store(QStringLiteral("Open Sesame")));
    const QByteArray first = prefix_.bytes(kPasFile);
    ASSERT_TRUE(Store(QStringLiteral("Open Sesame")));
    const QByteArray second = prefix_.bytes(kPasFile);

    // The same password saved twice has to give different bytes, which holds only if the salt
    // changes between saves.
    EXPECT_NE(first, second);
    for (const QByteArray& bytes : {first, second}) {
        EXPECT_TRUE(bytes.startsWith("$y$")) << bytes.constData();
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        // One line break, at the very end, means that chopping two bytes leaves the whole hash.
        EXPECT_EQ(bytes.count("\r\n"), 1);
        const QByteArray line = bytes.chopped(2);
        for (char c : line) {
            // The hash is read back as a field that a comma or line break would cut short, so it
            // must hold neither. ReadField below confirms that the full line comes back.
            EXPECT_TRUE(c > 0x20 && c < 0x7f && c != ',' && c != '"') << bytes.constData();
        }
        EXPECT_EQ(onevalue::ReadField(bytes), QString::fromLatin1(line));
        for (const QString& clear : {QStringLiteral("open sesame"), QStringLiteral("Open Sesame"),
                                     ScramblePassword(QStringLiteral("open sesame"))})
            EXPECT_FALSE(bytes.contains(*platform::dosfs::ToAnsi(clear)));
    }
    EXPECT_EQ(prefix_.attributes(kPasFile) & Hidden, Hidden);
    EXPECT_TRUE(Check(QStringLiteral("OPEN SESAME")));
    EXPECT_FALSE(Check(QStringLiteral("open sesam")));
}

// Cyrillic letters must reach the hash intact, and lower-casing has to work on them too, since the
// capitals are accepted.
TEST_F(PasswordStoreTest, PasswordsOutsideTheCodePageAreHashedToo) {
    ASSERT_TRUE(Store(QStringLiteral("пароль")));
    EXPECT_TRUE(Check(QStringLiteral("ПАРОЛЬ")));
    EXPECT_FALSE(Check(QStringLiteral("парол")));
}

TEST_F(PasswordStoreTest, AnEmptyPasswordIsNeverStored) {
    EXPECT_FALSE(Store(QString()));
    EXPECT_FALSE(Store(QStringLiteral("   ")));
    EXPECT_FALSE(fs().exists(kPasFile));

    // With a password already saved, a refused save must leave the old file byte for byte as it
    // was.
    ASSERT_TRUE(Store(QStringLiteral("abc")));
    const QByteArray before = prefix_.bytes(kPasFile);
    EXPECT_FALSE(Store(QStringLiteral(" ")));
    EXPECT_EQ(prefix_.bytes(kPasFile), before);
}

TEST_F(PasswordStoreTest, ScrambledFileIsAcceptedAndTheNextSaveHashesIt) {
    // These bytes are "abc" with the top bit of each code flipped.
    prefix_.put(kPasFile, Bytes({225, 226, 227}) + "\r\n", Hidden);
    EXPECT_TRUE(Check(QStringLiteral("abc")));
    EXPECT_TRUE(Check(QStringLiteral(" ABC ")));
    EXPECT_FALSE(Check(QStringLiteral("abd")));
    EXPECT_FALSE(Check(QString()));
    // Checking alone leaves the file as it is.
    EXPECT_EQ(prefix_.bytes(kPasFile), Bytes({225, 226, 227}) + "\r\n");

    ASSERT_TRUE(Store(QStringLiteral("abc")));
    const QByteArray saved = prefix_.bytes(kPasFile);
    EXPECT_TRUE(saved.startsWith("$y$"));
    EXPECT_FALSE(saved.contains(Bytes({225, 226, 227})));
    EXPECT_EQ(prefix_.attributes(kPasFile) & Hidden, Hidden);
    EXPECT_TRUE(Check(QStringLiteral("abc")));
}

TEST_F(PasswordStoreTest, ScrambledLineCutByACommaOrLineBreakFails) {
    // Codes 172, 138 and 141 scramble to a comma, a line feed and a carriage return.
    for (int cut : {172, 138, 141}) {
        const QString password = QStringLiteral("a") + platform::dosfs::FromAnsi(QByteArray(1, static_cast<char>(cut))) +
                                 QStringLiteral("c");
        // With 172, the password scrambles to the bytes 225, 44, 227. Reading stops at 44, the
        // comma, so just 225 is left, which is "a".
        prefix_.put(kPasFile, *platform::dosfs::ToAnsi(ScramblePassword(password)) + "\r\n", Hidden);
        EXPECT_FALSE(Check(password)) << cut;
        EXPECT_TRUE(Check(QStringLiteral("a"))) << cut;  // what was read: the line up to the cut
    }
}

// A missing file counts as an empty password, so typed text passes when trimming leaves nothing of
// it.
TEST_F(PasswordStoreTest, MissingFileMeansNoPassword) {
    EXPECT_TRUE(Check(QString()));
    EXPECT_TRUE(Check(QStringLiteral("  ")));
    EXPECT_FALSE(Check(QStringLiteral("abc")));
}

// In ",abc" the comma ends the first field before it has any characters, so the password is empty
// and "abc" is not it.
TEST_F(PasswordStoreTest, PasswordFileWithAnEmptyLineTakesTheEmptyPassword) {
    struct Case { const char* what; QByteArray bytes; };
    const Case empty[] = {
        {"empty file", QByteArray("")},
        {"empty line", QByteArray("\r\n")},
        {"blanks only", QByteArray("   \r\n")},
        {"empty first field", QByteArray(",abc\r\n")},
    };
    for (const Case& c : empty) {
        prefix_.put(kPasFile, c.bytes, Hidden);
        EXPECT_TRUE(Check(QString())) << c.what;
        EXPECT_TRUE(Check(QStringLiteral("   "))) << c.what;
        EXPECT_FALSE(Check(QStringLiteral("abc"))) << c.what;
    }
}

TEST_F(PasswordStoreTest, PasswordFileThatCannotBeReadMatchesNothing) {
    prefix_.put(kPasFile, "$y$j9T$nonsense\r\n", Hidden);  // a damaged hash
    EXPECT_FALSE(Check(QString()));
    EXPECT_FALSE(Check(QStringLiteral("abc")));

    // A cost no save of ours writes (this one would take 16 GB and most of a minute) is never
    // computed: the line guards the shortcut, as damage does.
    prefix_.put(kPasFile, "$y$jJT$F5Jx5fExrKuJdDe/3nnvd.$g8rgnXTN.vsetnED5t2EUWfXnY4UsFn3UWGt39J0Y3B\r\n", Hidden);
    EXPECT_FALSE(Check(QStringLiteral("x")));

    // A folder now takes the file's name. It must not be treated like a missing file, or the empty
    // password would be accepted.
    fs().setAttributes(kPasFile, 0);
    ASSERT_TRUE(fs().removeFile(kPasFile));
    ASSERT_TRUE(fs().makeFolder(kPasFile));
    EXPECT_FALSE(Check(QString()));
    EXPECT_FALSE(Check(QStringLiteral("x")));
}

TEST_F(PasswordStoreTest, FailedSaveIsReported) {
    ASSERT_TRUE(fs().makeFolder(kPasFile));
    EXPECT_FALSE(Store(QStringLiteral("abc")));
    EXPECT_TRUE(fs().isFolder(kPasFile));

    // A save does not create the folder it is given; it reports failure instead.
    EXPECT_FALSE(StorePassword(fs(), QStringLiteral("e:\\velmos"), QStringLiteral("secret"), QStringLiteral("abc")));
    EXPECT_FALSE(StorePassword(fs(), QStringLiteral("c:\\no such folder"), QStringLiteral("secret"),
                               QStringLiteral("abc")));
}

TEST_F(PasswordStoreTest, RemovingThePasswordFileWhateverItsAttributes) {
    ASSERT_TRUE(Store(QStringLiteral("abc")));
    // Read-only is added because it would normally block a deletion, so RemovePasswordFile has to
    // cope with it.
    fs().setAttributes(kPasFile, Hidden | platform::dosfs::ReadOnly);
    EXPECT_TRUE(launcher::HasPasswordFile(fs(), kInstallDir, QStringLiteral("secret")));
    EXPECT_TRUE(launcher::RemovePasswordFile(fs(), kInstallDir, QStringLiteral("secret")));
    EXPECT_FALSE(fs().exists(kPasFile));
    EXPECT_FALSE(launcher::HasPasswordFile(fs(), kInstallDir, QStringLiteral("secret")));
    // Removing a file that is already gone counts as success, so callers need not look first.
    EXPECT_TRUE(launcher::RemovePasswordFile(fs(), kInstallDir, QStringLiteral("secret")));

    // A folder of that name is no password file to remove, and this is reported as failure.
    ASSERT_TRUE(fs().makeFolder(kPasFile));
    EXPECT_FALSE(launcher::RemovePasswordFile(fs(), kInstallDir, QStringLiteral("secret")));
}

}  // namespace
