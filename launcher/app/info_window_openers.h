#pragma once
// The About and Documents Folder windows, which the command bar and the Options window open.

namespace launcher {

class InfoWindowOpeners {
public:
    virtual ~InfoWindowOpeners() = default;
    // Each returns when the window has closed.
    virtual void showAboutWindow() = 0;
    virtual void showDocumentsFolderWindow() = 0;
};

}  // namespace launcher
