#pragma once
// The launcher with the windows that other work builds stood in for: they record that they
// were opened, with the Options window's selection and the current folder at that moment.
// Tests open the real Options window with the launcher's "Options" button and drive it.

#include "launcher/app/file_shortcut_presets.h"
#include "launcher/app/options_access.h"
#include "launcher/app/shortcut_openers.h"
#include "tests/support/launcher_fixture.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>
#include <ostream>
#include <optional>

class QListWidget;

namespace launcher {
// Selections compared and printed field by field in test results.
bool operator==(const OptionsSelection& a, const OptionsSelection& b);
void PrintTo(const OptionsSelection& selection, std::ostream* out);
}  // namespace launcher

namespace options_tests {

struct Opening {
    QString form;
    launcher::OptionsSelection selection;
    QString currentFolder;
};

// The shortcut windows stood in for: each opening, with the Options window's selection state
// and the current folder at that moment.
class RecordingShortcutOpeners : public launcher::ShortcutOpeners {
public:
    void showNewFileShortcutWindow() override { Record("Form4"); }
    void showFileShortcutWindow(const launcher::FileShortcutPresets& p) override {
        Record("Form4");
        presets.append(p);
    }
    void showNewFolderShortcutWindow() override { Record("Form22"); }
    void showNewWebShortcutWindow() override { Record("Form23"); }
    void showDisplayProperties() override { Record("Form5"); }
    void showShortcutPropertiesWindow() override { Record("Form28"); }
    void showFileShortcutPropertiesWindow() override { Record("Form9"); }

    launcher::LauncherApplication* app = nullptr;  // set once the application exists
    QList<Opening> openings;
    QList<launcher::FileShortcutPresets> presets;

private:
    void Record(const char* form);
};

// The launcher with all its real windows: nothing stood in.
struct RealWindows {};

class OptionsFixture : public testing_support::LauncherFixture {
protected:
    OptionsFixture();
    explicit OptionsFixture(RealWindows);

    RecordingShortcutOpeners& opened() { return opened_; }
    QStringList OpenedForms() const;

    // Clicks the launcher's "Options" button; the script drives the window and closes it.
    void OpenOptions(const std::function<void(QDialog&)>& script);

    static QString InInstallDir(const QString& file) { return QStringLiteral("c:\\velmos\\") + file; }
    // The database file holding the text in its layout.
    void PutDatabase(const char* file, const QByteArray& text);
    void PutFileShortcut(const QString& name, const QString& folder, const QString& target,
                         const std::optional<QString>& password = std::nullopt);
    void ExpectBox(const QString& text, const QString& title, platform::ui::Buttons buttons,
                   platform::ui::Icon icon, platform::ui::Answer answer = platform::ui::Answer::Ok) {
        boxes_.expect(text, title, buttons, icon, answer);
    }

private:
    void StartWithEmptyDatabases();

    RecordingShortcutOpeners opened_;
    std::function<void(QDialog&)> optionsScript_;
};

// ---- driving the Options window ---------------------------------------------------------------

launcher::OptionsSelection& Selection(QDialog& options);
QListWidget* List(QDialog& options, const char* systemName);
QStringList Entries(QListWidget* list);
void Click(QListWidget* list, const QString& entry);
void DoubleClick(QListWidget* list, const QString& entry);
// Right-clicks the list over the entry (or an empty place below the entries) and chooses the
// pop-up's item by its system name. Gives the pop-up's captions ("-" for a separator), empty
// when no pop-up opened.
QStringList RightClickAndChoose(QListWidget* list, const QString& entry, const char* item);
// Presses the key (the menu key, Shift+F10) in the list and chooses the pop-up's item by its
// system name; the captions as above.
QStringList KeyAndChoose(QListWidget* list, Qt::Key key, Qt::KeyboardModifiers modifiers, const char* item);
void PressKeyIn(QDialog& options, Qt::Key key);
void ClickButton(QDialog& options, const char* systemName);
void Close(QDialog& options);

}  // namespace options_tests
