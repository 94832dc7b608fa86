#include <gtest/gtest.h>

#include <optional>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "game/base/tests/GameLogicTestGame.h"

using namespace GameLogicTest;

namespace {

template <typename T>
std::shared_ptr<T> Def(std::int32_t id) {
    auto d = std::make_shared<T>();
    d->UniqueId = id;
    return d;
}

// The cloud merge keeps a local choice the cloud did not change since the last
// merge and takes the cloud's otherwise; a card spot missing from the previous
// copy counts as spot 1, one missing from the new copy changes nothing.
TEST(GameLogicMerge, CardFaceAndCardSpotFollowTheSelectionRule) {
    struct Case {
        std::int32_t current;
        std::optional<std::int32_t> prev;
        std::optional<std::int32_t> fresh;
        std::int32_t face;
        std::int32_t spot;
    };
    for (const Case& c :
         {Case{3, 3, 5, 5, 5}, Case{3, 5, 5, 3, 3}, Case{3, std::nullopt, 5, 5, 5},
          Case{3, std::nullopt, 1, 1, 3}, Case{3, 5, std::nullopt, 3, 3}, Case{3, 1, 9, 3, 1}}) {
        SCOPED_TRACE(c.spot);
        TestGame game;
        for (std::int32_t id : {1, 3, 5}) {
            game.cardFaceDefinitions.push_back(Def<KVTCardFaceDefinition>(id));
            game.cardSpotDefinitions.push_back(Def<KVTCardStackBackgroundDefinition>(id));
        }
        game.currentCardFace = FindDefinition(game.cardFaceDefinitions, c.current);
        game.currentCardSpot = FindDefinition(game.cardSpotDefinitions, c.current);
        KVTDictionaryStorage prev, fresh;
        if (c.prev) {
            prev.SetInt(KVTGameLogic::CURRENT_CARD_FACE_CHOICE, *c.prev);
            prev.SetInt(KVTGameLogic::CURRENT_CARDSPOT_CHOICE, *c.prev);
        }
        if (c.fresh) {
            fresh.SetInt(KVTGameLogic::CURRENT_CARD_FACE_CHOICE, *c.fresh);
            fresh.SetInt(KVTGameLogic::CURRENT_CARDSPOT_CHOICE, *c.fresh);
        }
        game.MergeNewDataFromCloud(fresh, prev);
        // An id that names no spot (9) falls back to spot 1; a face must exist to merge.
        EXPECT_EQ(game.currentCardFace->UniqueId, c.face);
        EXPECT_EQ(game.currentCardSpot->UniqueId, c.spot);
        EXPECT_EQ(game.playfield.spotShown, c.fresh ? game.currentCardSpot.get() : nullptr);
    }
}

}  // namespace
