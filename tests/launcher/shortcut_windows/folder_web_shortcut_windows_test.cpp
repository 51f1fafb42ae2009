// The Folder Shortcut and Web Shortcut windows and the folder browser, driven as the user
// drives them: from the command box ("new dir", "new web"), or in change mode as the
// properties window opens them.

#include "launcher/flows/database_flows.h"
#include "launcher/stores/shortcut_database.h"
#include "launcher/window/command_box.h"
#include "platform/ui/drive_list.h"
#include "platform/ui/folder_list.h"
#include "tests/support/full_disk.h"
#include "tests/support/launcher_fixture.h"
#include "tests/support/role_fakes.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using launcher::ShortcutKind;
using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::Icon;

// These are the two databases the tests seed and read back byte for byte. In the seeded contents
// one pair of double quotes encloses the whole list, not each record. A record is a name, a space
// and a value, records are parted by a line break, and a list without records is just two quotes
// and a line break.
const QString DirnameVlm = QStringLiteral("c:\\velmos\\dirname.vlm");
const QString WebnameVlm = QStringLiteral("c:\\velmos\\webname.vlm");

// What differs between the two windows for a test.
struct Window {
    // The key under which modals_ finds the script for this window and counts its openings, so it
    // has to match the name the window is opened under.
    const char* form;
    const char* command;
    const char* valueBox;
    const char* closeButton;
    ShortcutKind kind;
    // A pointer to member, so that a test looping over the windows can call the matching opener on
    // the application with (app().*w.showChange)(). The result tells whether a save closed the
    // window: false after the close button, true after a completed save.
    bool (launcher::ChangeWindowOpeners::*showChange)();
};
const Window Folder{"Form22", "new dir", "PathBox", "CancelButton", ShortcutKind::Folder,
                    &launcher::ChangeWindowOpeners::showChangeFolderShortcutWindow};
const Window Web{"Form23", "new web", "UrlBox", "CloseButton", ShortcutKind::Web,
                 &launcher::ChangeWindowOpeners::showChangeWebShortcutWindow};
const Window Both[] = {Folder, Web};

// Returns a reference to one of the constants above, so nothing is copied. A kind other than Web
// is taken as the folder window, here and in SureTitle.
const QString& DatabaseOf(const Window& w) { return w.kind == ShortcutKind::Web ? WebnameVlm : DirnameVlm; }
QString SureTitle(const Window& w) { return w.kind == ShortcutKind::Web ? "Web Shortcut" : "Folder Shortcut"; }

// Finds a child at any depth by object name and type; a child of the right name but another type
// counts as missing. EXPECT_NE records the failure without ending the test, so a null pointer
// still reaches the caller, and WindowsLookAsDesigned checks for it before going on.
template <typename T>
T* Control(QWidget& window, const char* name) {
    T* control = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(nullptr, control) << name;
    return control;
}

QLineEdit* NameBox(QDialog& d) { return Control<QLineEdit>(d, "NameBox"); }
QLineEdit* ValueBox(QDialog& d, const Window& w) { return Control<QLineEdit>(d, w.valueBox); }

void Click(QWidget& window, const char* button) {
    QTest::mouseClick(Control<QPushButton>(window, button), Qt::LeftButton);
    // Work the click has put in the event queue runs here, so that the next expectation sees its
    // result.
    QApplication::processEvents();
}

