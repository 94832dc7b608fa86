// The attachment's side of the other players: emotes to and from the room,
// the composed avatars and avatar trophies of every seat.
#include "foundations/util/KVTRandom.h"
#include "foundations/util/KVTUtil.h"
#include "online/TBXOnlineAvatarRewardSource.h"
#include "online/manager/TBXIOnlineAvatarManager.h"
#include "online/manager/TBXOnlineAppAttachment.h"
#include "online/protocol/TBXOnlineNetworkGameRoom.h"
#include "online/protocol/TBXOnlineNetworkHandler.h"
#include "online/protocol/TBXOnlineNetworkMessagesIn.h"
#include "online/protocol/TBXOnlineNetworkMessagesOut.h"
#include "player/emotes/TBXEmoteConfiguration.h"
#include "player/emotes/TBXEmoteManager.h"
#include "player/emotes/TBXEmoteRequest.h"

namespace TBX::Online {

using TBX::Avatars::TBXOnlineAvatarData;

// --- Emotes -------------------------------------------------------------------

void TBXOnlineAppAttachment::SendEmoteRequest(int appSeat, std::int32_t emoteId) {
    // With no network handler or no room the emote is dropped without a word; nothing keeps it for
    // a later room.
    auto* room = networkHandler() ? networkHandler()->gameRoom() : nullptr;
    if (!room) return;
    auto message = std::make_shared<Network::TBXOnlineNetworkMessageEmoteOut>();
    // The room numbers players by its own index, so the app seat is translated on the way out;
    // ReceiveEmoteRequest translates the index back into a seat on the way in.
    message->playerIndex = GetServerPlayerIndexOfAppPlayer(appSeat);
    message->emoteId = emoteId;
    // Id and shared name travel together, because a receiver that gets no usable id falls back on
    // the name in MakeEmoteRequest.
    message->emoteName = TBX::Emotes::TBXEmoteConfiguration::GetCrossCompatEmoteNameById(emoteId);
    room->SendMessageToRoom(std::move(message));
}

std::shared_ptr<TBX::Emotes::TBXEmoteRequest> TBXOnlineAppAttachment::MakeEmoteRequest(
    const Network::TBXOnlineNetworkMessageEmoteIn& message) {
    std::int32_t id = message.emoteId;
    // Another edition may know the emote only by its shared name.
    if (!message.emoteName.empty() && id < 1)
        id = TBX::Emotes::TBXEmoteConfiguration::GetCrossCompatEmoteIdByName(message.emoteName);
    // The range includes both ends and is tested after the name lookup, so a player line found by
    // its name also becomes a text request. An id outside the range, even one still below 1, goes
    // to GetDefaultRequest.
    if (id >= PLAYER_LINE_FIRST_ID && id <= PLAYER_LINE_LAST_ID)
        return TBX::Emotes::TBXEmoteRequest::GetPlayerTextRequestSpecificLineID(id);
    return TBX::Emotes::TBXEmoteRequest::GetDefaultRequest(id);
}

void TBXOnlineAppAttachment::ReceiveEmoteRequest(
    const Network::TBXOnlineNetworkMessageEmoteIn& message) {
    if (!TBX::Emotes::TBXEmoteManager::IsEmotesEnabled()) return;
    PlayEmoteRequest(GetAppPlayerIndexOfServerPlayer(message.playerIndex),
                     MakeEmoteRequest(message));
}

// --- Avatars and trophies -----------------------------------------------------

std::string TBXOnlineAppAttachment::RandomAvatar(const std::vector<TBXOnlineAvatarData>* avoid,
                                                 bool includeOptionalComponents) {
    // The avatar starts with its components unset, and those are what the call fills in. The
    // random source is shared and taken by reference, so each draw moves it on for its other users
    // too.
    TBXOnlineAvatarData avatar;
    auto& random = KVT::Common::KVTUtil::GetSharedRandom();
    avatar.RandomizeUnsetComponentIds(
        GetAvatarDefs(),
        [&random](std::int32_t lo, std::int32_t hi) { return random.Next(lo, hi); }, true, avoid,
        includeOptionalComponents);
    return avatar.ToString();
}

std::string TBXOnlineAppAttachment::GenerateRandomAvatarData(
    const std::vector<std::string>& avatarsToAvoid, bool includeOptionalComponents) {
    // The parsed list lives on this stack frame and RandomAvatar gets a pointer to it, which is
    // enough because the result comes back as text.
    std::vector<TBXOnlineAvatarData> avoid;
    avoid.reserve(avatarsToAvoid.size());
    for (const auto& text : avatarsToAvoid)
        avoid.push_back(TBXOnlineAvatarData::AvatarDataFromString(text, &GetAvatarDefs()));
    return RandomAvatar(&avoid, includeOptionalComponents);
}

std::string TBXOnlineAppAttachment::GetAppUserAvatar() const {
    auto* avatars = onlineAvatarManager();
    // An empty text stands for no avatar manager; the game manager's HasNoComposedAvatar counts it
    // as no avatar.
    return avatars ? avatars->GetAppUsersAvatarDataForOnline().ToString() : std::string();
}

void TBXOnlineAppAttachment::SetAppUserAvatar(const std::string& avatar) {
    if (auto* avatars = onlineAvatarManager())
        avatars->SetUsersOnlineAvatarData(
            TBXOnlineAvatarData::AvatarDataFromString(avatar, &GetAvatarDefs()));
}

// The user's own seat is answered first, from the avatar manager, and skips the catalogue check
// made for the others. A seat with no player data gets a random avatar with optional components,
// an invalid text one without them. Random results are not stored here, so two calls for the same
// seat can differ.
std::string TBXOnlineAppAttachment::GetOnlineAvatarForPlayer(int appSeat) {
    if (appSeat == UserAppSeat()) return GetAppUserAvatar();
    const auto found = appPlayers.find(appSeat);
    if (found == appPlayers.end() || !found->second || !found->second->appData)
        return RandomAvatar(nullptr, true);
    // A text that does not describe an avatar of the catalogue gives way to
    // a random one.
    const auto avatar =
        TBXOnlineAvatarData::AvatarDataFromString(found->second->appData->avatar, &GetAvatarDefs());
    return avatar.IsValid(GetAvatarDefs()) ? avatar.ToString() : RandomAvatar(nullptr, false);
}

std::string TBXOnlineAppAttachment::GetAvatarTrophyRewardKeyForPlayer(int appSeat) const {
    // Tested before the seat, so without a reward source the user's seat gets an empty key as
    // well.
    if (!TBXOnlineAvatarRewardSource::Source()) return {};
    if (appSeat == UserAppSeat()) return TBXOnlineAvatarRewardSource::AppUserAvatarRewardKey();
    const auto found = appPlayers.find(appSeat);
    if (found == appPlayers.end() || !found->second || !found->second->appData) return {};
    return found->second->appData->avatarTrophyRewardKey;
}

std::string TBXOnlineAppAttachment::GetAppUserAvatarTrophyRewardKey() const {
    return GetAvatarTrophyRewardKeyForPlayer(UserAppSeat());
}

}  // namespace TBX::Online
