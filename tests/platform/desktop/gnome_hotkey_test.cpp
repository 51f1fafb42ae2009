/*
 * Drives GnomeHotkey through grab and release and checks the outcome told and the settings left
 * behind. The fixture gives each test an empty settings file and reads it back through GSettings
 * objects of its own on the same backend, so what is seen is what was stored. A shortcut counts as
 * present when its entry has a name, command and binding and its path stands in the media keys'
 * list, so the tests look at both. The last two tests leave the fixture aside, as they need
 * settings in which no key can be offered.
 */
#include "platform/desktop/gio.h"
#include "platform/desktop/gnome_hotkey.h"
#include "tests/support/environment_value.h"
#include "tests/support/qstring_printer.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

// GNOME's custom shortcut written, updated and removed through GSettings, on a key file of
// the test's own with the schemas this machine has installed (the tests' dependencies
// install GNOME's). The same against dconf, read back with gsettings and through the running
// launcher, is the gnome_session test's.

namespace {

using namespace platform::desktop;

// Theirs and Other are built from Folder, so it has to stay above them.
const QString Folder = QString::fromLatin1(CustomShortcutFolder);
const QString Theirs = Folder + QStringLiteral("custom0/");
const QString Other = Folder + QStringLiteral("custom1/");

class GnomeHotkeyTest : public ::testing::Test {
protected:
    // Also called by hand, after TearDown, by the test that runs a table. files_ is not reset, so
    // the names go on as settings-1, settings-2 and a later round never opens an earlier one's
    // file.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // A fresh file each time: a case of a table starts again from GNOME's defaults.
        const QString file = dir_.filePath(QStringLiteral("settings-%1").arg(++files_));
        // The root path "/" lets this one file hold the settings of any schema, wherever its path
        // lies.
        backend_ = g_keyfile_settings_backend_new(file.toUtf8().constData(), "/", nullptr);
        place_.backend = backend_;
        // GSettings aborts the whole program on a missing schema, so its absence is made an
        // ordinary test failure first.
        for (const char* id : {MediaKeysSchema, CustomShortcutSchema})
            ASSERT_TRUE(LookUpSchema(place_, id)) << id << " is not installed";
    }
    // The GnomeHotkey objects are locals of the test bodies and so are gone before the backend is
    // released here.
    void TearDown() override { g_object_unref(backend_); }

    // Null when the schema is not installed, so a caller can fail its test instead of aborting.
    // The path is given for custom shortcuts, which share one schema and differ only in where they
    // lie; schemas with a path of their own go without.
    SettingsPtr Settings(const char* schema, const QString& path = {}) {
        const SchemaPtr found = LookUpSchema(place_, schema);
        return found ? SettingsOf(place_, found.get(), path) : nullptr;
    }
    QStringList List() { return StringListOf(Settings(MediaKeysSchema).get(), CustomShortcutList); }
    // Replaces the whole list. g_variant_builder_end returns a floating value that
    // g_settings_set_value takes over, so there is nothing to free.
    void SetList(const QStringList& paths) {
        GVariantBuilder builder;
        g_variant_builder_init(&builder, G_VARIANT_TYPE_STRING_ARRAY);
        for (const QString& path : paths)
            g_variant_builder_add(&builder, "s", path.toUtf8().constData());
        g_settings_set_value(Settings(MediaKeysSchema).get(), CustomShortcutList, g_variant_builder_end(&builder));
    }
    // Writes the three keys but does not list the path; the entry joins the custom shortcuts only
    // through SetList.
    void SetEntry(const QString& path, const char* name, const char* command, const char* binding) {
        const SettingsPtr entry = Settings(CustomShortcutSchema, path);
        g_settings_set_string(entry.get(), "name", name);
        g_settings_set_string(entry.get(), "command", command);
        g_settings_set_string(entry.get(), "binding", binding);
    }
    QString Key(const QString& path, const char* key) { return StringOf(Settings(CustomShortcutSchema, path).get(), key); }
    // One key left behind is enough for true, so expecting false demands that all three are gone.
    bool EntryWritten(const QString& path) {
        const SettingsPtr entry = Settings(CustomShortcutSchema, path);
        return HasUserValue(entry.get(), "name") || HasUserValue(entry.get(), "command") || HasUserValue(entry.get(), "binding");
    }
    // The user's custom shortcut of their own, which nothing here may touch.
    void GiveTheUserAShortcut() {
        SetEntry(Theirs, "Terminal", "gnome-terminal", "<Super>t");
        SetList({Theirs});
    }
    void ExpectTheUsersShortcutKept() {
        EXPECT_EQ(QStringLiteral("Terminal"), Key(Theirs, "name"));
        EXPECT_EQ(QStringLiteral("gnome-terminal"), Key(Theirs, "command"));
        EXPECT_EQ(QStringLiteral("<Super>t"), Key(Theirs, "binding"));
    }

