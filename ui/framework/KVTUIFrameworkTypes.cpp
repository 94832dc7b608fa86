/*
 * Registers the framework's UI component types with a world's component registry, one name per
 * type.
 */
#include "ui/framework/KVTUIFrameworkTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "ui/framework/badges/KVTBadge.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/layout/KVTOrientationContainers.h"
#include "ui/framework/layout/KVTPrefabEnvironmentCanvasRotationHelper.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace KVT::UI {

// The strings are what template data uses to ask for a component, so they must stay as they are
// when a class is renamed. Call this for a world before instantiating templates that use these
// names.
void RegisterUiFrameworkTypes(Engine::World& world) {
    auto& r = world.Registry();
    r.Register<KVTMultiLayoutElementBase>("KVTMultiLayoutElementBase");
    r.Register<KVTBackgroundDimmer>("KVTBackgroundDimmer");
    r.Register<KVTBackgroundDimmerShared>("KVTBackgroundDimmerShared");
    r.Register<KVTBadge>("KVTBadge");
    r.Register<KVTBadgeOptions>("KVTBadgeOptions");
    r.Register<KVTPrefabEnvironmentCanvasRotationHelper>(
        "KVTPrefabEnvironmentCanvasRotationHelper");
    r.Register<KVTOrientationChangeEvent>("KVTOrientationChangeEvent");
    r.Register<KVTOrientationAnchors>("KVTOrientationAnchors");
    r.Register<KVTToggleableContainer>("KVTToggleableContainer");
    r.Register<KVTToggleableAnchorContainer>("KVTToggleableAnchorContainer");
}

}  // namespace KVT::UI
