/*
 * Chooses a seat's picture by trying sources in order. The person and opponent functions both
 * start with GetSeatAvatarForOnlineGame and read its null as leave to go on, so an online game,
 * played or awaited, overrides the chosen picture, the world-cup flag and the bot's picture.
 */
#include "player/avatars/RummySeatAvatars.h"

#include "game/bots/data/RummyBotDefinition.h"
#include "online/TBXIOnlineGameManager.h"

namespace Rummy::Avatars {

std::shared_ptr<Engine::Texture> GetSeatAvatarForOnlineGame(RummyAvatarManager& avatars, int seat,
                                                            bool human) {
    using TBX::Online::TBXIOnlineGameManager;
    if (!TBXIOnlineGameManager::IsPlayingAnOnlineGame() &&
        !TBXIOnlineGameManager::IsWaitingForAnOnlineGame())
        return nullptr;
    std::optional<TBX::Avatars::TBXOnlineAvatarData> avatar;
    if (human) {
        avatar = avatars.GetUsersOnlineAvatarData();
    } else {
        auto& catalogue = avatars.GetOnlineAvatarDefinitions();
        auto sent = TBX::Avatars::TBXOnlineAvatarData::AvatarDataFromString(
            TBXIOnlineGameManager::instance()->GetAvatarDataForSeat(seat), &catalogue);
        // Data that fails the check against the catalogue leaves avatar empty, so the seat gets
        // the default below instead of no picture.
        if (sent.IsValid(catalogue)) avatar = sent;
    }
    if (!avatar) {
        // A seat whose player sent no usable avatar shows the first of every part.
        avatar.emplace();
        // The four part ids are set to 0 by hand; any other field keeps what its default
        // construction gave.
        avatar->baseId = avatar->hairstyleId = avatar->hairColorId = avatar->overlayId = 0;
    }
    return avatars.RenderOnlineAvatarForData(*avatar, seat, true);
}

std::shared_ptr<Engine::Texture> GetSeatAvatarForPerson(RummyAvatarManager& avatars, int seat) {
    if (auto online = GetSeatAvatarForOnlineGame(avatars, seat, true)) return online;
    if (auto picture = avatars.GetRelaxedAvatarForShortenedUniqueId(avatars.GetUsersCurrAvatarId()))
        return picture;
    return avatars.RenderOnlineAvatarForData(avatars.GetUsersOnlineAvatarData(), seat, false);
}

std::shared_ptr<Engine::Texture> GetSeatAvatarForBot(const RummyAvatarManager& avatars,
                                                     const Rummy::Bots::RummyBotDefinition& bot) {
    return avatars.GetAvatarForBotDefinition(bot);
}

std::shared_ptr<Engine::Texture> GetSeatAvatarForOpponent(
    RummyAvatarManager& avatars, int seat, bool worldCupGame,
    const Rummy::Bots::RummyBotDefinition* bot) {
    if (auto online = GetSeatAvatarForOnlineGame(avatars, seat, false)) return online;
    // The flag is returned only when its picture loads; otherwise seat 1 falls through to the
    // bot's picture like the other seats.
    if (worldCupGame && seat == 1)
        if (auto flag =
                avatars.GetRelaxedAvatarForShortenedUniqueId(avatars.GetWorldCupOpponentFlagId()))
            return flag;
    return bot ? GetSeatAvatarForBot(avatars, *bot) : nullptr;
}

}  // namespace Rummy::Avatars
