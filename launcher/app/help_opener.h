#pragma once
// Every "Help" button: the help viewer at the launcher state's HelpPosition.

namespace launcher {

class HelpOpener {
public:
    virtual ~HelpOpener() = default;
    // Returns when the viewer has closed.
    virtual void showHelpViewer() = 0;
};

}  // namespace launcher
