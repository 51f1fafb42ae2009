/*
 * Plays a first-in, first-out script of message boxes without opening a window: expect() queues
 * entries, and show() takes the front one, compares it with the actual call and returns the
 * scripted answer. Mismatches are non-fatal test failures, so the code being tested runs on. The
 * destructor reports leftovers, so the object must be destroyed while its test is still running.
 */
#include "tests/support/scripted_message_boxes.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace testing_support {

using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::Icon;

namespace {
const char* ButtonsName(Buttons b) {
    switch (b) {
    case Buttons::Ok: return "OK";
    case Buttons::OkCancel: return "OK/Cancel";
    case Buttons::YesNo: return "Yes/No";
    }
    return "?";
}
const char* IconName(Icon i) {
    switch (i) {
    case Icon::None: return "none";
    case Icon::Information: return "information";
    case Icon::Exclamation: return "exclamation";
    case Icon::Critical: return "critical";
    }
    return "?";
}
}  // namespace

ScriptedMessageBoxes::~ScriptedMessageBoxes() { verifyAllShown(); }

void ScriptedMessageBoxes::expect(const QString& text, const QString& title, Buttons buttons,
                                  Icon icon, Answer answer, const QString& owner) {
    expected_.append({text, title, buttons, icon, answer, owner});
}

Answer ScriptedMessageBoxes::show(const QString& text, const QString& title, Buttons buttons,
                                  Icon icon, QWidget* parent) {
    shown_.append({text, title, buttons, icon});
    if (expected_.isEmpty()) {
        ADD_FAILURE() << "unexpected message box: \"" << text.toStdString() << "\" title \""
                      << title.toStdString() << "\" " << ButtonsName(buttons) << " "
                      << IconName(icon);
        // The caller still needs an answer to go on: No for YesNo, Ok for both Ok and OkCancel.
        return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }
    // Removed before the comparisons, so a mismatched box still uses up its entry and the next
    // call meets the following one.
    const ExpectedBox want = expected_.takeFirst();
    EXPECT_EQ(want.text.toStdString(), text.toStdString());
    EXPECT_EQ(want.title.toStdString(), title.toStdString());
    EXPECT_STREQ(ButtonsName(want.buttons), ButtonsName(buttons)) << text.toStdString();
    EXPECT_STREQ(IconName(want.icon), IconName(icon)) << text.toStdString();
    if (!want.owner.isEmpty()) {
        // A box without a parent gives an empty name, which fails against the non-empty owner
        // expected here.
        const QString owner = parent ? parent->window()->objectName() : QString();
        EXPECT_EQ(want.owner.toStdString(), owner.toStdString()) << "owner of \"" << text.toStdString() << "\"";
    }
    return want.answer;
}

void ScriptedMessageBoxes::verifyAllShown() {
    for (const ExpectedBox& box : expected_)
        ADD_FAILURE() << "expected message box not shown: \"" << box.text.toStdString() << "\"";
    // Emptied so that the destructor does not report the same boxes again after an explicit call.
    expected_.clear();
}

}  // namespace testing_support
