// Every test program runs on Qt's offscreen platform with one QApplication, and with a
// configuration folder of its own.
#include "platform/ui/accessible_controls.h"
#include "platform/ui/widgets.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Autostart entries and other per-user configuration go to a folder of this run only.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QApplication app(argc, argv);
    platform::ui::ApplyClassicStyle(app);
    platform::ui::InstallAccessibleControls();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
