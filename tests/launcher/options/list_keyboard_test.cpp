// The Options window's lists from the keyboard: the current item is the choice for the menu
// key, Shift+F10 and Return whether it is selected or not, Space's selection is a choice, and
// a held Return acts once.

#include "tests/launcher/options/options_fixture.h"
#include "tests/support/held_key.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

namespace {

using namespace options_tests;

class ListKeyboardTest : public OptionsFixture {
protected:
    ListKeyboardTest() {
        prefix_.makeFolders(QStringLiteral("c:\\tools"));
        PutFileShortcut(QStringLiteral("hello"), QStringLiteral("c:\\tools"), QStringLiteral("c:\\tools\\notes.txt"));
        PutDatabase("dirname.vlm", "docs c:\\docs\r\nnowhere c:\\nowhere");
    }
    // The list of the view, its entry current and nothing selected: as after a delete, or in
    // a list that Tab brought the focus to.
    static QListWidget* CurrentNotSelected(QDialog& d, const char* option, const char* list, const QString& entry) {
        ClickButton(d, option);
        QListWidget* shown = List(d, list);
        shown->setFocus();
        shown->setCurrentRow(static_cast<int>(Entries(shown).indexOf(entry)), QItemSelectionModel::Clear);
        EXPECT_FALSE(shown->currentItem()->isSelected());
        return shown;
    }
};

TEST_F(ListKeyboardTest, KeysTakeTheCurrentItemSelectedOrNot) {
    const struct {
        const char* option; const char* list; const char* entry;
        Qt::Key key; Qt::KeyboardModifiers modifiers; const char* item;  // no item: the key acts itself
        const char* caption; const char* form; const char* shortcut;
    } cases[] = {
        {"FileShortcutsOption", "File1", "hello", Qt::Key_Menu, Qt::NoModifier, "prop", "Properties of hello", "Form9", "hello"},
        {"FileShortcutsOption", "File1", "hello", Qt::Key_F10, Qt::ShiftModifier, "prop", "Properties of hello", "Form9", "hello"},
        {"FolderShortcutsOption", "List2", "nowhere", Qt::Key_Menu, Qt::NoModifier, "prop2", "Properties of nowhere", "Form28", "dir nowhere"},
        {"FolderShortcutsOption", "List2", "nowhere", Qt::Key_F10, Qt::ShiftModifier, "prop2", "Properties of nowhere", "Form28", "dir nowhere"},
        {"FileShortcutsOption", "File1", "hello", Qt::Key_Return, Qt::NoModifier, nullptr, nullptr, "Form9", "hello"},
        {"FolderShortcutsOption", "List2", "nowhere", Qt::Key_Return, Qt::NoModifier, nullptr, nullptr, "Form28", "dir nowhere"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " key " + std::to_string(c.key));
        opened().openings.clear();
        OpenOptions([&](QDialog& d) {
            QListWidget* list = CurrentNotSelected(d, c.option, c.list, QString::fromLatin1(c.entry));
            if (c.item) {
                const QStringList captions = KeyAndChoose(list, c.key, c.modifiers, c.item);
                ASSERT_FALSE(captions.isEmpty()) << "no pop-up opened";
                EXPECT_EQ(QString::fromLatin1(c.caption), captions.first());
            } else {
                testing_support::HoldKey(list, c.key, 3);  // held: once
            }
            EXPECT_TRUE(list->currentItem()->isSelected());
            Close(d);
        });
        ASSERT_EQ(1, opened().openings.size());
        EXPECT_EQ(QString::fromLatin1(c.form), opened().openings[0].form);
        EXPECT_EQ(QString::fromLatin1(c.shortcut), opened().openings[0].selection.SelectedShortcut);
        if (QByteArray(c.list) == "List2") {
            EXPECT_EQ(QStringLiteral("nowhere"), opened().openings[0].selection.SelectedName);
            EXPECT_EQ(QStringLiteral("c:\\nowhere"), opened().openings[0].selection.SelectedLocation);
        }
    }
}

// Space selects the current item and that is the choice, as a click is; the mouse's pop-up
// then works on it.
TEST_F(ListKeyboardTest, SpacesSelectionIsTheChoice) {
    OpenOptions([&](QDialog& d) {
        QListWidget* folders = CurrentNotSelected(d, "FolderShortcutsOption", "List2", QStringLiteral("nowhere"));
        QTest::keyClick(folders, Qt::Key_Space);
        EXPECT_EQ((launcher::OptionsSelection{"dir nowhere", "", "", "nowhere", "nowhere ", "f"}), Selection(d));
        EXPECT_EQ(QStringLiteral("Properties of nowhere"),
                  RightClickAndChoose(folders, QStringLiteral("nowhere"), "prop2").value(0));
        Close(d);
    });
    ASSERT_EQ(1, opened().openings.size());
    EXPECT_EQ(QStringLiteral("c:\\nowhere"), opened().openings[0].selection.SelectedLocation);
}

// Moving in the folder list records "dir nowhere"; back in the file list the menu key names,
// and works on, the file list's own current entry.
TEST_F(ListKeyboardTest, ThePopupNamesTheCurrentEntryAfterAnotherList) {
    OpenOptions([&](QDialog& d) {
        Click(List(d, "File1"), QStringLiteral("hello"));
        ClickButton(d, "FolderShortcutsOption");
        QListWidget* folders = List(d, "List2");
        folders->setFocus();
        folders->setCurrentRow(0);
        QTest::keyClick(folders, Qt::Key_Down);
        EXPECT_EQ(QStringLiteral("dir nowhere"), Selection(d).SelectedShortcut);
        ClickButton(d, "FileShortcutsOption");
        EXPECT_EQ((QStringList{"Properties of hello", "&Delete Shortcut", "-", "&Execute Shortcut"}),
                  KeyAndChoose(List(d, "File1"), Qt::Key_Menu, Qt::NoModifier, "prop"));
        Close(d);
    });
    ASSERT_EQ(1, opened().openings.size());
    EXPECT_EQ(QStringLiteral("Form9"), opened().openings[0].form);
    EXPECT_EQ(QStringLiteral("hello"), opened().openings[0].selection.SelectedShortcut);
    EXPECT_EQ(QStringLiteral("c:\\tools\\notes.txt"), opened().openings[0].selection.SelectedTargetFile);
}

}  // namespace
