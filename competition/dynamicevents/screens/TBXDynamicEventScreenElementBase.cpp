/*
 * Stores what a layout was opened with and ends the layout by destroying its world object. The
 * element shares ownership of the instance, but the manager and controller are plain pointers that
 * must stay valid while it uses them.
 */
#include "competition/dynamicevents/screens/TBXDynamicEventScreenElementBase.h"

#include "engine/core/World.h"

namespace TBX::DynamicEvent {

void TBXDynamicEventScreenElementBase::Init(TBXIDynamicEventManager* manager,
                                            std::shared_ptr<TBXIDynamicEventInstance> instance,
                                            const std::string& argEntryPoint,
                                            TBXIDynamicEventScreenController* argController) {
    eventManager = manager;
    optionalEventInstance = std::move(instance);
    entryPoint = argEntryPoint;
    controller = argController;
}

void TBXDynamicEventScreenElementBase::Dismiss() {
    GetWorld().Destroy(GetObject());
}

}  // namespace TBX::DynamicEvent
