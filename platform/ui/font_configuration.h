#pragma once
// The host's font configuration (fontconfig's files and caches) is the longest single step of
// a start-up: it is read the first time a window lays out text. Reading it on a helper thread
// while the application object connects to the display takes that step off the way to the
// first window. The helper calls nothing but the font library, which is safe to use from
// several threads, and is joined before the first window is built.

#include <thread>

namespace platform::ui {

class FontConfigurationPreload {
public:
    FontConfigurationPreload();  // starts reading it
    ~FontConfigurationPreload();  // waits for it
    FontConfigurationPreload(const FontConfigurationPreload&) = delete;
    FontConfigurationPreload& operator=(const FontConfigurationPreload&) = delete;

    void wait();  // from here on text layout finds the configuration read

private:
    std::thread reader_;
};

}  // namespace platform::ui
