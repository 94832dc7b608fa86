#pragma once
// The crown race screen's header: the countdown to the race's end and the
// info button that brings the race's start popup (without try-later).
//
// Data fields: "layoutType", "infoButton" (KVTButton id), "timerContainer"
// (object id), "timerLabel" (Label id).
#include <memory>

#include "competition/dynamicevents/screens/TBXDynamicEventScreenPagedContentView.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "foundations/core/KVTTimeVals.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/shell/widgets/timers/TBXTimerTextUpdater.h"

namespace TBX::DynamicEvent {

class TBXPodiumCompetitionScreenHeaderView : public TBXDynamicEventScreenHeaderView,
                                             public KVT::UI::KVTIMultiLayoutElement {
public:
    static void DescribeFields(Engine::FieldTable<TBXPodiumCompetitionScreenHeaderView>& t);

    const KVT::UI::KVTLayout& layoutType() const override { return _layoutType; }
    void Init(TBXIDynamicEventManager* manager,
              const std::shared_ptr<TBXIDynamicEventInstance>& instance,
              TBXDynamicEventScreenPagedElementBase* element) override;
    void DoUpdate(KVT::Common::KVTTimeVals) { UpdateTimer(); }
    // Writes the time left until the race's end while the timer shows.
    void UpdateTimer() override;

    KVT::UI::KVTLayout _layoutType;
    Engine::Handle<KVT::UI::KVTButton> infoButton;
    Engine::Handle<Engine::Object> timerContainer;
    Engine::Handle<Engine::UI::Label> timerLabel;
    TBX::TBXServerTimerTextUpdater timerTextUpdater;
    std::shared_ptr<TBXIDynamicEventInstance> optionalEventInstance;
};

}  // namespace TBX::DynamicEvent
