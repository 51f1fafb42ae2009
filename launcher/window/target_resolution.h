#pragma once
// Target resolution: what an entry that is no built-in command names, and opening it.

#include <QString>

namespace launcher {

class Services;

class TargetResolution {
public:
    explicit TargetResolution(Services& services) : services_(services) {}

    void ResolveFolderTarget(const QString& text);          // the text after "dir "
    void ResolveWebTarget(const QString& text);             // the text after "web "
    void ResolveDocumentOrShortcut(const QString& entry);   // the whole entry

private:
    bool LaunchFileShortcut(const QString& entry);  // false: no such shortcut, or its folder is gone
    void StartFileManager(const QString& folder);
    void ShowFailure(const QString& text);

    Services& services_;
};

}  // namespace launcher
