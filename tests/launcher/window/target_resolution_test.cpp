/*
 * Types commands into the launcher's box and checks which target each one resolves to: a folder, a
 * web address, a document or a file shortcut, with or without a password. A recording shell keeps
 * the calls in order instead of opening anything, and tests compare that list with calls built by
 * Explorer and Open. Message boxes and prompts are scripted before Enter is pressed, since they
 * come up while the command runs. Tests also rewrite the shortcut databases or the state after the
 * start, because these are consulted for each command.
 */
#include "launcher/passwords/password_store.h"
#include "launcher/window/command_box.h"
#include "tests/support/launcher_fixture.h"

#include <QLabel>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

namespace {

using platform::dosfs::Hidden;
using platform::shell::ShellCall;
using platform::ui::Answer;
using platform::ui::Buttons;
using platform::ui::Icon;

class TargetResolutionTest : public testing_support::LauncherFixture {
protected:
    // Starts with both databases holding an empty quoted text, so that a test which does not care
    // about them meets no missing database.
    void SetUp() override {
        PrepareInstallDir();
        prefix_.put(QStringLiteral("c:\\velmos\\dirname.vlm"), "\"\"\r\n");
        prefix_.put(QStringLiteral("c:\\velmos\\webname.vlm"), "\"\"\r\n");
        StartLauncher();
    }

    // Has to come before the command that fails, as the box is answered while that command runs.
    void ExpectFailure(const QString& text) {
        boxes_.expect(text, QStringLiteral("Velmo Strell"), Buttons::Ok, Icon::Exclamation);
    }

    // A folder is opened by starting explorer.exe with the folder on its command line. There is no
    // owner window, and the current folder stays the install folder unless a test says otherwise.
    ShellCall Explorer(const QString& folder, const QString& current = QStringLiteral("c:\\velmos")) {
        return {ShellCall::Kind::StartProgram, QString(), QStringLiteral("c:\\windows\\explorer.exe ") + folder,
                QString(), current};
    }
    // Files and web addresses go through the shell with an owner window, which is the main window
    // Form1 unless the password prompt opened them. The current folder tells where the target was
    // opened from: the file's own folder, or the install folder for the web.
    ShellCall Open(const QString& file, const QString& current, const QString& owner = QStringLiteral("Form1")) {
        return {ShellCall::Kind::ShellExecute, owner, file, QStringLiteral("c:\\"), current};
    }

    // A file shortcut as its store writes it: N holds the folder, N.ex the path.
    void PutFileShortcut(const QString& name, const QByteArray& folder, const QByteArray& path) {
        prefix_.put(QStringLiteral("c:\\velmos\\") + name, folder + "\r\n", Hidden);
        prefix_.put(QStringLiteral("c:\\velmos\\") + name + QStringLiteral(".ex"), path + "\r\n", Hidden);
    }

