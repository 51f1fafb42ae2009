#pragma once
// GIO, included past Qt's "signals" keyword, which GIO uses as a name; with the settings
// backends' interface, to tell a kept backend from the memory one and for tests' own.

#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#define G_SETTINGS_ENABLE_BACKEND
#include <gio/gsettingsbackend.h>
#pragma pop_macro("signals")
