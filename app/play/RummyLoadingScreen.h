#pragma once
// The loading screen over the table while the game starts behind it
// (assets/loading/LoadingScreen.json): shown from the first frame, dismissed
// when the game manager allows it, then faded out by its controller's rule.
#include <memory>
#include <string>

#include "content/assets/KVTLoadingScreenController.h"

namespace Engine {
class Camera;
class Object;
class World;
namespace UI {
class CanvasGroup;
}
}  // namespace Engine

namespace Rummy::App {

class RummyLoadingScreen {
public:
    // Loads the screen's document into the world; throws when it cannot.
    RummyLoadingScreen(Engine::World& world, const std::string& document, Engine::Camera& camera);

    // Once a frame: `dismiss` is the game manager's permission to go.
    void Update(bool dismiss);
    // Gone: the table can be seen and touched.
    bool done() const { return done_; }

private:
    Engine::World& world_;
    KVT::Assets::KVTLoadingScreenController controller_;
    Engine::Object* root_ = nullptr;
    Engine::UI::CanvasGroup* group_ = nullptr;
    bool landscape_ = true;
    bool done_ = false;
};

}  // namespace Rummy::App