// Key presses carrying the characters, so that any character can be typed.
void TypeInto(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        // A line edit inserts the text of the event and not its key code, so one unknown key
        // serves for characters such as U+0101 or U+4E2D that the checks test needs. The event
        // goes straight to the widget, whether or not it has the focus.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

// Typing adds to what a box already holds, so this suits a freshly opened window with empty boxes.
// A second attempt in the same window clicks Save again instead of filling again.
void Fill(QDialog& d, const Window& w, const QString& name, const QString& value) {
    TypeInto(NameBox(d), name);
    TypeInto(ValueBox(d, w), value);
}

// Positions are written in twips, 1440 to the inch, and at 96 dots per inch a pixel is 15 of them.
// {1800, 120, 1935, 375} becomes {120, 8, 129, 25}. The division drops remainders, so a new entry
// should be a multiple of 15.
QRect Pixels(QRect twips) { return {twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15}; }

// An object without an accessible interface gives an empty string, which then fails the
// comparisons in WindowsLookAsDesigned instead of crashing them.
QString AccessibleName(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// Runs the launcher on two seeded databases with a fake in place of the Options window's lists. A
// test first queues the message boxes it expects, with their answers, then opens a window with a
// script that types and clicks, and afterwards compares the database bytes and the reload count.
// The boxes have to be queued first because they come up inside the script, during the click on
// Save.
class FolderWebWindowsTest : public testing_support::LauncherFixture {
protected:
    void SetUp() override {
        // The fakes and the seeded files are put in place before StartLauncher, so the launcher
        // has them from its first moment. It is given the address of lists_, so a test can read
        // the counts and set the current items through the member.
        launcher::RoleStandIns standIns;
        standIns.lists = &lists_;
        StandIn(standIns);
        PrepareInstallDir();
        prefix_.put(DirnameVlm, "\"docs c:\\my documents\"\r\n");
        prefix_.put(WebnameVlm, "\"\"\r\n");
        prefix_.makeFolders(QStringLiteral("c:\\projects\\work"));
        StartLauncher();
        // The lambda looks up script_ when the window opens, not now. This single registration can
        // therefore serve many openings in one test, each with the script WhenOpened stored last.
        for (const Window& w : Both)
            modals_.on(QString::fromLatin1(w.form), [this](QDialog& d) { script_(d); });
    }

    launcher::LauncherApplication& app() { return *app_; }
    // The Options window stood in for: the current items of its folder and web lists.
    testing_support::FakeOptionsLink lists_;

    // The script the next opening of either window runs.
    void WhenOpened(testing_support::ScriptedModals::Script script) { script_ = std::move(script); }

    // Opens the window with its command, runs the script in it and checks that it opened once.
    void Open(const Window& w, testing_support::ScriptedModals::Script script) {
        const QString form = QString::fromLatin1(w.form);
        // Tests open the same window repeatedly, so the count is compared with its value before
        // this opening and not with 1.
        const int before = modals_.timesOpened(form);
        WhenOpened(std::move(script));
        TypeAndEnter(QString::fromLatin1(w.command));
        EXPECT_EQ(before + 1, modals_.timesOpened(form));
        // A command that has been carried out leaves the command box empty, ready for the next
        // pass of a loop to type into.
        EXPECT_TRUE(box().text().isEmpty());
    }

    void ExpectSure(const Window& w, Answer answer) {
        boxes_.expect(QStringLiteral("Are you sure?"), SureTitle(w), Buttons::OkCancel, Icon::None, answer);
    }
    // For a name that is taken this question follows "Are you sure?" within the same Save, so a
    // test queues ExpectSure first and this second.
    void ExpectOverwrite(const Window& w, Answer answer) {
        boxes_.expect(launcher::OverwriteQuestion(w.kind), launcher::OverwriteQuestionTitle(w.kind), Buttons::YesNo,
                      Icon::None, answer);
    }
    // A missing database brings two boxes in a row: the offer to find it, answered No here, and
    // then the failure message. The install folder c:\velmos appears in the text in capitals.
    // Opening the window and saving in it both go through the pair, so a test that does both
    // queues it twice.
    void ExpectDatabaseMissing(const Window& w) {
        boxes_.expect(launcher::MissingDatabaseQuestionStart(w.kind) +
                          QStringLiteral("C:\\VELMOS. Do you want to find it yourself?"),
                      QStringLiteral("Database Missing"), Buttons::YesNo, Icon::None, Answer::No);
        boxes_.expect(launcher::DatabaseFailureMessage(w.kind), QStringLiteral("Database Missing"), Buttons::Ok,
                      Icon::None);
    }

    // It stays in place until WhenOpened replaces it. The tests' scripts capture loop variables
    // and locals by reference, so a script must not run after the pass of the loop that stored it.
    testing_support::ScriptedModals::Script script_;
};

// One control and its expected place, measured from the top left corner of the window. A width of
// 0 marks a label, of which just the corner is compared.
struct Placed {
    const char* name;
    const char* caption;  // nullptr for boxes and pictures
    QRect twips;          // a label's width and height are its own
};

struct Look {
    const Window& window;
    const char* caption;
    QSize twips;
    const char* pictureResource;
    QList<Placed> controls;
};

TEST_F(FolderWebWindowsTest, WindowsLookAsDesigned) {
    const Look looks[] = {
        {Folder, "Folder Shortcut", {5880, 1665}, ":/assets/folder.png",
         {{"NameLabel", "Shortcut name:", {600, 240, 0, 0}},
          {"NameBox", nullptr, {1800, 120, 1935, 375}},
          {"ValueLabel", "Folder name and path:", {120, 720, 0, 0}},
          {"PathBox", nullptr, {1800, 600, 2895, 375}},
          {"BrowseButton", "Browse", {4800, 600, 975, 375}},
          {"Picture", nullptr, {240, 1080, 495, 495}},
          {"SaveButton", "Save", {1080, 1200, 975, 375}},
          {"CancelButton", "Cancel", {2400, 1200, 855, 375}},
          {"HelpButton", "Help", {3840, 1200, 735, 375}}}},
        {Web, "Web Shortcut", {4710, 1680}, ":/assets/web.png",
         {{"NameLabel", "Shortcut name:", {120, 240, 0, 0}},
          {"NameBox", nullptr, {1320, 120, 2055, 375}},
          {"ValueLabel", "URL address:", {120, 720, 0, 0}},
          {"UrlBox", nullptr, {1200, 600, 3135, 375}},
          {"Picture", nullptr, {240, 1080, 495, 495}},
          {"SaveButton", "Save", {1200, 1200, 975, 375}},
          {"CloseButton", "Close", {2400, 1200, 855, 375}},
          {"HelpButton", "Help", {3720, 1200, 855, 375}}}},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.window.form);
        Open(look.window, [&](QDialog& d) {
            EXPECT_EQ(QString::fromLatin1(look.caption), d.windowTitle());
            EXPECT_EQ(d.windowTitle(), AccessibleName(&d));
            EXPECT_EQ(QSize(look.twips.width() / 15, look.twips.height() / 15), d.size());
            // Equal minimum and maximum sizes are what keeps the user from resizing the window.
            EXPECT_EQ(d.minimumSize(), d.maximumSize());
            EXPECT_EQ(QPoint(179, 163), d.pos());  // 2685, 2445 twips
            EXPECT_FALSE(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
            EXPECT_TRUE(d.windowFlags().testFlag(Qt::WindowCloseButtonHint));
            EXPECT_FALSE(d.windowIcon().isNull());
            // QPixmap has no comparison of its own, so both pictures are turned into images, which
            // compare pixel by pixel.
            EXPECT_TRUE(QPixmap(QString::fromLatin1(look.pictureResource)).toImage() ==
                        Control<QLabel>(d, "Picture")->pixmap().toImage());
            for (const Placed& c : look.controls) {
                auto* control = Control<QWidget>(d, c.name);
                // Control has already recorded the missing child as a failure; skipping it lets
                // the remaining controls still be checked.
                if (!control)
                    continue;
                const QRect want = Pixels(c.twips);
                // A label's size follows from its font and text, so it is left out. For the folder
                // window's NameLabel {600, 240, 0, 0} the check is that its corner lies at (40,
                // 16).
                if (c.twips.width() == 0)
                    EXPECT_EQ(want.topLeft(), control->pos()) << c.name;
                else
                    EXPECT_EQ(want, control->geometry()) << c.name;
                if (c.caption) {
                    // One of the two casts gives null. Captions in the tables belong to labels and
                    // buttons alone, so a control that is no label is read as a button; a caption
                    // on another kind of control would need a branch here.
                    const auto* label = qobject_cast<QLabel*>(control);
                    const auto* button = qobject_cast<QPushButton*>(control);
                    EXPECT_EQ(QString::fromLatin1(c.caption), label ? label->text() : button->text()) << c.name;
                    EXPECT_EQ(QString::fromLatin1(c.caption), AccessibleName(control)) << c.name;
                } else {
                    // Boxes and pictures show no caption, yet a screen reader needs a name for
                    // them. The test asks for some name and leaves its wording open.
                    EXPECT_FALSE(AccessibleName(control).isEmpty()) << c.name;
                }
            }
            EXPECT_TRUE(NameBox(d)->isEnabled());
            EXPECT_TRUE(NameBox(d)->hasFocus());
            Click(d, look.window.closeButton);
        });
    }
}

// Save trims and lower-cases the name in the box, appends the record at the end (no line
// break before the first one), reloads the Options window's lists and closes the window.
TEST_F(FolderWebWindowsTest, SaveAppendsTheRecordAndClosesTheWindow) {
    struct Case {
        const Window& window;
        const char* name;
        const char* value;
        QByteArray bytes;
    };
    // The closing quote moves behind the new record: after docs comes a line break, then my work
    // with its path, then the quote. The name "  My WORK  " is stored as "my work", while the
    // value keeps its capitals. The web list starts without records, so news follows the opening
    // quote directly.
    const Case cases[] = {
        {Folder, "  My WORK  ", "c:\\Projects\\Work", "\"docs c:\\my documents\r\nmy work c:\\Projects\\Work\"\r\n"},
        {Web, " News ", "http://News.example/", "\"news http://News.example/\"\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.form);
        // The fake's counter runs on from the folder case into the web case, so each case measures
        // its own increase of one.
        const int reloads = lists_.reloads;
        ExpectSure(c.window, Answer::Ok);
        Open(c.window, [&](QDialog& d) {
            Fill(d, c.window, QString::fromLatin1(c.name), QString::fromLatin1(c.value));
            Click(d, "SaveButton");
            // The dialog object outlives its closing for the length of the script, so the box can
            // still be read after the save has hidden the window.
            EXPECT_EQ(QString::fromLatin1(c.name).trimmed().toLower(), NameBox(d)->text());
            EXPECT_FALSE(d.isVisible());
        });
        boxes_.verifyAllShown();
        EXPECT_EQ(c.bytes, prefix_.bytes(DatabaseOf(c.window)));
        EXPECT_EQ(reloads + 1, lists_.reloads);
    }
}

// Each failed check shows its message and leaves the window open; a record that passes them
// all comes to "Are you sure?", where Cancel stores nothing and keeps the window open too.
TEST_F(FolderWebWindowsTest, ChecksRunInOrderAndCancelStoresNothing) {
    const QString passes;  // no message: the checks pass and the question comes
    struct Case {
        const Window& window;
        QString name;
        QString value;
        QString message;
        QString title;
        Icon icon;
    };
    const QString noName = QStringLiteral("No shortcut name has been entered");
    const QString colon = QStringLiteral("Your shortcut name must not contain colons");
    const QString noDrive = QStringLiteral("You must enter a drive name before your folder path");
    const QString noSite = QStringLiteral("You must use a http or ftp site in your URL address.");
    // The double quote is the character that encloses the list in the database file, so the rows
    // below expect it to be refused in the name as well as in the value.
    const QString quote = launcher::DoubleQuoteMessage;
    const QString codePage = launcher::NotInCodePageMessage;
    const QString folders = QStringLiteral("Folder Shortcuts");
    const QString webs = QStringLiteral("Web Shortcuts");
    const QString store = QStringLiteral("Velmo Strell");
    const Case cases[] = {
        {Folder, "", "c:\\x", noName, folders, Icon::Exclamation},
        {Folder, "   ", "", noName, folders, Icon::Exclamation},
        {Folder, "my:docs", "", colon, folders, Icon::Exclamation},
        {Folder, "work", "", QStringLiteral("No folder path has been entered"), folders, Icon::Exclamation},
        {Folder, "work", "work", noDrive, QStringLiteral("Folder Shortcut"), Icon::Critical},
        {Folder, "work", "\\\\server\\share", noDrive, QStringLiteral("Folder Shortcut"), Icon::Critical},
        {Folder, "work", " c:\\x", noDrive, QStringLiteral("Folder Shortcut"), Icon::Critical},
        {Folder, "work", "c:", passes, {}, {}},
        {Folder, "wo\"rk", "c:\\x", quote, store, Icon::Exclamation},
        {Folder, "work", "c:\\\"x\"", quote, store, Icon::Exclamation},
        {Folder, QStringLiteral("w\u0101rk"), "c:\\x", codePage, store, Icon::Exclamation},
        {Folder, QStringLiteral("caf\u00e9 \u20ac"), QStringLiteral("c:\\\u00fcber"), passes, {}, {}},
        {Web, "", "http://x", noName, webs, Icon::Exclamation},
        {Web, "a:b", "", colon, webs, Icon::Exclamation},
        {Web, "news", "", QStringLiteral("No URL address has been entered"), webs, Icon::Exclamation},
        {Web, "news", "HTTP://x", noSite, QStringLiteral("Web Shortcut"), Icon::Critical},
        {Web, "news", "https://x", noSite, QStringLiteral("Web Shortcut"), Icon::Critical},
        {Web, "news", "ftp:x", noSite, QStringLiteral("Web Shortcut"), Icon::Critical},
        {Web, "news", "http:x", passes, {}, {}},
        {Web, "news", "ftp:/x", passes, {}, {}},
        {Web, "ne\"ws", "http://x", quote, store, Icon::Exclamation},
        {Web, "news", QStringLiteral("http://x/\u4e2d"), codePage, store, Icon::Exclamation},
    };
    // Both files are read once before the loop and compared after it, so a write by any of the
    // rows would show up at the end.
    const QByteArray dirname = prefix_.bytes(DirnameVlm);
    const QByteArray webname = prefix_.bytes(WebnameVlm);
    for (const Case& c : cases) {
        SCOPED_TRACE((QString::fromLatin1(c.window.form) + ": [" + c.name + "] [" + c.value + "]").toStdString());
        if (c.message.isEmpty())
            ExpectSure(c.window, Answer::Cancel);
        else
            boxes_.expect(c.message, c.title, Buttons::Ok, c.icon);
        Open(c.window, [&](QDialog& d) {
            Fill(d, c.window, c.name, c.value);
            Click(d, "SaveButton");
            EXPECT_TRUE(d.isVisible());
            // What was typed stays for the user to correct. The name is not compared, because Save
            // can rewrite its box trimmed and in lower case.
            EXPECT_EQ(c.value, ValueBox(d, c.window)->text());
            Click(d, c.window.closeButton);
        });
        boxes_.verifyAllShown();
    }
    EXPECT_EQ(dirname, prefix_.bytes(DirnameVlm));
    EXPECT_EQ(webname, prefix_.bytes(WebnameVlm));
    EXPECT_EQ(0, lists_.reloads);
}

// Each database with an existing shortcut first, and what replacing it writes.
struct Replacement {
    const Window& window;
    const char* name;
    const char* value;
    QByteArray after;
};
// Replacing takes the old record out and appends the new one. The folder list starts as work, docs
// and ends as docs, work, with d:\new in place of c:\old; the web list goes from news, mail to
// mail, news.
const Replacement Replacements[] = {
    {Folder, "work", "d:\\new", "\"docs c:\\docs\r\nwork d:\\new\"\r\n"},
    {Web, "news", "ftp://new/", "\"mail ftp://mail/\r\nnews ftp://new/\"\r\n"},
};

class ExistingShortcutTest : public FolderWebWindowsTest {
protected:
    void SetUp() override {
        FolderWebWindowsTest::SetUp();
        // This replaces the base class's seed when the launcher is already running. It works
        // because the windows read the database when they open, not when the launcher starts.
        prefix_.put(DirnameVlm, "\"work c:\\old\r\ndocs c:\\docs\"\r\n");
        prefix_.put(WebnameVlm, "\"news http://old/\r\nmail ftp://mail/\"\r\n");
    }
};

// A name that exists brings the overwrite question: No keeps the window open and writes
// nothing, and the next Save asks again; Yes moves the record with its new value to the end.
TEST_F(ExistingShortcutTest, EachSaveAsksBeforeOverwriting) {
    for (const Replacement& c : Replacements) {
        SCOPED_TRACE(c.window.form);
        const QByteArray before = prefix_.bytes(DatabaseOf(c.window));
        // Two clicks on Save need four answers, queued in the order they are used: sure and No for
        // the first click, sure and Yes for the second.
        ExpectSure(c.window, Answer::Ok);
        ExpectOverwrite(c.window, Answer::No);
        ExpectSure(c.window, Answer::Ok);
        ExpectOverwrite(c.window, Answer::Yes);
        Open(c.window, [&](QDialog& d) {
            // The name is typed in capitals, so WORK has to be recognised as the stored work for
            // the overwrite question to come up at all.
            Fill(d, c.window, QString::fromLatin1(c.name).toUpper(), QString::fromLatin1(c.value));
            Click(d, "SaveButton");
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(before, prefix_.bytes(DatabaseOf(c.window)));
            Click(d, "SaveButton");
            EXPECT_FALSE(d.isVisible());
        });
        boxes_.verifyAllShown();
        EXPECT_EQ(c.after, prefix_.bytes(DatabaseOf(c.window)));
    }
}

// Change mode: the name of the list's current item, locked; the value box empty with the
// focus. A save answers the overwrite question and reports the window closed by it.
TEST_F(ExistingShortcutTest, ChangeModeGivesTheListedShortcutANewValue) {
    for (const Replacement& c : Replacements) {
        SCOPED_TRACE(c.window.form);
        (c.window.kind == ShortcutKind::Web ? lists_.fakeOptions.currentWeb : lists_.fakeOptions.currentFolder) = QString::fromLatin1(c.name);
        // The first opening types a value and leaves by the close button, which must return false
        // and write nothing. The second one saves. The same bytes serve to show that the typed "x"
        // never reached the file.
        const QByteArray before = prefix_.bytes(DatabaseOf(c.window));
        WhenOpened([&](QDialog& d) {
            EXPECT_FALSE(NameBox(d)->isEnabled());
            EXPECT_EQ(c.name, NameBox(d)->text().toStdString());
            EXPECT_TRUE(ValueBox(d, c.window)->text().isEmpty());
            EXPECT_TRUE(ValueBox(d, c.window)->hasFocus());
            TypeInto(ValueBox(d, c.window), "x");
            Click(d, c.window.closeButton);
        });
        EXPECT_FALSE((app().*c.window.showChange)());
        EXPECT_EQ(before, prefix_.bytes(DatabaseOf(c.window)));

        ExpectSure(c.window, Answer::Ok);
        ExpectOverwrite(c.window, Answer::Yes);
        WhenOpened([&](QDialog& d) {
            TypeInto(ValueBox(d, c.window), QString::fromLatin1(c.value));
            Click(d, "SaveButton");
        });
        EXPECT_TRUE((app().*c.window.showChange)());
        boxes_.verifyAllShown();
        EXPECT_EQ(c.after, prefix_.bytes(DatabaseOf(c.window)));
    }
}

TEST_F(FolderWebWindowsTest, HelpOpensTheGuideAtCreatingShortcuts) {
    for (const Window& w : Both) {
        SCOPED_TRACE(w.form);
        QString positionSeen;
        // The position is read while the viewer is open, since that is when the window has set it.
        // Each pass adds a script for its own opening, which captures that pass's positionSeen, an
        // empty string until the viewer runs.
        modals_.on(QStringLiteral("HelpViewer"), [&](QDialog& viewer) {
            positionSeen = state().HelpPosition;
            viewer.close();
        });
        Open(w, [&](QDialog& d) {
            Click(d, "HelpButton");
            EXPECT_TRUE(d.isVisible());
            Click(d, w.closeButton);
        });
        EXPECT_EQ("4766", positionSeen.toStdString());
    }
    EXPECT_EQ(2, modals_.timesOpened(QStringLiteral("HelpViewer")));
}

// A database missing at opening and still missing at Save: both times the question and the
// failure message, and the save creates the file with the one record.
TEST_F(FolderWebWindowsTest, MissingDatabaseAskedAtOpeningAndAtSaveThenCreated) {
    // ASSERT ends the test here, because with the file still in place none of the boxes queued
    // below would come up.
    ASSERT_TRUE(prefix_.fs().removeFile(DirnameVlm));
    ExpectDatabaseMissing(Folder);
    ExpectSure(Folder, Answer::Ok);
    ExpectDatabaseMissing(Folder);
    Open(Folder, [&](QDialog& d) {
        EXPECT_EQ(2, boxes_.shown().size());  // before the window showed
        Fill(d, Folder, "work", "c:\\w");
        Click(d, "SaveButton");
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(QByteArray("\"work c:\\w\"\r\n"), prefix_.bytes(DirnameVlm));
}

// A write that fails is reported, and the window stays open for another try.
TEST_F(FolderWebWindowsTest, FailedWriteIsReportedAndTheWindowStaysOpen) {
    // Neither reading nor creating a file can succeed on this drive, so the save passes its
    // questions and then fails at the write. The state is changed after the start, and the window
    // follows it because it works out the database's place on opening.
    state().InstallDir = QStringLiteral("e:\\velmos");  // a drive that is not ready
    state().ProgramDrive = QLatin1Char('e');
    // The same pair of boxes as in ExpectDatabaseMissing, but with the folder on drive e: in the
    // text. It is queued for the opening and again for the save.
    const auto expectMissing = [&] {
        boxes_.expect(launcher::MissingDatabaseQuestionStart(ShortcutKind::Web) +
                          QStringLiteral("E:\\VELMOS. Do you want to find it yourself?"),
                      QStringLiteral("Database Missing"), Buttons::YesNo, Icon::None, Answer::No);
        boxes_.expect(launcher::DatabaseFailureMessage(ShortcutKind::Web), QStringLiteral("Database Missing"),
                      Buttons::Ok, Icon::None);
    };
    expectMissing();
    ExpectSure(Web, Answer::Ok);
    expectMissing();
    boxes_.expect(QStringLiteral("The web shortcut database could not be saved."), QStringLiteral("Velmo Strell"),
                  Buttons::Ok, Icon::Exclamation);
    Open(Web, [&](QDialog& d) {
        Fill(d, Web, "news", "http://news/");
        Click(d, "SaveButton");
        EXPECT_TRUE(d.isVisible());
        Click(d, "CloseButton");
    });
    EXPECT_EQ(0, lists_.reloads);
}

// On a full disk an add, a new name or a new path for an existing one, is reported as not
// saved; the window stays open and the database keeps every byte.
TEST_F(FolderWebWindowsTest, FullDiskSaveIsReportedAndTheDatabaseStays) {
    prefix_.put(WebnameVlm, "\"news http://news.example\"\r\n");
    const struct {
        const Window& window;
        const char* name;
        const char* value;
        // Tells whether the name is already in the database, in which case the overwrite question
        // comes between "Are you sure?" and the failure report. docs is taken through the seed
        // from SetUp.
        bool taken;
        const char* notSaved;
    } cases[] = {
        {Folder, "work", "c:\\projects\\work", false, "The folder shortcut database could not be saved."},
        {Folder, "docs", "d:\\papers", true, "The folder shortcut database could not be saved."},
        {Web, "files", "ftp://files.example", false, "The web shortcut database could not be saved."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The state of the whole folder is recorded, not just the one database, so the comparison
        // also covers whatever else a failed save might touch there.
        const QStringList before = testing_support::FolderState(prefix_.fs(), QStringLiteral("c:\\velmos"));
        ExpectSure(c.window, Answer::Ok);
        if (c.taken)
            ExpectOverwrite(c.window, Answer::Yes);
        boxes_.expect(QString::fromLatin1(c.notSaved), QStringLiteral("Velmo Strell"), Buttons::Ok, Icon::Exclamation);
        Open(c.window, [&](QDialog& d) {
            Fill(d, c.window, QString::fromLatin1(c.name), QString::fromLatin1(c.value));
            {
                // The disk is full from here to the end of the inner block, so that the click on
                // Save meets it and closing the window afterwards does not.
                testing_support::FullDisk full;
                Click(d, "SaveButton");
            }
            EXPECT_TRUE(d.isVisible());
            Click(d, c.window.closeButton);
        });
        boxes_.verifyAllShown();
        EXPECT_EQ(testing_support::FolderState(prefix_.fs(), QStringLiteral("c:\\velmos")), before);
    }
    EXPECT_EQ(0, lists_.reloads);
}

// ---- the folder browser ------------------------------------------------------------------

QListWidgetItem* Entry(platform::ui::FolderList* folders, const char* text) {
    // Reports a missing or repeated entry by its text and then returns null or the first match.
    // The callers ask for the entry's rectangle without a further check.
    const auto found = folders->findItems(QString::fromLatin1(text), Qt::MatchExactly);
    EXPECT_EQ(1, found.size()) << text;
    return found.isEmpty() ? nullptr : found.first();
}

void Highlight(platform::ui::FolderList* folders, const char* text) {
    // List widgets receive the mouse on their viewport, and visualItemRect gives viewport
    // coordinates, so the click has to go there and not to the list itself. A single click
    // highlights an entry without opening it.
    QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, folders->visualItemRect(Entry(folders, text)).center());
}

// A double-click as the system delivers it: the first click, then the double-click.
void OpenFolder(platform::ui::FolderList* folders, const char* text) {
    // The point is worked out once, before the first click, so that both clicks fall on the same
    // spot.
    const QPoint at = folders->visualItemRect(Entry(folders, text)).center();
    QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(folders->viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
}

// The browser starts at the root of the launcher's drive, not at the current folder; Select
// gives the folder last opened even after another one was highlighted; Cancel gives nothing.
TEST_F(FolderWebWindowsTest, BrowserFillsThePathWithTheFolderLastOpened) {
    // Two scripts are queued for Form24, one for each click on Browse below. This one opens
    // projects and merely highlights work, so Select gives c:\projects and not c:\projects\work.
    // The path replaces the text "typed" that was in the box.
    modals_.on(QStringLiteral("Form24"), [&](QDialog& browser) {
        EXPECT_EQ(QStringLiteral("Browse"), browser.windowTitle());
        EXPECT_EQ(QSize(218, 225), browser.size());  // 3270 by 3375 twips
        EXPECT_EQ(browser.minimumSize(), browser.maximumSize());
        EXPECT_EQ(QPoint(275, 89), browser.pos());  // 4125, 1335 twips
        EXPECT_FALSE(browser.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                                              Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        auto* folders = Control<platform::ui::FolderList>(browser, "FolderList");
        EXPECT_EQ("c:\\", folders->path().toStdString());
        EXPECT_EQ(QChar('c'), Control<platform::ui::DriveList>(browser, "DriveList")->drive());
        OpenFolder(folders, "projects");
        Highlight(folders, "work");
        EXPECT_EQ(QStringLiteral("work"), folders->currentItem()->text());
        Click(browser, "SelectButton");
    });
    // The second opening moves to another folder and cancels, so the path from the first opening
    // has to survive in the box.
    modals_.on(QStringLiteral("Form24"), [&](QDialog& browser) {
        OpenFolder(Control<platform::ui::FolderList>(browser, "FolderList"), "windows");
        Click(browser, "CancelButton");
    });
    Open(Folder, [&](QDialog& d) {
        TypeInto(ValueBox(d, Folder), "typed");
        Click(d, "BrowseButton");
        EXPECT_EQ("c:\\projects", ValueBox(d, Folder)->text().toStdString());
        Click(d, "BrowseButton");
        EXPECT_EQ("c:\\projects", ValueBox(d, Folder)->text().toStdString());
        Click(d, "CancelButton");
    });
    EXPECT_EQ(2, modals_.timesOpened(QStringLiteral("Form24")));
    // Browsing must leave the current folder of the file system alone; it is still the launcher's
    // own folder after two rounds.
    EXPECT_EQ("c:\\velmos", prefix_.fs().currentFolder().toStdString());
}

// A drive that is not ready is refused with the system's error text as the title, and the
// drive list returns to the folder list's drive.
TEST_F(FolderWebWindowsTest, BrowserRefusesADriveThatIsNotReady) {
    boxes_.expect(QStringLiteral("The selected drive is not ready"), QStringLiteral("Device unavailable"), Buttons::Ok,
                  Icon::None);
    modals_.on(QStringLiteral("Form24"), [&](QDialog& browser) {
        auto* drives = Control<platform::ui::DriveList>(browser, "DriveList");
        auto* folders = Control<platform::ui::FolderList>(browser, "FolderList");
        // The test moves to d: first so that the refusal of e: has a drive to return to that
        // differs from the starting one. Falling back to c: would then be noticed.
        drives->setCurrentIndex(drives->findText(QStringLiteral("d:")));
        EXPECT_EQ("d:\\", folders->path().toStdString());
        drives->setCurrentIndex(drives->findText(QStringLiteral("e:")));
        EXPECT_EQ(QStringLiteral("d:"), drives->currentText());
        EXPECT_EQ("d:\\", folders->path().toStdString());
        Click(browser, "SelectButton");
    });
    Open(Folder, [&](QDialog& d) {
        Click(d, "BrowseButton");
        // No folder was opened on d:, so Select gives the root of that drive, with its backslash.
        EXPECT_EQ("d:\\", ValueBox(d, Folder)->text().toStdString());
        Click(d, "CancelButton");
    });
}

}  // namespace
