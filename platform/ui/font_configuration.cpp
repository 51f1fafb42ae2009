#include "platform/ui/font_configuration.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace platform::ui {

FontConfigurationPreload::FontConfigurationPreload() {
    try {
        reader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // no helper: the first text layout reads the configuration itself
    }
}

FontConfigurationPreload::~FontConfigurationPreload() { wait(); }

void FontConfigurationPreload::wait() {
    if (reader_.joinable())
        reader_.join();
}

}  // namespace platform::ui
