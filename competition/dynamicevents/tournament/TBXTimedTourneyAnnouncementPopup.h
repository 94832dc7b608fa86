#pragma once
// The popup that announces a new daily tournament: a header with the app's
// title, a description of the points and the trophy, the time left, and
// the let's-go and (optionally) try-later buttons of the start popup.
//
// Data fields: those of the start popup's element, "headerLabel" and
// "descriptionLabel" (Label ids); the controller's those of the start popup.
#include <functional>
#include <memory>

#include "competition/dynamicevents/screens/TBXDynamicEventStartControllerBase.h"
#include "competition/dynamicevents/screens/TBXDynamicEventStartElementBase.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

namespace TBX::DynamicEvent::TimedTourney {

class TBXTimedTourneyAnnouncementElement : public TBXDynamicEventStartElementBase {
public:
    static void DescribeFields(Engine::FieldTable<TBXTimedTourneyAnnouncementElement>& t);

    void Populate(const std::shared_ptr<TBXIDynamicEventInstance>& instance,
                  std::function<void()> onTryLater, std::function<void()> onLetsGo,
                  bool useTryLaterOption) override;
    // Try-later shows only with the option; neither button is relabelled.
    void PopulateButtons(std::function<void()> onTryLater, std::function<void()> onLetsGo,
                         bool useTryLaterOption) override;

    Engine::Handle<Engine::UI::Label> headerLabel;
    Engine::Handle<Engine::UI::Label> descriptionLabel;
};

class TBXTimedTourneyAnnouncementController
    : public TBXDynamicEventStartControllerBase<TBXTimedTourneyAnnouncementElement> {
public:
    static constexpr const char* POPUP_NAME = "DailyTournamentAvailablePopup";

    static void DescribeFields(Engine::FieldTable<TBXTimedTourneyAnnouncementController>& t) {
        TBXDynamicEventStartControllerBase::DescribeFields(
            t.As<TBXDynamicEventStartControllerBase>());
    }
};

}  // namespace TBX::DynamicEvent::TimedTourney
