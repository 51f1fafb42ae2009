#include "platform/desktop/buffer_integration.h"

#include "platform/desktop/platform_choice.h"
#include "platform/desktop/wayland_display_probe.h"

#include <QOpenGLContext>
#include <QString>
#include <QtGlobal>

#include <cstdlib>
#include <cstring>

namespace platform::desktop {

namespace {

QtMessageHandler previousHandler = nullptr;

// Qt's two lines on not loading the integration it was told to go without; nothing else.
bool IsIntegrationNotLoaded(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    return type == QtWarningMsg && context.category && std::strcmp(context.category, "qt.qpa.wayland") == 0 &&
           (message.startsWith(QLatin1String("Failed to load client buffer integration")) ||
            message.startsWith(QLatin1String("Available client buffer integrations")));
}

void HoldBackIntegrationWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (IsIntegrationNotLoaded(type, context, message))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

// The plugin Qt runs on: the one the arguments name ("-platform wayland"), else the session's.
std::string PluginInUse(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            const std::string named = argv[i + 1];
            return named.substr(0, named.find(';'));
        }
    return EffectivePlatformPlugin(SessionEnvironment::current());
}

}  // namespace

bool GoesWithoutBufferIntegration(const std::string& plugin, const std::string& usersSetting, bool compositorDecorates) {
    return plugin == "wayland" && usersSetting.empty() && compositorDecorates;
}

BufferIntegrationChoice::BufferIntegrationChoice(int argc, char** argv) {
    const char* users = std::getenv(BufferIntegrationVariable);
    const std::string plugin = PluginInUse(argc, argv);
    // The compositor is asked only where the answer can matter.
    without_ = GoesWithoutBufferIntegration(plugin, users ? users : "", true) &&
               DecoratesWindows(WaylandDisplayAtStart());
    if (!without_)
        return;
    qputenv(BufferIntegrationVariable, "none");
    previousHandler = qInstallMessageHandler(&HoldBackIntegrationWarnings);
    told_ = true;
}

BufferIntegrationChoice::~BufferIntegrationChoice() { Undo(); }

void BufferIntegrationChoice::qtHasStarted() {
    if (!told_)
        return;
    // Qt's Wayland plugin reads its integration on the first question that needs one.
    QOpenGLContext::supportsThreadedOpenGL();
    Undo();
}

void BufferIntegrationChoice::Undo() {
    if (!told_)
        return;
    told_ = false;
    qunsetenv(BufferIntegrationVariable);
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}

}  // namespace platform::desktop
