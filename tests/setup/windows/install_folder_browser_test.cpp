/*
 * Drives the folder browser (Form3) the way a user reaches it: the setup window's main button
 * opens the Installation window (Form2), whose BrowseButton opens the browser. Each dialog is
 * worked by a script that must be registered before the click that opens it. The tests act on the
 * folder list, drive list and path box inside the browser, then compare what is left in the
 * Installation window's path box once the browser has closed.
 */
#include "platform/ui/drive_list.h"
#include "tests/support/accessibility.h"
#include "platform/ui/folder_list.h"
#include "tests/setup/windows/setup_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace {

using platform::ui::Buttons;
using platform::ui::DriveList;
using platform::ui::FolderList;
using platform::ui::Icon;
using testing_support::Click;
using testing_support::Control;

class InstallFolderBrowserTest : public testing_support::SetupFixture {
protected:
    InstallFolderBrowserTest() {
        // Two nested folders give the tests a path to walk one level at a time, first c:\games and
        // then c:\games\old.
        prefix_.makeFolders(QStringLiteral("c:\\games\\old"));
        StartSetup();
    }

    // Opens the browser from the Installation window, runs the script in it, and gives the
    // Installation window's path box afterwards.
    QString Browse(std::function<void(QDialog&)> script) {
        // Both scripts are registered before ClickMain because the dialogs run inside that click.
        // The Form2 script writes to the local path by reference, and path is returned straight
        // after.
        modals_.on(QStringLiteral("Form3"), std::move(script));
        QString path;
        modals_.on(QStringLiteral("Form2"), [&](QDialog& installation) {
            Click(installation, "BrowseButton");
            path = Control<QLineEdit>(installation, "PathBox")->text();
            // Leaving by Cancel means nothing is installed, so no installation questions have to
            // be scripted.
            Click(installation, "CancelButton");
        });
        ClickMain();
        // Catches a browser that never opened, in which case the expectations in the caller's
        // script would not have run at all.
        EXPECT_EQ(1, modals_.timesOpened(QStringLiteral("Form3")));
        return path;
    }

    static void Open(FolderList* folders, const char* text) {
        // The text must match one item exactly, which also makes first() below valid. A failed
        // ASSERT leaves only this helper, so the calling script still goes on.
        const auto found = folders->findItems(QString::fromLatin1(text), Qt::MatchExactly);
        ASSERT_EQ(1, found.size()) << text;
        folders->openFolderAt(folders->row(found.first()));
        QApplication::processEvents();
    }
};

TEST_F(InstallFolderBrowserTest, LooksAsDesignedAndStartsAtTheRootOfC) {
    Browse([](QDialog& browser) {
        EXPECT_EQ(QStringLiteral("Browse"), browser.windowTitle());
        testing_support::ExpectAccessibleNames(browser);
        // There are 15 twips to a pixel here: 3735 / 15 = 249 and 4140 / 15 = 276.
        EXPECT_EQ(QSize(249, 276), browser.size());  // 3735 by 4140 twips
        EXPECT_FALSE(browser.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_EQ(QStringLiteral("Select directory to install to..."), Control<QLabel>(browser, "PromptLabel")->text());
        EXPECT_EQ(QStringLiteral("c:\\"), Control<FolderList>(browser, "FolderList")->path());
        EXPECT_EQ(QStringLiteral("c:\\"), Control<QLineEdit>(browser, "PathBox")->text());
        EXPECT_EQ(QChar(QLatin1Char('c')), Control<DriveList>(browser, "DriveList")->drive());
        Click(browser, "CancelButton");
    });
}

TEST_F(InstallFolderBrowserTest, PathBoxFollowsTheFoldersAndSelectCopiesIt) {
    const QString chosen = Browse([](QDialog& browser) {
        auto* folders = Control<FolderList>(browser, "FolderList");
        Open(folders, "games");
        EXPECT_EQ(QStringLiteral("c:\\games"), Control<QLineEdit>(browser, "PathBox")->text());
        Open(folders, "old");
        EXPECT_EQ(QStringLiteral("c:\\games\\old"), Control<QLineEdit>(browser, "PathBox")->text());
        Click(browser, "SelectButton");
    });
    EXPECT_EQ(QStringLiteral("c:\\games\\old"), chosen);
}

TEST_F(InstallFolderBrowserTest, EnterInThePathBoxCopiesWhatWasTyped) {
    const QString chosen = Browse([](QDialog& browser) {
        auto* box = Control<QLineEdit>(browser, "PathBox");
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("d:\\new place"));
        // The script clicks neither SelectButton nor CancelButton, so the typed path can reach the
        // Installation window only through Enter.
        QTest::keyClick(box, Qt::Key_Return);
        QApplication::processEvents();
    });
    EXPECT_EQ(QStringLiteral("d:\\new place"), chosen);
}

TEST_F(InstallFolderBrowserTest, CancelCopiesNothing) {
    const QString chosen = Browse([](QDialog& browser) {
        Open(Control<FolderList>(browser, "FolderList"), "games");
        Click(browser, "CancelButton");
    });
    // This is the text the path box starts with, so opening c:\games in the browser has left it
    // untouched.
    EXPECT_EQ(QStringLiteral("c:\\velmos"), chosen);
}

TEST_F(InstallFolderBrowserTest, DrivesMoveTheFoldersAndANotReadyDriveSaysSo) {
    // The box is queued up front because choosing e: below brings it up in the middle of the
    // script.
    boxes_.expect(QStringLiteral("The selected drive is not ready"), QStringLiteral("Device unavailable"), Buttons::Ok,
                  Icon::None);
    NoteHelpPositions();
    Browse([](QDialog& browser) {
        auto* drives = Control<DriveList>(browser, "DriveList");
        EXPECT_TRUE(drives->chooseDrive(QLatin1Char('d')));
        EXPECT_EQ(QStringLiteral("d:\\"), Control<QLineEdit>(browser, "PathBox")->text());
        // A refused drive must leave the browser where it was: both the drive list and the folder
        // list stay on d:, the last drive that could be opened.
        EXPECT_FALSE(drives->chooseDrive(QLatin1Char('e')));
        EXPECT_EQ(QChar(QLatin1Char('d')), drives->drive());
        EXPECT_EQ(QStringLiteral("d:\\"), Control<FolderList>(browser, "FolderList")->path());
        Click(browser, "HelpButton");
        Click(browser, "CancelButton");
    });
    EXPECT_EQ(QStringList{QStringLiteral("331")}, helpPositions_);
}

}  // namespace
