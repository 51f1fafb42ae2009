/*
 * Checks that AfterFirstPaint runs its work after a paint, drops it with a destroyed window and
 * still runs it for a hidden one, with qWait and qWaitFor turning the event loop meanwhile.
 */
#include "platform/desktop/first_paint.h"

#include <QElapsedTimer>
#include <QPaintEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::desktop::AfterFirstPaint;

class CountedPaints : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(FirstPaintTest, TheWorkComesAfterTheWindowsFirstPaintAndNotBefore) {
    CountedPaints window;
    window.resize(120, 40);
    window.show();
    // -1 means the work has not run, which keeps it apart from 0, work run before any paint.
    int paintsSeen = -1;
    AfterFirstPaint(&window, [&] { paintsSeen = window.paints; });
    EXPECT_EQ(-1, paintsSeen);  // not within the call
    EXPECT_TRUE(QTest::qWaitFor([&] { return paintsSeen != -1; }, 2000));
    EXPECT_GE(paintsSeen, 1);
}

TEST(FirstPaintTest, AWindowGoneBeforeItsPaintTakesItsWorkWithIt) {
    bool ran = false;
    {
        // The window dies at the end of the block, before the event loop has turned; ran lives
        // outside it, so late work would still show.
        auto window = std::make_unique<QWidget>();
        window->show();
        AfterFirstPaint(window.get(), [&ran] { ran = true; });
    }
    QTest::qWait(700);  // past the longest wait
    EXPECT_FALSE(ran);
}

TEST(FirstPaintTest, AWindowHiddenAgainBeforeItsPaintStillGetsItsWork) {
    QWidget window;
    window.show();
    window.hide();  // shown, then taken off before its expose is handled
    QElapsedTimer waited;
    waited.start();
    bool ran = false;
    AfterFirstPaint(&window, [&ran] { ran = true; });
    // The work cannot count on a paint here, so it has to come without one.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }, 3000));
    EXPECT_LT(waited.elapsed(), 2500);
}

}  // namespace
