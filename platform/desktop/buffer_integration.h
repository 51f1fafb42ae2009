#pragma once
// Qt's Wayland plugin loads its EGL client buffer integration by default, and with it Mesa's
// drivers and LLVM, for windows that draw no OpenGL: half a cold start and two thirds of the
// memory on a machine without a GPU. Qt draws its own window frame only with an integration,
// so it is left off only where the compositor draws the frame.

#include <string>

namespace platform::desktop {

// The variable through which Qt's Wayland plugin is told its client buffer integration.
inline constexpr char BufferIntegrationVariable[] = "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION";

// Whether the windows go without a client buffer integration: on Qt's native Wayland plugin,
// with no integration named by the user (`usersSetting`), where the compositor decorates.
bool GoesWithoutBufferIntegration(const std::string& plugin, const std::string& usersSetting, bool compositorDecorates);

// Made before the QApplication; `qtHasStarted` right after it. Where the windows go without an
// integration, Qt is told so through its variable, which it reads on the first ask of
// `qtHasStarted`; the variable is then gone again, so that no program started from ours
// inherits it, and Qt's two warnings about the integration it did not load are not printed.
class BufferIntegrationChoice {
public:
    // Looks at the session (the plugin the arguments and the environment name, the compositor).
    BufferIntegrationChoice(int argc, char** argv);
    ~BufferIntegrationChoice();
    BufferIntegrationChoice(const BufferIntegrationChoice&) = delete;
    BufferIntegrationChoice& operator=(const BufferIntegrationChoice&) = delete;

    bool withoutIntegration() const { return without_; }
    void qtHasStarted();

private:
    void Undo();

    bool without_ = false;
    bool told_ = false;  // the variable set and the warnings held back, until qtHasStarted
};

}  // namespace platform::desktop
