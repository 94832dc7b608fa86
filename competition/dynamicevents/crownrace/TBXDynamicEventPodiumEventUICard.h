#pragma once
// The crown race's card on the goals screen in one of the four event-card
// states: the objects of its state shown, a countdown to the race's end (or,
// upcoming, to the next race's start), the player's placement, and for a
// locked card the leagues tier the race needs. Its button opens the race, or
// the no-network message box while online events are out of reach.
//
// Data fields: "timerLabel", "currentProgressLabel", "placementLabel",
// "upcomingTimerLabel", "lockedLeagueName" (Label ids), "activeStateObjects",
// "finishedStateObjects", "upcomingStateObjects", "lockedStateObjects"
// (object ids), "button" (KVTTMPButton id), "lockedLeagueBadge"
// (TBXLeaguesBadge id), "belowCardDividerImage".
#include <memory>
#include <string>
#include <vector>

#include "competition/dynamicevents/TBXSpecialGoalsEventUICard.h"
#include "competition/leagues/screens/TBXLeaguesBadge.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "foundations/time/DateTime.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/shell/widgets/timers/TBXTimerTextUpdater.h"

namespace TBX::DynamicEvent::PodiumCompetition {

class TBXPodiumCompetitionEventInstance;

class TBXDynamicEventPodiumEventUICard : public TBXSpecialGoalsEventUICard {
public:
    static constexpr const char* ENTRY_SPECIAL_EVENT_TAB = "Special_Event_Tab";

    static void DescribeFields(Engine::FieldTable<TBXDynamicEventPodiumEventUICard>& t);

    void Populate() override;
    void DoUpdate(KVT::Common::KVTTimeVals timeVals) override;
    using TBXSpecialGoalsEventUICard::Init;
    void Init(TBXDynamicEventDefinitionBase* argEventDefinition,
              std::shared_ptr<TBXIDynamicEventInstance> argEventInstance,
              std::string argState) override;

    Engine::Handle<Engine::UI::Label> timerLabel;
    Engine::Handle<Engine::UI::Label> currentProgressLabel;
    std::vector<Engine::Handle<Engine::Object>> activeStateObjects;
    Engine::Handle<KVT::UI::KVTTMPButton> button;
    Engine::Handle<Engine::UI::Label> placementLabel;
    std::vector<Engine::Handle<Engine::Object>> finishedStateObjects;
    std::vector<Engine::Handle<Engine::Object>> upcomingStateObjects;
    Engine::Handle<Engine::UI::Label> upcomingTimerLabel;
    std::vector<Engine::Handle<Engine::Object>> lockedStateObjects;
    Engine::Handle<Leagues::TBXLeaguesBadge> lockedLeagueBadge;
    Engine::Handle<Engine::UI::Label> lockedLeagueName;
    TBX::TBXServerTimerTextUpdater timerTextUpdater;
    std::shared_ptr<TBXPodiumCompetitionEventInstance> optionalPodiumEventInstance;
    KVT::System::DateTime upcomingStartDate;

private:
    void OnButtonPressed();
};

}  // namespace TBX::DynamicEvent::PodiumCompetition