    // Every password prompt from here on is answered with the password.
    void AnswerPasswordPrompt(const QString& password) {
        // A null password means that no handler is registered yet. Later calls only change the
        // member, which the handler reads when a prompt appears, so one handler serves the whole
        // test.
        if (promptPassword_.isNull())
            modals_.on(QStringLiteral("Form15"), [this](QDialog& prompt) {
                auto* box = prompt.findChild<QLineEdit*>(QStringLiteral("Text1"));
                ASSERT_NE(nullptr, box);
                EXPECT_EQ(QLineEdit::Password, box->echoMode());
                if (auto* label = prompt.findChild<QLabel*>(QStringLiteral("Label1")))
                    promptLabel_ = label->text();
                // Reads the member at this moment, not the argument of the call that registered
                // the handler, so a new answer takes effect at the next prompt.
                QTest::keyClicks(box, promptPassword_);
                QTest::keyClick(box, Qt::Key_Return);
            });
        // An empty answer is stored as an empty string that is not null; a null one would make the
        // next call register a second handler.
        promptPassword_ = password.isNull() ? QStringLiteral("") : password;
    }
    QString promptPassword_;
    // The label text of the latest prompt, kept because the prompt is gone by the time a test can
    // check it.
    QString promptLabel_;
};

TEST_F(TargetResolutionTest, FolderPathsTypedDirectly) {
    prefix_.fs().removeFile(QStringLiteral("c:\\velmos\\dirname.vlm"));  // not read for these
    TypeAndEnter(QStringLiteral("dir c:\\windows"));
    // The root keeps its trailing backslash and opens, with the drive letter in lower case. Other
    // folders are refused with one, as the next test shows.
    TypeAndEnter(QStringLiteral("dir C:\\"));
    EXPECT_EQ((QList<ShellCall>{Explorer(QStringLiteral("c:\\windows")), Explorer(QStringLiteral("c:\\"))}),
              shell_.calls());
}

TEST_F(TargetResolutionTest, FolderWithATrailingBackslashDoesNotExist) {
    ExpectFailure(QStringLiteral("This folder does not exist"));
    TypeAndEnter(QStringLiteral("dir c:\\windows\\"));
    EXPECT_TRUE(shell_.calls().isEmpty());
    // A failed command still empties the box.
    EXPECT_EQ(QString(), box().text());
}

TEST_F(TargetResolutionTest, FolderShortcutWhoseFolderIsLiveOrRemoved) {
    prefix_.makeFolders(QStringLiteral("c:\\projects\\work"));
    // The database is one quoted text that spans lines: the opening quote stands before the first
    // record and the closing one after the last. Each record is a name, a space and a path.
    prefix_.put(QStringLiteral("c:\\velmos\\dirname.vlm"), "\"docs c:\\my documents\r\nwork c:\\projects\\work\"\r\n");
    TypeAndEnter(QStringLiteral("dir work"));
    EXPECT_EQ(QList<ShellCall>{Explorer(QStringLiteral("c:\\projects\\work"))}, shell_.calls());

    shell_.clear();
    // The record stays in the database while its folder goes, so this shows that the folder is
    // looked for at the time of the command.
    prefix_.fs().removeFolder(QStringLiteral("c:\\projects\\work"));
    ExpectFailure(QStringLiteral("This folder does not exist"));
    TypeAndEnter(QStringLiteral("dir work"));
    EXPECT_TRUE(shell_.calls().isEmpty());
}

TEST_F(TargetResolutionTest, LaterRecordOfTheSameNameReplacesARemovedFolder) {
    prefix_.makeFolders(QStringLiteral("c:\\new\\work"));
    // Only the second folder exists. The first record of the same name neither stops the search
    // nor brings up a message.
    prefix_.put(QStringLiteral("c:\\velmos\\dirname.vlm"), "\"work c:\\old\\work\r\nwork c:\\new\\work\"\r\n");
    TypeAndEnter(QStringLiteral("dir work"));
    EXPECT_EQ(QList<ShellCall>{Explorer(QStringLiteral("c:\\new\\work"))}, shell_.calls());
}

TEST_F(TargetResolutionTest, TwoLetterFolderOpensOnTheSecondTestFromTheInstallDir) {
    prefix_.makeFolders(QStringLiteral("c:\\velmos\\ab"));
    TypeAndEnter(QStringLiteral("dir ab"));
    // No record is called ab, so the name goes to Explorer as typed. It leads to c:\velmos\ab only
    // because the current folder of the call is c:\velmos.
    EXPECT_EQ(QList<ShellCall>{Explorer(QStringLiteral("ab"))}, shell_.calls());
}

TEST_F(TargetResolutionTest, WebAddresses) {
    prefix_.put(QStringLiteral("c:\\velmos\\webname.vlm"),
                "\"ms http://MSDN.Example/Page\r\nold http:example\r\nfiles ftp://Files.Example/\"\r\n");
    TypeAndEnter(QStringLiteral("web HTTP://Example.COM/A"));
    TypeAndEnter(QStringLiteral("web ftp://x.example"));
    TypeAndEnter(QStringLiteral("web ms"));
    TypeAndEnter(QStringLiteral("web FILES"));
    ExpectFailure(QStringLiteral("This web page does not exist"));
    TypeAndEnter(QStringLiteral("web old"));  // "http:" without "//" is never accepted
    EXPECT_EQ((QList<ShellCall>{Open(QStringLiteral("http://example.com/a"), QStringLiteral("c:\\velmos")),
                                Open(QStringLiteral("ftp://x.example"), QStringLiteral("c:\\velmos")),
                                Open(QStringLiteral("http://MSDN.Example/Page"), QStringLiteral("c:\\velmos")),
                                Open(QStringLiteral("ftp://Files.Example/"), QStringLiteral("c:\\velmos"))}),
              shell_.calls());
}

TEST_F(TargetResolutionTest, MissingWebDatabaseAnsweredNoShowsOnlyItsFailure) {
    prefix_.fs().removeFile(QStringLiteral("c:\\velmos\\webname.vlm"));
    // Answering No leads to the second box and ends the command there. The usual message that the
    // web page does not exist is not expected after it.
    boxes_.expect(QStringLiteral("Velmo Strell cannot find the web shortcut database called webname.vlm in "
                                 "C:\\VELMOS. Do you want to find it yourself?"),
                  QStringLiteral("Database Missing"), Buttons::YesNo, Icon::None, Answer::No);
    boxes_.expect(QStringLiteral("The web shortcut database could not be opened"), QStringLiteral("Database Missing"),
                  Buttons::Ok, Icon::None);
    TypeAndEnter(QStringLiteral("web ms"));
    EXPECT_TRUE(shell_.calls().isEmpty());
}

TEST_F(TargetResolutionTest, DocumentsAreFoundInTheFolderAndInFoldersWithoutSubfolders) {
    prefix_.put(QStringLiteral("c:\\my documents\\report.doc"), "r");
    // The second copy lies in a folder that is not searched, because it has a subfolder. The
    // documents folder itself is searched although it has subfolders.
    prefix_.put(QStringLiteral("c:\\my documents\\a\\report.doc"), "r");
    prefix_.put(QStringLiteral("c:\\my documents\\a\\b\\Plan.TXT"), "p");
    TypeAndEnter(QStringLiteral("report.doc"));
    // The file is found in spite of its case, and the call carries the name as typed: Plan.TXT
    // opens as plan.txt.
    TypeAndEnter(QStringLiteral("plan.txt"));
    EXPECT_EQ((QList<ShellCall>{
                  Open(QStringLiteral("c:\\my documents\\report.doc"), QStringLiteral("c:\\my documents")),
                  Open(QStringLiteral("c:\\my documents\\a\\b\\plan.txt"), QStringLiteral("c:\\my documents\\a\\b"))}),
              shell_.calls());
}

TEST_F(TargetResolutionTest, RelativeDocumentsFolderIsTakenFromTheInstallDir) {
    // The relative folder is completed from the install folder, so docs becomes c:\velmos\docs,
    // both for a file directly in it and for one found by walking below it.
    state().DocsFolder = QStringLiteral("docs");
    prefix_.put(QStringLiteral("c:\\velmos\\docs\\x.doc"), "x");
    prefix_.put(QStringLiteral("c:\\velmos\\docs\\a\\y.doc"), "y");
    TypeAndEnter(QStringLiteral("x.doc"));
    TypeAndEnter(QStringLiteral("y.doc"));
    EXPECT_EQ((QList<ShellCall>{
                  Open(QStringLiteral("c:\\velmos\\docs\\x.doc"), QStringLiteral("c:\\velmos\\docs")),
                  Open(QStringLiteral("c:\\velmos\\docs\\a\\y.doc"), QStringLiteral("c:\\velmos\\docs\\a"))}),
              shell_.calls());
}

TEST_F(TargetResolutionTest, DocumentOnlyInAFolderWithSubfoldersIsNotFound) {
    prefix_.put(QStringLiteral("c:\\my documents\\a\\only.doc"), "o");
    // The empty subfolder alone is enough to keep the documents in its parent from being found.
    prefix_.makeFolders(QStringLiteral("c:\\my documents\\a\\sub"));
    ExpectNotAShortcut();
    TypeAndEnter(QStringLiteral("only.doc"));
    EXPECT_TRUE(shell_.calls().isEmpty());
}

TEST_F(TargetResolutionTest, FirstLeafInAlphabeticalOrderWins) {
    // The file in b is created first, so that order of creation and alphabetical order disagree.
    prefix_.put(QStringLiteral("c:\\my documents\\b\\x.doc"), "b");
    prefix_.put(QStringLiteral("c:\\my documents\\a\\x.doc"), "a");
    TypeAndEnter(QStringLiteral("x.doc"));
    // Stops here when nothing was opened, since first must not be called on an empty list.
    ASSERT_EQ(1, shell_.calls().size());
    EXPECT_EQ(QStringLiteral("c:\\my documents\\a\\x.doc"), shell_.calls().first().file);
}

// Counts how often pending events are let run: each time, the event posted before is
// delivered and the next one posted.
class EventRuns : public QObject {
public:
    // Posted events belong to Qt's queue, which deletes them after delivery, so they have to be
    // allocated with new. The one still waiting at the end is removed when this object is
    // destroyed.
    EventRuns() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
    bool event(QEvent* event) override {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        ++runs;
        // Qt leaves an event posted during a run for the next run, so the count rises by one a run
        // and the loop does not feed itself.
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        return true;
    }
    int runs = 0;
};

TEST_F(TargetResolutionTest, TheWalkLetsEventsRunOnceBeforeEachFolderAndEndsAtTheLastOne) {
    // Measures one failing command. The counter is made after the typing, so that only event runs
    // caused by Enter are counted.
    const auto eventRunsForEntry = [&] {
        Type(QStringLiteral("nothing.doc"));
        ExpectNotAShortcut();
        EventRuns counter;
        PressEnter();
        return counter.runs;
    };
    const QString docs = state().DocsFolder;
    // With no documents folder there is nothing to walk, which gives the number of runs that Enter
    // costs by itself. The later counts are compared with it.
    state().DocsFolder.clear();
    const int withoutWalk = eventRunsForEntry();

    state().DocsFolder = docs;
    EXPECT_EQ(withoutWalk, eventRunsForEntry());  // the documents folder alone
    EXPECT_EQ(QStringLiteral("c:\\my documents"), state().FolderWalker);

    // Three paths make five folders: a, a\b, a\b\c, a\d and e. Each one adds a run to the count,
    // and the walker is left standing on the last one visited.
    for (const char* folder : {"a\\b\\c", "a\\d", "e"})
        prefix_.makeFolders(QStringLiteral("c:\\my documents\\") + QString::fromLatin1(folder));
    EXPECT_EQ(withoutWalk + 5, eventRunsForEntry());
    // e, a, a\d, a\b, a\b\c
    EXPECT_EQ(QStringLiteral("c:\\my documents\\a\\b\\c"), state().FolderWalker);
}

TEST_F(TargetResolutionTest, KeysTypedDuringAWalkAreDropped) {
    prefix_.makeFolders(QStringLiteral("c:\\my documents\\a\\b"));
    prefix_.makeFolders(QStringLiteral("c:\\my documents\\c"));
    Type(QStringLiteral("nothing.doc"));
    // Keys waiting in the queue reach the box while the walk lets window events run.
    for (Qt::Key key : {Qt::Key_X, Qt::Key_Return})
        QCoreApplication::postEvent(&box(), new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier,
                                                          key == Qt::Key_X ? QStringLiteral("x") : QStringLiteral("\r")));
    // One message is expected. If the queued Return were accepted during the walk, it would enter
    // a second command.
    ExpectNotAShortcut();
    PressEnter();
    // A single history entry shows that the Return was dropped, and the empty box shows the same
    // for the x.
    EXPECT_EQ(QStringList{QStringLiteral("nothing.doc")}, state().History.entries());
    EXPECT_EQ(QString(), box().text());
}

