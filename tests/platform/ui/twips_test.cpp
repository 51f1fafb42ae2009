/*
 * Checks the conversion of twips to pixels for positions and sizes, and the names and classic
 * style that widgets get. The expected pixels are the twips divided by 15.
 */
#include "platform/ui/twips.h"
#include "platform/ui/widgets.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QWidget>
#include <gtest/gtest.h>

namespace platform::ui {
namespace {

TEST(Twips, PlaceControlsAndWindowsFifteenToAPixel) {
    QWidget window;
    QWidget* child = new QWidget(&window);
    SetTwipsGeometry(child, 150, 300, 1500, 459);  // part pixels are dropped
    // The height of 459 twips is 30.6 pixels and must come out as 30, not rounded up to 31.
    EXPECT_EQ(child->geometry(), QRect(10, 20, 100, 30));

    SetTwipsSize(&window, 4500, 3000);
    EXPECT_EQ(window.size(), QSize(300, 200));
    MoveTwips(&window, 1500, 750);
    EXPECT_EQ(window.pos(), QPoint(100, 50));
}

TEST(Widgets, NamesAndClassicLook) {
    QWidget widget;
    NameWidget(&widget, QStringLiteral("Text7"), QStringLiteral("Command"));
    EXPECT_EQ(widget.objectName(), QStringLiteral("Text7"));
    EXPECT_EQ(widget.accessibleName(), QStringLiteral("Command"));

    // The test main applies the classic style.
    EXPECT_EQ(QApplication::style()->name(), QStringLiteral("windows"));
    // The colours must be the style's own rather than ones taken over from the desktop.
    EXPECT_EQ(QApplication::palette().color(QPalette::Button),
              QApplication::style()->standardPalette().color(QPalette::Button));
}

}  // namespace
}  // namespace platform::ui
