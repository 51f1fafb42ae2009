#pragma once
// The password states that windows hand to each other.

namespace launcher {

// The lock of an open file shortcut properties window.
enum class LockState { NoPassword, Locked, Unlocked };

// The two modes of the Password Protection window.
enum class ProtectionMode { PasswordProtected, NoPassword };

}  // namespace launcher
