#pragma once
// A wiring step of a run: the world made ready for the game's scenes. It
// runs as the Android game it is (phone or tablet follows the screen's size
// and DPI), its shared preferences serve as the engine preferences, and the
// render, UI and content types are registered for the scenes' data.
namespace Engine {
class World;
}

namespace Rummy::App {

void SetUpPlayWorld(Engine::World& world);

}  // namespace Rummy::App
