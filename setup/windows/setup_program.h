#pragma once
// The setup program's object: the platform services, the state its windows share, and the
// setup window. Windows talk through this state.

#include "platform/ui/message_boxes.h"
#include "setup/steps/install_steps.h"
#include "setup/steps/setup_location.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace platform::dosfs { class DosFs; }
namespace platform::shell { class Shell; }
namespace platform::ui { class Modals; }

namespace setup {

class SetupWindow;

struct SetupServices {
    platform::dosfs::DosFs& fs;
    platform::shell::Shell& shell;
    platform::ui::MessageBoxes& messageBoxes;
    platform::ui::Modals& modals;
    CreateShellLink createShellLink;
};

struct SetupState {
    SetupLocation Location;       // where the setup program runs from
    QString RecordedInstallPath;  // read at start; empty: install mode
    QString HelpPosition;         // of the setup program's help viewer

    bool uninstallMode() const { return !RecordedInstallPath.isEmpty(); }
};

class SetupProgram {
public:
    explicit SetupProgram(SetupServices services);
    ~SetupProgram();

    // Takes the setup program's own folder (empty when no drive holds it), decides between
    // installing and removing, and shows the setup window. A folder on a drive mapped to the
    // host's root is refused with a message, and the program ends.
    void start(const QString& setupFolder);
    SetupWindow& window() { return *window_; }

    platform::dosfs::DosFs& fs() { return services_.fs; }
    platform::shell::Shell& shell() { return services_.shell; }
    platform::ui::MessageBoxes& messageBoxes() { return services_.messageBoxes; }
    platform::ui::Modals& modals() { return services_.modals; }
    const CreateShellLink& createShellLink() const { return services_.createShellLink; }
    SetupState& state() { return state_; }

    platform::ui::Answer ask(const QString& text, const QString& title, platform::ui::Buttons buttons,
                             platform::ui::Icon icon, QWidget* parent);
    // The setup program's copy of the help viewer, at the help position just set.
    void showHelpViewer(QWidget* parent);

    // What ending the program does; the default leaves the event loop.
    void setEndProgram(std::function<void()> end) { end_ = std::move(end); }
    void endProgram();
    bool ended() const { return ended_; }

private:
    SetupServices services_;
    SetupState state_;
    std::unique_ptr<SetupWindow> window_;
    std::function<void()> end_;
    bool ended_ = false;
};

}  // namespace setup
