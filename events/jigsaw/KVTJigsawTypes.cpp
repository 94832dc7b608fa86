/*
 * Ties type names to the jigsaw's component classes in one world's registry, which has to be done
 * before a template naming any of them is built there.
 */
#include "events/jigsaw/KVTJigsawTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/physics2d/Physics2DTypes.h"
#include "events/jigsaw/KVTEventHubPuzzleWidget.h"
#include "events/jigsaw/KVTJigsawEventProgressView.h"
#include "events/jigsaw/KVTJigsawFtueController.h"
#include "events/jigsaw/KVTJigsawPieceEarnedController.h"
#include "events/jigsaw/KVTJigsawResultsDisplay.h"
#include "events/jigsaw/KVTJigsawScreenController.h"
#include "events/jigsaw/KVTJigsawThumbnailToggle.h"
#include "events/jigsaw/KVTJigsawWorldSpaceButton2D.h"

namespace KVT::Events::Jigsaw {

void RegisterJigsawTypes(Engine::World& world) {
    // The registry is the world's own, so each world needs its own call. The physics types are
    // added only when BoxCollider2D is not found, as the world may have them already; the names
    // below are registered without such a test.
    auto& r = world.Registry();
    // The pieces' touch areas.
    if (!r.Find("BoxCollider2D")) Engine::RegisterPhysics2DTypes(world);
    // The string is what a template refers to, so renaming a class does not by itself call for
    // changing it.
    r.Register<KVTJigsawPieceEarnedController>("KVTJigsawPieceEarnedController");
    r.Register<KVTJigsawPieceEarnedElements>("KVTJigsawPieceEarnedElements");
    r.Register<KVTJigsawResultsDisplay>("KVTJigsawResultsDisplay");
    r.Register<KVTJigsawEventProgressView>("KVTJigsawEventProgressView");
    r.Register<KVTJigsawWorldSpaceButton2D>("KVTJigsawWorldSpaceButton2D");
    r.Register<KVTJigsawFtueController>("KVTJigsawFtueController");
    r.Register<KVTJigsawScreenController>("KVTJigsawScreenController");
    r.Register<KVTJigsawScreenElements>("KVTJigsawScreenElements");
    r.Register<KVTJigsawThumbnailToggle>("KVTJigsawThumbnailToggle");
    r.Register<KVTJigsawFtueElements>("KVTJigsawFtueElements");
    r.Register<KVTEventHubPuzzleWidget>("KVTEventHubPuzzleWidget");
}

}  // namespace KVT::Events::Jigsaw
