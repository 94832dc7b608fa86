/*
 * Registers the component types of the gallery and the detail by name, after those of the
 * customization tiles and the puzzles.
 */
#include "meta/puzzles/screens/KVTPuzzleScreensTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "meta/customize/KVTMetaCustomizeTypes.h"
#include "meta/puzzles/KVTPuzzleTypes.h"
#include "meta/puzzles/screens/KVTPuzzleDetailController.h"
#include "meta/puzzles/screens/KVTPuzzleGalleryController.h"

namespace KVT::UI {

void RegisterPuzzleScreensTypes(Engine::World& world) {
    RegisterMetaCustomizeTypes(world);
    Common::RegisterPuzzleTypes(world);
    auto& r = world.Registry();
    // Scene data refers to a type by this string, so renaming a class must not change it unless
    // the data changes too.
    r.Register<KVTPuzzleGalleryElements>("KVTPuzzleGalleryElements");
    r.Register<KVTPuzzleGalleryController>("KVTPuzzleGalleryController");
    r.Register<KVTPuzzleDetailElements>("KVTPuzzleDetailElements");
    r.Register<KVTPuzzleDetailController>("KVTPuzzleDetailController");
}

}  // namespace KVT::UI
