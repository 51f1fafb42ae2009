#pragma once
// Message boxes for tests: each box shown must be the next one expected; it is answered as
// the script says. An unexpected box fails the test.

#include "platform/ui/message_boxes.h"

#include <QList>
#include <QString>

namespace testing_support {

struct ExpectedBox {
    QString text;
    QString title;
    platform::ui::Buttons buttons;
    platform::ui::Icon icon;
    platform::ui::Answer answer;
    QString owner = {};  // object name of the window the box must stand over; empty: not checked
};

struct ShownBox {
    QString text;
    QString title;
    platform::ui::Buttons buttons;
    platform::ui::Icon icon;
};

class ScriptedMessageBoxes : public platform::ui::MessageBoxes {
public:
    ~ScriptedMessageBoxes() override;

    // Expects one more box; answer defaults to OK. With an owner, the box must stand over the
    // window of that object name.
    void expect(const QString& text, const QString& title, platform::ui::Buttons buttons,
                platform::ui::Icon icon, platform::ui::Answer answer = platform::ui::Answer::Ok,
                const QString& owner = QString());

    platform::ui::Answer show(const QString& text, const QString& title,
                              platform::ui::Buttons buttons, platform::ui::Icon icon,
                              QWidget* parent = nullptr) override;

    const QList<ShownBox>& shown() const { return shown_; }
    // Fails the test when expected boxes were not shown.
    void verifyAllShown();

private:
    QList<ExpectedBox> expected_;
    QList<ShownBox> shown_;
};

}  // namespace testing_support
