#pragma once
// The instance base of one dynamic-event kind, typed by the kind's classes
// (EventInstance, EventManager, EventSchedule, EventDefinition,
// ProgressArchive; the archive is made here with no arguments). The logic
// lives in TBXDynamicEventInstanceCore.
#include <memory>

#include "competition/dynamicevents/TBXDynamicEventInstanceCore.h"

namespace TBX::DynamicEvent {

template <typename EventInstance, typename EventManager, typename EventSchedule,
          typename EventDefinition, typename ProgressArchive>
class TBXDynamicEventInstanceBase : public TBXDynamicEventInstanceCore {
public:
    EventManager* manager() const { return static_cast<EventManager*>(managerCore()); }
    EventDefinition* eventDefinition() const {
        return static_cast<EventDefinition*>(GetEventDefinition());
    }
    EventSchedule* schedule() const { return static_cast<EventSchedule*>(scheduleDefinition()); }
    ProgressArchive& progressArchive() const {
        return static_cast<ProgressArchive&>(GetProgressArchive());
    }

protected:
    TBXDynamicEventInstanceBase(EventManager* manager, EventDefinition* definition,
                                EventSchedule* schedule)
        : TBXDynamicEventInstanceCore(manager, schedule, definition,
                                      std::make_unique<ProgressArchive>()) {}
};

}  // namespace TBX::DynamicEvent
