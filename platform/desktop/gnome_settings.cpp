/*
 * Wraps the GSettings calls the shortcut code needs, handing out owning pointers and Qt strings.
 * GIO is reached through Gio(), which only LookUpSchema tests for null, so a schema obtained there
 * has to come before the other calls. Requests on which GSettings would abort are turned into null
 * or false beforehand by the lookup and check functions; the plain readers rely on their callers
 * having made those checks.
 */
#include "platform/desktop/gnome_settings.h"

#include "platform/desktop/gio_library.h"

#include <cstring>

namespace platform::desktop {

void GObjectUnref::operator()(void* object) const { Gio()->g_object_unref(object); }

void SchemaUnref::operator()(GSettingsSchema* schema) const { Gio()->g_settings_schema_unref(schema); }

SchemaPtr LookUpSchema(const GnomeSettingsPlace& place, const char* id) {
    if (!Gio())  // without GIO there are no settings to read
        return {};
    GSettingsSchemaSource* source = place.schemas ? place.schemas : Gio()->g_settings_schema_source_get_default();
    if (!source)
        return nullptr;  // no schema installed at all
    // TRUE searches the parent sources too. The lookup gives a reference of our own or null, and
    // the pointer takes either.
    return SchemaPtr(Gio()->g_settings_schema_source_lookup(source, id, TRUE));
}

bool IsSettingsPath(const QString& path) {
    return path.startsWith(QLatin1Char('/')) && path.endsWith(QLatin1Char('/')) && !path.contains(QLatin1String("//"));
}

SettingsPtr SettingsOf(const GnomeSettingsPlace& place, GSettingsSchema* schema, const QString& path) {
    const bool relocatable = Gio()->g_settings_schema_get_path(schema) == nullptr;
    // Path and schema must agree: a relocatable schema needs a path, a fixed one must get none.
    // With an empty path and a fixed schema both sides are false, and the call goes on.
    if (relocatable != !path.isEmpty() || (relocatable && !IsSettingsPath(path)))
        return nullptr;
    // Held in a variable because the call below reads the bytes through a bare pointer.
    const QByteArray pathBytes = path.toUtf8();
    return SettingsPtr(Gio()->g_settings_new_full(schema, place.backend, relocatable ? pathBytes.constData() : nullptr));
}

bool KeepsSettings(const GnomeSettingsPlace& place) {
    // A backend given by the caller counts as kept, whatever its type.
    if (place.backend)
        return true;
    GSettingsBackend* backend = Gio()->g_settings_backend_get_default();
    // The type is compared by name, and before the reference to the backend is dropped.
    const char* type = Gio()->g_type_name(G_OBJECT_TYPE(backend));
    const bool kept = std::strcmp(type, "GMemorySettingsBackend") != 0 && std::strcmp(type, "GNullSettingsBackend") != 0;
    Gio()->g_object_unref(backend);
    return kept;
}

QStringList StringsOf(GSettings* settings, GSettingsSchema* schema) {
    QStringList strings;
    gchar** keys = Gio()->g_settings_schema_list_keys(schema);
    for (gchar** key = keys; *key; ++key) {
        GVariant* value = Gio()->g_settings_get_value(settings, *key);
        if (g_variant_is_of_type(value, G_VARIANT_TYPE_STRING)) {
            strings << QString::fromUtf8(g_variant_get_string(value, nullptr));
        } else if (g_variant_is_of_type(value, G_VARIANT_TYPE_STRING_ARRAY)) {
            // Only the array is allocated here; the strings still belong to `value`. That is why
            // g_free suffices for it, and why `value` is released after the loop.
            const gchar** each = g_variant_get_strv(value, nullptr);
            for (const gchar** string = each; *string; ++string)
                strings << QString::fromUtf8(*string);
            g_free(each);
        }
        g_variant_unref(value);
    }
    g_strfreev(keys);
    return strings;
}

// Presence is tested first because GSettings treats asking for a missing key as a programming
// error.
bool HasKeyOfType(GSettingsSchema* schema, const char* key, const char* type) {
    if (!Gio()->g_settings_schema_has_key(schema, key))
        return false;
    GSettingsSchemaKey* schemaKey = Gio()->g_settings_schema_get_key(schema, key);
    const bool ofType = g_variant_type_equal(Gio()->g_settings_schema_key_get_value_type(schemaKey), G_VARIANT_TYPE(type));
    Gio()->g_settings_schema_key_unref(schemaKey);
    return ofType;
}

// The key must exist and hold a string, which HasKeyOfType can tell beforehand. The text is copied
// before GLib's buffer is freed.
QString StringOf(GSettings* settings, const char* key) {
    gchar* value = Gio()->g_settings_get_string(settings, key);
    const QString string = QString::fromUtf8(value);
    g_free(value);
    return string;
}

QStringList StringListOf(GSettings* settings, const char* key) {
    gchar** values = Gio()->g_settings_get_strv(settings, key);
    QStringList strings;
    // An empty list is an array with only its closing null, so the loop adds nothing.
    for (gchar** value = values; *value; ++value)
        strings << QString::fromUtf8(*value);
    g_strfreev(values);
    return strings;
}

bool HasUserValue(GSettings* settings, const char* key) {
    // Null here means unset; the schema's default is not consulted, unlike in StringOf.
    GVariant* value = Gio()->g_settings_get_user_value(settings, key);
    if (!value)
        return false;
    g_variant_unref(value);
    return true;
}

}  // namespace platform::desktop
