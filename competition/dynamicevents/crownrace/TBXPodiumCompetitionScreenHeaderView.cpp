/*
 * Wires the info button and keeps the countdown text current for the event instance given to Init,
 * which may be null. The timer text is written once during Init and again on each DoUpdate.
 */
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionScreenHeaderView.h"

#include "competition/dynamicevents/TBXIDynamicEventInstance.h"

namespace TBX::DynamicEvent {

using Header = TBXPodiumCompetitionScreenHeaderView;

void Header::DescribeFields(Engine::FieldTable<Header>& t) {
    t.Field("layoutType", &Header::_layoutType)
        .Field("infoButton", &Header::infoButton)
        .Field("timerContainer", &Header::timerContainer)
        .Field("timerLabel", &Header::timerLabel);
}

void Header::Init(TBXIDynamicEventManager*,
                  const std::shared_ptr<TBXIDynamicEventInstance>& instance,
                  TBXDynamicEventScreenPagedElementBase*) {
    optionalEventInstance = instance;
    if (auto* info = infoButton.Get()) {
        if (instance) {
            // The listener holds the race weakly, so the button does not prolong its life.
            // Clearing the listeners first keeps a repeated Init from bringing the popup more than
            // once per press.
            std::weak_ptr<TBXIDynamicEventInstance> race = instance;
            info->onClick.RemoveAllListeners();
            info->onClick.AddListener([race] {
                if (auto r = race.lock()) r->OnClickEventInfoButton();
            });
        } else {
            info->GetObject().SetActive(false);
        }
    }
    if (timerContainer.Get() && instance)
        UpdateTimer();
    else if (timerLabel.Get())
        if (auto* container = timerContainer.Get()) container->SetActive(false);
}

void Header::UpdateTimer() {
    auto* container = timerContainer.Get();
    auto* label = timerLabel.Get();
    // A container that is inactive, itself or through a parent, gets no new text, so the label
    // catches up on the first update after it shows again.
    if (!container || !container->IsActiveInHierarchy() || !optionalEventInstance || !label) return;
    timerTextUpdater.TryUpdateTimerWithServerTime(
        *label, optionalEventInstance->GetExpirationDate(), "", true);
}

}  // namespace TBX::DynamicEvent
