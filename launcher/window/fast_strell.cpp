#include "launcher/window/fast_strell.h"

#include "launcher/app/services.h"
#include "launcher/stores/shortcut_database.h"
#include "launcher/window/command_box.h"
#include "platform/dosfs/dosfs.h"

namespace launcher {

namespace {

// Only the completion is inserted, at the caret (the end), so that a screen reader hears the
// added part rather than the whole text again.
void AppendSelected(CommandBox& box, const QString& completion) {
    const int typedLength = static_cast<int>(box.text().size());
    box.insert(completion);
    box.setSelection(typedLength, static_cast<int>(completion.size()));
}

void CompleteShortcutName(Services& services, CommandBox& box, ShortcutKind kind) {
    // Drops the four characters of "dir " or "web ", which are not part of the stored name.
    const QString typed = box.text().mid(4);
    const DatabaseText text = ReadDatabase(InstallFolderOf(services), kind);
    const auto start = FindRecordByPrefix(text, typed);
    if (!start)
        return;
    const auto name = NamePart(kind, text.mid(*start, RecordAt(text, *start).end - *start));
    if (!name)
        return;
    // Cut by length: typed "ga" against the name "games" leaves "mes".
    const QString completion = name->mid(typed.size());
    if (!completion.isEmpty())
        AppendSelected(box, completion);
}

// The first name of the install directory that begins with the text, companion files
// completing to their shortcut's name.
void CompleteFileShortcutName(Services& services, CommandBox& box) {
    EnterInstallDir(services);
    const QString typed = box.text();
    platform::dosfs::DirQuery query;
    QString candidate = query.first(services.fs(), typed + QLatin1Char('*'), platform::dosfs::Hidden);
    // This comparison is case-sensitive, so a result that fits the pattern but not the text as
    // typed is passed over.
    while (!candidate.isEmpty() && !candidate.startsWith(typed))
        candidate = query.next();
    if (candidate.isEmpty())
        return;
    if (candidate.endsWith(QLatin1String(".ex")))
        candidate.chop(3);
    if (candidate.endsWith(QLatin1String(".pas")))
        candidate.chop(4);
    if (candidate.size() >= 4 && candidate.at(candidate.size() - 4) == QLatin1Char('.'))
        return;  // a file with a three-letter extension is no file shortcut
    // Taking off an ending can cut into the typed part: for "notes.p" the candidate "notes.pas"
    // shrinks to "notes", which no longer begins with the text, so nothing is added.
    if (candidate == typed || !candidate.startsWith(typed))
        return;
    AppendSelected(box, candidate.mid(typed.size()));
}

}  // namespace

// The ranges are A to Z and 0 to 9; keypad digits arrive as 96 to 105 and fall outside.
bool SchedulesPrediction(int keyCode) {
    return (keyCode >= 65 && keyCode <= 90) || (keyCode >= 48 && keyCode <= 57);
}

void RunPrediction(Services& services, CommandBox& box) {
    // An empty box: the entry was carried out before the step came to run.
    if (box.text().isEmpty() || box.cursorPosition() != box.text().size() || box.hasSelectedText())
        return;
    const QString lowered = box.text().toLower();
    if (lowered != box.text())
        box.setText(lowered);
    if (lowered.startsWith(QLatin1String("dir ")))
        CompleteShortcutName(services, box, ShortcutKind::Folder);
    else if (lowered.startsWith(QLatin1String("web ")))
        CompleteShortcutName(services, box, ShortcutKind::Web);
    else
        CompleteFileShortcutName(services, box);
    box.setFocus();
}

}  // namespace launcher
