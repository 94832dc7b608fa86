#pragma once
// The crown race's widget on the table: the framework's widget with an
// attention icon, shown while the race wants the player's attention (a
// finished race not yet viewed, the start popup not yet seen, places lost
// since the last look). The icon is checked at most once a second of game
// time; the first update always checks. Its countdown is the card game's
// server-time countdown without a format text.
//
// Data fields: the widget's fields and "notificationIcon" (object id).
#include <memory>

#include "competition/dynamicevents/TBXDynamicEventWidget.h"
#include "ui/shell/widgets/timers/TBXTimerTextUpdater.h"

namespace TBX::DynamicEvent::PodiumCompetition {

class TBXPodiumCompetitionEventInstance;

class TBXPodiumCompetitionWidgetUI : public TBXDynamicEventWidgetUI {
public:
    static void DescribeFields(Engine::FieldTable<TBXPodiumCompetitionWidgetUI>& t);

    void Init(std::shared_ptr<TBXIDynamicEventInstance> argEvent) override;
    bool DoUpdate(KVT::Common::KVTTimeVals timeVals) override;

    Engine::Handle<Engine::Object> notificationIcon;
    std::shared_ptr<TBXPodiumCompetitionEventInstance> podiumEventInstance;
    float updateTime = -1.0f;
    float maxUpdateTime = 1.0f;
    // The countdown on the trusted server time ("30m 00s", "3h 7m", "2d 5h").
    TBX::TBXServerTimerTextUpdater timerUpdater;

protected:
    bool UpdateTimeLeft(Engine::UI::Label* label, KVT::System::DateTime expiration) override;
    void ForgetTimeLeft() override;
};

}  // namespace TBX::DynamicEvent::PodiumCompetition
