/*
 * Turns typed characters into commands. Each one passes through onCharacter, which keeps the space
 * flag and picker mode in the launcher state; Enter normalises and records the text, tries it
 * against the built-in words and, failing that, hands it to target resolution. The box takes no
 * keys while an entry runs and is cleared afterwards.
 */
#include "launcher/window/command_interpreter.h"

#include "launcher/app/services.h"
#include "launcher/window/command_box.h"
#include "launcher/window/target_resolution.h"
#include "platform/shell/shell.h"
#include "platform/ui/keys.h"

namespace launcher {

namespace {

constexpr int EnterCode = 13;
constexpr int SpaceCode = 32;
const QString ExplorerCommand = QStringLiteral("c:\\windows\\explorer.exe ");

}  // namespace

CommandInterpreter::CommandInterpreter(const CommandBarRoles& roles, CommandBox& box, TargetResolution& targets,
                                       PositionSaver savePositionThen)
    : roles_(roles), services_(roles.services), box_(box), targets_(targets), savePositionThen_(std::move(savePositionThen)) {
    // Words must be lower case, as entries are lowered before the comparison. The actions capture
    // this, so they stay bound to the object built here.
    builtInCommands_ = {
        {QStringLiteral("exit"), false, [this] { savePositionThen_([this] { roles_.bar.endProgram(); }); }},
        // the box keeps "help" until the viewer has closed
        {QStringLiteral("help"), false, [this] { roles_.help.showHelpViewer(); }},
        {QStringLiteral("new file"), true, [this] { roles_.shortcuts.showNewFileShortcutWindow(); }},
        {QStringLiteral("display"), true, [this] { roles_.shortcuts.showDisplayProperties(); }},
        {QStringLiteral("support"), true, [this] { roles_.info.showAboutWindow(); }},
        {QStringLiteral("new dir"), true, [this] { roles_.shortcuts.showNewFolderShortcutWindow(); }},
        {QStringLiteral("new web"), true, [this] { roles_.shortcuts.showNewWebShortcutWindow(); }},
        {QStringLiteral("edit docs"), true, [this] { roles_.info.showDocumentsFolderWindow(); }},
        {QStringLiteral("docs"), true,
         [this] { services_.shell().startProgram(ExplorerCommand + services_.state().DocsFolder); }},
    };
}

void CommandInterpreter::onCharacter(int characterCode) {
    LauncherState& state = services_.state();
    if (characterCode != SpaceCode)
        state.SpaceFlag = false;
    if (characterCode == SpaceCode) {
        // The character before was a space too: the backspace takes that one out and the space now
        // arriving replaces it.
        if (state.SpaceFlag)
            platform::ui::SendKeys(&box_, QStringLiteral("{BACKSPACE}"));
        state.SpaceFlag = true;
    }
    // Runs before the reset below, so the entry is carried out with the picker mode still in the
    // state.
    if (characterCode == EnterCode)
        Enter();
    // The picker mode is forgotten after every character, Enter included.
    state.LastPickerMode = PickerMode::None;
}

void CommandInterpreter::Enter() {
    EnterInstallDir(services_);
    // "  DIR Music " becomes "dir music"; a bare "dir " loses its space and so is resolved as a
    // document or shortcut.
    const QString entry = box_.text().toLower().trimmed();
    box_.setText(entry);
    services_.state().History.record(entry);
    box_.setTakingKeys(false);
    if (!RunBuiltInCommand(entry))
        ResolveTarget(entry);
    box_.setTakingKeys(true);
    box_.clear();
}

bool CommandInterpreter::RunBuiltInCommand(const QString& entry) {
    for (const BuiltInCommand& command : builtInCommands_) {
        if (command.word != entry)
            continue;
        if (command.emptiesBoxFirst)
            box_.clear();
        command.action();
        return true;
    }
    return false;
}

void CommandInterpreter::ResolveTarget(const QString& entry) {
    // Both prefixes are four characters long with their space, so mid(4) leaves the name: "web
    // news" gives "news".
    if (entry.startsWith(QLatin1String("dir ")))
        targets_.resolveFolderTarget(entry.mid(4));
    else if (entry.startsWith(QLatin1String("web ")))
        targets_.resolveWebTarget(entry.mid(4));
    else
        targets_.resolveDocumentOrShortcut(entry);
}

}  // namespace launcher
