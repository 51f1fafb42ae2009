#include "tests/launcher/options/options_fixture.h"

#include "launcher/options/options_window.h"
#include "launcher/passwords/password_store.h"
#include "launcher/window/launcher_window.h"
#include "platform/dosfs/dosfs.h"
#include "tests/support/widget_actions.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace launcher {

// Has to compare the same fields that PrintTo writes: a field added to the selection but not here
// could differ without failing a test.
bool operator==(const OptionsSelection& a, const OptionsSelection& b) {
    return a.SelectedShortcut == b.SelectedShortcut && a.SelectedTargetFile == b.SelectedTargetFile &&
           a.SelectedTargetFolder == b.SelectedTargetFolder && a.SelectedName == b.SelectedName &&
           a.SelectedLocation == b.SelectedLocation && a.SelectedKind == b.SelectedKind;
}

// The quotes make empty fields and trailing blanks visible, as in the location 'nowhere ' that a
// selection by Space leaves.
void PrintTo(const OptionsSelection& s, std::ostream* out) {
    for (const QString* field : {&s.SelectedShortcut, &s.SelectedTargetFile, &s.SelectedTargetFolder,
                                 &s.SelectedName, &s.SelectedLocation, &s.SelectedKind})
        *out << '"' << field->toStdString() << "\" ";
}

}  // namespace launcher

namespace options_tests {

// Reads the selection through app, so the constructor sets app before it starts the launcher.
void RecordingShortcutOpeners::Record(const char* form) {
    openings.append({QString::fromLatin1(form), app->options().selection(), app->fs().currentFolder()});
}

OptionsFixture::OptionsFixture() {
    launcher::RoleStandIns standIns;
    standIns.shortcuts = &opened_;
    StandIn(standIns);
    opened_.app = app_.get();
    StartWithEmptyDatabases();
}

OptionsFixture::OptionsFixture(RealWindows) { StartWithEmptyDatabases(); }

// The databases are in place before the launcher starts. The hook calls optionsScript_ as it is at
// that moment, not a copy, so one registration serves each later OpenOptions with its own script.
void OptionsFixture::StartWithEmptyDatabases() {
    PrepareInstallDir();
    PutDatabase("dirname.vlm", "");
    PutDatabase("webname.vlm", "");
    StartLauncher();
    modals_.on(QStringLiteral("Form8"), [this](QDialog& options) { optionsScript_(options); });
}

QStringList OptionsFixture::OpenedForms() const {
    QStringList forms;
    for (const Opening& opening : opened_.openings)
        forms.append(opening.form);
    return forms;
}

void OptionsFixture::OpenOptions(const std::function<void(QDialog&)>& script) {
    // Counted from here since a test may open the window several times. If it did not open, the
    // checks in the script would not run and could not fail, so the count is checked.
    const int before = modals_.timesOpened(QStringLiteral("Form8"));
    optionsScript_ = script;
    testing_support::Click(window(), "OptionsButton");
    EXPECT_EQ(before + 1, modals_.timesOpened(QStringLiteral("Form8")));
}

// The text is given without quotes and final line end; an empty text is written as two quotes and
// a line end.
void OptionsFixture::PutDatabase(const char* file, const QByteArray& text) {
    prefix_.put(InInstallDir(QString::fromLatin1(file)), '"' + text + "\"\r\n");
}

void OptionsFixture::PutFileShortcut(const QString& name, const QString& folder, const QString& target,
                                     const std::optional<QString>& password) {
    // A file shortcut is a pair of hidden files: 'alpha' holds the folder c:\alpha and 'alpha.ex'
    // the target c:\alpha\a.txt, each closed by a line end.
    prefix_.put(InInstallDir(name), folder.toLatin1() + "\r\n", platform::dosfs::Hidden);
    prefix_.put(InInstallDir(name + QStringLiteral(".ex")), target.toLatin1() + "\r\n", platform::dosfs::Hidden);
    if (password) {
        EXPECT_TRUE(launcher::StorePassword(prefix_.fs(), QStringLiteral("c:\\velmos"), name, *password));
    }
}

launcher::OptionsSelection& Selection(QDialog& options) {
    return dynamic_cast<launcher::OptionsWindow&>(options).selection();
}

QListWidget* List(QDialog& options, const char* systemName) {
    auto* list = options.findChild<QListWidget*>(QString::fromLatin1(systemName));
    EXPECT_NE(nullptr, list) << systemName;
    return list;
}

QStringList Entries(QListWidget* list) {
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries.append(list->item(i)->text());
    return entries;
}

namespace {

QPoint PlaceOf(QListWidget* list, const QString& entry) {
    const QList<QListWidgetItem*> found = list->findItems(entry, Qt::MatchExactly);
    if (found.isEmpty())  // below the last entry
        return QPoint(10, list->viewport()->height() - 4);
    // Scrolling comes first: the rectangle depends on the scroll position and could lie outside
    // the viewport otherwise.
    list->scrollToItem(found.first());
    return list->visualItemRect(found.first()).center();
}

// Opens a pop-up menu by `open`; once it is up, takes its captions and chooses `item` in it.
QStringList CaptionsAndChoice(const char* item, const std::function<void()>& open,
                              const std::function<void(QMenu*, QAction*)>& choose) {
    QStringList captions;
    QTimer chooser;
    chooser.setSingleShot(true);
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // The captions stay empty then, which tells the caller that no pop-up opened.
        if (!menu)
            return;
        for (QAction* action : menu->actions())
            captions.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        QAction* chosen = menu->findChild<QAction*>(QString::fromLatin1(item));
        // Not fatal: choose still gets the null action and closes the menu, which might keep
        // open() waiting otherwise.
        EXPECT_NE(nullptr, chosen) << item;
        choose(menu, chosen);
    });
    // Started before open(), which may not return while the menu is up.
    chooser.start(0);
    open();
    QApplication::processEvents();
    return captions;
}

}  // namespace

