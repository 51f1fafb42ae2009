// GNOME's keybindings as its settings hold them, which any program may have written: any text
// is read without harm, and a binding read, written again in GNOME's notation, reads back as
// the same combination.

#include "platform/desktop/gnome_accelerator.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString binding = QString::fromUtf8(fuzzing::Bytes(data, size));
    const auto combination = platform::desktop::ParseGnomeAccelerator(binding);
    if (combination)
        FUZZ_CHECK(platform::desktop::ParseGnomeAccelerator(platform::desktop::GnomeAccelerator(*combination)) == combination);
    return 0;
}
