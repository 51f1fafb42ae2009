/*
 * Builds a setup program whose message boxes, dialogs, shell and link maker are all test doubles,
 * working on a prefix that already holds the distribution disk. Construction only wires these
 * together; nothing is shown until StartSetup, which lets a test put files or queue boxes first.
 * The program reports its end by setting ended_, and help positions gather in helpPositions_ after
 * NoteHelpPositions.
 */
#include "tests/setup/windows/setup_fixture.h"

#include "setup/windows/setup_window.h"

#include <QApplication>

namespace testing_support {

platform::ui::Answer PointerNotingMessageBoxes::show(const QString& text, const QString& title,
                                                     platform::ui::Buttons buttons, platform::ui::Icon icon,
                                                     QWidget* parent) {
    // Read before the box is passed on, so the entry is the pointer at the moment of asking. A box
    // without a parent counts as the arrow.
    pointers.append(parent ? parent->cursor().shape() : Qt::ArrowCursor);
    return ScriptedMessageBoxes::show(text, title, buttons, icon, parent);
}

SetupFixture::SetupFixture() {
    PutDistributionDisk(prefix_, QStringLiteral("a:\\"));
    auto linkMaker = [this](platform::dosfs::DosFs& fs, const QString& folder, const QString& name,
                            const QString& target, const QString& arguments) {
        return links_.make(fs, folder, name, target, arguments);
    };
    // program_ is declared after the doubles it works with, so it is destroyed before them.
    program_ = std::make_unique<setup::SetupProgram>(
        setup::SetupServices{prefix_.fs(), shell_, boxes_, modals_, linkMaker});
    program_->setEndProgram([this] { ended_ = true; });
}

SetupFixture::~SetupFixture() = default;

void SetupFixture::StartSetup(const QString& setupFolder) {
    program_->start(setupFolder);
    QApplication::processEvents();
}

QWidget& SetupFixture::setupWindow() { return program_->window(); }

QPushButton* SetupFixture::mainButton() { return Control<QPushButton>(setupWindow(), "MainButton"); }

void SetupFixture::ClickMain() { Click(setupWindow(), "MainButton"); }

void SetupFixture::NoteHelpPositions() {
    modals_.on(QStringLiteral("HelpViewer"), [this](QDialog& viewer) {
        helpPositions_.append(program_->state().HelpPosition);
        // The setup program's copy: no "&Help" menu, and its own place (825, 750 twips).
        EXPECT_EQ(nullptr, viewer.findChild<QObject*>(QStringLiteral("HelpMenu")));
        // At 15 twips to a pixel, 825 / 15 = 55 and 750 / 15 = 50.
        EXPECT_EQ(QPoint(55, 50), viewer.pos());
        viewer.reject();
    });
}

platform::shell::ShellCall StartCall(const QString& commandLine, const QString& currentFolder) {
    return {platform::shell::ShellCall::Kind::StartProgram, QString(), commandLine, QString(), currentFolder,
            platform::shell::ShowNormal};
}

}  // namespace testing_support
