/*
 * Drives the Documents Folder window, Form10, inside a running launcher and checks what it leaves
 * behind. The fixture starts the launcher and registers one handler for the window; a test hands
 * over a script, the command "edit docs" opens the window, and the script works its controls and
 * closes it. Results are then read in two places: the bytes of docs.vlm and the folder held in the
 * launcher's state, which differ when a save fails. The start-up test at the end builds its own
 * launcher instead, because it needs a prefix without docs.vlm.
 */
#include "launcher/appearance/docs_folder_text.h"

#include "tests/support/accessibility.h"
#include "tests/support/full_disk.h"
#include "tests/support/launcher_fixture.h"
#include "tests/support/widget_actions.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using platform::ui::Buttons;
using platform::ui::Icon;
using testing_support::Click;
using testing_support::Control;

const QString DocsVlm = QStringLiteral("c:\\velmos\\docs.vlm");

QLineEdit* FolderBox(QDialog& dialog) { return Control<QLineEdit>(dialog, "FolderBox"); }
// Types the text as key presses carrying the characters, so that any character can be typed.
void TypeInto(QWidget* widget, const QString& text) {
    // One press is sent per UTF-16 unit, which is enough for the accented and Cyrillic letters
    // used below. The key code is unknown on purpose: the box inserts the text carried by the
    // event. An empty string sends nothing.
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

// Replaces the selected box text by typing, as the user would over the preset.
void Retype(QDialog& dialog, const QString& text) {
    QLineEdit* box = FolderBox(dialog);
    box->selectAll();
    // Delete is what clears the preset when the new text is empty, since TypeInto then sends no
    // key that would replace the selection.
    QTest::keyClick(box, Qt::Key_Delete);
    TypeInto(box, text);
    // Confirms that the box took every character, so that a later mismatch in docs.vlm points at
    // the saving and not at the typing.
    EXPECT_EQ(text.toStdString(), box->text().toStdString());
}

class DocumentsFolderWindowTest : public testing_support::LauncherFixture {
protected:
    void SetUp() override {
        PrepareInstallDir();
        StartLauncher();
        // Registered once for the whole test. The handler looks up script_ when the window opens,
        // so a test can open the window repeatedly with a different script each time.
        modals_.on(QStringLiteral("Form10"), [this](QDialog& w) { script_(w); });
    }
    // Opens the window as the user does, with the "edit docs" command, and runs the script.
    void OpenDocumentsFolder(testing_support::ScriptedModals::Script script) {
        // Counted relative to earlier openings, because table tests open the window once per case.
        const int before = modals_.timesOpened(QStringLiteral("Form10"));
        // Has to be in place before the command is typed, as the handler runs it while the window
        // is open. Scripts capture the locals of their test by reference, so a kept script must
        // not run again after those are gone.
        script_ = std::move(script);
        TypeAndEnter(QStringLiteral("edit docs"));
        // A window that failed to open would skip the script and all its checks without a sound;
        // this count makes that a failure.
        EXPECT_EQ(before + 1, modals_.timesOpened(QStringLiteral("Form10")));
    }

    testing_support::ScriptedModals::Script script_;
};

TEST_F(DocumentsFolderWindowTest, LooksAsDesigned) {
    OpenDocumentsFolder([](QDialog& w) {
        EXPECT_EQ(QStringLiteral("Documents Folder"), w.windowTitle());
        EXPECT_FALSE(testing_support::AccessibleName(&w).isEmpty());
        EXPECT_EQ(QSize(311, 104), w.size());  // 4665 by 1560 twips
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        EXPECT_EQ(w.minimumSize(), w.maximumSize());
        EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // Positions and sizes are in twips, 15 to a pixel. The box has no caption, and its null is
        // not read because the box is neither a button nor a label.
        const struct { const char* name; const char* caption; QRect twips; } controls[] = {
            {"PromptLabel", "Enter the directory path where all of your documents are kept:", {120, 120, 3135, 495}},
            {"FolderBox", nullptr, {120, 600, 3495, 375}},
            {"BrowseButton", "Browse", {3720, 600, 855, 375}},
            {"OkButton", "OK", {600, 1080, 855, 375}},
            {"CancelButton", "Cancel", {1680, 1080, 855, 375}},
            {"HelpButton", "Help", {3360, 1080, 735, 375}},
        };
        for (const auto& c : controls) {
            auto* control = Control<QWidget>(w, c.name);
            if (!control)
                continue;
            const QRect t = c.twips;
            // BrowseButton, for example, goes from 3720, 600, 855, 375 twips to 248, 40, 57, 25
            // pixels. The numbers in the table divide by 15 without remainder.
            EXPECT_EQ(QRect(t.x() / 15, t.y() / 15, t.width() / 15, t.height() / 15), control->geometry()) << c.name;
            EXPECT_FALSE(testing_support::AccessibleName(control).isEmpty()) << c.name;
            if (auto* button = qobject_cast<QPushButton*>(control)) {
                EXPECT_EQ(QString::fromLatin1(c.caption), button->text());
            } else if (auto* label = qobject_cast<QLabel*>(control)) {
                EXPECT_EQ(QString::fromLatin1(c.caption), label->text());
            }
        }
        Click(w, "CancelButton");
    });
}

// The box starts with the documents folder, or the usual one when none is set, fully
// selected so that typing replaces it.
TEST_F(DocumentsFolderWindowTest, OpensWithTheFolderFullySelected) {
    const struct { const char* docsFolder; const char* shown; } cases[] = {
        {"", "c:\\my documents"},
        {"d:\\Papers, old", "d:\\Papers, old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.docsFolder);
        // Set in memory and not through docs.vlm: the window must read the current state each time
        // it opens.
        state().DocsFolder = QString::fromLatin1(c.docsFolder);
        OpenDocumentsFolder([&](QDialog& w) {
            QLineEdit* box = FolderBox(w);
            EXPECT_EQ(c.shown, box->text().toStdString());
            EXPECT_EQ(c.shown, box->selectedText().toStdString());
            // hasFocus() needs an active window, which a test run may not get; focusWidget() names
            // the box even then.
            EXPECT_TRUE(box->hasFocus() || w.focusWidget() == box);
            // Typed without selecting anything first, so the box ends up with just this text only
            // if the whole preset was selected.
            QTest::keyClicks(box, QStringLiteral("e:\\x"));
            EXPECT_EQ("e:\\x", box->text().toStdString());
            Click(w, "CancelButton");
        });
    }
}

// OK stores the text exactly as it stands: blanks kept, nothing checked, an empty box an
// empty line; a comma makes the quoted form so that the whole path reads back.
TEST_F(DocumentsFolderWindowTest, OkStoresTheFolderExactlyAsTyped) {
    // The accented letter must be stored as the single byte e9, where UTF-8 would take two. The
    // cases share one launcher, so each save has to replace the previous file completely: the
    // empty case leaves two bytes.
    const struct { QString typed; QByteArray stored; } cases[] = {
        {QStringLiteral("d:\\Work Papers"), "d:\\Work Papers\r\n"},
        {QStringLiteral("  c:\\no such folder  "), "  c:\\no such folder  \r\n"},
        {QString(), "\r\n"},
        {QStringLiteral("c:\\a,b"), "\"c:\\a,b\"\r\n"},
        {QString::fromUtf8("c:\\caf\u00e9"), "c:\\caf\xe9\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        OpenDocumentsFolder([&](QDialog& w) {
            Retype(w, c.typed);
            Click(w, "OkButton");
        });
        EXPECT_EQ(c.stored, prefix_.bytes(DocsVlm));
        // The state holds the plain text; the quotes added for a comma exist only in the file.
        EXPECT_EQ(c.typed.toStdString(), state().DocsFolder.toStdString());
    }
}

// A folder docs.vlm cannot hold is refused where it was typed; nothing is written and the
// window stays open for a correction.
TEST_F(DocumentsFolderWindowTest, RefusesAFolderTheSettingsFileCannotHold) {
    const struct { QString typed; QString message; } cases[] = {
        {QStringLiteral("c:\\my \"docs\""), launcher::DocsFolderDoubleQuoteMessage},
        {QString::fromUtf8("c:\\\u0416urnal"), launcher::DocsFolderNotInCodePageMessage},
    };
    // Pins the wording itself, since the cases below compare the message with the same constant
    // and would follow any change to it.
    EXPECT_EQ(QStringLiteral("The documents folder cannot contain a double quote (\")."),
              launcher::DocsFolderDoubleQuoteMessage);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Announced before the window opens, because the message appears during the click on OK.
        boxes_.expect(c.message, QStringLiteral("Velmo Strell"), Buttons::Ok, Icon::Exclamation);
        OpenDocumentsFolder([&](QDialog& w) {
            Retype(w, c.typed);
            Click(w, "OkButton");
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(c.typed.toStdString(), FolderBox(w)->text().toStdString());
            Click(w, "CancelButton");
        });
        boxes_.verifyAllShown();
        // Still the folder from before the test, so neither the refusal nor the Cancel after it
        // touched the file or the state.
        EXPECT_EQ(QByteArray("c:\\my documents\r\n"), prefix_.bytes(DocsVlm));
        EXPECT_EQ("c:\\my documents", state().DocsFolder.toStdString());
    }
}

