#pragma once
// One running instance per channel: the first process to start listens; a later one asks it
// to show itself, handing over the activation tokens it was started with, and ends. Plain
// C++, so that a start without Qt can ask as well.

#include "platform/desktop/activation_tokens.h"

#include <string>

namespace platform::instance {

enum class ShowAnswer {
    Focused,        // the running instance's window has the keyboard focus now
    Refused,        // it is shown, but the desktop gave it no focus
    Shown,          // an instance of the earlier version showed itself (it tells no more)
    NobodyListens,  // no instance runs on the channel
    Unanswered,     // an instance holds the channel but did not answer in time
};
// Asks the instance listening on the channel to show itself, and waits for its answer. An
// instance that does not know the summon request is asked as it understands.
ShowAnswer AskToShow(const std::string& channel, const desktop::ActivationTokens& tokens);

struct ChannelClaim {
    enum class Role {
        First,       // no instance ran: this one is it now and listens on `listener`
        HandedOver,  // the running instance took the request and has answered
        Unanswered,  // an instance holds the channel but did not answer in time
        LockHeld,    // another process held the claim's lock until the summon's deadline
        NoChannel,   // there is no channel to claim (no private folder for it)
    };
    Role role = Role::First;
    int listener = -1;  // for First; -1 when the socket could not be made (the instance runs alone)
    ShowAnswer answer = ShowAnswer::NobodyListens;  // for HandedOver: Focused, Refused or Shown
};
// Decides, under a lock shared by every process of the channel, whether another instance
// runs, and listens when none does. A socket left behind by a killed instance, or by one
// that died while it was asked, is taken over.
ChannelClaim ClaimChannel(const std::string& channel, const desktop::ActivationTokens& tokens);

// The line a start that asked prints when the desktop refused the running instance the focus.
std::string RefusedFocusLine(const std::string& program);

}  // namespace platform::instance
