#pragma once
// Where the running launcher of a prefix listens: a socket in the user's runtime folder,
// named after the prefix. Plain C++, so that a program without Qt finds it too.

#include <string>

namespace platform::instance {

struct RuntimeFolderChoice {
    std::string folder;   // empty when no folder of the user's alone can be had
    std::string problem;  // why the first folder passed over was, with its path (no full stop), or empty
    std::string brief;    // the same in a few words ("$XDG_RUNTIME_DIR is a link.")
};
// The user's own folder for sockets: $XDG_RUNTIME_DIR, else a private folder in the
// temporary folder, else one in the user's cache, that this makes. Each must be the user's
// alone (not a link, the user's own, open to nobody else) and short enough for a socket's
// path; one that is not is passed over, and the choice says why.
RuntimeFolderChoice ChooseRuntimeFolder();
std::string RuntimeFolder();  // ChooseRuntimeFolder's folder

struct ChannelPlace {
    std::string name;     // the socket path; empty when there is no runtime folder
    std::string problem;  // a sentence for the user when a usual folder was passed over, or empty
    std::string brief;    // the reason in a few words, for the status line
};
// The socket path of the channel for a key path: the same folder, however it is spelt
// (symlinks, "..", a trailing slash), gives the same name; it lies in the runtime folder.
ChannelPlace ChannelFor(const std::string& keyPath);
std::string ChannelName(const std::string& keyPath);  // ChannelFor's name

}  // namespace platform::instance
