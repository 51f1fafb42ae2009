// The Options window itself: its layout, its lists, the view switch, the Fast Strell check
// box, and its life from the first use to the close.

#include "launcher/options/document_listing.h"
#include "launcher/options/options_window.h"
#include "launcher/window/command_box.h"
#include "tests/launcher/options/options_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using namespace options_tests;
using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::Icon;

// Adds nothing to OptionsFixture. The tests take the install directory, the scripted message
// boxes, the shared state and the window helpers from there, and the name groups them in test
// reports.
class OptionsWindowTest : public OptionsFixture {};

// Turns a rectangle in twips into pixels at 15 twips a pixel, which is 1440 twips an inch at 96
// dots an inch. Integer division drops a remainder, so the table below keeps to multiples of 15:
// 375 becomes 25 and 255 becomes 17. A value such as 380 would also give 25 and hide a difference.
QRect Pixels(QRect twips) {
    return QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
}

// Where a control stands in the client area below the menu bar.
QRect PlaceInClientArea(QDialog& options, QWidget* control) {
    // The area is looked up by object name, so it must keep that name, and control must lie
    // somewhere inside it, because mapTo accepts only an ancestor of the widget.
    QWidget* area = options.findChild<QWidget*>(QStringLiteral("OptionsClientArea"));
    // Mapping the control's own origin, rather than reading pos(), gives the right place even when
    // the control sits in a nested container, since pos() is relative to the direct parent.
    return QRect(control->mapTo(area, QPoint(0, 0)), control->size());
}

