/*
 * Binds three puzzle component types to the names under which data refers to them, so a renamed
 * C++ class must still register under its old string.
 */
#include "meta/puzzles/KVTPuzzleTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "meta/puzzles/KVTPuzzleProgressView.h"
#include "meta/puzzles/KVTPuzzleViewController.h"

namespace KVT::Common {

void RegisterPuzzleTypes(Engine::World& world) {
    auto& r = world.Registry();
    r.Register<KVTPuzzleProgressView>("KVTPuzzleProgressView");
    r.Register<UI::KVTPuzzleViewElements>("KVTPuzzleViewElements");
    r.Register<UI::KVTPuzzleViewController>("KVTPuzzleViewController");
}

}  // namespace KVT::Common
