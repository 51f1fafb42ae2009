/*
 * Shows a modal QMessageBox and returns the choice in the program's own enums. Helpers translate
 * the button set and icon into Qt's values and the clicked button back. Around exec, show sets up
 * answering on key release, asks for the focus, and afterwards has the owner window activated.
 */
#include "platform/ui/message_boxes.h"

#include "platform/ui/answer_on_release.h"
#include "platform/ui/modals.h"
#include "platform/ui/widgets.h"

#include <QMessageBox>

namespace platform::ui {

namespace {

QMessageBox::StandardButtons StandardButtonsOf(Buttons buttons) {
    switch (buttons) {
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::Ok: break;
    }
    return QMessageBox::Ok;
}

// The answer Escape or the close box gives.
QMessageBox::StandardButton EscapeButtonOf(Buttons buttons) {
    switch (buttons) {
    case Buttons::OkCancel: return QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::No;
    case Buttons::Ok: break;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon IconOf(Icon icon) {
    switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

Answer AnswerOf(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    // NoButton would land here and read as Ok, so show replaces it before calling.
    default: return Answer::Ok;
    }
}

}  // namespace

Answer ScreenMessageBoxes::show(const QString& text, const QString& title, Buttons buttons,
                                Icon icon, QWidget* parent) {
    QMessageBox box(parent);
    NameWidget(&box, QStringLiteral("MessageBox"));
    box.setWindowTitle(title);
    box.setText(text);
    box.setIcon(IconOf(icon));
    box.setStandardButtons(StandardButtonsOf(buttons));
    box.setEscapeButton(EscapeButtonOf(buttons));
    // Declared after the box, so it is destroyed first, while the box it refers to still exists.
    AnswerOnRelease keys(box);
    // Must precede exec, which blocks: the queued request runs inside the box's own loop.
    ActivateOnceShown(box);
    box.exec();
    ActivateOwnerOf(box);
    const QMessageBox::StandardButton clicked = box.standardButton(box.clickedButton());
    // With no button clicked the escape answer is used: a YesNo box gives No.
    return AnswerOf(clicked == QMessageBox::NoButton ? EscapeButtonOf(buttons) : clicked);
}

}  // namespace platform::ui