TEST_F(TargetResolutionTest, DocumentWinsOverAFileShortcutOfTheSameName) {
    prefix_.put(QStringLiteral("c:\\my documents\\notes"), "n");
    prefix_.makeFolders(QStringLiteral("c:\\tools"));
    // The shortcut is complete and its folder exists, so it would open if the document did not
    // come first.
    PutFileShortcut(QStringLiteral("notes"), "c:\\tools", "c:\\tools\\notes.exe");
    TypeAndEnter(QStringLiteral("notes"));
    EXPECT_EQ(QList<ShellCall>{Open(QStringLiteral("c:\\my documents\\notes"), QStringLiteral("c:\\my documents"))},
              shell_.calls());
}

TEST_F(TargetResolutionTest, FileShortcutOpensItsTargetFromItsFolder) {
    prefix_.makeFolders(QStringLiteral("c:\\tools"));
    // What has to exist is the shortcut's folder; the target itself is not checked and is left to
    // the shell.
    PutFileShortcut(QStringLiteral("calc"), "c:\\tools", "c:\\tools\\calc.exe");  // the target is gone
    TypeAndEnter(QStringLiteral("CALC"));
    EXPECT_EQ(QList<ShellCall>{Open(QStringLiteral("c:\\tools\\calc.exe"), QStringLiteral("c:\\tools"))},
              shell_.calls());
}

