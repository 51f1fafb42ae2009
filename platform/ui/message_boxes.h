#pragma once
// Message boxes with the system's button sets and icons.

#include <QString>

class QWidget;

namespace platform::ui {

enum class Buttons { Ok, OkCancel, YesNo };
enum class Icon { None, Information, Exclamation, Critical };
enum class Answer { Ok, Cancel, Yes, No };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual Answer show(const QString& text, const QString& title, Buttons buttons, Icon icon,
                        QWidget* parent = nullptr) = 0;
};

// QMessageBox, modal, on screen.
class ScreenMessageBoxes : public MessageBoxes {
public:
    Answer show(const QString& text, const QString& title, Buttons buttons, Icon icon,
                QWidget* parent = nullptr) override;
};

}  // namespace platform::ui
