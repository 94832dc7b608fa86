#pragma once
// The manager base of one dynamic-event kind, typed by the kind's classes:
// EventManager the concrete manager itself, EventSchedule its schedule
// definition, EventDefinition its event definition, EventProgressArchive its
// progress archive and EventInstance its instance class. The logic lives in
// TBXDynamicEventManagerCore; this adds the typed views and the kind's
// instance factory.
#include <memory>
#include <string>

#include "competition/dynamicevents/TBXDynamicEventCollectionManager.h"
#include "competition/dynamicevents/TBXDynamicEventManagerCore.h"

namespace TBX::DynamicEvent {

template <typename EventManager, typename EventSchedule, typename EventDefinition,
          typename EventProgressArchive, typename EventInstance>
class TBXDynamicEventManagerBase : public TBXDynamicEventManagerCore {
public:
    // The registered manager of this kind, when the collection exists.
    static EventManager* instance() {
        auto* collection = TBXDynamicEventCollectionManager::instance();
        return collection ? collection->template GetEventManager<EventManager>() : nullptr;
    }

    std::shared_ptr<EventInstance> activeEventOfKind() const {
        return std::static_pointer_cast<EventInstance>(activeEvent());
    }
    std::shared_ptr<EventInstance> finishedEventOfKind() const {
        return std::static_pointer_cast<EventInstance>(finishedEvent());
    }
    EventSchedule& schedule() const { return *scheduleDefinition; }
    EventDefinition* GetEventDefinitionOfKindById(const std::string& id) const {
        return scheduleDefinition->GetEventDefinitionById(id);
    }

    // A new instance for that event id; none when no definition of the kind has it.
    virtual std::shared_ptr<EventInstance> CreateRunner(const std::string& eventId) = 0;

    InstancePtr CreateRunnerInstance(const std::string& eventId) final {
        return CreateRunner(eventId);
    }
    bool IsInstanceOfThisKind(const TBXIDynamicEventInstance& instance) const final {
        return dynamic_cast<const EventInstance*>(&instance) != nullptr;
    }

protected:
    explicit TBXDynamicEventManagerBase(std::shared_ptr<EventSchedule> schedule)
        : TBXDynamicEventManagerCore(*schedule), scheduleDefinition(std::move(schedule)) {}

    std::shared_ptr<EventSchedule> scheduleDefinition;
};

}  // namespace TBX::DynamicEvent
