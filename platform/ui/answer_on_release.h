#pragma once
// A message box answered from the keyboard acts when the key is let go, as a click does.
// Answered on the press, the box closes and the next one (a question after a question) is
// on screen before the key's release: Orca, having cleared its active window on the first
// box's leaving, takes the release as the moment to look for the active window, finds the
// new box, and then ignores that box's own activation as old news: it says the focused
// button alone, never the box's title and text.

#include <QObject>

class QMessageBox;

namespace platform::ui {

class AnswerOnRelease : public QObject {
public:
    // Watches the keys that reach the box while it lives; installed on the application,
    // so it comes before the buttons' own handling of Return and Escape.
    explicit AnswerOnRelease(QMessageBox& box);
    ~AnswerOnRelease() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool InBox(QObject* watched) const;
    void Answer(int key);

    QMessageBox& box_;
    int pressed_ = 0;  // the answering key pressed in the box and not yet let go
};

}  // namespace platform::ui
