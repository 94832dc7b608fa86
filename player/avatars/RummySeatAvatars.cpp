#include "player/avatars/RummySeatAvatars.h"

#include "game/bots/data/RummyBotDefinition.h"

namespace Rummy::Avatars {

std::shared_ptr<Engine::Texture> GetSeatAvatarForPerson(RummyAvatarManager& avatars, int seat) {
    if (auto picture = avatars.GetRelaxedAvatarForShortenedUniqueId(avatars.GetUsersCurrAvatarId()))
        return picture;
    return avatars.RenderOnlineAvatarForData(avatars.GetUsersOnlineAvatarData(), seat, false);
}

std::shared_ptr<Engine::Texture> GetSeatAvatarForBot(const RummyAvatarManager& avatars,
                                                     const Rummy::Bots::RummyBotDefinition& bot) {
    return avatars.GetAvatarForBotDefinition(bot);
}

std::shared_ptr<Engine::Texture> GetSeatAvatarForOpponent(
    const RummyAvatarManager& avatars, int seat, bool worldCupGame,
    const Rummy::Bots::RummyBotDefinition* bot) {
    if (worldCupGame && seat == 1)
        if (auto flag =
                avatars.GetRelaxedAvatarForShortenedUniqueId(avatars.GetWorldCupOpponentFlagId()))
            return flag;
    return bot ? GetSeatAvatarForBot(avatars, *bot) : nullptr;
}

}  // namespace Rummy::Avatars
