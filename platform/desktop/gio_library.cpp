#include "platform/desktop/gio_library.h"

#include <dlfcn.h>

namespace platform::desktop {

namespace {

const GioLibrary* Open() {
    static GioLibrary library;
    void* handle = ::dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return nullptr;
    bool complete = true;
#define VELMO_GIO_RESOLVE(name)                                                       \
    library.name = reinterpret_cast<decltype(&::name)>(::dlsym(handle, #name)); \
    complete = complete && library.name;
    VELMO_GIO_FUNCTIONS(VELMO_GIO_RESOLVE)
#undef VELMO_GIO_RESOLVE
    return complete ? &library : nullptr;
}

}  // namespace

const GioLibrary* Gio() {
    static const GioLibrary* const library = Open();
    return library;
}

}  // namespace platform::desktop
