#pragma once
// What the command bar alone opens, and the end of the program.

namespace launcher {

class CommandBarOpeners {
public:
    virtual ~CommandBarOpeners() = default;

    virtual void showWelcomeWindow() = 0;
    virtual void showOptionsWindow() = 0;
    // Ends the program at once (the caller has saved what must be saved).
    virtual void endProgram() = 0;
};

}  // namespace launcher
