#pragma once
// Where GNOME keeps its keyboard shortcuts: GSettings schemas, read and written through the
// session's settings backend (dconf, whose writes go out without waiting for its service).

#include <QString>
#include <QStringList>

#include <memory>

typedef struct _GSettings GSettings;
typedef struct _GSettingsBackend GSettingsBackend;
typedef struct _GSettingsSchema GSettingsSchema;
typedef struct _GSettingsSchemaSource GSettingsSchemaSource;

namespace platform::desktop {

inline constexpr char MediaKeysSchema[] = "org.gnome.settings-daemon.plugins.media-keys";
inline constexpr char CustomShortcutSchema[] = "org.gnome.settings-daemon.plugins.media-keys.custom-keybinding";
inline constexpr char CustomShortcutList[] = "custom-keybindings";
inline constexpr char CustomShortcutFolder[] = "/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/";

// The installed schemas and the backend to use; null for the session's own. Tests give a
// backend of their own.
struct GnomeSettingsPlace {
    GSettingsSchemaSource* schemas = nullptr;
    GSettingsBackend* backend = nullptr;
};

struct GObjectUnref { void operator()(void* object) const; };
struct SchemaUnref { void operator()(GSettingsSchema* schema) const; };
using SettingsPtr = std::unique_ptr<GSettings, GObjectUnref>;
using SchemaPtr = std::unique_ptr<GSettingsSchema, SchemaUnref>;

// The schema when it is installed (and GIO can be opened): GSettings aborts the program on a
// schema it lacks.
SchemaPtr LookUpSchema(const GnomeSettingsPlace& place, const char* id);

// A schema's settings at its own path, or at `path` for a relocatable one. Null when the path
// is no settings path (GSettings aborts on those too) or the schema wants none or one.
SettingsPtr SettingsOf(const GnomeSettingsPlace& place, GSettingsSchema* schema, const QString& path = {});

// A settings path: '/' at both ends, no empty part.
bool IsSettingsPath(const QString& path);

// Whether writes reach a place that is kept and that GNOME reads: not the memory backend
// GSettings falls back on without dconf.
bool KeepsSettings(const GnomeSettingsPlace& place);

// Every string of every key of the settings that holds a string or a list of strings.
QStringList StringsOf(GSettings* settings, GSettingsSchema* schema);

// Whether the schema has the key, holding values of the type ("s", "as").
bool HasKeyOfType(GSettingsSchema* schema, const char* key, const char* type);

QString StringOf(GSettings* settings, const char* key);
QStringList StringListOf(GSettings* settings, const char* key);
// Whether the key holds a value of the user's (or of a program's), not the schema's default.
bool HasUserValue(GSettings* settings, const char* key);

}  // namespace platform::desktop
