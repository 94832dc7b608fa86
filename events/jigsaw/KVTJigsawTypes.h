#pragma once
// Registers the jigsaw event's component types by name, so templates can
// build its popup, results block and board: whoever places the kind calls it.
namespace Engine {
class World;
}

namespace KVT::Events::Jigsaw {

void RegisterJigsawTypes(Engine::World& world);

}  // namespace KVT::Events::Jigsaw
