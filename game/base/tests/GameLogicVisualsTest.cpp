#include <gtest/gtest.h>

#include <optional>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "game/base/tests/GameLogicTestGame.h"
#include "game/base/tests/RecordingCardLoader.h"

using namespace GameLogicTest;

namespace {

template <typename T>
std::shared_ptr<T> Def(std::int32_t id) {
    auto d = std::make_shared<T>();
    d->_uniqueId = id;
    return d;
}

// The cloud merge keeps a local choice the cloud did not change since the last
// merge and takes the cloud's otherwise; a card spot missing from the previous
// copy counts as spot 1, one missing from the new copy changes nothing.
TEST(GameLogicVisuals, CardFaceAndCardSpotFollowTheSelectionRule) {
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
        EXPECT_EQ(game.currentCardFace->UniqueId(), c.face);
        EXPECT_EQ(game.currentCardSpot->UniqueId(), c.spot);
        EXPECT_EQ(game.playfield.spotShown, c.fresh ? game.currentCardSpot.get() : nullptr);
    }
}

}  // namespace

namespace {

// New card art goes through the scene's card loader; its atlas change rebuilds
// the deck's visuals. The same face and back reload only when forced.
TEST(GameLogicVisuals, CardArtChangesReconfigureTheLoader) {
    RecordingCardLoader loader;
    TestGame game;
    TestGameManager gm("visuals");
    gm.logic = &game;
    gm.cardLoader = &loader;
    auto face = std::make_shared<KVTCardFaceDefinition>();
    auto back = std::make_shared<KVTCardBackDefinition>();
    game.currentCardFace = face;
    game.currentCardBack = back;

    game.ChangeCardVisuals(face, back, false);
    EXPECT_EQ(loader.configures, 0);
    game.ChangeCardVisuals(face, back, true);
    EXPECT_EQ(loader.configures, 1);
    EXPECT_EQ(game.playfield.rebuilds, 1);

    auto otherBack = std::make_shared<KVTCardBackDefinition>();
    game.ChangeCardVisuals(nullptr, otherBack, false);
    EXPECT_EQ(loader.configuredBack, otherBack.get());
    EXPECT_EQ(loader.configuredFace, face.get());
    EXPECT_EQ(game.playfield.rebuilds, 2);  // one rebuild per atlas change

    auto shadow = std::make_shared<KVTCardShadowDefinition>();
    game.ChangeCardShadow(shadow);
    game.ChangeCardShadow(shadow);
    EXPECT_EQ(loader.configures, 3);
    EXPECT_EQ(loader.configuredShadow, shadow.get());
    EXPECT_EQ(game.playfield.lastShadow, shadow.get());
}

// At the start the five lists come from the options' run-time lists (the
// player's photo entries included); without options they stay as given.
TEST(GameLogicVisuals, StartTakesTheListsOfTheCustomizationOptions) {
    TestGame game;
    game.cardFaceDefinitions.push_back(Def<KVTCardFaceDefinition>(99));
    auto options = std::make_shared<KVTCustomizationOptions>("/nonexistent");
    options->cardFaces = {Def<KVTCardFaceDefinition>(1), Def<KVTCardFaceDefinition>(2)};
    options->cardBacks = {Def<KVTCardBackDefinition>(0)};
    options->backgrounds = {Def<KVTBackgroundDefinition>(1)};
    options->cardShadows = {Def<KVTCardShadowDefinition>(1)};
    options->cardspotBackgrounds = {Def<KVTCardStackBackgroundDefinition>(1)};
    options->LoadRuntimeDefinitions();
    game.playCustomizationOptions = options;
    game.Start();
    EXPECT_EQ(game.cardFaceDefinitions, options->runTimeCardFaces);
    ASSERT_EQ(game.cardBackDefinitions.size(), 2u) << "the custom back comes last";
    EXPECT_EQ(game.cardBackDefinitions.back()->UniqueId(), INT32_MIN);
    ASSERT_EQ(game.backgroundDefinitions.size(), 2u);
    EXPECT_EQ(game.cardShadowDefinitions, options->cardShadows);
    EXPECT_EQ(game.cardSpotDefinitions, options->cardspotBackgrounds);
    EXPECT_FALSE(game.darkModeAvailable());
    options->darkModeDefinition.darkModeAvailable = true;
    EXPECT_TRUE(game.darkModeAvailable());

    TestGame plain;
    plain.cardFaceDefinitions.push_back(Def<KVTCardFaceDefinition>(99));
    const auto faces = plain.cardFaceDefinitions;
    plain.Start();
    EXPECT_EQ(plain.cardFaceDefinitions, faces);
}

}  // namespace
