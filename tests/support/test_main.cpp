// Every test program runs on Qt's offscreen platform with one QApplication.
#include "platform/ui/widgets.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::ui::ApplyClassicStyle(app);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
