/*
 * Ties a loading screen document to the app through callbacks set on its controller. The
 * constructor loads the document, hands over tips and configuration, and installs three callbacks:
 * one answers whether the screen may go, one records that it has gone, and one runs the starts
 * queued for the main scene. The done flag and the queue are shared objects that their callbacks
 * own jointly with this class.
 */
#include "app/play/RummyLoadingScreen.h"

#include <filesystem>
#include <stdexcept>

#include "app/TBXGameManager.h"
#include "content/assets/KVTLoadingScreenController.h"
#include "content/assets/KVTTextHintsLoader.h"
#include "content/localization/KVTLocalization.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "foundations/logging/KVTLogger.h"
#include "platform/prefs/KVTEnginePreferences.h"
#include "platform/prefs/KVTFileIO.h"

namespace Rummy::App {

RummyLoadingScreen::RummyLoadingScreen(Engine::World& world, const std::string& document,
                                       Engine::Camera& camera) {
    Engine::Scene& scene = world.LoadScene(document, Engine::SceneLoadMode::Additive);
    Engine::Object* root = scene.FindRoot("LoadingScreen");
    if (root == nullptr) throw std::runtime_error(document + " has no LoadingScreen");
    auto* controller = root->Find<KVT::Assets::KVTLoadingScreenController>();
    if (controller == nullptr)
        throw std::runtime_error(document + " has no loading screen controller");
    // Drawn by the game camera in front of everything else.
    if (auto* canvas = root->Find<Engine::UI::Canvas>()) {
        canvas->SetWorldCamera(&camera);
        canvas->SetPlaneDistance(0.5f);
    }
    using KVT::Content::KVTLocalization;
    controller->loadingScreenTips = std::make_unique<KVT::Assets::KVTTextHintsLoader>(
        KVT::Platform::KVTEnginePreferences::Get(), KVTLocalization::IsLanguageEnglish());
    // The configuration beside the document (tips, the drawn frames).
    const std::filesystem::path configFile =
        std::filesystem::path(document).parent_path() / "LoadingScreenConfig.json";
    // A file that cannot be read is passed over without a log line, while one that is read but
    // does not parse is logged. Neither makes the constructor fail.
    if (std::string text; KVT::Platform::ReadWholeFile(configFile.string(), text).ok()) {
        std::string error;
        controller->loadingScreenConfig = KVT::Assets::KVTLoadingScreenConfig::Parse(text, error);
        if (!controller->loadingScreenConfig)
            KVT::Common::KVTLogger::LogError(configFile.string() + ": " + error);
    }
    // Gives the value of the latest Update() each time the controller asks, and false before the
    // first one.
    controller->dismissLoadingScreen = [this] { return permission_; };
    controller->onLoadingScreenDismissed = [done = done_] { *done = true; };
    controller->onMainSceneLoadStarted = [mainScene = mainScene_] {
        // A second call of this callback must not run the starts again.
        if (mainScene->loading) return;
        // Set before the loop, so a start that calls WhenMainSceneLoads has its own start run at
        // once, inside that call, instead of growing the vector being walked.
        mainScene->loading = true;
        // A start may ask for another; each runs once, in order.
        for (std::size_t i = 0; i < mainScene->starts.size(); ++i) {
            auto start = std::move(mainScene->starts[i]);
            if (start) start();
        }
        mainScene->starts.clear();
    };
    controller_ = controller;
}

void RummyLoadingScreen::WhenMainSceneLoads(std::function<void()> start) {
    if (mainScene_->loading) {
        if (start) start();
        return;
    }
    mainScene_->starts.push_back(std::move(start));
}

// Connecting after the screen has gone has no effect: the manager's HandleLoadingScreenGone is not
// called belatedly.
void RummyLoadingScreen::ConnectGameManager(KVT::Common::TBXGameManager* manager) {
    // The controller calls back before it destroys its root, so it is alive
    // whenever this runs before the screen is done.
    if (*done_) return;
    // Replaces the constructor's callback, so the flag has to be set here as well. It is set
    // first, so done() is already true while the manager runs its steps.
    controller_->onLoadingScreenDismissed = [done = done_, manager] {
        *done = true;
        if (manager) manager->HandleLoadingScreenGone();
    };
}

}  // namespace Rummy::App