// On a full disk docs.vlm stays as it was, and the user learns that the folder holds for this
// run only.
TEST_F(DocumentsFolderWindowTest, AFullDiskIsReportedAndDocsVlmStays) {
    EXPECT_EQ(QStringLiteral("The documents folder could not be saved. It is used only until Velmo Strell is closed."),
              launcher::DocsFolderNotSavedMessage);
    boxes_.expect(launcher::DocsFolderNotSavedMessage, QStringLiteral("Velmo Strell"), Buttons::Ok, Icon::Exclamation);
    // The state of the whole folder is compared, not just docs.vlm, so that a failed save is also
    // caught if it changes something beside it.
    const QStringList before = testing_support::FolderState(prefix_.fs(), QStringLiteral("c:\\velmos"));
    OpenDocumentsFolder([&](QDialog& w) {
        Retype(w, QStringLiteral("d:\\papers"));
        // Made after the typing and just before OK, so that the save is what meets the full disk.
        // It goes out of scope with the script, before the folder is looked at again.
        testing_support::FullDisk full;
        Click(w, "OkButton");
        // Unlike a refused folder, a failed save closes the window, and the state below keeps the
        // new folder.
        EXPECT_FALSE(w.isVisible());
    });
    boxes_.verifyAllShown();
    EXPECT_EQ(testing_support::FolderState(prefix_.fs(), QStringLiteral("c:\\velmos")), before);
    EXPECT_EQ("d:\\papers", state().DocsFolder.toStdString());
}

