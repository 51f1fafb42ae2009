#pragma once
// The help viewer: the help guide in a read-only text area, with a menu of its chapters.

#include <QDialog>
#include <QPoint>
#include <QString>

#include <functional>

class QMenuBar;
class QPlainTextEdit;

namespace help {

// Where each program's copy of the viewer opens, in twips.
inline constexpr QPoint LauncherViewerPosition{585, 645};
inline constexpr QPoint SetupViewerPosition{825, 750};

class HelpViewerWindow : public QDialog {
public:
    // helpPosition is the caller's help position: decimal offset into the guide, or empty for
    // the top. It must outlive the window; the viewer empties it when it closes.
    // technicalSupport, when given, adds the "&Help" menu whose item runs it.
    HelpViewerWindow(QString& helpPosition, QPoint designedPositionTwips,
                     std::function<void()> technicalSupport = {}, QWidget* parent = nullptr);

    // Scrolls the guide so that the line holding the offset is the top line (or, near the
    // end, the last screenful is in view) and puts the caret there.
    void goToOffset(int offset);

    void done(int result) override;

private:
    void BuildMenus(const std::function<void()>& technicalSupport);
    void BuildTextArea();
    void PositionFirstTime();
    void SettleCaret(int caretPosition);
    void ShowEnd();

    QString& helpPosition_;
    QString guide_;
    QMenuBar* menuBar_ = nullptr;
    QPlainTextEdit* textArea_ = nullptr;
    bool PositionedOnce = false;
};

}  // namespace help
