#pragma once
// The handler of every character typed into the command box: folds runs of spaces and, on
// Enter, runs a built-in command or hands the entry to target resolution.

#include "launcher/window/command_bar_roles.h"
#include <QList>
#include <QString>

#include <functional>

namespace launcher {

class Services;
class CommandBox;
class TargetResolution;

class CommandInterpreter {
public:
    // savePositionThen saves the launcher window's position, as "exit" does before it ends,
    // and then runs what it is given.
    using PositionSaver = std::function<void(std::function<void()> then)>;
    CommandInterpreter(const CommandBarRoles& roles, CommandBox& box, TargetResolution& targets,
                       PositionSaver savePositionThen);

    // A character typed into the command box, before the box inserts it.
    void onCharacter(int characterCode);

private:
    struct BuiltInCommand {
        QString word;
        bool emptiesBoxFirst;
        std::function<void()> action;
    };

    void Enter();
    bool RunBuiltInCommand(const QString& entry);
    void ResolveTarget(const QString& entry);

    CommandBarRoles roles_;
    Services& services_;
    CommandBox& box_;
    TargetResolution& targets_;
    PositionSaver savePositionThen_;
    QList<BuiltInCommand> builtInCommands_;  // in the order they are matched
};

}  // namespace launcher