TEST_F(OptionsWindowTest, LooksAsDesigned) {
    // The checks run in a callback that receives the open dialog. The callback has to close the
    // window itself, which is why it ends with Close(d).
    OpenOptions([](QDialog& d) {
        EXPECT_EQ(QStringLiteral("Options"), d.windowTitle());
        EXPECT_TRUE(d.accessibleName().isEmpty()) << "the caption names the window";
        EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        EXPECT_EQ(d.minimumSize(), d.maximumSize());
        // The height of the menu bar depends on the style and font, so it is measured here and not
        // written as a constant. The next check rules out a collapsed bar, with which the sums
        // below would still agree.
        const int menuHeight = d.findChild<QMenuBar*>()->height();
        EXPECT_GT(menuHeight, 10);
        EXPECT_EQ(QSize(410, 298 + menuHeight), d.size());  // 6150 by 4470 twips below the menu bar
        // The client area has to start right under the menu bar, because the rectangles in the
        // table are measured from its corner.
        EXPECT_EQ(QPoint(0, menuHeight), d.findChild<QWidget*>(QStringLiteral("OptionsClientArea"))->pos());

        // One row for each control: object name, visible text and rectangle in twips within the
        // client area. A null text marks a control without a caption, that is an icon, a picture
        // or a list. The four lists from File1 to List4 share one rectangle, and so do the places
        // of the four headings and icons, because the views take turns in the same spot.
        const struct { const char* name; const char* text; QRect twips; } controls[] = {
            {"LogoIcon", nullptr, {120, 120, 375, 375}},
            {"CommandsHeading", "Commands", {510, 240, 1215, 255}},  // clear of the icon
            {"List1", nullptr, {120, 600, 1455, 2400}},
            {"FastStrellBox", "Enable Fast Strell", {15, 3240, 1650, 375}},  // clear of the edge
            {"FileShortcutsIcon", nullptr, {2040, 120, 345, 450}},
            {"FolderShortcutsIcon", nullptr, {2040, 120, 375, 375}},
            {"WebShortcutsIcon", nullptr, {2040, 120, 375, 375}},
            {"DocumentsIcon", nullptr, {2040, 120, 300, 345}},
            {"FileShortcutsHeading", "File Shortcuts", {2520, 240, 1455, 255}},
            {"FolderShortcutsHeading", "Folder Shortcuts", {2520, 240, 1455, 255}},
            {"WebShortcutsHeading", "Web Shortcuts", {2520, 240, 1335, 255}},
            {"DocumentsHeading", "Documents", {2520, 240, 1215, 255}},
            {"File1", nullptr, {1680, 600, 2775, 3180}},
            {"List2", nullptr, {1680, 600, 2775, 3180}},
            {"List3", nullptr, {1680, 600, 2775, 3180}},
            {"List4", nullptr, {1680, 600, 2775, 3180}},
            {"ViewHeading", "View:", {4560, 240, 1335, 375}},
            {"FileShortcutsOption", "File Shortcuts", {4560, 600, 1815, 255}},
            {"FolderShortcutsOption", "Folder Shortcuts", {4560, 960, 1815, 255}},
            {"WebShortcutsOption", "Web Shortcuts", {4560, 1320, 1815, 255}},
            {"DocumentsOption", "Documents", {4560, 1680, 1455, 255}},
            {"LogoPicture", nullptr, {4560, 2400, 1335, 1335}},
            {"Command1", "Close", {1680, 3960, 1575, 375}},
            {"Command3", "Help", {3840, 3960, 735, 375}},
        };
        for (const auto& c : controls) {
            // The lookup is by object name and includes hidden controls, so the views that are not
            // showing are measured too. The assertion stops the callback before a missing control
            // is dereferenced.
            auto* control = d.findChild<QWidget*>(QString::fromLatin1(c.name));
            ASSERT_NE(nullptr, control) << c.name;
            EXPECT_EQ(Pixels(c.twips), PlaceInClientArea(d, control)) << c.name;
            auto* label = qobject_cast<QLabel*>(control);
            // Captioned labels are told apart from picture labels by the text column. A caption is
            // its own accessible name, so a second one must not be set. A picture label, list or
            // button falls to the other branch and needs an explicit name for screen readers.
            if (label && c.text) {
                EXPECT_EQ(QString::fromLatin1(c.text), label->text());
                EXPECT_TRUE(label->font().underline()) << c.name;
                EXPECT_TRUE(label->accessibleName().isEmpty()) << "a label is named by its text";
            } else {
                EXPECT_FALSE(control->accessibleName().isEmpty()) << c.name;
            }
            // QAbstractButton is the common base of the check box, the radio buttons and the push
            // buttons, so one cast covers the three kinds.
            if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                EXPECT_EQ(QString::fromLatin1(c.text), button->text());
            }
            // A label without text must carry a picture. Otherwise an icon that failed to load
            // would pass the checks of place and name while showing nothing.
            if (label && !c.text) {
                EXPECT_FALSE(label->pixmap().isNull()) << c.name;
            }
        }
        // At 96 dots an inch 9.75 points are 13 pixels and 8.25 points are 11. Both values are
        // exact in binary, so comparing them as doubles involves no rounding.
        EXPECT_DOUBLE_EQ(9.75, d.findChild<QLabel*>(QStringLiteral("CommandsHeading"))->font().pointSizeF());
        EXPECT_DOUBLE_EQ(8.25, d.findChild<QLabel*>(QStringLiteral("ViewHeading"))->font().pointSizeF());

        // The comparison covers order as well as content, so a new command has to be entered here
        // at its place in the list.
        EXPECT_EQ((QStringList{"exit", "help", "support", "edit file", "web", "dir", "new file", "new dir", "new web",
                               "display", "docs", "edit docs"}),
                  Entries(List(d, "List1")));
        EXPECT_TRUE(d.findChild<QCheckBox*>(QStringLiteral("FastStrellBox"))->isChecked());

        // Flattens the menu bar into one list: a menu title stands as it is, and its items follow
        // with two leading spaces, object name, text and shortcut key. The first item thus becomes
        // "  short3 Add new file shortcut F4". A changed order, name or key shows up as a
        // difference in one comparison.
        QStringList menus;
        for (QAction* menu : d.findChild<QMenuBar*>()->actions()) {
            menus.append(menu->text());
            for (QAction* item : menu->menu()->actions())
                menus.append(QStringLiteral("  ") + item->objectName() + QLatin1Char(' ') + item->text() +
                             QLatin1Char(' ') + item->shortcut().toString());
        }
        EXPECT_EQ((QStringList{"&Shortcuts", "  short3 Add new file shortcut F4", "  short1 Add new folder shortcut F5",
                               "  short2 Add new web shortcut F6", "&Display",
                               "  dis2 Change display of Velmo Strell window F9", "&Documents",
                               "  doc2 Open your documents folder F11", "  doc3 Change your documents folder F12",
                               "&Help", "  help2 Velmo Menu Help Guide F7", "  help1 Obtaining techinal support F8"}),
                  menus);
        // The bar has four menus, so at least three of these seven are not on it. They are found
        // because they are children of the window, and code that looks menus up by name depends on
        // that.
        const char* menuNames[] = {"short", "dis1", "doc", "help", "files", "folders", "docs"};
        for (const char* name : menuNames)
            EXPECT_NE(nullptr, d.findChild<QMenu*>(QString::fromLatin1(name))) << name;
        // Closing comes last because the checks above need the window open.
        Close(d);
    });
}

