/*
 * Enters the component classes of the customization picker and preview into the world's registry,
 * each under its own class name as a string, then passes the same world on to the photo screens'
 * registration, so that one call also covers the framing screens the photo tile opens.
 */
#include "meta/customize/KVTMetaCustomizeTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "meta/customize/KVTCustomizePickerController.h"
#include "meta/customize/KVTCustomizePreviewController.h"
#include "meta/photos/KVTMetaPhotosTypes.h"

namespace KVT::UI {

void RegisterMetaCustomizeTypes(Engine::World& world) {
    auto& r = world.Registry();
    r.Register<KVTCustomizeItem>("KVTCustomizeItem");
    r.Register<KVTCustomizeRowItem>("KVTCustomizeRowItem");
    r.Register<KVTCustomizeSelector>("KVTCustomizeSelector");
    r.Register<KVTCustomizePickerElements>("KVTCustomizePickerElements");
    r.Register<KVTCustomizePickerController>("KVTCustomizePickerController");
    r.Register<KVTCustomizePreviewElements>("KVTCustomizePreviewElements");
    r.Register<KVTCustomizePreviewController>("KVTCustomizePreviewController");
    // The photo tile's framing screens.
    Photos::RegisterMetaPhotosTypes(world);
}

}  // namespace KVT::UI
