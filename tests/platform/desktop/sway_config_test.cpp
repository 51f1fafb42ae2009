/*
 * Checks how the user's sway configuration is read to learn which key combinations are taken and
 * which keyboard layout is set. Most tests pass the config as text to ReadSwayConfigKeys together
 * with a function that supplies included files, so includes can be played through without a disk.
 * The others cover the parts around it: sway's notation for combinations, finding included files
 * on a real disk, and asking a keymap whether it has a given key symbol.
 */
#include "platform/desktop/keyboard_keymap.h"
#include "platform/desktop/sway_config.h"
#include "platform/desktop/sway_config_files.h"
#include "tests/support/environment_value.h"
#include "tests/support/qstring_printer.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon-keysyms.h>

namespace {

using namespace platform::desktop;

const QString MainPath = QStringLiteral("/home/user/.config/sway/config");

// Included files by pattern, relative to the including file's folder, from a map of files
// under the main file's folder.
QList<SwayConfigFile> Included(const QMap<QString, QString>& files, const QString& pattern, const QString& folder) {
    // The folder of MainPath; the keys of the map are paths below it.
    const QString main = QStringLiteral("/home/user/.config/sway/");
    QList<SwayConfigFile> out;
    // QMap runs through its keys in sorted order, so matching files come out sorted by path, as a
    // glob would give them.
    for (auto it = files.begin(); it != files.end(); ++it)
        if (QDir::match(folder + QLatin1Char('/') + pattern, main + it.key()))
            out.append({main + it.key(), it.value()});
    return out;
}

// Tells whether the combination is still bound once the whole config has been read. Bindings are
// compared as key presses and not for equality, since Mod4+D and Mod4+d mean the same press here.
bool Holds(const char* config, KeyCombination combination, const QMap<QString, QString>& files = {}) {
    const SwayConfigKeys keys = ReadSwayConfigKeys(
        {MainPath, QString::fromUtf8(config)},
        [&files](const QString& pattern, const QString& folder) { return Included(files, pattern, folder); });
    for (const KeyCombination& bound : keys.bound)
        if (SameKeyPress(bound, combination))
            return true;
    return false;
}

const KeyCombination CtrlAltSpace{Control | Alt, XKB_KEY_space};
const KeyCombination SuperSpace{Super, XKB_KEY_space};
const KeyCombination SuperD{Super, XKB_KEY_d};

// What a user's config binds in sway's default mode, however it is written.
TEST(SwayConfigTest, CombinationsTheConfigBinds) {
    // Each config is a whole main file. Rows with held false matter as much as the others: a
    // binding reported by mistake would make a free combination look taken. In the rows with $m
    // and $mod, replacing the shorter name first would turn $mod+d into Mod1od+d, which is no
    // combination; the right result is Mod4+d. Bindings inside another mode do not count, and
    // reading has to return to the default mode after that mode's block or line.
    const struct {
        const char* what;
        const char* config;
        KeyCombination combination;
        bool held;
    } cases[] = {
        {"sway's own names", "bindsym Ctrl+Mod1+space exec foot", CtrlAltSpace, true},
        {"aliases and case", "bindsym control+ALT+Space exec foot", CtrlAltSpace, true},
        {"modifiers in another order", "bindsym Mod1+Control+space exec foot", CtrlAltSpace, true},
        {"a variable (Debian's default)", "set $mod Mod4\nbindsym $mod+space focus mode_toggle", SuperSpace, true},
        {"Super and Logo for Mod4", "bindsym Super+d exec a\nbindsym Logo+space exec b", SuperSpace, true},
        {"the longest variable name first", "set $m Mod1\nset $mod Mod4\nbindsym $mod+d exec a", SuperD, true},
        {"not the other modifier", "set $m Mod1\nset $mod Mod4\nbindsym $mod+d exec a", KeyCombination{Alt, XKB_KEY_d}, false},
        {"a variable set later does not count before", "bindsym $mod+d exec a\nset $mod Mod4", SuperD, false},
        {"flags", "bindsym --release --to-code --no-warn Mod4+d exec a", SuperD, true},
        {"more modifiers are another press", "bindsym Mod4+Shift+d exec a", SuperD, false},
        {"another key", "bindsym Mod4+e exec a", SuperD, false},
        {"a key's case", "bindsym Mod4+D exec a", SuperD, true},
        {"another mode", "mode \"resize\" {\n  bindsym Mod4+d resize shrink width\n}", SuperD, false},
        {"another mode, one line", "mode resize bindsym Mod4+d resize shrink width", SuperD, false},
        {"after another mode's block", "mode resize {\nbindsym Left resize\n}\nbindsym Mod4+d exec a", SuperD, true},
        {"a bindsym block", "bindsym {\n  Mod4+d exec a\n  Mod4+e exec b\n}", SuperD, true},
        {"a block opened on the next line", "bindsym\n{\n  Mod4+d exec a\n}", SuperD, true},
        {"unbound again", "bindsym Mod4+d exec a\nunbindsym Mod4+d", SuperD, false},
        {"a continued line", "bindsym Mod4+d \\\n    exec a", SuperD, true},
        {"a comment", "# bindsym Mod4+d exec a\n   # bindsym Mod4+d exec a", SuperD, false},
        {"a key code is no key symbol", "bindcode Mod4+40 exec a", SuperD, false},
        {"two keys at once", "bindsym Mod4+d+e exec a", SuperD, false},
        {"a mouse button", "bindsym Mod4+button1 exec a", SuperD, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.held, Holds(c.config, c.combination));
    }
}

// Included files are read where the include line is, with the variables set so far, each once
// (one here includes its own folder).
TEST(SwayConfigTest, IncludesFollowed) {
    // The include * in 90-again.conf matches both files of its folder, itself among them, so
    // without the rule of reading each file once this would never end.
    const QMap<QString, QString> files = {
        {QStringLiteral("config.d/50-keys.conf"), QStringLiteral("bindsym Control+$alt+Space exec a")},
        {QStringLiteral("config.d/90-again.conf"), QStringLiteral("include *\nset $mod Mod4\n")},
        {QStringLiteral("other"), QStringLiteral("bindsym $mod+d exec a")},
    };
    // With $alt known, the line in 50-keys.conf becomes Control+Mod1+Space; in the next check $alt
    // is set too late, and the binding cannot be read.
    EXPECT_TRUE(Holds("set $alt Mod1\ninclude config.d/*", CtrlAltSpace, files));
    EXPECT_FALSE(Holds("include config.d/*\nset $alt Mod1", CtrlAltSpace, files));
    // A variable an included file sets is there for the lines after the include.
    EXPECT_TRUE(Holds("include config.d/*\ninclude other", SuperD, files));
    // A pattern that matches nothing adds nothing, and the file other stays unread because no line
    // includes it.
    EXPECT_FALSE(Holds("include nothing/*", SuperD, files));
}

// A folder that includes itself under ever new names (a link to itself) ends.
TEST(SwayConfigTest, IncludesUnderEverNewNames) {
    int read = 0;
    const SwayConfigKeys keys = ReadSwayConfigKeys(
        {MainPath, QStringLiteral("include loop/*.conf\nbindsym Mod4+d exec a")}, [&](const QString&, const QString& folder) {
            // Each call gets the folder of the file just supplied and answers with a path one loop
            // deeper, so no path comes twice and the once-only rule cannot stop it. A limit of its
            // own has to.
            ++read;
            return QList<SwayConfigFile>{{folder + QStringLiteral("/loop/a.conf"), QStringLiteral("include loop/*.conf")}};
        });
    EXPECT_LE(read, 20);
    // The binding after the include is still read once the limit has cut the includes short.
    ASSERT_EQ(1, keys.bound.size());
}

// A variable made of itself again and again stays within bounds, and what follows is read.
TEST(SwayConfigTest, AValueThatDoublesAtEachLine) {
    // Unbounded, the four letters of Mod4 doubled 64 times would be 2 to the power of 66
    // characters, far beyond any memory.
    QString config = QStringLiteral("set $a Mod4\n");
    for (int i = 0; i < 64; ++i)
        config += QStringLiteral("set $a $a$a\n");
    // $mod is set after the doubling and used in the binding, so this passes only if reading goes
    // on normally past the oversized value.
    config += QStringLiteral("set $mod Mod4\nbindsym $mod+d exec $a");
    EXPECT_TRUE(Holds(config.toUtf8().constData(), SuperD));
}

TEST(SwayConfigTest, KeyboardNamesGivenToEveryKeyboard) {
    // Reads the keyboard part alone; there are no includes to supply.
    const auto keyboard = [](const char* config) {
        return ReadSwayConfigKeys({MainPath, QString::fromUtf8(config)}, [](const QString&, const QString&) {
                   return QList<SwayConfigFile>();
               }).keyboard;
    };
    // Separate input lines add up to one set of names. After the first member the braces hold
    // model, layout, variant and options.
    EXPECT_EQ((SwayKeyboardNames{{}, {}, QStringLiteral("de"), QStringLiteral("nodeadkeys"), {}}),
              keyboard("input * xkb_layout de\ninput * xkb_variant nodeadkeys"));
    // The block form gives the same kind of result, and the quotes around us,ru are not part of
    // the value.
    EXPECT_EQ((SwayKeyboardNames{{}, QStringLiteral("pc105"), QStringLiteral("us,ru"), {}, QStringLiteral("grp:alt_shift_toggle")}),
              keyboard("input type:keyboard {\n  xkb_model pc105\n  xkb_layout \"us,ru\"\n  xkb_options grp:alt_shift_toggle\n}"));
    // Settings for one device say nothing about the other keyboards, so the names stay empty.
    EXPECT_EQ(SwayKeyboardNames{}, keyboard("input 1:1:AT_Translated_Set_2_keyboard xkb_layout fr"));
}

TEST(SwayConfigTest, CombinationsInSwaysNotation) {
    EXPECT_EQ(QStringLiteral("Ctrl+Mod1+space"), SwayCombinationText(CtrlAltSpace));
    // The modifiers are written in a fixed order, whatever order the flags were combined in.
    EXPECT_EQ(QStringLiteral("Mod4+Ctrl+Mod1+Shift+F12"),
              SwayCombinationText({Super | Control | Alt | Shift, XKB_KEY_F12}));
    // Writing and reading back must give the identical combination, so this compares with equality
    // and not by key press.
    for (const KeyCombination& each : {CtrlAltSpace, SuperD, KeyCombination{Shift, XKB_KEY_Return}}) {
        const auto back = ParseSwayCombination(SwayCombinationText(each));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(each, *back);
    }
    // A combination needs a key: neither an empty last part nor modifiers alone will do.
    EXPECT_FALSE(ParseSwayCombination(QStringLiteral("Mod4+")).has_value());
    EXPECT_FALSE(ParseSwayCombination(QStringLiteral("Mod4+Shift")).has_value());
}

// What an include names on disk: relative to the including file, ~ and environment variables
// put in, globs sorted; nothing of it is run.
TEST(SwayConfigFilesTest, IncludesOnDisk) {
    QTemporaryDir home;
    // Makes ~ and ${HOME} in the patterns below lead into the temporary folder.
    const testing_support::EnvironmentValue homeValue("HOME", home.path().toUtf8());
    const testing_support::EnvironmentValue keys("VELMO_TEST_KEYS", "keys");
    QDir(home.path()).mkpath(QStringLiteral("sway/keys"));
    // b.conf is made before a.conf, so the sorted result cannot come from the order of creation.
    // Each file holds its own relative name, which shows below that the text belongs to the path.
    for (const char* name : {"sway/keys/b.conf", "sway/keys/a.conf", "sway/other"}) {
        QFile file(home.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name);
    }
    const auto paths = [](const QList<SwayConfigFile>& files) {
        QStringList out;
        for (const SwayConfigFile& file : files)
            out.append(file.path + QLatin1Char('=') + file.text);
        return out;
    };
    const QString sway = home.filePath(QStringLiteral("sway"));
    const QStringList both = {sway + QStringLiteral("/keys/a.conf=sway/keys/a.conf"),
                              sway + QStringLiteral("/keys/b.conf=sway/keys/b.conf")};
    EXPECT_EQ(both, paths(SwayIncludedFilesOnDisk(QStringLiteral("keys/*.conf"), sway)));
    // The including folder is / here, so the files can be found only by putting in ~ and the
    // variable.
    EXPECT_EQ(both, paths(SwayIncludedFilesOnDisk(QStringLiteral("~/sway/$VELMO_TEST_KEYS/*"), QStringLiteral("/"))));
    EXPECT_EQ(both, paths(SwayIncludedFilesOnDisk(QStringLiteral("${HOME}/sway/keys/?.conf"), QStringLiteral("/"))));
    // The link puts the folder inside itself, giving each file a second name.
    ASSERT_TRUE(QFile::link(sway + QStringLiteral("/keys"), sway + QStringLiteral("/keys/again")));
    // The result has keys/a.conf and not keys/again/a.conf: were the link left in the path, one
    // file could be read again under each new name.
    EXPECT_EQ(both, paths(SwayIncludedFilesOnDisk(QStringLiteral("keys/again/*.conf"), sway)));  // one file, one path
    EXPECT_TRUE(SwayIncludedFilesOnDisk(QStringLiteral("keys"), sway).isEmpty());  // a folder
    EXPECT_TRUE(SwayIncludedFilesOnDisk(QStringLiteral("$(touch ran)"), sway).isEmpty());
    EXPECT_TRUE(SwayIncludedFilesOnDisk(QStringLiteral("`touch ran`"), sway).isEmpty());
    // A command, had it run, could have left its file in the config's folder or in the current
    // one, so both are looked at.
    EXPECT_FALSE(QFile::exists(sway + QStringLiteral("/ran")));
    EXPECT_FALSE(QFile::exists(QStringLiteral("ran")));
    // The main file is where sway says it loaded it from.
    EXPECT_EQ(sway + QStringLiteral("/other"), SwayMainConfig(QStringLiteral("text"), sway + QStringLiteral("/other")).path);
}

TEST(KeyboardKeymapTest, KeysOfTheLayout) {
    // Only the layout is named. The letter ä is on a key of the German layout but not of the US
    // one, so the two must answer differently.
    const SwayKeyboardNames us{{}, {}, QStringLiteral("us"), {}, {}};
    const SwayKeyboardNames german{{}, {}, QStringLiteral("de"), {}, {}};
    EXPECT_TRUE(KeymapGivesKeysym(us, XKB_KEY_space));
    EXPECT_TRUE(KeymapGivesKeysym(us, XKB_KEY_F12));
    EXPECT_TRUE(KeymapGivesKeysym(us, XKB_KEY_A));  // a letter's shifted symbol names its key too
    EXPECT_FALSE(KeymapGivesKeysym(us, XKB_KEY_adiaeresis));
    EXPECT_TRUE(KeymapGivesKeysym(german, XKB_KEY_adiaeresis));
}

}  // namespace
