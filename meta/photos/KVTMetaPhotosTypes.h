#pragma once
// Registers the framing screens' component types (preview, repositioner,
// their layouts and the picture view) with the world's registry, so that
// their templates build.
namespace Engine {
class World;
}

namespace KVT::Photos {

void RegisterMetaPhotosTypes(Engine::World& world);

}  // namespace KVT::Photos