// Exactly one view shows: its heading, icon and list. Switching reloads nothing.
TEST_F(OptionsWindowTest, OptionButtonsSwitchTheView) {
    // The record is in place before the window opens, so the folder list is filled with "work"
    // during loading.
    PutDatabase("dirname.vlm", "work c:\\work");
    OpenOptions([this](QDialog& d) {
        const char* views[] = {"FileShortcuts", "FolderShortcuts", "WebShortcuts", "Documents"};
        const char* lists[] = {"File1", "List2", "List3", "List4"};
        // Changes the database behind the open window. If switching a view read the file again,
        // the list would show "other" at the end of the test.
        PutDatabase("dirname.vlm", "other c:\\other");
        // Goes through each view once and then back to the first, so the file view is tested both
        // as the starting state and as the target of a switch.
        for (int shown : {0, 1, 2, 3, 0}) {
            SCOPED_TRACE(views[shown]);
            // In the first round Documents is not checked, so nothing is clicked and the view the
            // window opened with is tested. In the last round Documents is still checked from the
            // round before, so the file option is clicked. The temporary byte array lives until
            // the end of the whole statement, so the pointer stays valid during the call.
            if (shown != 0 || d.findChild<QRadioButton*>(QStringLiteral("DocumentsOption"))->isChecked())
                ClickButton(d, (QString::fromLatin1(views[shown]) + QStringLiteral("Option")).toLatin1().constData());
            // All four views are examined in each round, so a part of the previous view that
            // stayed visible fails just as a missing part of the new one does.
            for (int i = 0; i < 4; ++i) {
                const QString view = QString::fromLatin1(views[i]);
                EXPECT_EQ(i == shown, d.findChild<QWidget*>(view + QStringLiteral("Heading"))->isVisible()) << views[i];
                EXPECT_EQ(i == shown, d.findChild<QWidget*>(view + QStringLiteral("Icon"))->isVisible()) << views[i];
                EXPECT_EQ(i == shown, List(d, lists[i])->isVisible()) << views[i];
                EXPECT_EQ(i == shown, d.findChild<QRadioButton*>(view + QStringLiteral("Option"))->isChecked());
            }
        }
        // Still the name read at opening, after five rounds that included the folder view.
        EXPECT_EQ(QStringList{QStringLiteral("work")}, Entries(List(d, "List2")));
        Close(d);
    });
}

