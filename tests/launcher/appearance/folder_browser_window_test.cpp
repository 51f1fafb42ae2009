/*
 * Drives the folder browser, Form17, as the user reaches it: from the Browse button of the
 * Documents Folder window, Form10. Two handlers nest, the outer one pressing Browse and the inner
 * one running the test's script on the browser. What the browser hands back is judged by the text
 * of the folder box after it closes. Helpers click the rows of the folder list with the mouse,
 * because one click and two have different effects there.
 */
#include "platform/ui/drive_list.h"

#include "tests/support/accessibility.h"
#include "platform/ui/folder_list.h"
#include "tests/support/launcher_fixture.h"
#include "tests/support/widget_actions.h"

#include <QAccessible>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace {

using platform::ui::Buttons;
using platform::ui::DriveList;
using platform::ui::FolderList;
using platform::ui::Icon;
using testing_support::Click;
using testing_support::ClickInList;
using testing_support::Control;
using testing_support::DoubleClickInList;

// The text must match one whole row. A missing or repeated name is recorded as a failure, and a
// missing one gives null.
QListWidgetItem* Entry(FolderList* folders, const char* text) {
    const auto found = folders->findItems(QString::fromLatin1(text), Qt::MatchExactly);
    EXPECT_EQ(1, found.size()) << text;
    return found.isEmpty() ? nullptr : found.first();
}

// A single click in the middle of the row makes the entry current but leaves the list's path where
// it was.
void Highlight(FolderList* folders, const char* text) {
    ClickInList(*folders, folders->visualItemRect(Entry(folders, text)).center());
}

// A double click opens the folder: the list's path moves to it and its subfolders are listed.
void Open(FolderList* folders, const char* text) {
    DoubleClickInList(*folders, folders->visualItemRect(Entry(folders, text)).center());
}

class FolderBrowserWindowTest : public testing_support::LauncherFixture {
protected:
    void SetUp() override {
        PrepareInstallDir();
        // The folder letters gets a subfolder so that something can be highlighted after letters
        // is opened; notes is there for the Cancel test.
        prefix_.makeFolders(QStringLiteral("c:\\velmos\\letters\\old"));
        prefix_.makeFolders(QStringLiteral("c:\\velmos\\notes"));
        StartLauncher();
    }

    // Opens the Documents Folder window with "edit docs", presses Browse there with the
    // browser script registered, and gives the folder box's text afterwards; Cancel closes.
    QString BrowseFromDocumentsFolder(testing_support::ScriptedModals::Script browser) {
        // Both handlers must be registered before the command is typed, since the browser opens
        // during the click on Browse. The outer one refers to a local of this function and the
        // count below expects a single opening, so call this once per test.
        modals_.on(QStringLiteral("Form17"), std::move(browser));
        QString boxText;
        modals_.on(QStringLiteral("Form10"), [&](QDialog& documents) {
            Click(documents, "BrowseButton");
            // Relies on the click returning after the browser has closed; read earlier, the box
            // would still show the preset.
            boxText = Control<QLineEdit>(documents, "FolderBox")->text();
            Click(documents, "CancelButton");
        });
        TypeAndEnter(QStringLiteral("edit docs"));
        EXPECT_EQ(1, modals_.timesOpened(QStringLiteral("Form17")));
        return boxText;
    }
};

