#include "platform/desktop/gnome_keybindings_in_use.h"

#include "platform/desktop/gnome_accelerator.h"
#include "platform/desktop/gio.h"

namespace platform::desktop {

namespace {

// Where GNOME 43 keeps its own keybindings; the media keys' schema also lists the custom ones.
constexpr const char* OwnKeybindingSchemas[] = {
    "org.gnome.desktop.wm.keybindings",
    "org.gnome.shell.keybindings",
    "org.gnome.mutter.keybindings",
    "org.gnome.mutter.wayland.keybindings",
    MediaKeysSchema,
};

bool NamesCombination(const QStringList& bindings, const KeyCombination& combination) {
    for (const QString& binding : bindings)
        if (ParseGnomeAccelerator(binding) == combination)
            return true;
    return false;
}

}  // namespace

QStringList CustomShortcutPaths(const GnomeSettingsPlace& place) {
    const SchemaPtr schema = LookUpSchema(place, MediaKeysSchema);
    if (!schema || !HasKeyOfType(schema.get(), CustomShortcutList, "as"))
        return {};
    const SettingsPtr settings = SettingsOf(place, schema.get());
    return settings ? StringListOf(settings.get(), CustomShortcutList) : QStringList();
}

bool GnomeBindsCombination(const GnomeSettingsPlace& place, const KeyCombination& combination, const QString& ownPath) {
    // Ours as GNOME would read it back: a letter in one case.
    const auto wanted = ParseGnomeAccelerator(GnomeAccelerator(combination));
    if (!wanted)
        return false;
    for (const char* id : OwnKeybindingSchemas) {
        const SchemaPtr schema = LookUpSchema(place, id);
        const SettingsPtr settings = schema ? SettingsOf(place, schema.get()) : nullptr;
        if (settings && NamesCombination(StringsOf(settings.get(), schema.get()), *wanted))
            return true;
    }
    const SchemaPtr custom = LookUpSchema(place, CustomShortcutSchema);
    if (!custom || !HasKeyOfType(custom.get(), "binding", "s"))
        return false;
    for (const QString& path : CustomShortcutPaths(place)) {
        if (path == ownPath)
            continue;
        // A path that is no settings path is skipped: GSettings would abort on it.
        const SettingsPtr settings = SettingsOf(place, custom.get(), path);
        if (settings && NamesCombination({StringOf(settings.get(), "binding")}, *wanted))
            return true;
    }
    return false;
}

}  // namespace platform::desktop
