#pragma once
// The loading screen over the table while the game starts behind it
// (assets/loading/LoadingScreen.json): its controller, a component of the
// document, runs the screen from the first frame; this holder gives it the
// tips and the game manager's permission to go, tells when the main scene
// begins to load (after consent) and when the screen is gone.
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
    // The main scene has begun to load: consent is settled, and the game
    // manager and the services of the main scene may start their work.
    bool mainSceneLoading() const { return mainScene_->loading; }
    // Runs `start` when the main scene begins to load (at once when it has).
    void WhenMainSceneLoads(std::function<void()> start);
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
    struct MainScene {
        bool loading = false;
        std::vector<std::function<void()>> starts;
    };
    std::shared_ptr<MainScene> mainScene_ = std::make_shared<MainScene>();
};

}  // namespace Rummy::App