// Names by the rules of the databases, in file order; no 16-bit limit on the text or the count.
TEST_F(OptionsWindowTest, ShortcutListsShowTheNamesOfTheRecords) {
    // Builds a database longer than 32,767 characters, the limit of a signed 16-bit length, with
    // well over a thousand records. The expected names are gathered in the same loop, so the two
    // cannot drift apart.
    QByteArray large;
    QStringList largeNames;
    for (int i = 0; large.size() < 40000; ++i) {
        const QByteArray name = "folder " + QByteArray::number(i);
        // The line break goes before each record except the first, so the text does not end in
        // one. The last record must therefore be read without a closing line break.
        large += (large.isEmpty() ? "" : "\r\n") + name + " c:\\some\\place\\" + QByteArray::number(i);
        largeNames.append(QString::fromLatin1(name));
    }
    // A name may contain spaces and ends before the target, so "my docs d:\docs" gives "my docs".
    // Lines without a colon have no target and give no name. In "bare http:x" the colon alone is
    // enough, without slashes.
    const struct {
        const char* what;
        QByteArray folders;
        QByteArray webs;
        QStringList folderNames;
        QStringList webNames;
    } cases[] = {
        {"two records", "work c:\\work\r\nmy docs d:\\docs", "", {"work", "my docs"}, {}},
        {"http and ftp", "", "ms http://www.example.com\r\nold files ftp://ftp.example.org\r\nbare http:x",
         {}, {"ms", "old files", "bare"}},
        {"no colon", "work c-work\r\nmore", "ms www.example.com", {}, {}},
        {"40,000 characters", large, "", largeNames, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both databases are written in each case, so no records remain from the case before.
        // Since each callback closes the window, the next opening loads them afresh.
        PutDatabase("dirname.vlm", c.folders);
        PutDatabase("webname.vlm", c.webs);
        OpenOptions([&](QDialog& d) {
            EXPECT_EQ(c.folderNames, Entries(List(d, "List2")));
            EXPECT_EQ(c.webNames, Entries(List(d, "List3")));
            Close(d);
        });
    }
}

// One message, no further questions; the documents are listed all the same.
TEST_F(OptionsWindowTest, DeclinedFolderDatabaseLeavesBothShortcutListsEmpty) {
    // Makes the folder database missing, which starts the question. The web database below stays
    // readable, so an empty web list can only come from the declined question.
    prefix_.fs().removeFile(InInstallDir(QStringLiteral("dirname.vlm")));
    PutDatabase("webname.vlm", "ms http://www.example.com");
    prefix_.put(QStringLiteral("c:\\my documents\\letter.txt"), "x");
    // The boxes have to be announced before the window opens, because they appear while it loads.
    // First comes the question, answered with No, and then the report.
    ExpectBox(QStringLiteral("Velmo Strell cannot find the folder shortcut database called dirname.vlm in C:\\VELMOS. "
                             "Do you want to find it yourself?"),
              QStringLiteral("Database Missing"), Buttons::YesNo, Icon::None, Answer::No);
    ExpectBox(QStringLiteral("The folder shortcut database could not be opened"), QStringLiteral("Database Missing"),
              Buttons::Ok, Icon::None);
    OpenOptions([this](QDialog& d) {
        // Checked at the start of the callback, so both boxes must have been shown before the test
        // gets the window.
        boxes_.verifyAllShown();
        EXPECT_TRUE(Entries(List(d, "List2")).isEmpty());
        EXPECT_TRUE(Entries(List(d, "List3")).isEmpty());
        // The documents list does not depend on the two databases, so giving up on them must not
        // end the rest of the loading.
        EXPECT_EQ(QStringList{QStringLiteral("letter.txt")}, Entries(List(d, "List4")));
        EXPECT_TRUE(List(d, "File1")->isVisible());
        EXPECT_TRUE(d.findChild<QRadioButton*>(QStringLiteral("FileShortcutsOption"))->isChecked());
        Close(d);
    });
    // Declining must not leave a new, empty database behind, since the question would then not be
    // asked at the next opening.
    EXPECT_FALSE(prefix_.fs().exists(InInstallDir(QStringLiteral("dirname.vlm"))));
}

// The documents folder's own files (hidden ones too), then the files of each folder below it
// that has no subfolders (hidden ones not), from the last folder to the first.
TEST_F(OptionsWindowTest, DocumentsListFollowsTheWalk) {
    // Set before the window opens, because the documents list is built while it loads.
    state().DocsFolder = QStringLiteral("d:\\D");
    prefix_.put(QStringLiteral("d:\\D\\d1"), "x");
    prefix_.put(QStringLiteral("d:\\D\\d2"), "x", platform::dosfs::Hidden);
    // A has subfolders, so a0 must not be listed, although it is an ordinary file. The files of X
    // and Y below it are.
    prefix_.put(QStringLiteral("d:\\D\\A\\a0"), "x");
    prefix_.put(QStringLiteral("d:\\D\\A\\X\\x1"), "x");
    prefix_.put(QStringLiteral("d:\\D\\A\\Y\\y1"), "x");
    prefix_.put(QStringLiteral("d:\\D\\A\\Y\\hidden"), "x", platform::dosfs::Hidden);
    prefix_.put(QStringLiteral("d:\\D\\B\\b1"), "x");
    // The system attribute keeps a file out of the list just as the hidden one does in a
    // subfolder.
    prefix_.put(QStringLiteral("d:\\D\\B\\sys"), "x", platform::dosfs::System);
    OpenOptions([](QDialog& d) {
        // d1 and d2 come from the top folder, where hidden files count. Then the walk goes
        // backwards: b1 from B, y1 from Y and x1 from X.
        EXPECT_EQ((QStringList{"d1", "d2", "b1", "y1", "x1"}), Entries(List(d, "List4")));
        // X is visited last, and its path is kept with a closing backslash, so a file name can be
        // appended directly.
        EXPECT_EQ(QStringLiteral("d:\\D\\A\\X\\"), dynamic_cast<launcher::OptionsWindow&>(d).LastListedFolder());
        Close(d);
    });
}

// Many folders keep the walk's order and every file's path.
TEST_F(OptionsWindowTest, DocumentsOfManyFoldersKeepTheWalksOrder) {
    QStringList expected;
    for (int i = 0; i < 300; ++i) {  // each with a hidden file, which is left out
        // Three digits with leading zeros make the order by name equal to the order by number:
        // f002 comes before f010, while f2 would come after f10.
        const QString name = QStringLiteral("f%1").arg(i, 3, 10, QLatin1Char('0'));
        prefix_.put(QStringLiteral("c:\\docs\\") + name + QStringLiteral("\\") + name + QStringLiteral(".txt"), "x");
        prefix_.put(QStringLiteral("c:\\docs\\") + name + QStringLiteral("\\hidden.txt"), "x", platform::dosfs::Hidden);
        // Prepending builds the expected list in reverse, from f299 down to f000, which is the
        // direction of the walk.
        expected.prepend(name + QStringLiteral(".txt"));
    }
    // Calls the listing directly, without a window, because the paths are checked along with the
    // names.
    const launcher::DocumentListing listing = launcher::ListDocuments(prefix_.fs(), QStringLiteral("c:\\docs"));
    EXPECT_EQ(expected, listing.names);
    // names and paths run in parallel, one path for each name. The assertion also protects first()
    // and last() below, which must not be called on an empty list.
    ASSERT_EQ(expected.size(), listing.paths.size());
    EXPECT_EQ(QStringLiteral("c:\\docs\\f299\\f299.txt"), listing.paths.first());
    EXPECT_EQ(QStringLiteral("c:\\docs\\f000\\f000.txt"), listing.paths.last());
    EXPECT_EQ(QStringLiteral("c:\\docs\\f000\\"), listing.lastListedFolder);
}

// A top folder without subfolders fits both rules of the walk: its own files are listed, and it is
// a folder with nothing below it. Its files must still appear once and not twice.
TEST_F(OptionsWindowTest, DocumentsFolderWithoutSubfoldersListsEachFileOnce) {
    // A documents folder that does not exist gives an empty list, and the window opens all the
    // same.
    const struct { const char* docsFolder; QStringList listed; } cases[] = {
        {"c:\\my documents", {"a.txt", "b.txt"}},
        {"c:\\nowhere", {}},
        {"", {}},
    };
    // b.txt is created before a.txt but expected after it, so the list must follow the names and
    // not the order of creation.
    prefix_.put(QStringLiteral("c:\\my documents\\b.txt"), "x");
    prefix_.put(QStringLiteral("c:\\my documents\\a.txt"), "x");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.docsFolder);
        // The window reads this setting while it loads, so it is changed before each opening. The
        // previous window was closed at the end of its callback.
        state().DocsFolder = QString::fromLatin1(c.docsFolder);
        OpenOptions([&](QDialog& d) {
            EXPECT_EQ(c.listed, Entries(List(d, "List4")));
            Close(d);
        });
    }
}

