#pragma once
// Target resolution: what an entry that is no built-in command names, and opening it.

#include <QString>

namespace launcher {

class Application;

class TargetResolution {
public:
    explicit TargetResolution(Application& app) : app_(app) {}

    void resolveFolderTarget(const QString& text);          // the text after "dir "
    void resolveWebTarget(const QString& text);             // the text after "web "
    void resolveDocumentOrShortcut(const QString& entry);   // the whole entry

private:
    bool LaunchFileShortcut(const QString& entry);  // false: no such shortcut, or its folder is gone
    void StartFileManager(const QString& folder);
    void ShowFailure(const QString& text);

    Application& app_;
};

}  // namespace launcher
