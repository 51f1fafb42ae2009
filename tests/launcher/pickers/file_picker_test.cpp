// The file picker (Form16) through the real window, opened as the requesters open it: the
// types each mode offers, filling the path field, and what "Open" and "Cancel" deliver.

#include "launcher/flows/database_flows.h"
#include "launcher/pickers/file_picker_window.h"
#include "launcher/stores/shortcut_database.h"
#include "platform/ui/drive_list.h"
#include "platform/ui/file_list.h"
#include "platform/ui/folder_list.h"
#include "tests/support/launcher_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using launcher::RunFilePicker;
using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::DriveList;
using platform::ui::FileList;
using platform::ui::FolderList;
using platform::ui::Icon;

// The database tests open the picker with this caption. The missing-database test compares it with
// the title EnsureDatabase sets by itself, so the text must stay equal to the one that flow uses.
const QString DatabaseCaption = QStringLiteral("Find folder shortcut database...");

// The lookup needs both the Qt object name and the class to match, so a control that is renamed or
// changes class gives null. The expectation records the name but does not end the test, and the
// null goes back to the caller.
template <typename Control>
Control* Find(QDialog& dialog, const char* name) {
    auto* control = dialog.findChild<Control*>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

QStringList Entries(const QComboBox& box) {
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts.append(box.itemText(i));
    return texts;
}

// Keeps the list's own order, so comparing the result with an expected list checks the sorting as
// well as the contents.
QStringList Texts(const QListWidget& list) {
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts.append(list.item(i)->text());
    return texts;
}

// The match is case-sensitive, so "webname.vlm" does not find "WEBNAME.VLM". The point is in
// viewport coordinates, which is why the clicks below go to list.viewport(). An unlisted text
// fails the test and gives a null point, which QTest takes as the centre of the widget.
QPoint CentreOfEntry(QListWidget& list, const QString& text) {
    const int row = Texts(list).indexOf(text);
    EXPECT_GE(row, 0) << text.toStdString() << " is not listed";
    return row < 0 ? QPoint() : list.visualItemRect(list.item(row)).center();
}

void ClickEntry(QListWidget& list, const QString& text) {
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, CentreOfEntry(list, text));
}