// Window events run once for every folder the walk visits; what the user types or clicks
// meanwhile is dropped.
TEST_F(OptionsWindowTest, DocumentsWalkLetsEventsRunOncePerFolder) {
    // Creating the deepest folders creates their parents as well, so these three paths make five
    // folders, counting c:\my documents itself.
    for (const char* folder : {"c:\\my documents\\a\\x", "c:\\my documents\\a\\y", "c:\\my documents\\b"})
        prefix_.makeFolders(QString::fromLatin1(folder));

    // Posts itself again each time it is delivered: one delivery per pass of the event loop.
    struct PassCounter : QObject {
        int passes = 0;
        bool event(QEvent* e) override {
            // Other events go to the base class and are not counted. Deferred deletion and similar
            // events keep their usual handling.
            if (e->type() != QEvent::User)
                return QObject::event(e);
            ++passes;
            // Qt takes ownership of the posted event and deletes it after delivery. An event
            // posted during a pass waits for the next one, so the counter rises by one for each
            // pass and the loop does not spin.
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
            return true;
        }
    } counter;
    // The first event has to be queued before the walk starts. Afterwards the counter keeps itself
    // going.
    QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
    const launcher::DocumentListing listing = launcher::ListDocuments(prefix_.fs(), QStringLiteral("c:\\my documents"));
    EXPECT_EQ(5, counter.passes);  // my documents, b, a, y, x
    // The fifth delivery queued a sixth event. It is removed so that it does not keep circulating
    // while the Options window opens below.
    QCoreApplication::removePostedEvents(&counter);

    // These keys are delivered at once and reach the command box. The key posted next stays in the
    // queue until events run during loading, which is where it must be dropped.
    QTest::keyClicks(&box(), QStringLiteral("ab"));
    QCoreApplication::postEvent(&box(), new QKeyEvent(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, QStringLiteral("c")));
    OpenOptions([](QDialog& d) { Close(d); });
    // Had the queued key got through, the text would be "abc".
    EXPECT_EQ(QStringLiteral("ab"), box().text());
}

