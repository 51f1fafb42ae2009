#include "launcher/window/command_interpreter.h"

#include "launcher/app/application.h"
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

CommandInterpreter::CommandInterpreter(Application& app, CommandBox& box, TargetResolution& targets,
                                       std::function<void()> savePosition)
    : app_(app), box_(box), targets_(targets), savePosition_(std::move(savePosition)) {
    builtInCommands_ = {
        {QStringLiteral("exit"), false, [this] { savePosition_(); app_.endProgram(); }},
        // the box keeps "help" until the viewer has closed
        {QStringLiteral("help"), false, [this] { app_.showHelpViewer(); }},
        {QStringLiteral("new file"), true, [this] { app_.showNewFileShortcutWindow(); }},
        {QStringLiteral("display"), true, [this] { app_.showDisplayProperties(); }},
        {QStringLiteral("support"), true, [this] { app_.showAboutWindow(); }},
        {QStringLiteral("new dir"), true, [this] { app_.showNewFolderShortcutWindow(); }},
        {QStringLiteral("new web"), true, [this] { app_.showNewWebShortcutWindow(); }},
        {QStringLiteral("edit docs"), true, [this] { app_.showDocumentsFolderWindow(); }},
        {QStringLiteral("docs"), true,
         [this] { app_.shell().startProgram(ExplorerCommand + app_.state().DocsFolder); }},
    };
}

void CommandInterpreter::onCharacter(int characterCode) {
    LauncherState& state = app_.state();
    if (characterCode != SpaceCode)
        state.SpaceFlag = false;
    if (characterCode == SpaceCode) {
        if (state.SpaceFlag)
            platform::ui::SendKeys(&box_, QStringLiteral("{BACKSPACE}"));
        state.SpaceFlag = true;
    }
    if (characterCode == EnterCode)
        Enter();
    state.ResolvedFolder.clear();
    state.FoundDocument.clear();
}

void CommandInterpreter::Enter() {
    EnterInstallDir(app_);
    const QString entry = box_.text().toLower().trimmed();
    box_.setText(entry);
    app_.state().History.record(entry);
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
    if (entry.startsWith(QLatin1String("dir ")))
        targets_.resolveFolderTarget(entry.mid(4));
    else if (entry.startsWith(QLatin1String("web ")))
        targets_.resolveWebTarget(entry.mid(4));
    else
        targets_.resolveDocumentOrShortcut(entry);
}

}  // namespace launcher
