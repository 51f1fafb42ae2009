// The drive, folder and file list controls on a test prefix: what they list, what a click and
// a double-click do, and the drive that is not ready.

#include "platform/ui/drive_list.h"
#include "platform/ui/file_list.h"
#include "platform/ui/folder_list.h"
#include "tests/support/held_key.h"
#include "tests/support/scripted_message_boxes.h"
#include "tests/support/test_prefix.h"
#include "tests/support/widget_actions.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using platform::dosfs::Hidden;
using platform::dosfs::System;
using platform::ui::Buttons;
using platform::ui::DriveList;
using platform::ui::FileList;
using platform::ui::FolderList;
using platform::ui::Icon;

// The entries from top to bottom as the user sees them, so a comparison checks order as well as
// contents.
QStringList Texts(const QListWidget& list) {
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts.append(list.item(i)->text());
    return texts;
}

QStringList Texts(const QComboBox& box) {
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts.append(box.itemText(i));
    return texts;
}

// Gives -1 when no entry has the text; the match regards case. Rows shift whenever a list is read
// again, so look the row up just before using it.
int RowOf(const QListWidget& list, const QString& text) { return Texts(list).indexOf(text); }

// The point is in the coordinates of the list's viewport, and the row must exist for it to mean
// anything.
QPoint CentreOf(QListWidget& list, int row) { return list.visualItemRect(list.item(row)).center(); }

void Click(QListWidget& list, int row) { testing_support::ClickInList(list, CentreOf(list, row)); }
void DoubleClick(QListWidget& list, int row) { testing_support::DoubleClickInList(list, CentreOf(list, row)); }

class FileControlsTest : public ::testing::Test {
protected:
    // The names are made out of order and in mixed case, so a list that kept creation order or
    // sorted capitals first would be caught. The hidden folder and the file show what the folder
    // list takes in and what it leaves out.
    FileControlsTest() {
        window_.resize(600, 400);
        prefix_.makeFolders(QStringLiteral("c:\\old\\Zeta"));
        prefix_.makeFolders(QStringLiteral("c:\\old\\alpha"));
        prefix_.makeFolders(QStringLiteral("c:\\old\\Beta"));
        prefix_.makeFolders(QStringLiteral("c:\\old\\secret"));
        fs().setAttributes(QStringLiteral("c:\\old\\secret"), Hidden);
        prefix_.put(QStringLiteral("c:\\old\\dirname.vlm"), "\"\"\r\n");
    }

    platform::dosfs::DosFs& fs() { return prefix_.fs(); }

    // Lists made the way a window makes them, linked and shown.
    void MakeLinkedControls() {
        // The window is the parent and owns the three lists; the fixture's pointers to them stay
        // null until this has run.
        drives_ = new DriveList(fs(), boxes_, &window_);
        folders_ = new FolderList(fs(), &window_);
        files_ = new FileList(fs(), &window_);
        folders_->setGeometry(0, 40, 250, 300);
        files_->setGeometry(300, 40, 250, 300);
        // From here a drive chosen moves the folder list, and a folder list moved to another drive
        // changes the drive shown.
        drives_->attach(*folders_);
        // Completes the chain: drive list to folder list to file list. A test need only move the
        // first or second to see the files change.
        files_->follow(*folders_);
        window_.show();
        QApplication::processEvents();
    }

    testing_support::TestPrefix prefix_;
    testing_support::ScriptedMessageBoxes boxes_;
    // Declared after the prefix and the message boxes, so it is destroyed before them, and its
    // child lists go while the file system they were given still exists.
    QWidget window_;
    DriveList* drives_ = nullptr;
    FolderList* folders_ = nullptr;
    FileList* files_ = nullptr;
};