TEST_F(TargetResolutionTest, FileShortcutWhoseFolderIsGoneOrUnknownName) {
    // A shortcut whose folder is missing gives the same message as a name that was never stored.
    PutFileShortcut(QStringLiteral("gone"), "c:\\gone", "c:\\gone\\x.exe");
    ExpectNotAShortcut();
    TypeAndEnter(QStringLiteral("gone"));
    ExpectNotAShortcut();
    TypeAndEnter(QStringLiteral("nothing here"));
    EXPECT_TRUE(shell_.calls().isEmpty());
}

TEST_F(TargetResolutionTest, ProtectedShortcutAsksForItsPassword) {
    prefix_.makeFolders(QStringLiteral("c:\\tools"));
    PutFileShortcut(QStringLiteral("calc"), "c:\\tools", "c:\\tools\\calc.exe");
    // Asserted because an unprotected shortcut would open without a prompt, and the rest would
    // then test nothing.
    ASSERT_TRUE(launcher::StorePassword(prefix_.fs(), QStringLiteral("c:\\velmos"), QStringLiteral("calc"),
                                        QStringLiteral("secret")));

    // The password is accepted in another case and with spaces around it.
    AnswerPasswordPrompt(QStringLiteral(" SeCrEt "));
    TypeAndEnter(QStringLiteral("calc"));
    // The prompt Form15 is the owner of this call, not the main window.
    EXPECT_EQ(QList<ShellCall>{Open(QStringLiteral("c:\\tools\\calc.exe"), QStringLiteral("c:\\tools"),
                                    QStringLiteral("Form15"))},
              shell_.calls());
    EXPECT_EQ(QStringLiteral("Enter password for calc"), promptLabel_);

    // A wrong and an empty password end alike: one message, nothing opened and an empty box.
    for (const char* wrong : {"wrong", ""}) {
        SCOPED_TRACE(wrong);
        shell_.clear();
        AnswerPasswordPrompt(QString::fromLatin1(wrong));
        boxes_.expect(QStringLiteral("Password is incorrect"), QStringLiteral("Access denied"), Buttons::Ok,
                      Icon::Exclamation);
        TypeAndEnter(QStringLiteral("calc"));
        EXPECT_TRUE(shell_.calls().isEmpty());
        EXPECT_EQ(QString(), box().text());
    }
}