// Load unchecks the box when Fast Strell is off, which writes the setting again; every click
// writes it.
TEST_F(OptionsWindowTest, FastStrellCheckBoxWritesTheSetting) {
    // "00" differs from the "0" that the window writes, so the check of the bytes below shows that
    // loading really wrote the file.
    prefix_.put(InInstallDir(QStringLiteral("short.vlm")), "00\r\n");
    state().FastStrellEnabled = false;
    OpenOptions([this](QDialog& d) {
        auto* check = d.findChild<QCheckBox*>(QStringLiteral("FastStrellBox"));
        EXPECT_FALSE(check->isChecked());
        EXPECT_EQ(QByteArray("0\r\n"), prefix_.bytes(InInstallDir(QStringLiteral("short.vlm"))));
        // The box starts unchecked, so the first click turns it on and the second turns it off
        // again. After each click the box, the shared state and the file must agree.
        for (bool on : {true, false}) {
            ClickButton(d, "FastStrellBox");
            EXPECT_EQ(on, check->isChecked());
            EXPECT_EQ(on, state().FastStrellEnabled);
            EXPECT_EQ(QByteArray(on ? "1\r\n" : "0\r\n"), prefix_.bytes(InInstallDir(QStringLiteral("short.vlm"))));
        }
        Close(d);
    });
    // A new window starts checked and leaves the file alone while Fast Strell is on.
    state().FastStrellEnabled = true;
    // "on" is neither of the two values the window writes, so any write during loading would be
    // noticed. The state is set directly above because the last click left it off.
    prefix_.put(InInstallDir(QStringLiteral("short.vlm")), "on\r\n");
    OpenOptions([this](QDialog& d) {
        EXPECT_TRUE(d.findChild<QCheckBox*>(QStringLiteral("FastStrellBox"))->isChecked());
        EXPECT_EQ(QByteArray("on\r\n"), prefix_.bytes(InInstallDir(QStringLiteral("short.vlm"))));
        Close(d);
    });
}