TEST_F(FileControlsTest, FolderListShowsThePathThenTheSubfoldersAlphabetically) {
    // Must come before the list is made, as a new list opens at the current folder.
    ASSERT_TRUE(fs().changeFolder(QStringLiteral("c:\\old")));
    FolderList folders(fs());

    EXPECT_EQ(folders.path(), QStringLiteral("c:\\old"));
    // The first two entries are the path, one for each level; the rest are subfolders. alpha comes
    // before Beta, so case is ignored in sorting. The hidden folder is listed and dirname.vlm, a
    // file, is not.
    EXPECT_EQ(Texts(folders),
              (QStringList{"c:\\", "old", "alpha", "Beta", "secret", "Zeta"}));
    EXPECT_EQ(folders.currentRow(), 1) << "the current folder is the highlighted entry";
    EXPECT_EQ(folders.folderAt(0), QStringLiteral("c:\\"));
    // Row 3 is the second subfolder, after c:\, old and alpha; an entry's full path is built from
    // its place in the list, not from its text alone.
    EXPECT_EQ(folders.folderAt(3), QStringLiteral("c:\\old\\Beta"));
}

TEST_F(FileControlsTest, DoubleClickOpensAFolderAndASingleClickOnlyHighlights) {
    MakeLinkedControls();
    ASSERT_TRUE(folders_->setPath(QStringLiteral("c:\\old")));
    // Set up after setPath(), so the move to c:\old is not counted.
    QSignalSpy moved(folders_, &FolderList::pathChanged);

    Click(*folders_, RowOf(*folders_, QStringLiteral("Beta")));
    EXPECT_EQ(folders_->path(), QStringLiteral("c:\\old"));
    EXPECT_EQ(folders_->currentItem()->text(), QStringLiteral("Beta"));
    EXPECT_EQ(moved.count(), 0);

    DoubleClick(*folders_, RowOf(*folders_, QStringLiteral("Beta")));
    EXPECT_EQ(folders_->path(), QStringLiteral("c:\\old\\Beta"));
    // The opened folder has joined the path, and its former neighbours are gone from the list.
    EXPECT_EQ(Texts(*folders_), (QStringList{"c:\\", "old", "Beta"}));
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toString(), QStringLiteral("c:\\old\\Beta"));

    // Row 0 is the root, so a double-click on a path entry goes up, here two levels at once.
    DoubleClick(*folders_, 0);
    EXPECT_EQ(folders_->path(), QStringLiteral("c:\\"));
    EXPECT_EQ(files_->path(), QStringLiteral("c:\\")) << "the file list follows the folder list";
    EXPECT_EQ(fs().currentFolder(), QStringLiteral("c:\\")) << "the process's folder is left alone";
}

TEST_F(FileControlsTest, AFolderThatVanishedIsNotOpenedAndTheListIsReadAgain) {
    ASSERT_TRUE(fs().changeFolder(QStringLiteral("c:\\old")));
    FolderList folders(fs());
    // Noted while the folder exists, since the row is to be used after the folder has gone.
    const int alpha = RowOf(folders, QStringLiteral("alpha"));
    // Removed behind the list's back: the list still shows alpha until it is asked to open it.
    ASSERT_TRUE(fs().removeFolder(QStringLiteral("c:\\old\\alpha")));

    folders.openFolderAt(alpha);

    EXPECT_EQ(folders.path(), QStringLiteral("c:\\old"));
    EXPECT_EQ(RowOf(folders, QStringLiteral("alpha")), -1);
    // A path that does not exist is refused with false, and the list stays where it was.
    EXPECT_FALSE(folders.setPath(QStringLiteral("c:\\nowhere")));
    EXPECT_EQ(folders.path(), QStringLiteral("c:\\old"));
}

