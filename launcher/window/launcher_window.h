#pragma once
// The command bar: the program's main and only permanent window.

#include "launcher/app/launcher_background.h"
#include "launcher/window/command_bar_roles.h"

#include <QImage>
#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QPushButton;

namespace platform::ui { class StatusLine; }

namespace launcher {

class Services;
class CommandBox;
class CommandInterpreter;
class TargetResolution;
struct SavedPosition;

class LauncherWindow : public QWidget, public LauncherBackground {
    Q_OBJECT
public:
    explicit LauncherWindow(const CommandBarRoles& roles);
    ~LauncherWindow() override;

    CommandBox* commandBox() const { return commandBox_; }
    TargetResolution& targetResolution() { return *targets_; }

    // The background: the built-in picture, none (the plain grey shows), or a picture.
    void showBuiltInPicture() override;
    void removePicture() override;
    void showPicture(const QImage& picture) override;
    bool hasPicture() const;

    // Replaces the text of the status line.
    void showStatus(const QString& text);
    // Back on the screen when minimised, or when it was unmapped behind the program's back.
    void bringBack();

    // Sets top, then left, from the saved texts; absent or non-numeric values leave the
    // designed coordinate.
    void applySavedPosition(const SavedPosition& saved);
    // Writes the current position to the position files once the desktop has told it (at once
    // where it needs no asking), then goes on with `then`.
    void savePositionThen(std::function<void()> then);
    // Top and left of the window frame, in twips.
    int topTwips() const;
    int leftTwips() const;

    static constexpr int DesignedLeft = 2535;
    static constexpr int DesignedTop = 5685;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void SchedulePrediction(int keyCode);
    void RecallHistory(int keyCode);

    CommandBarRoles roles_;
    Services& services_;
    QLabel* picture_ = nullptr;
    CommandBox* commandBox_ = nullptr;
    QPushButton* optionsButton_ = nullptr;
    platform::ui::StatusLine* statusLine_ = nullptr;
    std::unique_ptr<TargetResolution> targets_;
    std::unique_ptr<CommandInterpreter> interpreter_;
};

}  // namespace launcher