TEST_F(DocumentsFolderWindowTest, CancelAndTheCloseBoxChangeNothing) {
    const struct { const char* how; std::function<void(QDialog&)> close; } ways[] = {
        {"Cancel", [](QDialog& w) { Click(w, "CancelButton"); }},
        {"close box", [](QDialog& w) { w.close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        OpenDocumentsFolder([&](QDialog& w) {
            // Gives the window a change to discard; with the preset left in the box, a wrongly
            // stored folder would look the same as none.
            Retype(w, QStringLiteral("d:\\elsewhere"));
            way.close(w);
        });
        EXPECT_EQ(QByteArray("c:\\my documents\r\n"), prefix_.bytes(DocsVlm));
        EXPECT_EQ("c:\\my documents", state().DocsFolder.toStdString());
    }
}

// Enter in the box presses no button: only OK stores the folder.
TEST_F(DocumentsFolderWindowTest, EnterInTheBoxDoesNothing) {
    OpenDocumentsFolder([](QDialog& w) {
        Retype(w, QStringLiteral("d:\\typed"));
        QTest::keyClick(FolderBox(w), Qt::Key_Return);
        // Lets anything the key press has queued run first, so that a late button press would show
        // in the check below. A QDialog normally passes Return on to its default button.
        QApplication::processEvents();
        EXPECT_TRUE(w.isVisible());
        Click(w, "CancelButton");
    });
    EXPECT_EQ(QByteArray("c:\\my documents\r\n"), prefix_.bytes(DocsVlm));
}

// By the keyboard alone: Tab from the box to a button and Return presses it, as Space does.
TEST_F(DocumentsFolderWindowTest, ReturnPressesTheButtonTabbedTo) {
    // Tabs are counted from the folder box: two reach OK and three reach Cancel.
    const struct { const char* button; int tabs; Qt::Key key; QByteArray stored; } cases[] = {
        {"OkButton", 2, Qt::Key_Return, "d:\\typed\r\n"},
        {"OkButton", 2, Qt::Key_Space, "d:\\typed\r\n"},
        {"CancelButton", 3, Qt::Key_Return, "c:\\my documents\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Earlier cases store the new folder, so the file is put back for the Cancel case to have
        // something to preserve.
        prefix_.put(DocsVlm, "c:\\my documents\r\n");
        OpenDocumentsFolder([&](QDialog& w) {
            Retype(w, QStringLiteral("d:\\typed"));
            FolderBox(w)->setFocus();
            for (int i = 0; i < c.tabs; ++i)
                QTest::keyClick(w.focusWidget(), Qt::Key_Tab);
            // A wrong tab order ends the script here, before the key goes to some other control.
            ASSERT_EQ(c.button, w.focusWidget()->objectName().toStdString());
            QTest::keyClick(w.focusWidget(), c.key);
            QApplication::processEvents();
            EXPECT_FALSE(w.isVisible());
            // Closes a window that the key failed to close, after the failure has been recorded.
            if (w.isVisible())
                Click(w, "CancelButton");
        });
        EXPECT_EQ(c.stored, prefix_.bytes(DocsVlm));
    }
}

// Help opens the guide at chapter 7, "Accessing your documents".
TEST_F(DocumentsFolderWindowTest, HelpOpensTheGuideAtTheDocumentsChapter) {
    QString positionSeen;
    modals_.on(QStringLiteral("HelpViewer"), [&](QDialog& viewer) {
        // Read while the viewer is open, because the position is expected to be empty again once
        // it has closed.
        positionSeen = state().HelpPosition;
        viewer.close();
    });
    OpenDocumentsFolder([](QDialog& w) {
        Click(w, "HelpButton");
        EXPECT_TRUE(w.isVisible());
        Click(w, "CancelButton");
    });
    EXPECT_EQ(1, modals_.timesOpened(QStringLiteral("HelpViewer")));
    EXPECT_EQ("5058", positionSeen.toStdString());
    EXPECT_TRUE(state().HelpPosition.isEmpty());
}

// Cancel at start-up leaves the folder unset, so the window asks again at the next start.
TEST(DocumentsFolderAtStartUp, CancelAsksAgainAtTheNextStart) {
    testing_support::TestPrefix prefix;
    platform::shell::RecordingShell shell(prefix.fs());
    testing_support::ScriptedMessageBoxes boxes;
    testing_support::ScriptedModals modals;
    // With first.vlm present and docs.vlm absent, starting the launcher opens the window without
    // any command.
    prefix.put(QStringLiteral("c:\\velmos\\first.vlm"), "Not first time\r\n");
    modals.on(QStringLiteral("Form10"), [](QDialog& w) { Click(w, "CancelButton"); });
    for (int start = 0; start < 2; ++start) {
        // A new launcher for each pass over the same prefix: what the first start kept in memory
        // is gone, and only the files carry over.
        launcher::LauncherApplication app({prefix.fs(), shell, boxes, modals});
        app.setEndProgram([] {});
        app.start(QStringLiteral("c:\\velmos"));
        EXPECT_TRUE(app.state().DocsFolder.isEmpty());
        EXPECT_TRUE(prefix.bytes(DocsVlm).isNull());
    }
    // One opening per start, and no other window in between.
    EXPECT_EQ((QStringList{QStringLiteral("Form10"), QStringLiteral("Form10")}), modals.opened());
}

}  // namespace
