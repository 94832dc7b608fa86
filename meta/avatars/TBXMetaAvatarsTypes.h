#pragma once
// Registers the component types of the profile's picture-avatar page.
namespace Engine {
class World;
}

namespace TBX::Customization {

void RegisterMetaAvatarsTypes(Engine::World& world);

}  // namespace TBX::Customization
