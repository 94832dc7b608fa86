#pragma once
// The loading screen over the table while the game starts behind it
// (assets/loading/LoadingScreen.json): its controller, a component of the
// document, runs the screen from the first frame; this holder gives it the
// tips and the game manager's permission to go, and tells when it is gone.
#include <memory>
#include <string>

namespace Engine {
class Camera;
class World;
}  // namespace Engine

namespace KVT::Assets {
class KVTLoadingScreenController;
}
namespace KVT::Common {
class TBXGameManager;
}

namespace Rummy::App {

class RummyLoadingScreen {
public:
    // Loads the screen's document into the world; throws when it cannot or
    // when the document has no loading screen controller.
    RummyLoadingScreen(Engine::World& world, const std::string& document, Engine::Camera& camera);

    // Once a frame: `dismiss` is the game manager's permission to go.
    void Update(bool dismiss) { permission_ = dismiss; }
    // Gone: the table can be seen and touched.
    bool done() const { return *done_; }
    // Once the screen has faded out the game manager runs its steps (memory
    // clean-up, the launch sign-in, its dismissal hook); the manager must
    // outlive the screen or be disconnected (null).
    void ConnectGameManager(KVT::Common::TBXGameManager* manager);
    KVT::Assets::KVTLoadingScreenController& controller() const { return *controller_; }

private:
    bool permission_ = false;
    KVT::Assets::KVTLoadingScreenController* controller_ = nullptr;
    // Shared with the controller's callback, which may outlive this holder.
    std::shared_ptr<bool> done_ = std::make_shared<bool>(false);
};

}  // namespace Rummy::App
