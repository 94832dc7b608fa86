#pragma once
// An emote another online player sent, as the online attachment hands it to
// the table: converted into a request for the sender's seat (by the
// attachment's own mapping of emote ids and names) and passed to the emote
// manager's entry for received emotes.
#include "online/protocol/TBXOnlineNetworkMessagesIn.h"

namespace Rummy::Talk {

class RummyOnlineEmoteReceiver {
public:
    // Nothing while emotes are off or without an online attachment; else
    // the request goes to the Rummy emote manager for the app's seat of the
    // sender. True when it was handed over.
    static bool ReceiveEmoteRequest(
        const TBX::Online::Network::TBXOnlineNetworkMessageEmoteIn& message);
};

}  // namespace Rummy::Talk
