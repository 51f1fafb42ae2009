#pragma once
// A window's status line: a label that screen readers know as the window's status bar, and
// whose every new text they are told of as a notice, though the focus is elsewhere.

#include <QLabel>

class QAccessibleInterface;

namespace platform::ui {

class StatusLine : public QLabel {
    Q_OBJECT
public:
    StatusLine(const QString& text, QWidget* parent);

    // Replaces the text; a screen reader speaks the new one (once the window is active).
    void showStatus(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AnnounceText();

    bool announceWhenActive_ = false;
};

// What screen readers are told of the status line (see AccessibleControlFactory).
QAccessibleInterface* AccessibleStatusLineFor(StatusLine* line);

}  // namespace platform::ui
