/*
 * Enters the framing screens' component types in the given world's registry, each under its own
 * class name, in one call per world.
 */
#include "meta/photos/KVTMetaPhotosTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "meta/photos/KVTCustomImagePreviewController.h"
#include "meta/photos/KVTCustomImageRepositionerController.h"

namespace KVT::Photos {

void RegisterMetaPhotosTypes(Engine::World& world) {
    auto& r = world.Registry();
    // The string is the key a type is registered under, so renaming a class without its string
    // leaves the old key in force.
    r.Register<KVTCustomImageView>("KVTCustomImageView");
    r.Register<KVTCustomImagePreviewElements>("KVTCustomImagePreviewElements");
    r.Register<KVTCustomImagePreviewController>("KVTCustomImagePreviewController");
    r.Register<KVTCustomImageRepositionerElements>("KVTCustomImageRepositionerElements");
    r.Register<KVTCustomImageRepositionerController>("KVTCustomImageRepositionerController");
}

}  // namespace KVT::Photos
