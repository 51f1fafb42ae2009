#pragma once
// One running instance per channel: the first process to start listens; a later one asks it
// to show itself and ends. Plain C++, so that a start without Qt can ask as well.

#include <string>

namespace platform::instance {

enum class ShowAnswer {
    Shown,          // the running instance took the request and has answered
    NobodyListens,  // no instance runs on the channel
    Unanswered,     // an instance holds the channel but did not answer in time
};
// Asks the instance listening on the channel to show itself, and waits for its answer.
ShowAnswer AskToShow(const std::string& channel);

struct ChannelClaim {
    enum class Role {
        First,       // no instance ran: this one is it now and listens on `listener`
        HandedOver,  // the running instance took the request and has answered
        Unanswered,  // an instance holds the channel but did not answer in time
    };
    Role role = Role::First;
    int listener = -1;  // for First; -1 when the socket could not be made (the instance runs alone)
};
// Decides, under a lock shared by every process of the channel, whether another instance
// runs, and listens when none does. A socket left behind by a killed instance is taken over.
ChannelClaim ClaimChannel(const std::string& channel);

}  // namespace platform::instance
