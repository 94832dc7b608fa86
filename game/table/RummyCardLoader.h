#pragma once
// The Rummy card art: the atlas loader of the framework, with jokers whose
// face tells a joker just taken by a swap (the second joker face) from any
// other (the first), meld bars whose texture spans the whole bar, and a
// shared shadow mesh that carries the same extra texture channels as a card
// with a meld bar.
#include <memory>

#include "content/cards/KVTCardAtlasLoader.h"
#include "content/cards/KVTCardAtlasLoaderLogic.h"

namespace Rummy::Table {

class RummyPlayfield;

class RummyCardAtlasLoaderLogic : public KVT::Common::KVTCardAtlasLoaderLogic {
public:
    // The table gives the deck, the round and the cards' meld bars; without
    // it jokers show their first face and no bar is touched.
    RummyCardAtlasLoaderLogic(Engine::Vector2 portraitCardSize, Engine::Vector2 landscapeCardSize,
                              const Engine::Material& cardMaterial, float colliderScaleFactor,
                              Settings settings, RummyPlayfield* table);

    void SetCardImage(KVT::Common::KVTCard& card, KVT::Card::KVTCardSide side,
                      const KVT::Common::KVTCardDefinition* definition, float widthHeightRatio,
                      float height) override;
    void UpdateSharedCardShadowMesh(const KVT::Common::KVTCardShadowDefinition* shadow,
                                    float widthHeightRatio, float height) override;
    // Every deck card's meld bar takes the whole bar texture (0, 0, 1, 1).
    void UpdateMeldBarUVs();

private:
    RummyPlayfield* table_;
};

class RummyCardLoader : public KVT::Common::KVTCardAtlasLoader {
public:
    RummyCardLoader(KVT::Common::KVTCardAtlasLoaderLogic::Settings settings, RummyPlayfield* table)
        : KVTCardAtlasLoader(settings), settings_(std::move(settings)), table_(table) {}

protected:
    std::unique_ptr<KVT::Common::KVTCardLoaderLogic> CreateLogic(
        Engine::Vector2 portrait, Engine::Vector2 landscape) override;

private:
    KVT::Common::KVTCardAtlasLoaderLogic::Settings settings_;
    RummyPlayfield* table_;
};

}  // namespace Rummy::Table
