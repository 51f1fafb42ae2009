#include "setup/windows/setup_assets.h"

#include "platform/ui/pictures.h"

// The resource lives in a static library: without this call the linker may drop it.
static void InitSetupAssets() { Q_INIT_RESOURCE(setup_assets); }

namespace setup {

namespace {

void EnsureAssets() {
    static const bool registered = (InitSetupAssets(), true);
    Q_UNUSED(registered);
}

}  // namespace

QPixmap SetupPicture(SetupPictureKind kind, qreal devicePixelRatio) {
    EnsureAssets();
    return platform::ui::BuiltInPixmap(kind == SetupPictureKind::Background ? QStringLiteral(":/setup/background.png")
                                                                            : QStringLiteral(":/setup/logo.png"),
                                       devicePixelRatio);
}

QIcon SetupIcon() {
    EnsureAssets();
    return QIcon(QStringLiteral(":/setup/logo.ico"));
}

}  // namespace setup
