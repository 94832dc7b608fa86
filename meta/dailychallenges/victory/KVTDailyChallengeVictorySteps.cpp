/*
 * Makes the crown and trophy steps over a single victory view that is built on demand. MakeCrown
 * and MakeTrophy both go through View(), which returns the live view or instantiates the template,
 * and they give back a null step when no view can be had. Screen size changes reach the view only
 * once it exists.
 */
#include "meta/dailychallenges/victory/KVTDailyChallengeVictorySteps.h"

#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "meta/dailychallenges/victory/KVTCrownVictoryAnimationSequence.h"
#include "meta/dailychallenges/victory/KVTDailyChallengeVictoryAnimation.h"
#include "meta/dailychallenges/victory/KVTTrophyVictoryAnimationSequence.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::DailyChallenges {

KVTDailyChallengeVictorySteps::KVTDailyChallengeVictorySteps(UI::KVTUIManagerBaseCore& ui,
                                                             Engine::World& world)
    : ui_(ui), world_(world) {}

KVTDailyChallengeVictoryAnimation* KVTDailyChallengeVictorySteps::View() {
    // The handle is read on each call, so a view that was destroyed in the meantime is built anew
    // instead of being used after its end.
    if (auto* made = view_.Get()) return made;
    auto found = world_.GetResources().Load<Engine::ObjectTemplate>(VICTORY_VIEW_PATH);
    if (!found) return nullptr;
    Engine::Object* parent = nullptr;
    if (auto* canvas = ui_.GetUIRootCanvas()) parent = &canvas->GetObject();
    Engine::Object* object = world_.Instantiate(*found, parent);
    auto* view = object ? object->Find<KVTDailyChallengeVictoryAnimation>() : nullptr;
    if (!view) {
        // A template without the view component is taken down at once; otherwise each further call
        // would leave one more useless object under the canvas.
        if (object) world_.DestroyNow(*object);
        return nullptr;
    }
    // The view's small calendar comes and goes through the UI manager's tweens.
    view->viewStack = &ui_;
    view->Init(UI::KVTUIManagerBaseCore::currentLayout(), ui_.supportedLayouts());
    // Stored only after Init, so view_ refers to nothing but a fully set up view.
    view_ = view;
    return view;
}

KVTDailyChallengeVictorySteps::Step KVTDailyChallengeVictorySteps::MakeCrown(
    const Common::KVTDealBase& completedDeal) {
    KVTDailyChallengeVictoryAnimation* view = View();
    if (!view) return nullptr;
    return std::make_shared<KVTCrownVictoryAnimationSequence>(completedDeal, view);
}

KVTDailyChallengeVictorySteps::Step KVTDailyChallengeVictorySteps::MakeTrophy(
    const Common::KVTDealBase& completedDeal) {
    KVTDailyChallengeVictoryAnimation* view = View();
    if (!view) return nullptr;
    return std::make_shared<KVTTrophyVictoryAnimationSequence>(completedDeal, view);
}

void KVTDailyChallengeVictorySteps::HandleScreenSizeChanged(const UI::KVTLayout& currentLayout) {
    if (auto* view = view_.Get()) view->HandleScreenSizeChanged(currentLayout);
}

}  // namespace KVT::DailyChallenges
