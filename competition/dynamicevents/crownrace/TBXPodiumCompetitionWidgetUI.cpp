/*
 * Limits how often the widget refreshes and sets its attention icon from the race's progress. Init
 * keeps the event as a crown race instance, DoUpdate asks that instance's progress archive about
 * the icon and then runs the framework's update, and the countdown text goes through timerUpdater.
 */
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionWidgetUI.h"

#include "competition/dynamicevents/TBXDynamicEventCollectionConfiguration.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionEventInstance.h"
#include "engine/core/Object.h"

namespace TBX::DynamicEvent::PodiumCompetition {

using Widget = TBXPodiumCompetitionWidgetUI;
using Config = TBXDynamicEventCollectionConfiguration;

void Widget::DescribeFields(Engine::FieldTable<Widget>& t) {
    t.Field("timeLeftLabel", &Widget::timeLeftLabel)
        .Field("button", &Widget::button)
        .Field("noInternet", &Widget::noInternet)
        .Field("notificationIcon", &Widget::notificationIcon);
}

void Widget::Init(std::shared_ptr<TBXIDynamicEventInstance> argEvent) {
    TBXDynamicEventWidgetUI::Init(argEvent);
    // An instance already held is kept. The cast gives null for another kind of event, and
    // DoUpdate then hides the icon.
    if (!podiumEventInstance)
        podiumEventInstance =
            std::dynamic_pointer_cast<TBXPodiumCompetitionEventInstance>(argEvent);
}

bool Widget::DoUpdate(KVT::Common::KVTTimeVals timeVals) {
    // With steps of 0.4 s the sum goes 0.4, 0.8, 1.2: the first two return false and skip the
    // framework's update too, the third runs it and restarts from 0, dropping the extra 0.2.
    if (updateTime >= 0.0f) {
        updateTime += timeVals.deltaGameTime();
        if (updateTime < maxUpdateTime) return false;
    }
    updateTime = 0.0f;
    if (auto* icon = notificationIcon.Get())
        icon->SetActive(podiumEventInstance &&
                        podiumEventInstance->progressArchive().ShouldShowNotificationOnEventWidget(
                            Config::CurrentServerTime(), Config::HasAccessToOnlineEvents()));
    return TBXDynamicEventWidgetUI::DoUpdate(timeVals);
}

}  // namespace TBX::DynamicEvent::PodiumCompetition

namespace TBX::DynamicEvent::PodiumCompetition {

bool TBXPodiumCompetitionWidgetUI::UpdateTimeLeft(Engine::UI::Label* label,
                                                  KVT::System::DateTime expiration) {
    // The updater takes the label by reference, so a null one goes to the framework's version.
    if (!label) return TBXDynamicEventWidgetUI::UpdateTimeLeft(label, expiration);
    return timerUpdater.TryUpdateTimerWithServerTime(*label, expiration, std::string(), false);
}

void TBXPodiumCompetitionWidgetUI::ForgetTimeLeft() {
    TBXDynamicEventWidgetUI::ForgetTimeLeft();
    timerUpdater.ClearStatusData();
}

}  // namespace TBX::DynamicEvent::PodiumCompetition