TEST_F(OptionsWindowTest, UnwritableFastStrellSettingIsReportedAndHoldsForTheRun) {
    // The folder takes the name of the settings file, so each attempt to write that file fails.
    prefix_.makeFolders(InInstallDir(QStringLiteral("short.vlm")));  // a folder cannot be written as a file
    OpenOptions([this](QDialog& d) {
        // The box is announced only now, after opening, because loading with Fast Strell on writes
        // nothing. The click is the first write and the first failure.
        ExpectBox(QStringLiteral("The Fast Strell setting could not be saved in short.vlm. It applies until Velmo "
                                 "Strell is closed."),
                  QStringLiteral("Velmo Strell"), Buttons::Ok, Icon::Exclamation);
        ClickButton(d, "FastStrellBox");
        boxes_.verifyAllShown();
        // The failed write does not undo the click: both the box and the shared state keep the new
        // value, as the message promises.
        EXPECT_FALSE(d.findChild<QCheckBox*>(QStringLiteral("FastStrellBox"))->isChecked());
        EXPECT_FALSE(state().FastStrellEnabled);
        Close(d);
    });
}

// A left click records the choice; the commands and documents lists record nothing.
TEST_F(OptionsWindowTest, ClicksRecordTheSelection) {
    PutDatabase("dirname.vlm", "work c:\\work\r\nmy docs d:\\docs");
    PutDatabase("webname.vlm", "ms http://www.example.com");
    PutFileShortcut(QStringLiteral("notes"), QStringLiteral("c:\\notes"), QStringLiteral("c:\\notes\\a.txt"));
    prefix_.put(QStringLiteral("c:\\my documents\\letter.txt"), "x");
    OpenOptions([](QDialog& d) {
        // A reference to the live selection, not a copy, so each comparison below sees what the
        // last click changed.
        launcher::OptionsSelection& s = Selection(d);
        EXPECT_EQ(launcher::OptionsSelection{}, s) << "all fields start empty";
        Click(List(d, "File1"), QStringLiteral("notes"));
        EXPECT_EQ(QStringLiteral("notes"), s.SelectedShortcut);

        ClickButton(d, "FolderShortcutsOption");
        Click(List(d, "List2"), QStringLiteral("work"));
        // The whole record is compared, so nothing of the file shortcut chosen before may remain.
        // For folders the fifth field is the name with a trailing space and the last is "f". For
        // the web shortcut below there is no such space and the last is "w".
        EXPECT_EQ((launcher::OptionsSelection{"dir work", "", "", "work", "work ", "f"}), s);

        ClickButton(d, "WebShortcutsOption");
        Click(List(d, "List3"), QStringLiteral("ms"));
        EXPECT_EQ((launcher::OptionsSelection{"web ms", "", "", "ms", "ms", "w"}), s);

        Click(List(d, "List1"), QStringLiteral("docs"));
        ClickButton(d, "DocumentsOption");
        Click(List(d, "List4"), QStringLiteral("letter.txt"));
        // The web choice is still recorded after clicks in the commands list and the documents
        // list, and after the change of view between them.
        EXPECT_EQ((launcher::OptionsSelection{"web ms", "", "", "ms", "ms", "w"}), s);
        Close(d);
    });
}

// A right click moves no list and records nothing; without a current item no pop-up opens.
TEST_F(OptionsWindowTest, RightClickMovesNothing) {
    PutDatabase("dirname.vlm", "work c:\\work\r\nmy docs d:\\docs");
    OpenOptions([this](QDialog& d) {
        ClickButton(d, "FolderShortcutsOption");
        QListWidget* folders = List(d, "List2");
        // Nothing has been clicked yet, so the list has no current item. The helper returns no
        // entries, and no properties window may have opened.
        EXPECT_TRUE(RightClickAndChoose(folders, QStringLiteral("work"), "prop2").isEmpty());
        EXPECT_EQ(nullptr, folders->currentItem());
        EXPECT_TRUE(opened().openings.isEmpty());

        Click(folders, QStringLiteral("work"));
        // A copy, unlike the reference in the test above, so it keeps the state before the right
        // click.
        const launcher::OptionsSelection before = Selection(d);
        // The right click lands on "my docs", but the title and the chosen command apply to
        // "work", which the left click made current.
        EXPECT_EQ((QStringList{"Properties of work", "&Delete Shortcut", "-", "&Execute Shortcut"}),
                  RightClickAndChoose(folders, QStringLiteral("my docs"), "prop2"));
        EXPECT_EQ(QStringLiteral("work"), folders->currentItem()->text());
        // Exactly one opening counts the second right click and shows that the first opened
        // nothing. The assertion also protects the index below.
        ASSERT_EQ(1, opened().openings.size());
        EXPECT_EQ(QStringLiteral("work"), opened().openings[0].selection.SelectedName);
        EXPECT_EQ(before.SelectedShortcut, Selection(d).SelectedShortcut);
        Close(d);
    });
}

