/*
 * Turns a received emote message into a call on the Rummy emote manager, and answers false as soon
 * as emotes are off or one of the two partners it needs is absent.
 */
#include "game/talk/RummyOnlineEmoteReceiver.h"

#include "game/talk/RummyEmoteManager.h"
#include "online/TBXIOnlineGameManager.h"
#include "online/manager/TBXOnlineAppAttachment.h"
#include "player/emotes/TBXEmoteManager.h"

namespace Rummy::Talk {

bool RummyOnlineEmoteReceiver::ReceiveEmoteRequest(
    const TBX::Online::Network::TBXOnlineNetworkMessageEmoteIn& message) {
    if (!TBX::Emotes::TBXEmoteManager::IsEmotesEnabled()) return false;
    const auto* online = TBX::Online::TBXIOnlineGameManager::instance();
    const TBX::Online::TBXIOnlineAppAttachment* attachment =
        online ? online->appAttachment() : nullptr;
    // Null both when there is no emote manager and when the installed one is of another type.
    auto* emotes = dynamic_cast<RummyEmoteManager*>(TBX::Emotes::TBXEmoteManager::instance());
    if (attachment == nullptr || emotes == nullptr) return false;
    emotes->ReceiveEmoteRequest(attachment->GetAppSeatForServerSeat(message.playerIndex),
                                TBX::Online::TBXOnlineAppAttachment::MakeEmoteRequest(message));
    return true;
}

}  // namespace Rummy::Talk
