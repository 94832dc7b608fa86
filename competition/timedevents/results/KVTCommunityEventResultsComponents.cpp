/*
 * Connects the active community event to two results-screen blocks, both of which look it up
 * through the current manager in Init. The header follows the container: it builds the track in
 * Init, animates it when shown and unloads it when dismissed. The details take the countdown span
 * once and then run on their own updates.
 */
#include "competition/timedevents/results/KVTCommunityEventResultsComponents.h"

#include "competition/timedevents/KVTCommunityEventData.h"
#include "competition/timedevents/KVTCommunityEventManager.h"
#include "competition/timedevents/KVTCommunityEventPopups.h"
#include "content/localization/KVTLocalization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "game/results/KVTResultsController.h"

namespace KVT::TimedEvents {

using Header = KVTCommunityEventResultsScreenHeaderComponentView;
using Details = KVTCommunityEventResultsScreenDetailsComponentView;

namespace {

// Borrowed pointer: the manager's shared pointer keeps the event alive, and the details block
// holds on to it without sharing ownership.
KVTCommunityEventData* ActiveEvent() {
    auto* manager = KVTCommunityEventManager::Current();
    return manager ? manager->activeEvent.get() : nullptr;
}

}  // namespace

void Header::DescribeFields(Engine::FieldTable<Header>& t) {
    UI::KVTResultsModularContent::DescribeFields(t.As<UI::KVTResultsModularContent>());
    t.Field("rewardView", &Header::rewardView);
}

void Header::Init(UI::KVTResultsController& controller) {
    controller.SetPuzzlePieceTimerEnabled(false);
    if (auto* track = rewardView.Get()) track->Init(ActiveEvent());
}

void Header::ContainerWasShown(UI::KVTResultsController&) {
    // Nothing has to follow the animation, hence the empty callback.
    if (auto* track = rewardView.Get()) track->AnimateToLatestServerValue([] {});
}

void Header::ContainerWasDismissed(UI::KVTResultsController&) {
    if (auto* track = rewardView.Get()) track->Unload();
}

void Details::DescribeFields(Engine::FieldTable<Details>& t) {
    UI::KVTResultsModularContent::DescribeFields(t.As<UI::KVTResultsModularContent>());
    t.Field("countdownLabel", &Details::countdownLabel).Field("rankingView", &Details::rankingView);
}

void Details::Init(UI::KVTResultsController&) {
    eventData = ActiveEvent();
    // Leaving here keeps the countdown timer uninitialized, so the block's later updates do
    // nothing.
    if (!eventData) return;
    const std::string timeLeft =
        Content::KVTLocalization::Get(Content::LocKey::KVT::COMMUNITY_EVENTS_HUB_TIME_LEFT);
    // The label goes in before Init, which writes the first text at once.
    countdownTimer.countdownTimer = countdownLabel;
    countdownTimer.Init(*eventData, "<b>" + timeLeft + "</b> ");
    if (auto* ranking = rankingView.Get()) ranking->Init(eventData);
}

void RegisterCommunityEventResultsTypes(Engine::World& world) {
    // Registers the types of the track and the ranking that the blocks' handles point to.
    RegisterCommunityEventTypes(world);
    auto& r = world.Registry();
    r.Register<Header>("KVTCommunityEventResultsScreenHeaderComponentView");
    r.Register<Details>("KVTCommunityEventResultsScreenDetailsComponentView");
}

}  // namespace KVT::TimedEvents
