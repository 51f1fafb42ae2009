#pragma once
// The setup program on the test platform: a fresh prefix with the distribution disk in a:,
// the recording shell and link maker, scripted message boxes and modal windows.

#include "platform/shell/shell.h"
#include "setup/windows/setup_program.h"
#include "tests/support/scripted_message_boxes.h"
#include "tests/support/scripted_modals.h"
#include "tests/support/setup_disk.h"
#include "tests/support/widget_actions.h"

#include <QDialog>
#include <QList>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

namespace testing_support {

// Message boxes that also note the mouse pointer over the window each one belongs to.
class PointerNotingMessageBoxes : public ScriptedMessageBoxes {
public:
    platform::ui::Answer show(const QString& text, const QString& title, platform::ui::Buttons buttons,
                              platform::ui::Icon icon, QWidget* parent = nullptr) override;
    QList<Qt::CursorShape> pointers;
};

class SetupFixture : public ::testing::Test {
protected:
    SetupFixture();
    ~SetupFixture() override;

    // Starts the setup program from the folder, the distribution disk by default.
    void StartSetup(const QString& setupFolder = QStringLiteral("a:\\"));
    QWidget& setupWindow();
    QPushButton* mainButton();
    void ClickMain();

    // Registers a script for the help viewer that notes the help position it opened with.
    void NoteHelpPositions();

    platform::dosfs::DosFs& fs() { return prefix_.fs(); }

    TestPrefix prefix_;
    platform::shell::RecordingShell shell_{prefix_.fs()};
    PointerNotingMessageBoxes boxes_;
    ScriptedModals modals_;
    RecordingLinkMaker links_;
    std::unique_ptr<setup::SetupProgram> program_;
    bool ended_ = false;
    QStringList helpPositions_;
};


// A program start as the recording shell notes it, made with the folder current.
platform::shell::ShellCall StartCall(const QString& commandLine, const QString& currentFolder);

}  // namespace testing_support
