#include "common/help/help_viewer_window.h"

#include "common/help/help_anchors.h"
#include "common/help/help_guide.h"
#include "platform/ui/keys.h"
#include "platform/ui/twips.h"
#include "platform/ui/widgets.h"

#include <QAction>
#include <QFocusEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

namespace help {

namespace {

// The guide's text area, which tells the window when it gains the keyboard focus.
class GuideTextArea : public QPlainTextEdit {
public:
    GuideTextArea(QWidget* parent, std::function<void()> onFocusIn)
        : QPlainTextEdit(parent), onFocusIn_(std::move(onFocusIn)) {}

protected:
    void focusInEvent(QFocusEvent* event) override {
        QPlainTextEdit::focusInEvent(event);
        onFocusIn_();
    }

private:
    std::function<void()> onFocusIn_;
};

struct Chapter {
    const char* objectName;
    const char* caption;
    int anchor;
};

constexpr Chapter Chapters[] = {
    {"GotoInstallation", "1) Installation", HelpAnchor::Installation},
    {"GotoUninstallation", "2) Uninstallation", HelpAnchor::Uninstallation},
    {"GotoBasics", "3) Basics of Velmo Strell", HelpAnchor::Basics},
    {"GotoOptionsWindow", "4) Options window", HelpAnchor::OptionsWindow},
    {"GotoShortcutProperties", "5) Shortcut Properties window", HelpAnchor::ShortcutProperties},
    {"GotoCreatingShortcuts", "6) Creating Shortcuts", HelpAnchor::CreatingShortcuts},
    {"GotoDocuments", "7) Accessing your documents", HelpAnchor::DocumentsFolder},
};

// Client area and text area, in twips.
constexpr int ClientWidth = 8460;
constexpr int ClientHeight = 5295;
constexpr int TextLeft = 120;
constexpr int TextTop = 120;
constexpr int TextWidth = 8175;
constexpr int TextHeight = 5055;

QFont GuideFont() {
    QFont font;
    // Where the designed face is missing, narrow faces keep the hand-broken lines whole.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans Narrow"), QStringLiteral("DejaVu Sans Condensed"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(9.75);
    return font;
}

}  // namespace

HelpViewerWindow::HelpViewerWindow(QString& helpPosition, QPoint designedPositionTwips,
                                   std::function<void()> technicalSupport, QWidget* parent)
    : QDialog(parent), helpPosition_(helpPosition), guide_(LoadHelpGuide()) {
    platform::ui::NameWidget(this, QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Velmo Strell Help"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    BuildMenus(technicalSupport);
    BuildTextArea();

    // The designed size is the client area below the menu bar.
    const int menuHeight = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, platform::ui::TwipsToPixels(ClientWidth), menuHeight);
    textArea_->move(textArea_->x(), textArea_->y() + menuHeight);
    setFixedSize(platform::ui::TwipsToPixels(ClientWidth),
                 platform::ui::TwipsToPixels(ClientHeight) + menuHeight);
    platform::ui::MoveTwips(this, designedPositionTwips.x(), designedPositionTwips.y());
}

void HelpViewerWindow::BuildMenus(const std::function<void()>& technicalSupport) {
    menuBar_ = new QMenuBar(this);
    platform::ui::NameWidget(menuBar_, QStringLiteral("HelpMenuBar"), QStringLiteral("Menu bar"));

    QMenu* chapters = menuBar_->addMenu(QStringLiteral("&Goto Chapter"));
    platform::ui::NameWidget(chapters, QStringLiteral("GotoChapterMenu"), QStringLiteral("Goto Chapter"));
    for (const Chapter& chapter : Chapters) {
        QAction* item = chapters->addAction(QString::fromLatin1(chapter.caption));
        item->setObjectName(QString::fromLatin1(chapter.objectName));
        const int anchor = chapter.anchor;
        connect(item, &QAction::triggered, this, [this, anchor] { goToOffset(anchor); });
    }

    if (technicalSupport) {
        QMenu* helpMenu = menuBar_->addMenu(QStringLiteral("&Help"));
        platform::ui::NameWidget(helpMenu, QStringLiteral("HelpMenu"), QStringLiteral("Help"));
        QAction* support = helpMenu->addAction(QStringLiteral("Obtaining technical support"));
        support->setObjectName(QStringLiteral("TechnicalSupport"));
        connect(support, &QAction::triggered, this, technicalSupport);
    }

    QAction* close = menuBar_->addAction(QStringLiteral("&Close"));
    close->setObjectName(QStringLiteral("CloseViewer"));
    connect(close, &QAction::triggered, this, &QDialog::reject);
}

void HelpViewerWindow::BuildTextArea() {
    textArea_ = new GuideTextArea(this, [this] { PositionFirstTime(); });
    platform::ui::NameWidget(textArea_, QStringLiteral("GuideText"), QStringLiteral("Help guide"));
    platform::ui::SetTwipsGeometry(textArea_, TextLeft, TextTop, TextWidth, TextHeight);
    textArea_->setFont(GuideFont());
    textArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textArea_->setReadOnly(true);
    // Read-only, yet the caret moves and the text can be selected from the keyboard.
    textArea_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QString viewText = guide_;
    viewText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    textArea_->setPlainText(viewText);
    textArea_->setFocus();
}

void HelpViewerWindow::PositionFirstTime() {
    if (PositionedOnce)
        return;
    // Set first: the keystrokes below must not start a second positioning.
    PositionedOnce = true;
    if (helpPosition_.isEmpty()) {
        SettleCaret(0);
        return;
    }
    const std::optional<int> offset = ParseHelpPosition(helpPosition_, guide_);
    if (offset)
        goToOffset(*offset);
    else
        ShowEnd();
}

void HelpViewerWindow::goToOffset(int offset) {
    ShowEnd();
    SettleCaret(CaretPositionForOffset(guide_, offset));
}

// Puts the caret at the position and lets a keystroke pair make the view follow it; the pair
// leaves the caret where it was, with nothing selected.
void HelpViewerWindow::SettleCaret(int caretPosition) {
    QTextCursor cursor = textArea_->textCursor();
    cursor.setPosition(caretPosition);
    textArea_->setTextCursor(cursor);
    const bool atEnd = cursor.atEnd();
    platform::ui::SendKeys(textArea_, atEnd ? QStringLiteral("{LEFT}") : QStringLiteral("{RIGHT}"));
    platform::ui::SendKeys(textArea_, atEnd ? QStringLiteral("{RIGHT}") : QStringLiteral("{LEFT}"));
}

// The caret at the end of the text, with the last screenful in view.
void HelpViewerWindow::ShowEnd() {
    textArea_->moveCursor(QTextCursor::End);
    SettleCaret(textArea_->textCursor().position());
    // Following the caret may leave the last line partly below the view, depending on the
    // font; the last screenful is the view scrolled all the way down.
    QScrollBar* bar = textArea_->verticalScrollBar();
    bar->setValue(bar->maximum());
}

void HelpViewerWindow::done(int result) {
    helpPosition_.clear();
    QDialog::done(result);
}

}  // namespace help
