#pragma once
// The command box of the launcher window: a single-line text box whose key handlers are the
// command interpreter, history recall and the Fast Strell prediction.

#include <QLineEdit>

#include <functional>

namespace launcher {

class CommandBox : public QLineEdit {
    Q_OBJECT
public:
    explicit CommandBox(QWidget* parent = nullptr);

    // Key pressed, before anything else sees it (key code as the system numbers keys).
    std::function<void(int keyCode)> onKeyDown;
    // A character typed, before the box inserts it (13 for Enter, 8 for Backspace).
    std::function<void(int characterCode)> onCharacter;
    // Key released.
    std::function<void(int keyCode)> onKeyUp;

    // While an entry is being carried out (a long document walk lets window events run), keys
    // typed into the box are dropped rather than starting another entry inside this one.
    void setTakingKeys(bool taking) { takingKeys_ = taking; }

    // The system's code of a key (65-90 letters, 48-57 main-keyboard digits, 38 Up, 40 Down,
    // 13 Enter, ...), 0 for keys that have none here.
    static int systemKeyCode(const QKeyEvent& event);
    // The character a key press types, 0 when it types none.
    static int characterCode(const QKeyEvent& event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool takingKeys_ = true;
};

}  // namespace launcher
