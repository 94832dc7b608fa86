#pragma once
// One tile of the weekly events' badge book: the week's badge (grey below the
// third badge when the event has a grey form), the event's place name and the
// week's start date.
//
// Data fields: "badgeWidget" (KVTEventBadgeWidget id), "eventNameText",
// "dateText" (Label ids).
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "events/weekly/KVTEventBadgeWidget.h"

namespace KVT::Events {
class KVTWeeklyEventsWeekArchive;
}

namespace KVT::Events::UI {

class KVTEventBadgeTile : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTEventBadgeTile>& t) {
        t.Field("badgeWidget", &KVTEventBadgeTile::badgeWidget)
            .Field("eventNameText", &KVTEventBadgeTile::eventNameText)
            .Field("dateText", &KVTEventBadgeTile::dateText);
    }
    virtual void SetEvent(const KVTWeeklyEventsWeekArchive& archive);
    void ToggleGleamEffect(bool show) {
        if (auto* widget = badgeWidget.Get()) widget->ToggleGleamEffect(show);
    }

    Engine::Handle<KVTEventBadgeWidget> badgeWidget;
    Engine::Handle<Engine::UI::Label> eventNameText;
    Engine::Handle<Engine::UI::Label> dateText;
};

}  // namespace KVT::Events::UI
