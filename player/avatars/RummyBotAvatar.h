#pragma once
// A computer opponent's picture as its definition names it: the relaxed
// avatar with the definition's sprite id from the avatar bundles, while the
// bundle asset manager exists and the id is above 0.
#include <memory>

namespace Engine {
class Sprite;
}
namespace Rummy::Bots {
class RummyBotDefinition;
}

namespace Rummy::Avatars {

std::shared_ptr<Engine::Sprite> GetAvatar(const Rummy::Bots::RummyBotDefinition& bot);

}  // namespace Rummy::Avatars