TEST_F(FileControlsTest, FileListMatchesItsPatternsWithoutRegardToCase) {
    prefix_.put(QStringLiteral("c:\\progs\\b.EXE"), "x");
    prefix_.put(QStringLiteral("c:\\progs\\a.exe"), "x");
    prefix_.put(QStringLiteral("c:\\progs\\run.Bat"), "x");
    prefix_.put(QStringLiteral("c:\\progs\\readme.txt"), "x");
    // A name without a dot: *.* must list it, as DOS patterns do, and *.exe must not.
    prefix_.put(QStringLiteral("c:\\progs\\exe"), "x");
    prefix_.put(QStringLiteral("c:\\progs\\hidden.exe"), "x", Hidden);
    prefix_.put(QStringLiteral("c:\\progs\\system.exe"), "x", System);
    prefix_.put(QStringLiteral("c:\\progs\\both.exe"), "x", Hidden | System);
    // A folder whose name fits the pattern; no case lists it.
    prefix_.makeFolders(QStringLiteral("c:\\progs\\folder.exe"));

    struct Case {
        QString pattern;
        bool hidden;
        QStringList listed;
    };
    // A pattern may hold several parts split by semicolons, and the result is one sorted list, not
    // one group for each part. Showing hidden files adds hidden.exe alone: system.exe and both.exe
    // stay out, so the system attribute outweighs it.
    const Case cases[] = {
        {"*.exe", false, {"a.exe", "b.EXE"}},
        {"*.EXE;*.bat", false, {"a.exe", "b.EXE", "run.Bat"}},
        {"*.exe;*.bat;*.pif;*.com", true, {"a.exe", "b.EXE", "hidden.exe", "run.Bat"}},
        {"*.*", false, {"a.exe", "b.EXE", "exe", "readme.txt", "run.Bat"}},
        {"*.vlm", false, {}},
    };
    FileList files(fs());
    files.setPath(QStringLiteral("c:\\progs"));
    // One list serves all cases, so each change of pattern or of the hidden flag must read the
    // folder again. The last case also shows that a pattern without matches leaves no old entries
    // behind.
    for (const Case& c : cases) {
        files.setShowHidden(c.hidden);
        files.setPattern(c.pattern);
        EXPECT_EQ(files.fileNames(), c.listed) << c.pattern.toStdString() << " hidden " << c.hidden;
        EXPECT_EQ(Texts(files), c.listed);
    }
}

TEST_F(FileControlsTest, FileListSignalsADoubleClickedFileOnly) {
    prefix_.put(QStringLiteral("a:\\one.vlm"), "x");
    prefix_.put(QStringLiteral("a:\\two.vlm"), "x");
    MakeLinkedControls();
    ASSERT_TRUE(folders_->setPath(QStringLiteral("a:\\")));
    QSignalSpy doubleClicked(files_, &FileList::fileDoubleClicked);

    // Row 1 is two.vlm, the second name in order. A single click makes it the current file and
    // signals nothing.
    Click(*files_, 1);
    EXPECT_EQ(files_->fileName(), QStringLiteral("two.vlm"));
    EXPECT_EQ(doubleClicked.count(), 0);

    DoubleClick(*files_, 0);
    ASSERT_EQ(doubleClicked.count(), 1);
    // The signal carries the bare file name; the folder has to be taken from the list's path.
    EXPECT_EQ(doubleClicked.at(0).at(0).toString(), QStringLiteral("one.vlm"));
}

// Return held on a list acts once: the file list signals one double-click, the folder list
// opens one folder (not the first subfolder of that one, and so on down).
TEST_F(FileControlsTest, AHeldReturnActsOnce) {
    prefix_.put(QStringLiteral("c:\\old\\alpha\\one.txt"), "x");
    // Gives a repeated Return a further folder to open, without which the list would stop at alpha
    // in any case.
    prefix_.makeFolders(QStringLiteral("c:\\old\\alpha\\deeper\\deepest"));
    MakeLinkedControls();
    ASSERT_TRUE(folders_->setPath(QStringLiteral("c:\\old")));
    folders_->setCurrentRow(RowOf(*folders_, QStringLiteral("alpha")));
    QSignalSpy pathChanged(folders_, &FolderList::pathChanged);
    testing_support::HoldKey(folders_, Qt::Key_Return, 4);
    EXPECT_EQ(folders_->path(), QStringLiteral("c:\\old\\alpha"));
    EXPECT_EQ(pathChanged.count(), 1);

    QSignalSpy doubleClicked(files_, &FileList::fileDoubleClicked);
    // The file list followed the folder list into alpha, so row 0 is one.txt.
    files_->setCurrentRow(0);
    testing_support::HoldKey(files_, Qt::Key_Return, 4);
    ASSERT_EQ(doubleClicked.count(), 1);
    EXPECT_EQ(doubleClicked.at(0).at(0).toString(), QStringLiteral("one.txt"));
}

