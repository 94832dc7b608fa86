/*
 * Enters each component class of the framework in the world's registry under the name of its
 * class, so that it can be found by that name.
 */
#include "competition/dynamicevents/TBXDynamicEventTypes.h"

#include "competition/dynamicevents/TBXDynamicEventAvatarRewardElement.h"
#include "competition/dynamicevents/TBXDynamicEventResultsBanner.h"
#include "competition/dynamicevents/TBXDynamicEventWidget.h"
#include "competition/dynamicevents/screens/TBXDynamicEventScreenPagedButtonView.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"

namespace TBX::DynamicEvent {

void RegisterDynamicEventTypes(Engine::World& world) {
    auto& r = world.Registry();
    // The compiler does not check these strings against the classes, so renaming a class leaves
    // its registered name as it was.
    r.Register<TBXDynamicEventAvatarRewardElement>("TBXDynamicEventAvatarRewardElement");
    r.Register<TBXDynamicEventResultsBannerElement>("TBXDynamicEventResultsBannerElement");
    r.Register<TBXDynamicEventResultsBannerController>("TBXDynamicEventResultsBannerController");
    r.Register<TBXDynamicEventWidgetUI>("TBXDynamicEventWidgetUI");
    r.Register<TBXDynamicEventScreenPagedButtonView>("TBXDynamicEventScreenPagedButtonView");
}

}  // namespace TBX::DynamicEvent
