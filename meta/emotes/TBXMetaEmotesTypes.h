#pragma once
// Registers the emote picker's component types (the controller, its layout
// and its tiles) with the world's registry, so that its templates build.
namespace Engine {
class World;
}

namespace TBX::Customization {

void RegisterMetaEmotesTypes(Engine::World& world);

}  // namespace TBX::Customization
