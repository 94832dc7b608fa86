#include "game/talk/RummyOnlineEmoteReceiver.h"

#include "game/talk/RummyEmoteManager.h"
#include "online/TBXIOnlineGameManager.h"
#include "player/emotes/TBXEmoteConfiguration.h"
#include "player/emotes/TBXEmoteManager.h"

namespace Rummy::Talk {

TBX::Emotes::TBXEmoteRequest::Ptr RummyOnlineEmoteReceiver::MakeRequest(
    const TBX::Online::Network::TBXOnlineNetworkMessageEmoteIn& message) {
    std::int32_t id = message.emoteId;
    if (!message.emoteName.empty() && id < 1)
        id = TBX::Emotes::TBXEmoteConfiguration::GetCrossCompatEmoteIdByName(message.emoteName);
    if (id >= PLAYER_LINE_FIRST_ID && id <= PLAYER_LINE_LAST_ID)
        return TBX::Emotes::TBXEmoteRequest::GetPlayerTextRequestSpecificLineID(id);
    return TBX::Emotes::TBXEmoteRequest::GetDefaultRequest(id);
}

bool RummyOnlineEmoteReceiver::ReceiveEmoteRequest(
    const TBX::Online::Network::TBXOnlineNetworkMessageEmoteIn& message) {
    if (!TBX::Emotes::TBXEmoteManager::IsEmotesEnabled()) return false;
    const auto* online = TBX::Online::TBXIOnlineGameManager::instance();
    const TBX::Online::TBXIOnlineAppAttachment* attachment =
        online ? online->appAttachment() : nullptr;
    auto* emotes = dynamic_cast<RummyEmoteManager*>(TBX::Emotes::TBXEmoteManager::instance());
    if (attachment == nullptr || emotes == nullptr) return false;
    emotes->ReceiveEmoteRequest(attachment->GetAppSeatForServerSeat(message.playerIndex),
                                MakeRequest(message));
    return true;
}

}  // namespace Rummy::Talk