    // Returns the outcome told during the call, or nothing if none came, which then fails the
    // caller's comparison; a second answer fails here. The combination must be one that parses, as
    // the result is dereferenced unchecked.
    std::optional<GrabOutcome> Grab(GnomeHotkey& hotkey, const char* combination) {
        std::optional<GrabOutcome> told;
        int presses = 0;
        hotkey.grab(*ParseKeyCombination(QString::fromLatin1(combination)), [&presses](const ActivationTokens&) { ++presses; },
                    [&told](GrabOutcome outcome) {
                        EXPECT_FALSE(told.has_value()) << "told twice";
                        told = outcome;
                    });
        // Taking the key must not count as pressing it.
        EXPECT_EQ(0, presses);
        return told;
    }

    // The first string becomes the last part of the entry's path. The name and one argument hold
    // blanks and quotes on purpose, so that quoting is tested on the way into the settings.
    HotkeyOwner owner_{QStringLiteral("velmo-strell-0123456789ab"), QStringLiteral("Velmo Strell (/home/ann/My 'Prefix')"),
                       {QStringLiteral("/usr/bin/env"), QStringLiteral("VELMO_PREFIX=/home/ann/My 'Prefix'"),
                        QStringLiteral("/opt/velmo/velmos.exe"), QStringLiteral("--show")}};
    QTemporaryDir dir_;
    int files_ = 0;
    GSettingsBackend* backend_ = nullptr;
    GnomeSettingsPlace place_;
};

// One entry is followed through its whole life between two foreign ones: appended behind them,
// rebound in place, then taken out of a list whose order has changed. After each step the list is
// compared whole, so a lost, doubled or moved path would show.
TEST_F(GnomeHotkeyTest, OwnShortcutWrittenUpdatedAndRemovedTheOthersKept) {
    GiveTheUserAShortcut();
    SetEntry(Other, "Files", "nautilus", "<Super>e");
    SetList({Theirs, Other});
    GnomeHotkey hotkey(owner_, place_);
    const QString ours = Folder + QStringLiteral("velmo-strell-0123456789ab/");
    ASSERT_EQ(ours, hotkey.entryPath());

    EXPECT_EQ(GrabOutcome::Grabbed, Grab(hotkey, "ctrl+alt+space"));
    EXPECT_EQ((QStringList{Theirs, Other, ours}), List());
    EXPECT_EQ(owner_.name, Key(ours, "name"));
    // Each quote within the argument becomes '\'' in the command. The one after Prefix ends the
    // argument, so the quote that closes the argument follows it directly and three stand in a
    // row.
    EXPECT_EQ(QStringLiteral("'/usr/bin/env' 'VELMO_PREFIX=/home/ann/My '\\''Prefix'\\''' '/opt/velmo/velmos.exe' '--show'"),
              Key(ours, "command"));
    EXPECT_EQ(QStringLiteral("<Control><Alt>space"), Key(ours, "binding"));

    // The file changed: the same entry takes the new key, listed once.
    EXPECT_EQ(GrabOutcome::Grabbed, Grab(hotkey, "super+shift+F7"));
    EXPECT_EQ((QStringList{Theirs, Other, ours}), List());
    EXPECT_EQ(QStringLiteral("<Shift><Super>F7"), Key(ours, "binding"));

    // The user moved their shortcuts meanwhile: their order stays theirs.
    SetList({Other, ours, Theirs});
    // Takes out our path alone: {Other, ours, Theirs} becomes {Other, Theirs}, not the order from
    // before the grab.
    hotkey.release();
    EXPECT_EQ((QStringList{Other, Theirs}), List());
    EXPECT_FALSE(EntryWritten(ours));
    ExpectTheUsersShortcutKept();
    EXPECT_EQ(QStringLiteral("<Super>e"), Key(Other, "binding"));

    // Released again, or by a launcher that never took it: nothing changes.
    hotkey.release();
    EXPECT_EQ((QStringList{Other, Theirs}), List());
}

