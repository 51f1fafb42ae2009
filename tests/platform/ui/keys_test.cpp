/*
 * Checks that SendKeys types a key string into a line edit and that RunDeferred puts a call off
 * until events are processed. The key tests compare the edit's final text or its returnPressed
 * count, so they cover the caret moves on the way as well.
 */
#include "platform/ui/keys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace platform::ui {
namespace {

// Folds a run of spaces to one the way the command box does: the handler removes the space
// before it while the new one is being handled.
class FoldingEdit : public QLineEdit {
protected:
    void keyPressEvent(QKeyEvent* event) override {
        // With "dir " already typed, the next space first sends a backspace, giving "dir", and the
        // base call below then inserts the space. SendKeys must therefore deliver its key before
        // it returns.
        if (event->text() == QStringLiteral(" ") && text().endsWith(QLatin1Char(' ')))
            SendKeys(this, QStringLiteral("{BACKSPACE}"));
        QLineEdit::keyPressEvent(event);
    }
};

TEST(SendKeys, WorksFromInsideTheTargetsOwnKeyHandler) {
    FoldingEdit edit;
    SendKeys(&edit, QStringLiteral("dir   work"));
    EXPECT_EQ(edit.text(), QStringLiteral("dir work"));
}

TEST(SendKeys, TypesCharactersAndNamedKeys) {
    struct Case {
        const char* keys;
        const char* text;
    };
    // In the first case two LEFTs put the caret after "a", x gives "axbc", RIGHT passes b and y
    // gives "axbyc".
    const Case cases[] = {
        {"abc{LEFT}{LEFT}x{RIGHT}y", "axbyc"},
        {"abc{left}{Backspace}", "ac"},
        {"abc{HOME}{DELETE}{END}d", "bcd"},
        {"ab{UP}c{DOWN}", "abc"},
        {"A+b%{x}{{}{}}", "A+b%x{}"},
        {"{unknown}", "{unknown}"},
    };
    for (const Case& c : cases) {
        QLineEdit edit;
        SendKeys(&edit, QString::fromUtf8(c.keys));
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.text)) << c.keys;
    }
}

TEST(SendKeys, EnterByNameOrTilde) {
    QLineEdit edit;
    QSignalSpy entered(&edit, &QLineEdit::returnPressed);
    SendKeys(&edit, QStringLiteral("go{Enter}~{ENTER}"));
    EXPECT_EQ(entered.count(), 3);
    EXPECT_EQ(edit.text(), QStringLiteral("go"));
}

TEST(RunDeferred, RunsAfterTheCurrentEventAndOnlyWhileTheContextLives) {
    bool ran = false;
    QObject context;
    RunDeferred(&context, [&] { ran = true; });
    EXPECT_FALSE(ran);
    DoEvents();
    EXPECT_TRUE(ran);

    bool orphanRan = false;
    {
        // Destroyed before DoEvents runs, so the pending call must be dropped with it.
        QObject gone;
        RunDeferred(&gone, [&] { orphanRan = true; });
    }
    DoEvents();
    EXPECT_FALSE(orphanRan);
}

}  // namespace
}  // namespace platform::ui
