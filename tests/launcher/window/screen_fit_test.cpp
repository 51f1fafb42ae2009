// Every window of the launcher, opened the way the launcher opens it, shows each caption whole
// in the fonts it is laid out for, and its pictures drawn for the screen's device pixel ratio;
// the run under QT_SCALE_FACTOR=2 checks the same at twice the size. New windows join the table.

#include "launcher/pickers/file_picker_window.h"
#include "launcher/window/launcher_window.h"
#include "tests/support/launcher_fixture.h"
#include "tests/support/sharp_pictures.h"
#include "tests/support/text_fit.h"

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

namespace {

using testing_support::ExpectScaleAndFonts;
using testing_support::ExpectSharpPictures;
using testing_support::ExpectTextFits;

class ScreenFitTest : public testing_support::LauncherFixture {
protected:
    void SetUp() override {
        PrepareInstallDir();
        prefix_.put(QStringLiteral("c:\\velmos\\dirname.vlm"), "\"\"\r\n");
        prefix_.put(QStringLiteral("c:\\velmos\\webname.vlm"), "\"\"\r\n");
        prefix_.put(QStringLiteral("c:\\velmos\\calc"), "c:\\\r\n", platform::dosfs::Hidden);
        prefix_.put(QStringLiteral("c:\\velmos\\calc.ex"), "c:\\calc.exe\r\n", platform::dosfs::Hidden);
        prefix_.put(QStringLiteral("c:\\velmos\\calc.pas"), "secret\r\n", platform::dosfs::Hidden);
        StartLauncher();
        app_->options().selection().SelectedShortcut = QStringLiteral("calc");
        app_->options().selection().SelectedName = QStringLiteral("work");
    }

    static void ExpectFits(QWidget& window) {
        ExpectScaleAndFonts(window);
        ExpectSharpPictures(window);
        ExpectTextFits(window);
        if (window.objectName() != QLatin1String("Form8"))
            return;
        // The Options window shows one view at a time: each view's heading and icon in turn.
        for (auto* option : window.findChildren<QRadioButton*>()) {
            QTest::mouseClick(option, Qt::LeftButton);
            SCOPED_TRACE(option->objectName().toStdString());
            ExpectTextFits(window);
        }
    }

    // Opens the window through `open` and checks it while it is shown; where `control` names a
    // button or menu item of it, presses that too and checks the window it opens, `opened`.
    void ExpectWindowFits(const QString& name, const std::function<void()>& open, const char* control,
                          const char* opened) {
        const int before = modals_.timesOpened(name);
        if (opened) {
            modals_.on(QString::fromLatin1(opened), [](QDialog& window) {
                ExpectFits(window);
                window.done(QDialog::Rejected);
            });
        }
        modals_.on(name, [control](QDialog& window) {
            ExpectFits(window);
            if (control)
                Press(window, control);
            window.done(QDialog::Rejected);
        });
        open();
        EXPECT_EQ(before + 1, modals_.timesOpened(name)) << name.toStdString();
        if (opened) {
            EXPECT_EQ(1, modals_.timesOpened(QString::fromLatin1(opened))) << opened;
        }
    }

    static void Press(QDialog& window, const char* control) {
        const QString name = QString::fromLatin1(control);
        if (auto* button = window.findChild<QPushButton*>(name)) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (auto* item = window.findChild<QAction*>(name)) {
            item->trigger();
        } else {
            ADD_FAILURE() << "no " << control;
        }
    }
};

TEST_F(ScreenFitTest, EveryWindowShowsWholeTextsAndSharpPictures) {
    {
        SCOPED_TRACE("Form1");
        ExpectFits(window());
    }
    // Each window, and the window that one of its controls opens.
    const struct {
        const char* name;
        std::function<void()> open;
        const char* control = nullptr;
        const char* opened = nullptr;
    } windows[] = {
        {"Form18", [this] { app_->showWelcomeWindow(); }},
        {"Form10", [this] { app_->showDocumentsFolderWindow(); }, "BrowseButton", "Form17"},
        {"HelpViewer", [this] { app_->showHelpViewer(); }},
        {"Form11", [this] { app_->showAboutWindow(); }},
        {"Form8", [this] { app_->showOptionsWindow(); }},
        {"Form16", [this] { launcher::RunFilePicker(*app_, launcher::PickerMode::None, QStringLiteral("Browse")); }},
        {"Form6", [this] { app_->showDeletePasswordPrompt(); }},
        {"Form3", [this] { app_->showUnlockPasswordPrompt(); }},
        {"Form2", [this] { app_->showPasswordSettingsPrompt(); }},
        {"Form14", [this] { app_->showPasswordProtectionWindow(launcher::ProtectionMode::NoPassword, QString()); }},
        {"Form15", [this] { TypeAndEnter(QStringLiteral("calc")); }},
        {"Form22", [this] { app_->showNewFolderShortcutWindow(); }, "BrowseButton", "Form24"},
        {"Form23", [this] { app_->showNewWebShortcutWindow(); }},
        {"Form4", [this] { app_->showNewFileShortcutWindow(); }},
        {"Form5", [this] { app_->showDisplayProperties(); }},
        {"Form28", [this] { app_->showShortcutPropertiesWindow(); }, "RenameShortcut", "Form7"},
        {"Form9", [this] { app_->showFileShortcutPropertiesWindow(); }, "ren1", "Form12"},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        ExpectWindowFits(QString::fromLatin1(w.name), w.open, w.control, w.opened);
    }
}

TEST_F(ScreenFitTest, EveryPictureIsDrawnAtTwiceItsSizeToo) {
    testing_support::ExpectEveryPictureDrawnTwice(QStringLiteral(":/assets"));
}

}  // namespace
