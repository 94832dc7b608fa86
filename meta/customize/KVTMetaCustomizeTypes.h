#pragma once
// Registers the customization screens' component types (the picker, its
// tiles, row buttons and frame, and the preview) with the world's registry,
// so that their templates build.
namespace Engine {
class World;
}

namespace KVT::UI {

void RegisterMetaCustomizeTypes(Engine::World& world);

}  // namespace KVT::UI
