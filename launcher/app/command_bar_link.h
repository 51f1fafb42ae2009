#pragma once
// What the Options window uses of the command bar: the launch of a protected file shortcut
// through the launch password prompt, the command box's document search, and its text.

#include "launcher/app/launch_target.h"

#include <QString>

#include <optional>

namespace launcher {

class CommandBarLink {
public:
    virtual ~CommandBarLink() = default;

    // The launch password prompt (Form15) for the protected shortcut; returns when it closed.
    virtual void showLaunchPasswordPrompt(const LaunchTarget& launch) = 0;
    // The document search of the command box: the document and its folder, when found.
    virtual std::optional<LaunchTarget> findDocument(const QString& name) = 0;
    virtual void setCommandText(const QString& text) = 0;
};

}  // namespace launcher
