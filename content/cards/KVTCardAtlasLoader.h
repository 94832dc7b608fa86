/*
 * Builds the card loader's logic as an atlas-drawing one from settings kept since construction.
 */
#pragma once
// The card loader of the game: its logic draws the cards from the card atlas.
#include "content/cards/KVTCardAtlasLoaderLogic.h"
#include "game/base/services/KVTCardLoader.h"

namespace KVT::Common {

class KVTCardAtlasLoader : public KVTCardLoader {
public:
    explicit KVTCardAtlasLoader(KVTCardAtlasLoaderLogic::Settings settings = {})
        : settings_(std::move(settings)) {}
    // The cast is unchecked, so it relies on loaderLogic() holding what CreateLogic made.
    KVTCardAtlasLoaderLogic* atlasLogic() const {
        return static_cast<KVTCardAtlasLoaderLogic*>(loaderLogic());
    }

protected:
    std::unique_ptr<KVTCardLoaderLogic> CreateLogic(Engine::Vector2 portrait,
                                                    Engine::Vector2 landscape) override {
        // Works on a copy, so settings_ keeps its empty clock and a later logic gets the same
        // fallback. The fallback captures this loader, which must outlive calls to the clock.
        KVTCardAtlasLoaderLogic::Settings settings = settings_;
        if (!settings.clock) settings.clock = [this] { return AppClock(); };
        return std::make_unique<KVTCardAtlasLoaderLogic>(portrait, landscape, *cardDefaultMaterial,
                                                         cardShadowMaterial.get(),
                                                         colliderScaleFactor, std::move(settings));
    }

private:
    KVTCardAtlasLoaderLogic::Settings settings_;
};

}  // namespace KVT::Common
