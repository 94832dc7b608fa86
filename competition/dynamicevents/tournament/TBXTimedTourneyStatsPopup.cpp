/*
 * Writes a reward total into the labels of each instanced layout and leads their close buttons
 * back to one controller method. The controller keeps the manager and the caller's completion
 * between Init and dismissal, so Init has to come first. Closing goes through the UI manager, and
 * ViewWasDismissed then destroys the popup's object.
 */
#include "competition/dynamicevents/tournament/TBXTimedTourneyStatsPopup.h"

#include "competition/dynamicevents/tournament/TBXTimedTourneyManager.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyScreenController.h"
#include "content/localization/KVTLocalization.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "ui/framework/views/KVTUIManagerBase.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace TBX::DynamicEvent::TimedTourney {

using Element = TBXTimedTourneyStatsElement;
using Controller = TBXTimedTourneyStatsController;

void Element::DescribeFields(Engine::FieldTable<Element>& t) {
    KVT::UI::DescribeLayoutPresentationFields(t);
    t.Field("closeButton", &Element::closeButton).Field("awardLabels", &Element::awardLabels);
}

void Element::Init(const TBXTimedTourneyManager& manager, std::function<void()> onCompletion) {
    if (auto* button = closeButton.Get()) {
        // Dropping earlier listeners keeps a repeated Init from running more than one completion
        // per click.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(std::move(onCompletion));
    }
    // The label's index is the placement asked of the manager, so the order in the data matters. A
    // null label keeps its place: with index 1 empty, label 2 still shows the sum for index 2.
    for (std::size_t i = 0; i < awardLabels.size(); ++i)
        if (auto* label = awardLabels[i].Get())
            label->SetText(KVT::Content::LocalizationExtensions::ToDelimitedString(
                manager.GetSummationOfRewardsAtIndex(static_cast<std::int32_t>(i))));
}

void Controller::DescribeFields(Engine::FieldTable<Controller>& t) {
    KVTMultiLayoutUI<Element>::DescribeFields(t.As<KVTMultiLayoutUI<Element>>());
    t.Field("bgDim", &Controller::bgDim);
}

void Controller::Init(TBXTimedTourneyManager* argManager, std::function<void()> argOnCompletion) {
    manager = argManager;
    onCompletion = std::move(argOnCompletion);
    // Without a manager the labels stay unfilled and the buttons unwired, but the completion is
    // already stored and DismissWithCompletion would still run it.
    if (!manager) return;
    for (auto* element : instancedLayouts)
        element->Init(*manager, [this] { DismissWithCompletion(); });
}

void Controller::DismissWithCompletion() {
    // Taken into a local before anything is dismissed: a nested call finds no completion to run
    // twice, and the local outlives this controller if the dismissal destroys it.
    auto completion = std::move(onCompletion);
    onCompletion = nullptr;
    if (!manager) {
        if (completion) completion();
        return;
    }
    const auto& sound = manager->GetAudioHooks().statsDoneButton;
    auto* open = manager->GetActiveEventScreenController();
    // A missing controller, no live screen or a screen of another type all end as null here, which
    // selects the plain dismissal below.
    auto* screen =
        dynamic_cast<TBXTimedTourneyScreenController*>(open ? open->LiveScreen() : nullptr);
    auto* trophy = screen ? screen->trophyRectTransform() : nullptr;
    auto* shell = dynamic_cast<KVT::UI::KVTUIManager*>(manager->uiManager);
    if (shell && trophy) {
        // The popup shrinks into the tournament screen's trophy.
        shell->DismissViewWithGenieEffect(*this, &trophy->GetObject(), nullptr, sound);
    } else {
        // The genie call is handed the sound, while this path has to play it separately.
        if (manager->uiManager) manager->uiManager->DismissView(this);
        TBXTimedTourneyManager::PlayTourneySound(sound);
    }
    if (completion) completion();
}

void Controller::ViewDismissedByClickingDimmer() {
    if (manager && manager->uiManager) manager->uiManager->DismissView(this);
}

void Controller::ViewWasDismissed() {
    if (auto* dim = bgDim.Get()) dim->Clear(false);
    GetWorld().Destroy(GetObject());
}

const KVT::UI::KVTPresentationParams* Controller::GetPresentationParams() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams() : nullptr;
}

Engine::Object* Controller::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget() : nullptr;
}

}  // namespace TBX::DynamicEvent::TimedTourney
