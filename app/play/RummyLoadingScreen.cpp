#include "app/play/RummyLoadingScreen.h"

#include <stdexcept>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Label.h"

namespace Rummy::App {

RummyLoadingScreen::RummyLoadingScreen(Engine::World& world, const std::string& document,
                                       Engine::Camera& camera)
    : world_(world) {
    Engine::Scene& scene = world.LoadScene(document, Engine::SceneLoadMode::Additive);
    root_ = scene.FindRoot("LoadingScreen");
    if (root_ == nullptr) throw std::runtime_error(document + " has no LoadingScreen");
    group_ = root_->Find<Engine::UI::CanvasGroup>();
    // Drawn by the game camera in front of everything else.
    if (auto* canvas = root_->Find<Engine::UI::Canvas>()) {
        canvas->SetWorldCamera(&camera);
        canvas->SetPlaneDistance(0.5f);
    }
    controller_.canvasScaler = root_->Find<Engine::UI::CanvasScaler>();
    if (Engine::Object* o = root_->FindChild("LoadingText"))
        controller_.loadingText = o->Find<Engine::UI::Label>();
    if (Engine::Object* o = root_->FindChild("TipLabel"))
        controller_.tipsLabel = o->Find<Engine::UI::Label>();
    landscape_ = world.GetScreen().Width() >= world.GetScreen().Height();
    if (landscape_)
        controller_.SetLandscapeOrientation();
    else
        controller_.SetPortraitOrientation();
    controller_.BeginLoadingGame();
}

void RummyLoadingScreen::Update(bool dismiss) {
    if (done_) return;
    const bool landscape = world_.GetScreen().Width() >= world_.GetScreen().Height();
    if (landscape != landscape_) {
        landscape_ = landscape;
        if (landscape)
            controller_.SetLandscapeOrientation();
        else
            controller_.SetPortraitOrientation();
    }
    const double now = world_.Clock().TimeSinceStart();
    if (dismiss) controller_.DismissLoadingScreen(now);
    const auto phase = controller_.Step(world_.Clock().RealStepF(), now);
    if (group_) group_->SetAlpha(controller_.canvasAlpha());
    if (phase == KVT::Assets::KVTLoadingScreenController::Phase::Done) {
        root_->SetActive(false);
        done_ = true;
    }
}

}  // namespace Rummy::App
