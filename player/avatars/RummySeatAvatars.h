#pragma once
// The pictures the play screen shows in its seats. The person's seat shows
// the chosen picture avatar (its short id plus the relaxed sprite offset),
// or the composed avatar the person built when that picture is missing; a
// computer opponent's seat shows its definition's picture.
#include <memory>

#include "player/avatars/RummyAvatarManager.h"

namespace Rummy::Avatars {

// While an online game is played or awaited every seat shows a composed
// avatar: the user's, or the one the seat's online player sent; none
// otherwise. A failed rendering gives a transparent picture.
std::shared_ptr<Engine::Texture> GetSeatAvatarForOnlineGame(RummyAvatarManager& avatars, int seat,
                                                            bool human);
// None when neither picture exists; the seat then keeps its placeholder.
std::shared_ptr<Engine::Texture> GetSeatAvatarForPerson(RummyAvatarManager& avatars, int seat);
std::shared_ptr<Engine::Texture> GetSeatAvatarForBot(const RummyAvatarManager& avatars,
                                                     const Rummy::Bots::RummyBotDefinition& bot);
// A computer opponent's seat: in a world-cup game seat 1 shows the
// opponent's flag when its picture exists; otherwise the bot's picture
// (none without a bot definition).
std::shared_ptr<Engine::Texture> GetSeatAvatarForOpponent(
    RummyAvatarManager& avatars, int seat, bool worldCupGame,
    const Rummy::Bots::RummyBotDefinition* bot);

}  // namespace Rummy::Avatars
