/*
 * Enters the content components in a world's registry, some here and others through the two
 * helpers it calls. It must run before a document that uses them is loaded into that world.
 */
#include "content/types/KVTContentTypes.h"

#include "content/assets/KVTHotSwapper.h"
#include "content/assets/KVTLoadingCPXView.h"
#include "content/assets/KVTLoadingScreenController.h"
#include "content/assets/KVTRawImageResourceLoader.h"
#include "content/assets/KVTTextGraphicPair.h"
#include "content/audio/KVTParticleAudio.h"
#include "content/cards/KVTRawImageCardAsset.h"
#include "content/localization/LocalizationTypes.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"

namespace KVT::Content {

void RegisterContentTypes(Engine::World& world) {
    auto& r = world.Registry();
    // The string is what a document writes as the component's type, so changing one breaks the
    // documents that use it.
    r.Register<Assets::KVTLoadingScreenController>("KVTLoadingScreenController");
    r.Register<Assets::KVTLoadingCPXView>("KVTLoadingCPXView");
    r.Register<Assets::KVTRawImageResourceLoader>("KVTRawImageResourceLoader");
    // The helpers take the world and not the registry reference.
    Assets::RegisterHotSwapTypes(world);
    r.Register<Assets::KVTTextGraphicPair>("KVTTextGraphicPair");
    r.Register<Assets::KVTHotSwapTextGraphicPair>("KVTHotSwapTextGraphicPair");
    r.Register<Common::KVTRawImageCardAsset>("KVTRawImageCardAsset");
    r.Register<Audio::KVTParticleAudio>("KVTParticleAudio");
    RegisterLocalizationTypes(world);
}

}  // namespace KVT::Content
