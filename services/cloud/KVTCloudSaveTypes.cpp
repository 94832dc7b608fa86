/*
 * Enters three component types in the given world's registry, each under a text name spelled like
 * its class; the loading controller and its layout elements are separate components, so each needs
 * an entry.
 */
#include "services/cloud/KVTCloudSaveTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "services/cloud/KVTDebugCloudSaveIndicatorIconView.h"
#include "services/cloud/KVTQVCloudSaveLoadingController.h"

namespace KVT::UI {

void RegisterCloudSaveTypes(Engine::World& world) {
    auto& r = world.Registry();
    r.Register<KVTQVCloudSaveLoadingController>("KVTQVCloudSaveLoadingController");
    r.Register<KVTQVCloudSaveLoadingElements>("KVTQVCloudSaveLoadingElements");
    r.Register<Common::KVTDebugCloudSaveIndicatorIconView>("KVTDebugCloudSaveIndicatorIconView");
}

}  // namespace KVT::UI