// The events of a real double-click: a click, then the double-click press and release.
void DoubleClickEntry(QListWidget& list, const QString& text) {
    // Worked out once, so the click and the double-click land on the same spot.
    const QPoint at = CentreOfEntry(list, text);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// Chooses a drive from the keyboard: its letter typed in the drive list.
void ChooseDrive(QDialog& dialog, char letter) {
    auto* drives = Find<DriveList>(dialog, "Drive1");
    drives->setFocus();
    // Qt's key codes for letters are the upper-case character codes, so 'a' has to become 0x41,
    // Qt::Key_A, before the cast.
    QTest::keyClick(drives, static_cast<Qt::Key>(QChar(QLatin1Char(letter)).toUpper().unicode()));
    // Lets events still queued by the change of drive run before the caller reads the folder and
    // file lists.
    QApplication::processEvents();
}

// Entry 0 is reached with Home and every other number with End, so this can only choose the first
// or last entry. That is enough for the two-entry lists tested here, where 1 is the last.
void ChooseType(QDialog& dialog, int entry) {
    auto* types = Find<QComboBox>(dialog, "Combo1");
    types->setFocus();
    QTest::keyClick(types, entry == 0 ? Qt::Key_Home : Qt::Key_End);
}

void Press(QDialog& dialog, const char* button) { QTest::mouseClick(Find<QPushButton>(dialog, button), Qt::LeftButton); }

QString PathField(QDialog& dialog) { return Find<QLineEdit>(dialog, "Text1")->text(); }

// Sends real key presses after emptying the field. With an empty text no key is sent and the field
// is simply left blank, which the tests use for "Open" without a path.
void TypePath(QDialog& dialog, const QString& text) {
    auto* field = Find<QLineEdit>(dialog, "Text1");
    field->clear();
    QTest::keyClicks(field, text);
}

// Sets up the files the picker will show and one lasting hook for the window. A test stores its
// script first and then opens the picker; the hook runs the script against the live dialog, so the
// expectations about the window sit inside the scripts.
class FilePickerTest : public testing_support::LauncherFixture {
protected:
    FilePickerTest() {
        PrepareInstallDir();
        StartLauncher();
        // Each file holds its own name as content. The mixed case is deliberate input: "a.EXE" has
        // to match *.exe and "pic.BMP" has to match *.bmp in the type test.
        for (const char* name : {"dirname.vlm", "WEBNAME.VLM", "a.EXE", "b.exe", "c.bat", "d.pif", "e.com",
                                 "pic.BMP", "pic.jpg", "f.gif", "g.pcx", "h.dib", "notes.txt"})
            prefix_.put(QStringLiteral("a:\\") + QLatin1String(name), name);
        // This content differs from that of a:\dirname.vlm, so the copy test can tell which of the
        // two files was taken.
        prefix_.put(QStringLiteral("c:\\old\\dirname.vlm"), "\"old c:\\old\"\r\n");
        // Registered once, but script_ is looked up at each opening, so a loop can give every case
        // its own script. A script must be set before the picker opens, because calling an empty
        // std::function throws.
        modals_.on(QStringLiteral("Form16"), [this](QDialog& dialog) { script_(dialog); });
    }

    // What the user does in the picker the next time it opens.
    void InPicker(std::function<void(QDialog&)> script) { script_ = std::move(script); }

    // Opens the picker in a mode as the requesters with a field of their own do.
    std::optional<QString> OpenPicker(launcher::PickerMode mode, std::function<void(QDialog&)> script) {
        InPicker(std::move(script));
        return RunFilePicker(*app_, mode, QStringLiteral("Browse"));
    }

    // Opens the picker in the database mode, as the missing-database flow does: the parts
    // "Open" delivers, empty ones when it was not opened.
    launcher::PickerResultParts OpenDatabasePicker() {
        // Turns "nothing delivered" into empty parts, so a cancelled picker and a refused path
        // look the same here. A test that must tell an absent result from an empty one calls
        // RunDatabasePicker itself.
        return launcher::RunDatabasePicker(*app_, DatabaseCaption).value_or(launcher::PickerResultParts{});
    }

    // Stays in force until InPicker replaces it. Scripts may hold references to a test's locals,
    // so each has to run while those locals still exist.
    std::function<void(QDialog&)> script_;
};

TEST_F(FilePickerTest, EachModeOffersItsTypesAndListsTheirFiles) {
    struct Case {
        launcher::PickerMode mode;
        QStringList entries;
        QString shown;
        QStringList listed;       // at opening
        QStringList firstListed;  // with the first entry chosen again
    };
    // Upper and lower case sort together: "WEBNAME.VLM" comes last, after "pic.jpg", where a plain
    // character-code order would put it first.
    const QStringList everything{"a.EXE", "b.exe", "c.bat", "d.pif", "dirname.vlm", "e.com", "f.gif",
                                 "g.pcx", "h.dib", "notes.txt", "pic.BMP", "pic.jpg", "WEBNAME.VLM"};
    const QStringList databases{"dirname.vlm", "WEBNAME.VLM"};
    const QStringList programs{"a.EXE", "b.exe", "c.bat", "d.pif", "e.com"};
    const QStringList pictures{"f.gif", "g.pcx", "h.dib", "pic.BMP", "pic.jpg"};
    const Case cases[] = {
        {launcher::PickerMode::Database, {"Velmo Strell Databases (*.vlm)", "All Files (*.*)"}, "Velmo Strell Databases (*.vlm)",
         databases, databases},
        {launcher::PickerMode::Program, {"Program files (*.exe, *.bat, *.pif, *.com)", "All Files (*.*)"},
         "Program files (*.exe, *.bat, *.pif, *.com)", programs, programs},
        {launcher::PickerMode::Picture, {"All Picture Files (*.bmp, *.jpg, *.gif, *.pcx, *.dib)", "All Files (*.*)"},
         "All Picture Files (*.bmp, *.jpg, *.gif, *.pcx, *.dib)", pictures, pictures},
        // No mode of a requester: the designed list, every file, nothing delivered.
        {launcher::PickerMode::None, {"Velmo Strell Databases (*.vlm)", "All Files (*.*)"}, "All Files (*.*)", everything,
         databases},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The result is dropped on purpose, as every case ends with "Cancel" and only the lists
        // are of interest.
        OpenPicker(c.mode, [&](QDialog& dialog) {
            // The picker opens on the install folder, so the drive with the prepared files has to
            // be chosen before any list is compared.
            ChooseDrive(dialog, 'a');
            auto* types = Find<QComboBox>(dialog, "Combo1");
            auto* files = Find<FileList>(dialog, "File1");
            EXPECT_EQ(Entries(*types), c.entries);
            EXPECT_EQ(types->currentText(), c.shown);
            EXPECT_EQ(Texts(*files), c.listed);

            ChooseType(dialog, 1);
            EXPECT_EQ(types->currentText(), QStringLiteral("All Files (*.*)"));
            EXPECT_EQ(Texts(*files), everything);

            // Going back from "All Files" shows that the filter is applied again on each change.
            // In mode None the window already opened on "All Files", so this is the first real
            // change: the list shrinks from 13 files to the two databases.
            ChooseType(dialog, 0);
            EXPECT_EQ(types->currentText(), c.entries.first());
            EXPECT_EQ(Texts(*files), c.firstListed);
            Press(dialog, "Command2");
        });
    }
}

TEST_F(FilePickerTest, OpensAtTheCurrentFolderWithTheRequestersCaption) {
    // Joins docs.vlm and first.vlm, which are already in the install folder by now, so the file
    // list shows three databases there.
    prefix_.put(QStringLiteral("c:\\velmos\\webname.vlm"), "\"\"\r\n");
    InPicker([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), DatabaseCaption);
        EXPECT_EQ(Find<DriveList>(dialog, "Drive1")->currentText(), QStringLiteral("c:"));
        EXPECT_EQ(Find<FolderList>(dialog, "Dir1")->path(), QStringLiteral("c:\\velmos"));
        EXPECT_EQ(Texts(*Find<FileList>(dialog, "File1")), (QStringList{"docs.vlm", "first.vlm", "webname.vlm"}));
        EXPECT_EQ(PathField(dialog), QString());
        Press(dialog, "Command2");
    });
    OpenDatabasePicker();
    // The expectations above run only if the window opens. The count keeps the test from passing
    // when the script was never called.
    EXPECT_EQ(modals_.timesOpened(QStringLiteral("Form16")), 1);
}

