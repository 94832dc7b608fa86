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

}  // namespace Rummy::Avatars
