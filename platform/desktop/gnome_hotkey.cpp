/*
 * Takes the key by writing a custom shortcut entry into GNOME's settings and gives it up by
 * resetting that entry. Each call looks up the schemas and opens the settings afresh, so the
 * object keeps only its owner and its place, and an entry left by an earlier run under the same id
 * is found again by its path. Taking the key fills the entry and then lists its path; giving it up
 * goes the other way round.
 */
#include "platform/desktop/gnome_hotkey.h"

#include "platform/desktop/gio_library.h"
#include "platform/desktop/gnome_accelerator.h"
#include "platform/desktop/gnome_command_line.h"
#include "platform/desktop/gnome_keybindings_in_use.h"

namespace platform::desktop {

namespace {

// WriteEntry pairs these with its values by index, so the order here and in the call from grab
// must stay the same.
constexpr const char* EntryKeys[] = {"name", "command", "binding"};

// Both schemas installed, with the keys this writes: anything else would abort in GSettings.
struct ShortcutSchemas {
    SchemaPtr mediaKeys;
    SchemaPtr entry;
    explicit operator bool() const { return mediaKeys && entry; }
};

// Gives both schemas or neither: a missing key, or one of another type, empties the whole result,
// and callers need only one test.
ShortcutSchemas LookUpShortcutSchemas(const GnomeSettingsPlace& place) {
    ShortcutSchemas schemas{LookUpSchema(place, MediaKeysSchema), LookUpSchema(place, CustomShortcutSchema)};
    if (!schemas || !HasKeyOfType(schemas.mediaKeys.get(), CustomShortcutList, "as"))
        return {};
    for (const char* key : EntryKeys)
        if (!HasKeyOfType(schemas.entry.get(), key, "s"))
            return {};
    return schemas;
}

void SetList(GSettings* mediaKeys, const QStringList& paths) {
    QList<QByteArray> bytes;
    for (const QString& path : paths)
        bytes << path.toUtf8();
    // These pointers borrow from `bytes`, which must outlive the call below; the closing null
    // marks the end of the array.
    std::vector<const gchar*> strings;
    for (const QByteArray& each : bytes)
        strings.push_back(each.constData());
    strings.push_back(nullptr);
    Gio()->g_settings_set_strv(mediaKeys, CustomShortcutList, strings.data());
}

// The entry's keys, in one change: the settings daemon never sees half an entry.
void WriteEntry(GSettings* entry, const QString (&values)[3]) {
    Gio()->g_settings_delay(entry);
    // A key is also written when its default equals the wanted value but the user's value is
    // unset. Grabbing the same combination again writes nothing.
    for (int i = 0; i < 3; ++i)
        if (!HasUserValue(entry, EntryKeys[i]) || StringOf(entry, EntryKeys[i]) != values[i])
            Gio()->g_settings_set_string(entry, EntryKeys[i], values[i].toUtf8().constData());
    Gio()->g_settings_apply(entry);
}

void ResetEntry(GSettings* entry) {
    Gio()->g_settings_delay(entry);
    for (const char* key : EntryKeys)
        if (HasUserValue(entry, key))
            Gio()->g_settings_reset(entry, key);
    Gio()->g_settings_apply(entry);
}

}  // namespace

GnomeHotkey::GnomeHotkey(const HotkeyOwner& owner, GnomeSettingsPlace place) : owner_(owner), place_(place) {}

QString GnomeHotkey::entryPath() const { return QLatin1String(CustomShortcutFolder) + owner_.id + QLatin1Char('/'); }

void GnomeHotkey::grab(const KeyCombination& combination, PressHandler, OutcomeHandler told) {
    const ShortcutSchemas schemas = LookUpShortcutSchemas(place_);
    if (!schemas || !KeepsSettings(place_)) {
        told(GrabOutcome::NotOffered);
        return;
    }
    const QString path = entryPath();
    const SettingsPtr mediaKeys = SettingsOf(place_, schemas.mediaKeys.get());
    const SettingsPtr entry = SettingsOf(place_, schemas.entry.get(), path);
    if (!mediaKeys || !entry) {
        told(GrabOutcome::Unavailable);
        return;
    }
    // Our own path is left out of the search, or the entry of an earlier start would count as a
    // rival and the key could not be taken twice.
    if (GnomeBindsCombination(place_, combination, path)) {
        release();
        told(GrabOutcome::HeldElsewhere);
        return;
    }
    WriteEntry(entry.get(), {owner_.name, GnomeCommandLine(owner_.summonCommand), GnomeAccelerator(combination)});
    // Listed after the entry is complete; the others' entries keep their places.
    QStringList paths = StringListOf(mediaKeys.get(), CustomShortcutList);
    // The path is still listed when an earlier start took the key, and then the list is left
    // alone, without a duplicate.
    if (!paths.contains(path)) {
        paths << path;
        SetList(mediaKeys.get(), paths);
    }
    told(GrabOutcome::Grabbed);
}

void GnomeHotkey::release() {
    const ShortcutSchemas schemas = LookUpShortcutSchemas(place_);
    if (!schemas)
        return;
    const QString path = entryPath();
    const SettingsPtr mediaKeys = SettingsOf(place_, schemas.mediaKeys.get());
    const SettingsPtr entry = SettingsOf(place_, schemas.entry.get(), path);
    if (!mediaKeys || !entry)
        return;
    // Unlisted first: the settings daemon never fires an entry being emptied.
    QStringList paths = StringListOf(mediaKeys.get(), CustomShortcutList);
    // Drops the path however often it is listed, and writes the list only when something was
    // removed.
    if (paths.removeAll(path) > 0)
        SetList(mediaKeys.get(), paths);
    ResetEntry(entry.get());
}

}  // namespace platform::desktop