TEST_F(FilePickerTest, WithoutACaptionItKeepsItsDesignedOne) {
    InPicker([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Find * Database"));
        Press(dialog, "Command2");
    });
    RunFilePicker(*app_, launcher::PickerMode::Program, QString());
}

// Reaches the same file name in a drive root and in a subfolder, because the delivered folder
// differs in form: the root keeps its backslash, "a:\", while "c:\old" has none at the end.
TEST_F(FilePickerTest, DoubleClickingAFileFillsThePathAndOpenDeliversItsParts) {
    struct Case {
        const char* name;
        std::function<void(QDialog&)> go;
        QString path, folder;
    };
    const Case cases[] = {
        {"drive root", [](QDialog& d) { ChooseDrive(d, 'a'); }, "a:\\dirname.vlm", "a:\\"},
        {"folder",
         [](QDialog& d) {
             auto* folders = Find<FolderList>(d, "Dir1");
             // The folder list starts at c:\velmos, so the way to c:\old leads up through the root
             // entry first.
             DoubleClickEntry(*folders, QStringLiteral("c:\\"));
             DoubleClickEntry(*folders, QStringLiteral("old"));
         },
         "c:\\old\\dirname.vlm", "c:\\old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InPicker([&](QDialog& dialog) {
            c.go(dialog);
            auto* files = Find<FileList>(dialog, "File1");
            ClickEntry(*files, QStringLiteral("dirname.vlm"));
            EXPECT_EQ(PathField(dialog), QString()) << "a single click only highlights";
            DoubleClickEntry(*files, QStringLiteral("dirname.vlm"));
            EXPECT_EQ(PathField(dialog), c.path);
            Press(dialog, "Command1");
        });
        const launcher::PickerResultParts chosen = OpenDatabasePicker();
        EXPECT_EQ(chosen.folder, c.folder);
        EXPECT_EQ(chosen.file, QStringLiteral("dirname.vlm"));
    }
}

TEST_F(FilePickerTest, CancelLeavesTheRequestersFieldAsItWas) {
    InPicker([](QDialog& dialog) {
        ChooseDrive(dialog, 'a');
        DoubleClickEntry(*Find<FileList>(dialog, "File1"), QStringLiteral("dirname.vlm"));
        Press(dialog, "Command2");
    });
    // Called directly because OpenDatabasePicker would turn the missing result into empty parts.
    // The path field was already filled, so this shows that "Cancel" discards it.
    EXPECT_FALSE(launcher::RunDatabasePicker(*app_, DatabaseCaption).has_value());

    for (const auto mode : {launcher::PickerMode::Program, launcher::PickerMode::Picture}) {
        const auto delivered = OpenPicker(mode, [](QDialog& dialog) {
            TypePath(dialog, QStringLiteral("a:\\b.exe"));
            Press(dialog, "Command2");
        });
        EXPECT_FALSE(delivered.has_value()) << static_cast<int>(mode);
    }
}

TEST_F(FilePickerTest, OpenDeliversTheTypedTextToTheRequestersField) {
    for (const auto mode : {launcher::PickerMode::Program, launcher::PickerMode::Picture}) {
        // Neither text names an existing file. These two modes hand back exactly what was typed,
        // without looking for it and with its case kept, and an empty field still counts as a
        // delivered value.
        for (const QString& typed : {QStringLiteral("c:\\no such\\Prog.EXE"), QString()}) {
            const auto delivered = OpenPicker(mode, [&](QDialog& dialog) {
                TypePath(dialog, typed);
                Press(dialog, "Command1");
            });
            // Has to be an ASSERT, since the next line dereferences the optional.
            ASSERT_TRUE(delivered.has_value()) << static_cast<int>(mode);
            EXPECT_EQ(*delivered, typed) << static_cast<int>(mode);
        }
    }
}