TEST_F(FileControlsTest, DriveListNamesTheDrivesAndMovesTheFolderList) {
    prefix_.put(QStringLiteral("d:\\data\\x.vlm"), "x");
    // Sets the current folder of drive d: without making d: the current drive, as the checks for
    // c: below show.
    ASSERT_TRUE(fs().changeFolder(QStringLiteral("d:\\data")));
    MakeLinkedControls();

    const QStringList entries = Texts(*drives_);
    for (const char* drive : {"a:", "c:", "d:", "e:"})
        EXPECT_TRUE(entries.contains(QLatin1String(drive))) << drive;
    EXPECT_EQ(drives_->currentText(), QStringLiteral("c:"));

    QSignalSpy chosen(drives_, &DriveList::driveChosen);
    // Choosing a drive opens that drive's own current folder, d:\data here, and not its root.
    EXPECT_TRUE(drives_->chooseDrive(QLatin1Char('d')));
    EXPECT_EQ(folders_->path(), QStringLiteral("d:\\data")) << "the drive's own current folder";
    EXPECT_EQ(files_->fileNames(), QStringList{"x.vlm"});
    EXPECT_EQ(chosen.count(), 1);

    ASSERT_TRUE(folders_->setPath(QStringLiteral("a:\\")));
    EXPECT_EQ(drives_->currentText(), QStringLiteral("a:")) << "the list shows the folder list's drive";
    // Moving the lists to d: and then a: has left the file system's current drive alone.
    EXPECT_EQ(fs().currentDrive(), QLatin1Char('c'));
}

TEST_F(FileControlsTest, ADriveThatIsNotReadyIsRefusedAndTheListReturnsToTheFolderListsDrive) {
    MakeLinkedControls();
    ASSERT_TRUE(folders_->setPath(QStringLiteral("c:\\old")));
    // Puts the lists on a:, which is neither the first drive shown nor the refused one, so a
    // return to a: can come only from the folder list's drive.
    ASSERT_TRUE(drives_->chooseDrive(QLatin1Char('a')));
    ASSERT_EQ(folders_->path(), QStringLiteral("a:\\"));
    // Set up after the accepted choice of a:, so that one is not counted.
    QSignalSpy chosen(drives_, &DriveList::driveChosen);

    // The expected box must be scripted before the key is sent, because the refusal shows it while
    // the key is being handled.
    boxes_.expect(QStringLiteral("The selected drive is not ready"), QStringLiteral("Device unavailable"),
                  Buttons::Ok, Icon::None);
    // Chosen from the keyboard, as a user does: typing its letter.
    drives_->setFocus();
    QTest::keyClick(drives_, Qt::Key_E);
    QApplication::processEvents();

    boxes_.verifyAllShown();
    EXPECT_EQ(drives_->currentText(), QStringLiteral("a:"));
    // The text shown and the drive reported must both go back, or the drive list and the folder
    // list would disagree.
    EXPECT_EQ(drives_->drive(), QLatin1Char('a'));
    EXPECT_EQ(folders_->path(), QStringLiteral("a:\\"));
    // A refused drive is not announced, so listeners hear of a drive after it has proved ready.
    EXPECT_EQ(chosen.count(), 0);
}

}  // namespace
