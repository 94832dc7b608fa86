#pragma once
// Registers the component types of the world-cup flag page of the
// customize picker.
namespace Engine {
class World;
}

namespace Rummy::Avatars {

void RegisterRummyMetaAvatarsTypes(Engine::World& world);

}  // namespace Rummy::Avatars
