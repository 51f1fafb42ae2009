#pragma once
// GIO's settings functions, opened the first time GNOME's settings are needed rather than
// linked: GIO and what it pulls in (GObject, GModule, libmount, libblkid, libselinux) cost every
// start a few milliseconds and a megabyte, on desktops that never read GNOME's settings.
// GLib itself is linked: Qt's event loop has loaded it already.

#include "platform/desktop/gio.h"

namespace platform::desktop {

#define VELMO_GIO_FUNCTIONS(X)              \
    X(g_object_unref)                       \
    X(g_type_name)                          \
    X(g_settings_backend_get_default)       \
    X(g_settings_schema_source_get_default) \
    X(g_settings_schema_source_lookup)      \
    X(g_settings_schema_unref)              \
    X(g_settings_schema_get_path)           \
    X(g_settings_schema_list_keys)          \
    X(g_settings_schema_has_key)            \
    X(g_settings_schema_get_key)            \
    X(g_settings_schema_key_get_value_type) \
    X(g_settings_schema_key_unref)          \
    X(g_settings_new_full)                  \
    X(g_settings_get_value)                 \
    X(g_settings_get_user_value)            \
    X(g_settings_get_string)                \
    X(g_settings_get_strv)                  \
    X(g_settings_set_string)                \
    X(g_settings_set_strv)                  \
    X(g_settings_reset)                     \
    X(g_settings_delay)                     \
    X(g_settings_apply)

struct GioLibrary {
#define VELMO_GIO_POINTER(name) decltype(&::name) name = nullptr;
    VELMO_GIO_FUNCTIONS(VELMO_GIO_POINTER)
#undef VELMO_GIO_POINTER
};

// The functions, the library opened on the first call; null when it cannot be opened or lacks
// one of them. Never closed: GIO cannot be unloaded once its types are registered.
const GioLibrary* Gio();

}  // namespace platform::desktop