// The first hotkey goes out of scope without release(), and its entry must survive that:
// destroying the object is not giving up the key. The second owner's release then removes its own
// path and leaves the first one's.
TEST_F(GnomeHotkeyTest, AnEndedLauncherLeavesItsKeyToStartTheNext) {
    {
        GnomeHotkey hotkey(owner_, place_);
        EXPECT_EQ(GrabOutcome::Grabbed, Grab(hotkey, "ctrl+alt+space"));
    }
    EXPECT_EQ(QStringList{Folder + QStringLiteral("velmo-strell-0123456789ab/")}, List());
    // Another prefix's launcher has its own entry beside it.
    GnomeHotkey other({QStringLiteral("velmo-strell-ba9876543210"), QStringLiteral("Velmo Strell (/srv/p)"), {QStringLiteral("x")}},
                      place_);
    EXPECT_EQ(GrabOutcome::Grabbed, Grab(other, "ctrl+alt+v"));
    EXPECT_EQ(2, List().size());
    other.release();
    EXPECT_EQ(QStringList{Folder + QStringLiteral("velmo-strell-0123456789ab/")}, List());
}

// Each row lets something else hold the combination, mostly in a spelling unlike the one we would
// write, so comparing the strings would miss it. A null schema makes a second custom shortcut the
// holder; the last row, with an empty schema and no key, writes nothing and relies on a default.
TEST_F(GnomeHotkeyTest, ACombinationGnomeBindsIsHeldElsewhereAndNothingIsWritten) {
    const struct {
        const char* what;
        const char* schema;  // null: another custom shortcut
        const char* key;
        const char* binding;
        const char* combination;
    } cases[] = {
        {"a window manager binding, GNOME's <Primary>", "org.gnome.desktop.wm.keybindings", "minimize", "<Primary><Alt>Space",
         "ctrl+alt+space"},
        {"the shell's, in lower case", "org.gnome.shell.keybindings", "toggle-overview", "<ctrl><alt>space", "ctrl+alt+space"},
        {"mutter's, Mod1 for Alt", "org.gnome.mutter.keybindings", "toggle-tiled-left", "<Control><Mod1>space",
         "ctrl+alt+space"},
        {"mutter's on Wayland", "org.gnome.mutter.wayland.keybindings", "restore-shortcuts", "<Ctl><Alt>SPACE",
         "ctrl+alt+space"},
        {"the settings daemon's", "org.gnome.settings-daemon.plugins.media-keys", "home", "<Alt><Control>space",
         "ctrl+alt+space"},
        {"a letter in the other case", "org.gnome.desktop.wm.keybindings", "close", "<Super><Shift>Q", "super+shift+q"},
        {"another custom shortcut", nullptr, nullptr, "<Control><Alt>space", "ctrl+alt+space"},
        {"GNOME's own default (switch-input-source)", "", nullptr, nullptr, "super+space"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Ends the round before, or the framework's own SetUp in the first one, and begins a new
        // settings file. The framework's final TearDown then matches the last SetUp made here.
        TearDown();
        SetUp();
        GiveTheUserAShortcut();
        if (!c.schema) {
            SetEntry(Other, "Other", "other", c.binding);
            SetList({Theirs, Other});
        } else if (c.key) {
            const SettingsPtr settings = Settings(c.schema);
            ASSERT_TRUE(settings) << c.schema << " is not installed";
            // The combination stands second, behind a value that names no key, so a search that
            // stopped at the first binding would miss it. The null ends the array for
            // g_settings_set_strv.
            const char* bindings[] = {"disabled", c.binding, nullptr};
            g_settings_set_strv(settings.get(), c.key, bindings);
        }
        // Taken after the case is set up, so the comparison below shows what the refused grab did.
        const QStringList before = List();
        GnomeHotkey hotkey(owner_, place_);
        EXPECT_EQ(GrabOutcome::HeldElsewhere, Grab(hotkey, c.combination));
        EXPECT_EQ(before, List());
        EXPECT_FALSE(EntryWritten(hotkey.entryPath()));
        ExpectTheUsersShortcutKept();
    }
}

// A refused grab does not fall back to the earlier key: Ctrl+Alt+Space is given up as well, and
// the user's own entry is all that remains listed.
TEST_F(GnomeHotkeyTest, AHeldCombinationGivesUpTheKeyTakenBefore) {
    GiveTheUserAShortcut();
    GnomeHotkey hotkey(owner_, place_);
    EXPECT_EQ(GrabOutcome::Grabbed, Grab(hotkey, "ctrl+alt+space"));
    EXPECT_EQ(GrabOutcome::HeldElsewhere, Grab(hotkey, "super+t"));  // the user's terminal
    EXPECT_EQ(QStringList{Theirs}, List());
    EXPECT_FALSE(EntryWritten(hotkey.entryPath()));
    ExpectTheUsersShortcutKept();
}

TEST_F(GnomeHotkeyTest, WhatIsNotTheCombinationDoesNotHoldIt) {
    GnomeHotkey hotkey(owner_, place_);
    // Our own entry's old key, other modifiers, a modifier we never use, and list entries that
    // are no settings path (GSettings would abort on them), none of which may stop the grab.
    SetEntry(hotkey.entryPath(), "old", "old", "<Control><Alt>space");
    SetEntry(Theirs, "Terminal", "gnome-terminal", "<Control><Alt><Shift>space");
    SetEntry(Other, "Hyper", "x", "<Hyper><Alt>space");
    // A settings path starts and ends with a slash and has no two in a row, which "custom9",
    // "/a//b/" and the empty string each break. They must be skipped when read yet kept in place,
    // and our path, already there, must not be added again.
    SetList({QStringLiteral("custom9"), Theirs, QStringLiteral("/a//b/"), Other, QString(), hotkey.entryPath()});
    EXPECT_EQ(GrabOutcome::Grabbed, Grab(hotkey, "ctrl+alt+space"));
    EXPECT_EQ((QStringList{QStringLiteral("custom9"), Theirs, QStringLiteral("/a//b/"), Other, QString(), hotkey.entryPath()}),
              List());
    EXPECT_EQ(QStringLiteral("<Control><Alt>space"), Key(hotkey.entryPath(), "binding"));
}

// GSettings aborts the program on a schema it lacks: without GNOME's, nothing is asked of it.
TEST(GnomeHotkeyNotOfferedTest, WithoutGnomesShortcutSchemasNoKeyIsOffered) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile schema(dir.filePath(QStringLiteral("org.example.other.gschema.xml")));
    ASSERT_TRUE(schema.open(QIODevice::WriteOnly));
    schema.write("<schemalist><schema id='org.example.other' path='/org/example/other/'>"
                 "<key name='binding' type='s'><default>''</default></key></schema></schemalist>");
    // Closing flushes the schema to disk before the compiler reads the directory.
    schema.close();
    ASSERT_EQ(0, QProcess::execute(QStringLiteral("glib-compile-schemas"), {dir.path()}));
    GError* error = nullptr;
    // The parent source is null, so lookups do not fall back to the schemas installed on the
    // machine and this source knows the one just compiled, nothing of GNOME's.
    GSettingsSchemaSource* others = g_settings_schema_source_new_from_directory(dir.path().toUtf8().constData(), nullptr, FALSE, &error);
    ASSERT_TRUE(others) << error->message;
    GSettingsBackend* backend = g_memory_settings_backend_new();

    GnomeHotkey hotkey({QStringLiteral("velmo-strell-0123456789ab"), QStringLiteral("Velmo Strell (/p)"), {QStringLiteral("x")}},
                       {others, backend});
    std::optional<GrabOutcome> told;
    // The press callback is left empty, as a key that is not offered can never be pressed.
    hotkey.grab(*ParseKeyCombination(QStringLiteral("ctrl+alt+space")), {}, [&told](GrabOutcome outcome) { told = outcome; });
    EXPECT_EQ(GrabOutcome::NotOffered, told);
    // Releasing after a refused grab has to be harmless too: nothing was taken, and the schemas it
    // would write to are not there.
    hotkey.release();
    g_object_unref(backend);
    g_settings_schema_source_unref(others);
}

// Without dconf, GSettings keeps writes in memory, where GNOME never sees them: telling the
// key taken would be a failure reported as success.
TEST(GnomeHotkeyNotOfferedTest, SettingsKeptOnlyInMemoryOfferNoKey) {
    // Stands before the hotkey so that the variable is set when the hotkey is made. No place is
    // passed this time: the default backend is what the case is about, and "memory" is GIO's name
    // for the one that stores nothing.
    const testing_support::EnvironmentValue memory("GSETTINGS_BACKEND", "memory");
    GnomeHotkey hotkey({QStringLiteral("velmo-strell-0123456789ab"), QStringLiteral("Velmo Strell (/p)"), {QStringLiteral("x")}});
    std::optional<GrabOutcome> told;
    hotkey.grab(*ParseKeyCombination(QStringLiteral("ctrl+alt+space")), {}, [&told](GrabOutcome outcome) { told = outcome; });
    EXPECT_EQ(GrabOutcome::NotOffered, told);
}

}  // namespace
