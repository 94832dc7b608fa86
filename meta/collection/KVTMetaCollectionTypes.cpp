/*
 * Adds the collection screens' components to the world's registry, item and pack views as well as
 * the menu and popup classes.
 */
#include "meta/collection/KVTMetaCollectionTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "meta/collection/KVTAnimationCollectionMenuController.h"
#include "meta/collection/KVTAnimationCollectionPopupController.h"

namespace KVT::Collection {

void RegisterCollectionTypes(Engine::World& world) {
    auto& r = world.Registry();
    // The string is separate from the C++ identifier, so renaming a class alone leaves its
    // registered name unchanged, and anything that looks it up by that string depends on it.
    r.Register<KVTAnimationCollectionPackItemView>("KVTAnimationCollectionPackItemView");
    r.Register<KVTAnimationCollectionPackView>("KVTAnimationCollectionPackView");
    r.Register<KVTAnimationCollectionMenuElements>("KVTAnimationCollectionMenuElements");
    r.Register<KVTAnimationCollectionMenuController>("KVTAnimationCollectionMenuController");
    r.Register<KVTAnimationCollectionPopupElements>("KVTAnimationCollectionPopupElements");
    r.Register<KVTAnimationCollectionPopupController>("KVTAnimationCollectionPopupController");
}

}  // namespace KVT::Collection
