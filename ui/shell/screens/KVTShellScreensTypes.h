#pragma once
// Makes the screens the UI manager ships known to a world under their data
// names, for scene documents: the level-up and goals screens and the feature
// screens of its flows (daily streak, jigsaw and watering-can rewards, puzzle
// gallery, trophy room). The layers above register their own screens after
// these.
namespace Engine {
class World;
}

namespace KVT::UI {

void RegisterShellScreensTypes(Engine::World& world);

}  // namespace KVT::UI
