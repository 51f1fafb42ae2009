/*
 * Checks where a saved window frame is put back when it no longer fits the screens. Each row hands
 * OnScreenPlace the saved rectangle, the screens and the primary one's index, and compares the
 * corner it returns. A second test takes a frame too large for its screen and a list with no
 * screens.
 */
#include "platform/desktop/on_screen_place.h"

#include <gtest/gtest.h>

namespace {

using platform::desktop::OnScreenPlace;

// The bar's frame is 225 by 65 pixels; screens side by side, the primary one second.
TEST(OnScreenPlaceTest, AFrameOffTheScreensComesBackJustEnoughOntoOne) {
    const QList<QRect> one{{0, 0, 1280, 1024}};
    const QList<QRect> two{{-1920, 0, 1920, 1080}, {0, 0, 1280, 1024}};
    // The limits come from the frame's size: 1280 - 225 = 1055 and 1024 - 65 = 959 on the primary
    // screen, 1080 - 65 = 1015 on the left one. A coordinate already within them has to come back
    // unchanged.
    const struct {
        const char* what;
        QList<QRect> screens;
        QPoint saved;
        QPoint shown;
    } cases[] = {
        {"whole on the screen", one, {100, 200}, {100, 200}},
        {"touching the bottom right corner", one, {1055, 959}, {1055, 959}},
        {"off every screen, below and right", one, {2400, 1900}, {1055, 959}},
        {"partly off at the right", one, {1200, 300}, {1055, 300}},
        {"partly off at the bottom (a larger scale)", one, {1236, 1029}, {1055, 959}},
        {"above and left of the screen", one, {-500, -40}, {0, 0}},
        {"off above only", one, {300, -5000}, {300, 0}},
        {"across two screens: whole on them", two, {-100, 100}, {-100, 100}},
        {"mostly on the left screen, partly below it", two, {-300, 1050}, {-300, 1015}},
        {"on the gap below the smaller screen", two, {100, 1050}, {100, 959}},
        {"on no screen: onto the primary one", two, {5000, 5000}, {1055, 959}},
        {"left of every screen: onto the primary one", two, {-3000, 10}, {0, 10}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.shown, OnScreenPlace(QRect(c.saved, QSize(225, 65)), c.screens, 1)) << c.what;
}

TEST(OnScreenPlaceTest, AFrameLargerThanTheScreenKeepsItsCornerOnIt) {
    // Here 640 - 700 and 512 - 600 are negative, so the far edge alone would push the corner off
    // the screen; the near edge has to win.
    EXPECT_EQ(QPoint(0, 0), OnScreenPlace(QRect(40, 50, 700, 600), {{0, 0, 640, 512}}, 0));
    EXPECT_EQ(QPoint(10, 10), OnScreenPlace(QRect(10, 10, 50, 50), {}, 0));  // no screens known
}

}  // namespace
