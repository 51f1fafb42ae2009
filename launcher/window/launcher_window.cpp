#include "launcher/window/launcher_window.h"

#include "launcher/app/services.h"
#include "launcher/settings/window_position.h"
#include "launcher/window/command_box.h"
#include "launcher/window/command_interpreter.h"
#include "launcher/window/fast_strell.h"
#include "launcher/window/target_resolution.h"
#include "platform/desktop/on_screen_place.h"
#include "platform/desktop/window_place.h"
#include "platform/dosfs/dosfs.h"
#include "platform/ui/buttons.h"
#include "platform/ui/keys.h"
#include "platform/ui/pictures.h"
#include "platform/ui/status_line.h"
#include "platform/ui/twips.h"
#include "platform/ui/widgets.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWindow>

// Q_INIT_RESOURCE cannot be used inside a namespace, so this wrapper stands at global scope and
// the constructor calls it before loading pictures.
static void InitLauncherAssets() { Q_INIT_RESOURCE(assets); }

namespace launcher {

using platform::ui::NameWidget;
using platform::ui::SetTwipsGeometry;

LauncherWindow::LauncherWindow(const CommandBarRoles& roles)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      roles_(roles),
      services_(roles.services) {
    InitLauncherAssets();
    platform::ui::SetUpFixedWindow(this, QStringLiteral("Form1"), QStringLiteral("Velmo Strell"), 3375, 975);
    // logo.ico's picture, as a PNG, and at twice its size for the desktop's larger icons
    QIcon icon(QPixmap::fromImage(platform::ui::BuiltInPicture(QStringLiteral(":/assets/icon.png"))));
    icon.addPixmap(QPixmap::fromImage(platform::ui::BuiltInPicture(QStringLiteral(":/assets/icon@2x.png"))));
    setWindowIcon(icon);
    BuildControls();
    platform::ui::MoveTwips(this, DesignedLeft, DesignedTop);

    targets_ = std::make_unique<TargetResolution>(services_);
    interpreter_ = std::make_unique<CommandInterpreter>(
        roles_, *commandBox_, *targets_, [this](std::function<void()> then) { savePositionThen(std::move(then)); });
    commandBox_->onCharacter = [this](int code) { interpreter_->onCharacter(code); };
    commandBox_->onKeyDown = [this](int code) { SchedulePrediction(code); };
    commandBox_->onKeyUp = [this](int code) { RecallHistory(code); };
    connect(optionsButton_, &QPushButton::clicked, this, [this] { roles_.bar.showOptionsWindow(); });
}

// Defined here, where the types held by the unique_ptr members are complete; the header only
// forward-declares them.
LauncherWindow::~LauncherWindow() = default;

void LauncherWindow::BuildControls() {
    picture_ = new QLabel(this);
    NameWidget(picture_, QStringLiteral("BackgroundPicture"), QStringLiteral("Background picture"));
    picture_->setScaledContents(true);
    SetTwipsGeometry(picture_, 0, 0, 3855, 735);
    showBuiltInPicture();

    commandBox_ = new CommandBox(this);
    NameWidget(commandBox_, QStringLiteral("CommandBox"), QStringLiteral("Command box"));
    SetTwipsGeometry(commandBox_, 120, 120, 2055, 375);

    optionsButton_ = platform::ui::AddButton(this, QStringLiteral("Options"), QStringLiteral("OptionsButton"),
                                             {2280, 120, 855, 375});

    statusLine_ = new platform::ui::StatusLine(QStringLiteral("Enter your shortcut or document to begin."), this);
    NameWidget(statusLine_, QStringLiteral("StatusLine"));
    SetTwipsGeometry(statusLine_, 0, 720, 3375, 255);
    statusLine_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusLine_->setLineWidth(1);

    setTabOrder(commandBox_, optionsButton_);
}

// The switch is read at each key, so changing the option takes effect without rebuilding the bar.
// The prediction is deferred because a key-down comes before the key has changed the text.
void LauncherWindow::SchedulePrediction(int keyCode) {
    if (!services_.state().FastStrellEnabled || !SchedulesPrediction(keyCode))
        return;
    platform::ui::RunDeferred(commandBox_, [this] { RunPrediction(services_, *commandBox_); });
}

// The text now in the box is passed to the history, and the answer replaces it entirely. It is
// left selected, so the next typed character overwrites it.
void LauncherWindow::RecallHistory(int keyCode) {
    constexpr int Up = 38;
    constexpr int Down = 40;
    if (keyCode != Up && keyCode != Down)
        return;
    CommandHistory& history = services_.state().History;
    const QString text = commandBox_->text();
    commandBox_->setText(keyCode == Up ? history.recallPrevious(text) : history.recallNext(text));
    commandBox_->selectAll();
}

void LauncherWindow::showBuiltInPicture() {
    picture_->setPixmap(platform::ui::BuiltInPixmap(QStringLiteral(":/assets/background.png"), devicePixelRatioF()));
}

void LauncherWindow::removePicture() { picture_->setPixmap(QPixmap()); }

void LauncherWindow::showPicture(const QImage& picture) {
    picture_->setPixmap(QPixmap::fromImage(picture));
}

bool LauncherWindow::hasPicture() const { return !picture_->pixmap().isNull(); }

void LauncherWindow::showStatus(const QString& text) { statusLine_->showStatus(text); }

void LauncherWindow::bringBack() {
    if (isMinimized()) {
        // Clears only the minimised bit and keeps the other window state bits.
        setWindowState(windowState() & ~Qt::WindowMinimized);
    } else if (windowHandle() && !windowHandle()->isExposed()) {
        hide();  // Qt still counts it as shown: map it anew
        show();
    }
}

namespace {

// Accepts blanks around the number and drops a fraction: " 2535.7 " gives 2535. Absent text and
// text that is no number both give nothing.
std::optional<int> TwipsFrom(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    bool ok = false;
    const double value = text->trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

void LauncherWindow::applySavedPosition(const SavedPosition& saved) {
    const auto top = TwipsFrom(saved.Top);
    const auto left = TwipsFrom(saved.Left);
    if (top)
        platform::ui::MoveTwips(this, leftTwips(), *top);
    if (left)
        platform::ui::MoveTwips(this, *left, topTwips());
    // Shown whole, though saved off the screens now there; the files keep the saved place.
    platform::desktop::MoveOnScreen(this);
    if (top || left)
        platform::desktop::KeepPlaceWhenShown(this);
}

int LauncherWindow::topTwips() const { return platform::ui::PixelsToTwips(pos().y()); }
int LauncherWindow::leftTwips() const { return platform::ui::PixelsToTwips(pos().x()); }

void LauncherWindow::savePositionThen(std::function<void()> then) {
    platform::desktop::WhenPlaceKnown(this, [this, then = std::move(then)](std::optional<QPoint> place) {
        // Where the desktop does not tell the place, the one saved is the only one there is.
        if (place)
            SaveWindowPosition(services_.fs(), services_.state().InstallDir, platform::ui::PixelsToTwips(place->y()),
                               platform::ui::PixelsToTwips(place->x()));
        then();
    });
}

// The window stays on screen until its place is read: a window gone from the screen has none.
void LauncherWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    savePositionThen([this] { roles_.bar.endProgram(); });
}

}  // namespace launcher