TEST_F(FilePickerTest, InDatabaseModeTheTypedPathIsSplitIntoFolderAndFileName) {
    struct Case {
        QString typed;
        QString folder, file;
    };
    // Relative input is completed from the drive chosen in the script: with a: on show, both
    // "dirname.vlm" and "\dirname.vlm" give folder "a:\". The file name keeps the typed case, so
    // "DIRNAME.VLM" comes back in capitals although the file is stored in lower case.
    const Case cases[] = {
        {"a:\\dirname.vlm", "a:\\", "dirname.vlm"},
        {"c:\\old\\DIRNAME.VLM", "c:\\old", "DIRNAME.VLM"},
        {"dirname.vlm", "a:\\", "dirname.vlm"},      // a bare name: the folder on show
        {"\\dirname.vlm", "a:\\", "dirname.vlm"},      // rooted on the drive on show
        {"c:\\nowhere\\dirname.vlm", "", ""},         // no such folder: nothing chosen
        {"e:\\dirname.vlm", "", ""},                  // a drive that is not ready
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        InPicker([&](QDialog& dialog) {
            ChooseDrive(dialog, 'a');
            TypePath(dialog, c.typed);
            Press(dialog, "Command1");
        });
        const launcher::PickerResultParts chosen = OpenDatabasePicker();
        EXPECT_EQ(chosen.folder, c.folder);
        EXPECT_EQ(chosen.file, c.file);
    }
}

TEST_F(FilePickerTest, AnotherModeDeliversNothing) {
    // The typed path names a file that exists, so the empty result comes from the mode and not
    // from the path.
    const auto delivered = OpenPicker(launcher::PickerMode::None, [](QDialog& dialog) {
        TypePath(dialog, QStringLiteral("a:\\dirname.vlm"));
        Press(dialog, "Command1");
    });
    EXPECT_FALSE(delivered.has_value());
}

TEST_F(FilePickerTest, ADriveThatIsNotReadyIsRefusedAndTheDriveListReturns) {
    InPicker([this](QDialog& dialog) {
        auto* folders = Find<FolderList>(dialog, "Dir1");
        // Moves away from the opening folder first. Staying in c:\old can then be told apart from
        // a reset to c:\velmos.
        DoubleClickEntry(*folders, QStringLiteral("c:\\"));
        DoubleClickEntry(*folders, QStringLiteral("old"));
        // Must be set before the drive is chosen, because the message appears during that choice.
        // Verifying straight afterwards ties the message to it.
        boxes_.expect(QStringLiteral("The selected drive is not ready"), QStringLiteral("Device unavailable"),
                      Buttons::Ok, Icon::None);
        ChooseDrive(dialog, 'e');
        boxes_.verifyAllShown();
        EXPECT_EQ(Find<DriveList>(dialog, "Drive1")->currentText(), QStringLiteral("c:"));
        EXPECT_EQ(folders->path(), QStringLiteral("c:\\old"));
        EXPECT_EQ(Texts(*Find<FileList>(dialog, "File1")), QStringList{"dirname.vlm"});
        Press(dialog, "Command2");
    });
    OpenDatabasePicker();
}

// Runs the whole chain: the question is answered with Yes, the picker opens, and the chosen file
// is copied into the install folder. It relies on the fixture leaving c:\velmos without a
// dirname.vlm.
TEST_F(FilePickerTest, TheMissingDatabaseFlowCopiesTheFileChosenInThePicker) {
    boxes_.expect(QStringLiteral("Velmo Strell cannot find the folder shortcut database called dirname.vlm in "
                                 "C:\\VELMOS. Do you want to find it yourself?"),
                  QStringLiteral("Database Missing"), Buttons::YesNo, Icon::None, Answer::Yes);
    InPicker([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), DatabaseCaption);
        auto* folders = Find<FolderList>(dialog, "Dir1");
        DoubleClickEntry(*folders, QStringLiteral("c:\\"));
        DoubleClickEntry(*folders, QStringLiteral("old"));
        DoubleClickEntry(*Find<FileList>(dialog, "File1"), QStringLiteral("dirname.vlm"));
        Press(dialog, "Command1");
    });

    EXPECT_EQ(launcher::EnsureDatabase(*app_, launcher::ShortcutKind::Folder),
              launcher::DatabaseAvailability::Available);
    boxes_.verifyAllShown();
    // These bytes were put only in c:\old\dirname.vlm, so they prove that the chosen file arrived
    // under the install folder.
    EXPECT_EQ(prefix_.bytes(QStringLiteral("c:\\velmos\\dirname.vlm")), QByteArray("\"old c:\\old\"\r\n"));
}

}  // namespace
