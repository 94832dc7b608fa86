/*
 * Fills one world's component registry with the garden's UI components, pairing each C++ type with
 * the string key it is looked up by. Everything goes into the world passed in and nothing is kept
 * here, so a second world needs its own call before garden templates are built in it. The hot-swap
 * types go in through their own function, the rest directly.
 */
#include "events/royalgarden/KVTRoyalGardenUITypes.h"

#include "content/assets/KVTHotSwapper.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "events/royalgarden/KVTRoyalGardenBoardPieceProgressView.h"
#include "events/royalgarden/KVTRoyalGardenContextualUITooltipController.h"
#include "events/royalgarden/KVTRoyalGardenExtraCansPromptController.h"
#include "events/royalgarden/KVTRoyalGardenFlowerComposition.h"
#include "events/royalgarden/KVTRoyalGardenInfoScreenController.h"
#include "events/royalgarden/KVTRoyalGardenResultsScreenElement.h"
#include "events/royalgarden/KVTRoyalGardenRewardCollectionReward.h"
#include "events/royalgarden/KVTRoyalGardenUIController.h"
#include "events/royalgarden/KVTRoyalGardenWateringCansEarnedController.h"

namespace KVT::Events::RoyalGarden {

void RegisterRoyalGardenUITypes(Engine::World& world) {
    Assets::RegisterHotSwapTypes(world);  // the header's play button artwork
    // The reference is to the world's own registry, so the entries below belong to that world
    // alone.
    auto& r = world.Registry();
    // The key is the bare class name, without the Engine::Anim namespace.
    r.Register<Engine::Anim::ClipAnimationComponent>("ClipAnimationComponent");  // the pots' clips
    // The keys are hand-written strings that match the class names. Renaming a class does not
    // change its key, so a template that names the component depends on the string here, not on
    // the type.
    r.Register<KVTRoyalGardenWateringCansEarnedElements>(
        "KVTRoyalGardenWateringCansEarnedElements");
    r.Register<KVTRoyalGardenWateringCansEarnedController>(
        "KVTRoyalGardenWateringCansEarnedController");
    r.Register<KVTRoyalGardenContextualUITooltipElements>(
        "KVTRoyalGardenContextualUITooltipElements");
    r.Register<KVTRoyalGardenContextualUITooltipController>(
        "KVTRoyalGardenContextualUITooltipController");
    r.Register<KVTRoyalGardenExtraCansPromptElements>("KVTRoyalGardenExtraCansPromptElements");
    r.Register<KVTRoyalGardenExtraCansPromptController>("KVTRoyalGardenExtraCansPromptController");
    r.Register<KVTRoyalGardenFlowerCompositionTier>("KVTRoyalGardenFlowerCompositionTier");
    r.Register<KVTRoyalGardenFlowerComposition>("KVTRoyalGardenFlowerComposition");
    r.Register<KVTRoyalGardenBoardPieceProgressView>("KVTRoyalGardenBoardPieceProgressView");
    r.Register<KVTRoyalGardenScreenHeaderElements>("KVTRoyalGardenScreenHeaderElements");
    r.Register<KVTRoyalGardenUIController>("KVTRoyalGardenUIController");
    r.Register<KVTRoyalGardenInfoScreenElement>("KVTRoyalGardenInfoScreenElement");
    r.Register<KVTRoyalGardenInfoScreenController>("KVTRoyalGardenInfoScreenController");
    r.Register<KVTRoyalGardenRewardCollectionReward>("KVTRoyalGardenRewardCollectionReward");
    r.Register<KVTRoyalGardenResultsScreenElement>("KVTRoyalGardenResultsScreenElement");
}

}  // namespace KVT::Events::RoyalGarden
