#include "app/play/RummyPlayProgressionBar.h"

#include "app/play/RummyPlayProgression.h"

#include <algorithm>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "meta/progression/KVTProgressionAwardCycles.h"
#include "meta/progression/KVTProgressionTitlesSource.h"
#include "meta/progression/bar/KVTProgressionParticles.h"
#include "player/profile/TBXPlayerProfileManager.h"
#include "player/screens/RummyPlayerScreensTypes.h"
#include "player/screens/TBXProgressionBarController.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/shell/rummy/RummyUIManager.h"
#include "ui/shell/widgets/interfaces/KVTIPlayMenuController.h"

namespace Rummy::App {

using TBX::Profile::TBXProgressionBarController;

struct RummyPlayProgressionBar::Impl {
    Rummy::UI::RummyUIManager& ui;
    Engine::Handle<TBXProgressionBarController> bar;
    bool ownsObject = false;
    KVT::Progression::KVTProgressionAwardCycles award;
    std::function<void()> awardComplete;
    // The award under way: its particles (none in a layout without them),
    // the points they leave from, and whether the fill has begun.
    bool awarding = false;
    Engine::Handle<KVT::Progression::KVTProgressionParticles> particles;
    std::vector<Engine::Handle<Engine::Object>> origins;
    int frameRateBlocker = 0;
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
    if (services.progression)
        services.titlesSource = &KVT::Progression::KVTProgressionTitlesSource::Shared();
    bar->Init(std::move(services));
    bar->GetObject().SetActive(false);
    return std::unique_ptr<RummyPlayProgressionBar>(new RummyPlayProgressionBar(ui, *bar, true));
}

RummyPlayProgressionBar::RummyPlayProgressionBar(Rummy::UI::RummyUIManager& ui,
                                                 TBXProgressionBarController& bar, bool ownsObject)
    : impl_(std::make_unique<Impl>(
          Impl{ui, Engine::Handle<TBXProgressionBarController>(&bar), ownsObject, {}, {}})) {}

RummyPlayProgressionBar::~RummyPlayProgressionBar() {
    EndAward(false, true);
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

void RummyPlayProgressionBar::SetOnTitleListShown(std::function<void()> action) {
    if (auto* b = bar()) b->titlePopupOpened = std::move(action);
}

void RummyPlayProgressionBar::Reload() {
    if (auto* b = bar()) b->ReloadView();
}

bool RummyPlayProgressionBar::IsAnimating() const {
    return impl_->awarding;
}

void RummyPlayProgressionBar::AnimateExperience(Engine::Vector3 particlesFrom,
                                                std::uint32_t experience) {
    StartProgressionAnimation({particlesFrom}, experience, {});
}

void RummyPlayProgressionBar::StartProgressionAnimation(
    const std::vector<Engine::Vector3>& startPositions, std::uint32_t xp,
    std::function<void()> onComplete) {
    auto* b = bar();
    auto* layout = b ? b->currentlyDisplayedElement : nullptr;
    if (startPositions.empty() || !layout || !IsShowing() || impl_->awarding) return;
    impl_->awarding = true;
    impl_->awardComplete = std::move(onComplete);
    Engine::Handle<TBXProgressionBarController> handle(b);
    auto* particles = layout->experienceParticles.Get();
    const float duration = particles ? particles->animationSpawnDuration : kAwardDuration;
    const auto startFill = [this, handle, xp, duration] {
        auto* c = handle.Get();
        if (!c || impl_->award.running()) return;
        impl_->award.Start(
            static_cast<std::uint32_t>(std::max(c->GetCurrentLevel(), 0)),
            static_cast<std::uint32_t>(std::max(c->GetXpSinceLevel(), 0)), xp, duration,
            [handle](std::uint32_t level) {
                auto* bc = handle.Get();
                return bc ? static_cast<std::uint32_t>(
                                std::max(bc->GetXpForLevel(static_cast<std::int32_t>(level)), 0))
                          : 0u;
            });
    };
    // Full frame rate while the award runs.
    impl_->frameRateBlocker = KVT::UI::KVTUIControlsHost::AddFrameRateBlocker([] { return true; });
    if (!particles || !layout->xpProgressCoinIcon) {
        startFill();
        return;
    }
    // The particles leave from scene points: one hidden marker each.
    Engine::Object& parent = particles->GetObject();
    while (impl_->origins.size() < startPositions.size()) {
        Engine::Object& marker = parent.GetWorld().CreateObject("XpOrigin", parent);
        impl_->origins.emplace_back(&marker);
    }
    std::vector<Engine::Handle<Engine::Object>> from;
    for (std::size_t i = 0; i < startPositions.size(); ++i)
        if (auto* marker = impl_->origins[i].Get()) {
            marker->GetTransform().SetPosition(startPositions[i]);
            from.emplace_back(marker);
        }
    particles->destinationTransform = layout->xpProgressCoinIcon;
    impl_->particles = particles;
    particles->StartUp(from, xp, startFill, [this] {
        // Particles gone before the first landing: the award ends as cancelled.
        if (impl_->awarding && !impl_->award.running()) EndAward(true, true);
    });
}

void RummyPlayProgressionBar::DoUpdate(KVT::Common::KVTTimeVals timeVals) {
    if (!impl_->awarding) return;
    auto* b = bar();
    if (!b) {
        CancelAnimation(true);
        return;
    }
    if (auto* p = impl_->particles.Get(); p && p->IsAlive())
        p->ParticleUpdate(timeVals.deltaGameTime());
    if (!impl_->awarding || !impl_->award.running()) return;
    const auto d = impl_->award.Advance(timeVals.deltaGameTime());
    for (auto* e : b->GetInstancedLayouts())
        e->ShowFigures(static_cast<std::int32_t>(d.level), static_cast<std::int32_t>(d.value),
                       static_cast<std::int32_t>(d.target));
    if (d.leveledUp && impl_->ui.playAudioHook) impl_->ui.playAudioHook("progressionBarLevelUp");
    if (d.done) EndAward(true, false);
}

void RummyPlayProgressionBar::EndAward(bool callBack, bool cancelled) {
    const bool wasAwarding = std::exchange(impl_->awarding, false);
    impl_->award.Stop();
    if (auto* p = impl_->particles.Get(); p && p->IsAlive()) p->Shutdown(cancelled);
    impl_->particles = {};
    if (impl_->frameRateBlocker != 0)
        KVT::UI::KVTUIControlsHost::RemoveFrameRateBlocker(impl_->frameRateBlocker);
    impl_->frameRateBlocker = 0;
    auto done = std::move(impl_->awardComplete);
    impl_->awardComplete = nullptr;
    if (callBack && wasAwarding && done) done();
}

void RummyPlayProgressionBar::CancelAnimation(bool useOnCompleteCallback) {
    EndAward(useOnCompleteCallback, true);
}

void RummyPlayProgressionBar::CancelProgressionAnimationCompleteCallback() {
    impl_->awardComplete = nullptr;
}

}  // namespace Rummy::App
