/*
 * Checks the translation between key combinations and GNOME's accelerator strings, and the quoting
 * of a command line for GNOME. Accelerators are tested in both directions: what is written must
 * have one fixed form, while what is read may use many spellings. Command lines are split again
 * with GLib's own shell parser, so the test compares the arguments that arrive and not just the
 * text.
 */
#include "platform/desktop/gnome_accelerator.h"
#include "platform/desktop/gnome_command_line.h"
#include "platform/desktop/gio.h"
#include "tests/support/qstring_printer.h"

#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon-keysyms.h>

namespace {

using namespace platform::desktop;

// The modifiers come out as Control, Shift, Alt, Super whatever order they were typed in, so
// "super+shift+A" becomes "<Shift><Super>a". Key names take their xkb spelling: return turns into
// Return, kp_add into KP_Add, and a letter into lower case.
TEST(GnomeAcceleratorTest, WritesCombinationsInGnomesNotation) {
    const struct {
        const char* written;
        const char* gnome;
    } cases[] = {
        {"ctrl+alt+space", "<Control><Alt>space"},
        {"alt+ctrl+Space", "<Control><Alt>space"},
        {"super+shift+A", "<Shift><Super>a"},
        {"ctrl+shift+alt+super+F12", "<Control><Shift><Alt><Super>F12"},
        {"ctrl+return", "<Control>Return"},
        {"alt+kp_add", "<Alt>KP_Add"},
        {"F9", "F9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        const auto combination = ParseKeyCombination(QString::fromUtf8(c.written));
        ASSERT_TRUE(combination.has_value());
        EXPECT_EQ(QString::fromUtf8(c.gnome), GnomeAccelerator(*combination));
        // GNOME reads back what it was given.
        EXPECT_EQ(ParseGnomeAccelerator(GnomeAccelerator(*combination)), ParseGnomeAccelerator(QString::fromUtf8(c.gnome)));
    }
}

// Case, order and surrounding blanks do not count, and modifiers have synonyms: Primary, Ctrl and
// ctl are Control, Mod1 is Alt, Mod4 is Super. An unknown modifier refuses the whole string; were
// it dropped, "<Hyper><Alt>space" would pass for Alt and space.
TEST(GnomeAcceleratorTest, ReadsEverySpellingGnomeAccepts) {
    const KeyCombination ctrlAltSpace{Control | Alt, XKB_KEY_space};
    const struct {
        const char* gnome;
        std::optional<KeyCombination> combination;
    } cases[] = {
        {"<Control><Alt>space", ctrlAltSpace},
        {"<Primary><Alt>space", ctrlAltSpace},
        {"<Ctrl><Mod1>Space", ctrlAltSpace},
        {"<ctl><ALT>SPACE", ctrlAltSpace},
        {"<Alt><Control>space", ctrlAltSpace},
        {" <Control><Alt>space ", ctrlAltSpace},
        {"<Super>T", KeyCombination{Super, XKB_KEY_t}},
        {"<Mod4><Shft>t", KeyCombination{Super | Shift, XKB_KEY_t}},
        {"XF86AudioMute", KeyCombination{0, XKB_KEY_XF86AudioMute}},
        // Nothing that could be ours.
        {"", std::nullopt},
        {"disabled", std::nullopt},
        {"<Control><Alt>", std::nullopt},
        {"<Control><Alt", std::nullopt},
        {"<Hyper><Alt>space", std::nullopt},
        {"<Meta>space", std::nullopt},
        {"<Release><Control>space", std::nullopt},
        {"<Control>nosuchkey", std::nullopt},
        {"<Control>\xc3\xa9t\xc3\xa9", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gnome);
        EXPECT_EQ(c.combination, ParseGnomeAccelerator(QString::fromUtf8(c.gnome)));
    }
}

// What GNOME's settings daemon does with the command: split it as the shell quotes.
QStringList SplitAsGnome(const QString& commandLine) {
    int count = 0;
    gchar** argv = nullptr;
    GError* error = nullptr;
    // On success argv is a null-terminated array that the caller frees with g_strfreev; on failure
    // only error is set, and the empty list returned makes the comparison fail as well.
    if (!g_shell_parse_argv(commandLine.toUtf8().constData(), &count, &argv, &error)) {
        ADD_FAILURE() << error->message;
        g_error_free(error);
        return {};
    }
    QStringList arguments;
    for (int i = 0; i < count; ++i)
        arguments << QString::fromUtf8(argv[i]);
    g_strfreev(argv);
    return arguments;
}

// Rows with a null commandLine check only the round trip; the others fix the text too. A quote
// inside an argument closes the quoting, is escaped and opens it again, so it's is written as
// it'\''s between its outer quotes.
TEST(GnomeCommandLineTest, EveryArgumentReachesTheProgramAsItIs) {
    const struct {
        const char* prefix;
        const char* commandLine;
    } cases[] = {
        {"/home/ann/.velmo", "'/usr/bin/env' 'VELMO_PREFIX=/home/ann/.velmo' '/opt/v s/velmos.exe' '--show'"},
        {"/home/ann/My Prefix", "'/usr/bin/env' 'VELMO_PREFIX=/home/ann/My Prefix' '/opt/v s/velmos.exe' '--show'"},
        {"/home/ann/it's", "'/usr/bin/env' 'VELMO_PREFIX=/home/ann/it'\\''s' '/opt/v s/velmos.exe' '--show'"},
        {"/tmp/\"q\" $HOME `id` ;&|<>*?~ \\n %f 50%", nullptr},
        {"/tmp/line\nbreak\ttab", nullptr},
        {"/tmp/''", nullptr},
        {"/tmp/\xc3\xa9t\xc3\xa9", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        // The program's path holds a blank in every row, so an unquoted one would split into two
        // arguments.
        const QStringList arguments{QStringLiteral("/usr/bin/env"), QStringLiteral("VELMO_PREFIX=") + QString::fromUtf8(c.prefix),
                                    QStringLiteral("/opt/v s/velmos.exe"), QStringLiteral("--show")};
        const QString commandLine = GnomeCommandLine(arguments);
        if (c.commandLine) {
            EXPECT_EQ(QString::fromUtf8(c.commandLine), commandLine);
        }
        EXPECT_EQ(arguments, SplitAsGnome(commandLine));
    }
}

}  // namespace