void Click(QListWidget* list, const QString& entry) { testing_support::ClickInList(*list, PlaceOf(list, entry)); }
void DoubleClick(QListWidget* list, const QString& entry) { testing_support::DoubleClickInList(*list, PlaceOf(list, entry)); }

QStringList RightClickAndChoose(QListWidget* list, const QString& entry, const char* item) {
    return CaptionsAndChoice(
        item, [&] { QTest::mouseClick(list->viewport(), Qt::RightButton, {}, PlaceOf(list, entry)); },
        [](QMenu* menu, QAction* chosen) {
            if (chosen)
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
            else
                menu->close();
        });
}

QStringList KeyAndChoose(QListWidget* list, Qt::Key key, Qt::KeyboardModifiers modifiers, const char* item) {
    return CaptionsAndChoice(item, [&] { QTest::keyClick(list, key, modifiers); },
                             [](QMenu* menu, QAction* chosen) {
                                 if (chosen)
                                     chosen->trigger();
                                 // trigger() does not close the menu as a mouse click on an item
                                 // does.
                                 menu->close();
                             });
}

void PressKeyIn(QDialog& options, Qt::Key key) {
    // The window a key goes to is the active one; the test platform activates no window when
    // another one closes.
    options.activateWindow();
    QApplication::processEvents();
    QTest::keyClick(&options, key);
    QApplication::processEvents();
}

void ClickButton(QDialog& options, const char* systemName) {
    auto* button = options.findChild<QAbstractButton*>(QString::fromLatin1(systemName));
    ASSERT_NE(nullptr, button) << systemName;
    // Near the left edge, where a radio button has its indicator; the middle of a wide one may lie
    // outside the part that takes clicks.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    QApplication::processEvents();
}

void Close(QDialog& options) { ClickButton(options, "Command1"); }

}  // namespace options_tests
