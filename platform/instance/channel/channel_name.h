#pragma once
// Where the running launcher of a prefix listens: a socket in the user's runtime folder,
// named after the prefix. Plain C++, so that a program without Qt finds it too.

#include <string>

namespace platform::instance {

// The user's own folder for sockets: $XDG_RUNTIME_DIR, else a private folder in the
// temporary folder that this makes. Empty when no such folder can be had.
std::string RuntimeFolder();

// The socket path of the channel for a key path: the same folder, however it is spelt
// (symlinks, "..", a trailing slash), gives the same name; it lies in the runtime folder.
// Empty when there is no runtime folder: then no instance listens or asks.
std::string ChannelName(const std::string& keyPath);

}  // namespace platform::instance
