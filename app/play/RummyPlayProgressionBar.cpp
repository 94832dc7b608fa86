#include "app/play/RummyPlayProgressionBar.h"

#include "app/play/RummyPlayProgression.h"

#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "player/profile/TBXPlayerProfileManager.h"
#include "player/screens/RummyPlayerScreensTypes.h"
#include "player/screens/TBXProgressionBarController.h"
#include "ui/shell/rummy/RummyUIManager.h"
#include "ui/shell/widgets/interfaces/KVTIPlayMenuController.h"

namespace Rummy::App {

using TBX::Profile::TBXProgressionBarController;

struct RummyPlayProgressionBar::Impl {
    Rummy::UI::RummyUIManager& ui;
    Engine::Handle<TBXProgressionBarController> bar;
    bool ownsObject = false;
};

std::unique_ptr<RummyPlayProgressionBar> RummyPlayProgressionBar::Attach(
    Engine::World& world, Rummy::UI::RummyUIManager& ui) {
    // The bar with the avatar button: the player part fills it in.
    std::unique_ptr<RummyPlayProgressionBar> view =
        Build(world, ui, "player/TBXProgressionBarWithProfile");
    if (!view) return nullptr;
    view->impl_->ownsObject = false;
    ui.progressionBarController = view.get();
    return view;
}

std::unique_ptr<RummyPlayProgressionBar> RummyPlayProgressionBar::Build(
    Engine::World& world, Rummy::UI::RummyUIManager& ui, const std::string& templatePath) {
    Rummy::Avatars::RegisterRummyPlayerScreensTypes(world);
    auto* bar =
        KVT::UI::InstantiateMultiLayoutUI<TBXProgressionBarController>(ui, world, templatePath);
    if (!bar) return nullptr;
    TBX::Profile::TBXProgressionBarServices services;
    services.isPlayerProfileScreenViewable = [] {
        return TBX::Profile::TBXPlayerProfileManager::Static_IsPlayerProfileScreenViewable();
    };
    // The bar is at the game's end while its results show or the play menu is away.
    services.isAtGameEnd = [&ui] {
        return ui.IsGameResultsShowing() || !ui.playMenu ||
               !ui.playMenu->gameObject().IsActiveInHierarchy();
    };
    services.progression = RummyPlayProgression::Source();
    bar->Init(std::move(services));
    bar->GetObject().SetActive(false);
    return std::unique_ptr<RummyPlayProgressionBar>(new RummyPlayProgressionBar(ui, *bar, true));
}

RummyPlayProgressionBar::RummyPlayProgressionBar(Rummy::UI::RummyUIManager& ui,
                                                 TBXProgressionBarController& bar, bool ownsObject)
    : impl_(std::make_unique<Impl>(
          Impl{ui, Engine::Handle<TBXProgressionBarController>(&bar), ownsObject})) {}

RummyPlayProgressionBar::~RummyPlayProgressionBar() {
    if (impl_->ui.progressionBarController == this) impl_->ui.progressionBarController = nullptr;
    // A bar the UI manager built again is replaced: its old object goes.
    if (impl_->ownsObject)
        if (auto* b = bar()) b->GetObject().GetWorld().Destroy(b->GetObject());
}

TBXProgressionBarController* RummyPlayProgressionBar::bar() const {
    return impl_->bar.Get();
}

bool RummyPlayProgressionBar::IsShowing() const {
    const auto* b = bar();
    return b && b->GetObject().IsActiveInHierarchy();
}

void RummyPlayProgressionBar::HandleScreenSizeChanged(const KVT::UI::KVTLayout& currentLayout) {
    if (auto* b = bar()) b->HandleScreenSizeChanged(currentLayout);
}
void RummyPlayProgressionBar::Show(bool withInteraction, std::function<void()> onShown) {
    if (auto* b = bar())
        b->Show(withInteraction, onShown);
    else if (onShown)
        onShown();
}
void RummyPlayProgressionBar::Hide(std::function<void()> onHidden) {
    if (auto* b = bar())
        b->Hide(onHidden);
    else if (onHidden)
        onHidden();
}
void RummyPlayProgressionBar::SetInteractable(bool interactable) {
    if (auto* b = bar()) b->SetInteractable(interactable);
}
void RummyPlayProgressionBar::BringToFront() {
    if (auto* b = bar()) b->BringToFront();
}
void RummyPlayProgressionBar::SetGenderSelectionAvailable(bool available) {
    if (auto* b = bar()) b->SetGenderSelectionAvailable(available);
}

}  // namespace Rummy::App