// Created by a use from a window opened from the command box: Load runs then, hidden; the
// Options button shows what was built then, and a new window after a close loads afresh.
TEST_F(OptionsWindowTest, FirstUseElsewhereCreatesTheWindowHidden) {
    PutDatabase("dirname.vlm", "work c:\\work");
    prefix_.put(QStringLiteral("c:\\my documents\\first.txt"), "x");
    // Reloading the lists needs the Options window, so this call creates and loads it without
    // showing it.
    app_->reloadShortcutLists();
    QDialog* hidden = qobject_cast<QDialog*>(app_->options().widget());
    ASSERT_NE(nullptr, hidden);
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(QStringList{QStringLiteral("work")}, Entries(List(*hidden, "List2")));

    // Everything changed from here on comes after the hidden window was loaded, so it tells what
    // opening reads again from what it keeps.
    PutDatabase("dirname.vlm", "later c:\\later");
    prefix_.put(QStringLiteral("c:\\my documents\\second.txt"), "x");
    PutFileShortcut(QStringLiteral("notes"), QStringLiteral("c:\\notes"), QStringLiteral("c:\\notes\\a.txt"));
    OpenOptions([&](QDialog& d) {
        // The same object must be shown, not a second window, or the first would stay behind
        // hidden.
        EXPECT_EQ(hidden, &d);
        EXPECT_EQ(QStringList{QStringLiteral("work")}, Entries(List(d, "List2")));
        EXPECT_EQ(QStringList{QStringLiteral("first.txt")}, Entries(List(d, "List4")));
        EXPECT_EQ(QStringList{QStringLiteral("notes")}, Entries(List(d, "File1"))) << "Open refreshes the file list";
        Close(d);
        // The dialog still exists inside the callback after closing, so its mark can be read. It
        // must be set here and clear in the next window.
        EXPECT_TRUE(dynamic_cast<launcher::OptionsWindow&>(d).ClosingMark());
    });
    OpenOptions([](QDialog& d) {
        EXPECT_FALSE(dynamic_cast<launcher::OptionsWindow&>(d).ClosingMark());
        // The databases and the documents are read again only because the earlier window was
        // closed. Both later additions now appear.
        EXPECT_EQ(QStringList{QStringLiteral("later")}, Entries(List(d, "List2")));
        EXPECT_EQ((QStringList{"first.txt", "second.txt"}), Entries(List(d, "List4")));
        Close(d);
    });
}

// The file list shows the file shortcuts: names without a full stop, hidden ones included.
TEST_F(OptionsWindowTest, FileListShowsTheFileShortcuts) {
    PutFileShortcut(QStringLiteral("notes"), QStringLiteral("c:\\notes"), QStringLiteral("c:\\notes\\a.txt"));
    prefix_.put(InInstallDir(QStringLiteral("plain")), "c:\\\r\n");
    // The system attribute hides a file from this list even though its name has no full stop. The
    // plain file above, without that attribute, is listed.
    prefix_.put(InInstallDir(QStringLiteral("system")), "c:\\\r\n", platform::dosfs::System);
    OpenOptions([](QDialog& d) {
        EXPECT_EQ((QStringList{"notes", "plain"}), Entries(List(d, "File1")));
        Close(d);
    });
}

}  // namespace