TEST_F(FolderBrowserWindowTest, LooksAsDesignedAndStartsAtTheCurrentFolder) {
    BrowseFromDocumentsFolder([](QDialog& browser) {
        EXPECT_EQ(QStringLiteral("Browse"), browser.windowTitle());
        // At 15 twips to a pixel, 3270 / 15 = 218 and 3375 / 15 = 225.
        EXPECT_EQ(QSize(218, 225), browser.size());  // 3270 by 3375 twips
        EXPECT_EQ(browser.minimumSize(), browser.maximumSize());
        EXPECT_FALSE(browser.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(browser.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        const struct { const char* name; QRect twips; } controls[] = {
            {"DriveList", {120, 120, 3015, 315}},
            {"FolderList", {120, 600, 3015, 2055}},
            {"SelectButton", {360, 2880, 975, 375}},
            {"CancelButton", {1800, 2880, 855, 375}},
        };
        for (const auto& c : controls) {
            auto* control = Control<QWidget>(browser, c.name);
            if (!control)
                continue;
            const QRect t = c.twips;
            // SelectButton, for example, goes from 360, 2880, 975, 375 twips to 24, 192, 65, 25
            // pixels.
            EXPECT_EQ(QRect(t.x() / 15, t.y() / 15, t.width() / 15, t.height() / 15), control->geometry()) << c.name;
            EXPECT_FALSE(testing_support::AccessibleName(control).isEmpty()) << c.name;
        }
        // The browser starts at the launcher's own folder, not at the c:\my documents shown in the
        // box it was opened from.
        EXPECT_EQ("c:\\velmos", Control<FolderList>(browser, "FolderList")->path().toStdString());
        EXPECT_EQ(QChar('c'), Control<DriveList>(browser, "DriveList")->drive());
        Click(browser, "CancelButton");
    });
}

// Select takes the folder last opened; a folder only highlighted after it does not count. A
// screen reader is told so, as a sighted user sees it by the open-folder pictures: the open
// folders are read as open, and the button names the folder it takes.
TEST_F(FolderBrowserWindowTest, SelectTakesTheFolderLastOpened) {
    const QString chosen = BrowseFromDocumentsFolder([](QDialog& browser) {
        auto* folders = Control<FolderList>(browser, "FolderList");
        Open(folders, "letters");
        EXPECT_EQ("c:\\velmos\\letters", folders->path().toStdString());
        Highlight(folders, "old");
        // The current row and the open folder now differ, which is the case that Select has to get
        // right.
        EXPECT_EQ(QStringLiteral("old"), folders->currentItem()->text());
        EXPECT_EQ(QStringLiteral("Select c:\\velmos\\letters"), testing_support::AccessibleName(Control<QPushButton>(browser, "SelectButton")));
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(folders);
        QStringList told;
        for (int i = 0; i < list->childCount(); ++i)
            told << list->child(i)->text(QAccessible::Name);
        // Rows run from the drive's root down to the open folder, followed by its subfolders. The
        // folder notes is missing because it lies beside letters, not inside it.
        EXPECT_EQ((QStringList{"c:\\, open", "velmos, open", "letters, open", "old"}), told);
        Click(browser, "SelectButton");
    });
    EXPECT_EQ("c:\\velmos\\letters", chosen.toStdString());
}

TEST_F(FolderBrowserWindowTest, CancelLeavesTheBoxAsItWas) {
    const QString chosen = BrowseFromDocumentsFolder([](QDialog& browser) {
        // Opens another folder first, so that Cancel has a choice to throw away.
        Open(Control<FolderList>(browser, "FolderList"), "notes");
        Click(browser, "CancelButton");
    });
    EXPECT_EQ("c:\\my documents", chosen.toStdString());
}

// Another drive moves the folder list to that drive's current folder; a drive that is not
// ready is refused and the drive list returns to the folder list's drive.
TEST_F(FolderBrowserWindowTest, ChoosingDrives) {
    boxes_.expect(QStringLiteral("The selected drive is not ready"), QStringLiteral("Device unavailable"),
                  Buttons::Ok, Icon::None);
    const QString chosen = BrowseFromDocumentsFolder([](QDialog& browser) {
        auto* drives = Control<DriveList>(browser, "DriveList");
        auto* folders = Control<FolderList>(browser, "FolderList");
        // Moving to d: first makes the refusal below tell more: the drive list must go back to d:,
        // the folder list's drive, and not to c:, where the browser started.
        drives->setCurrentIndex(drives->findText(QStringLiteral("d:")));
        EXPECT_EQ("d:\\", folders->path().toStdString());
        // This drive is not ready, so the announced message appears here and the folder list stays
        // at d:\.
        drives->setCurrentIndex(drives->findText(QStringLiteral("e:")));
        EXPECT_EQ(QChar('d'), drives->drive());
        EXPECT_EQ(QStringLiteral("d:"), drives->currentText());
        EXPECT_EQ("d:\\", folders->path().toStdString());
        Click(browser, "SelectButton");
    });
    EXPECT_EQ("d:\\", chosen.toStdString());
}

}  // namespace