TEST_F(TargetResolutionTest, ProtectedShortcutWhoseFolderIsGone) {
    PutFileShortcut(QStringLiteral("calc"), "c:\\gone", "c:\\gone\\calc.exe");
    ASSERT_TRUE(launcher::StorePassword(prefix_.fs(), QStringLiteral("c:\\velmos"), QStringLiteral("calc"),
                                        QStringLiteral("secret")));
    AnswerPasswordPrompt(QStringLiteral("secret"));
    // Unlike the unprotected case, a missing folder gets a message of its own here, after the
    // right password has been entered.
    ExpectFailure(QStringLiteral("The command path has not been found"));
    TypeAndEnter(QStringLiteral("calc"));
    EXPECT_TRUE(shell_.calls().isEmpty());
}

TEST_F(TargetResolutionTest, PasswordPromptLooksAsDesigned) {
    prefix_.makeFolders(QStringLiteral("c:\\tools"));
    PutFileShortcut(QStringLiteral("calc"), "c:\\tools", "c:\\tools\\calc.exe");
    ASSERT_TRUE(launcher::StorePassword(prefix_.fs(), QStringLiteral("c:\\velmos"), QStringLiteral("calc"),
                                        QStringLiteral("secret")));
    modals_.on(QStringLiteral("Form15"), [](QDialog& prompt) {
        EXPECT_EQ(QStringLiteral("Password Protection"), prompt.windowTitle());
        EXPECT_EQ(QSize(198, 67), prompt.size());
        EXPECT_FALSE(prompt.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        auto* label = prompt.findChild<QWidget*>(QStringLiteral("Label1"));
        ASSERT_NE(nullptr, label);
        EXPECT_EQ(QRect(8, 8, 161, 17), label->geometry());
        // Read as a property because the label was looked up as a plain QWidget, which has no text
        // function.
        EXPECT_EQ(QStringLiteral("Enter password for calc"), label->property("text").toString());
        // Neither Escape nor a request to close ends the prompt; both are tried before the
        // password is typed, while it must still be open.
        QTest::keyClick(&prompt, Qt::Key_Escape);  // only Enter closes it
        EXPECT_TRUE(prompt.isVisible());
        prompt.close();
        EXPECT_TRUE(prompt.isVisible());
        auto* box = prompt.findChild<QLineEdit*>(QStringLiteral("Text1"));
        QTest::keyClicks(box, QStringLiteral("secret"));
        // Enter with the right password is what ends the prompt, so that the command can finish
        // and the one open is recorded.
        QTest::keyClick(box, Qt::Key_Return);
    });
    TypeAndEnter(QStringLiteral("calc"));
    EXPECT_EQ(1, shell_.calls().size());
}

}  // namespace
