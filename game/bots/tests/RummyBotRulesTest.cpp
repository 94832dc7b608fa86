// The rule-table bot: the same state gives the same decision with or without
// a deep copy, the per-decision seed follows the round's action count, and
// the seed is saved and loaded.
#include <gtest/gtest.h>

#include <memory>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "game/bots/data/RummyBotAssetReader.h"
#include "game/bots/rules/RummyBotRules.h"
#include "game/bots/tests/BotTableFixture.h"
#include "game/bots/tests/BotTestSupport.h"

using namespace BotTest;
using Rummy::Bots::RummyBotRules;

namespace {

std::unique_ptr<RummyBotRules> ShippedBot(const std::string& name, std::int32_t seed) {
    Rummy::Bots::RummyBotAssetReader reader(AssetsFolder());
    auto set = reader.LoadParametersLookup()->GetBotByName(name);
    auto bot = std::make_unique<RummyBotRules>(name);
    bot->SetParameters(set->parameters);
    bot->SetSeed(seed);
    return bot;
}

}  // namespace

TEST(RummyBotRulesTest, SameStateGivesTheSameInputWithOrWithoutACopy) {
    Table table(3, 2, 2);
    auto bot = ShippedBot("Hard", 1234);
    // Plays real turns (so that a deep copy can rebuild the round), checking
    // at every decision that the copy, a second ask and the real model agree.
    int checked = 0;
    for (int move = 0; move < 60 && !table.round().IsRoundOver(); ++move) {
        auto onCopy = bot->DecideMove(*table.game, true);
        const std::string reasonOnCopy = bot->GetReasonForLastPlay();
        auto again = bot->DecideMove(*table.game, true);
        auto onModel = bot->DecideMove(*table.game, false);
        ASSERT_TRUE(onCopy && again && onModel);
        EXPECT_TRUE(onCopy->EqualsValue(*again)) << move;
        EXPECT_TRUE(onCopy->EqualsValue(*onModel))
            << move << " " << onCopy->ToString() << " vs " << onModel->ToString();
        EXPECT_EQ(reasonOnCopy, bot->GetReasonForLastPlay()) << move;
        table.Send(onModel);
        ++checked;
    }
    EXPECT_EQ(checked, 60);
}

TEST(RummyBotRulesTest, EachDecisionIsSeededWithTheSeedPlusTheActionCount) {
    Table table;
    // No switch is on, so the deck-search decision draws nothing and the
    // generator is left as it was made.
    RummyBotRules bot("Quiet");
    bot.SetSeed(500);
    for (int step = 0; step < 3; ++step) {
        const auto actions = static_cast<std::int32_t>(table.round().GetAllActions().size());
        auto input = bot.DecideMove(*table.game, false);
        ASSERT_TRUE(input && bot.usages.random);
        KVT::Common::KVTRandom expected(500 + actions);
        EXPECT_EQ(bot.usages.random->NextU32(), expected.NextU32());
        table.Send(input);
        table.DrawStock();
        table.Send(Input({table.round().GetActiveHand()->allCards.front()}, table.seat(), 5));
    }
}

TEST(RummyBotRulesTest, SeedIsSavedAndLoaded) {
    RummyBotRules saved;
    saved.SetSeed(-77);
    KVT::Common::KVTDictionaryStorage storage;
    saved.SaveMyData(storage);
    EXPECT_EQ(storage.GetInt(RummyBotRules::RANDOM_SEED_KEY, 0), -77);
    EXPECT_EQ(storage.GetString("ParamsBotName", std::string()), "Rules");

    RummyBotRules loaded;
    loaded.LoadMyData(storage);
    EXPECT_EQ(loaded.GetSeed(), -77);

    RummyBotRules keeps;
    const auto clockSeed = keeps.GetSeed();
    KVT::Common::KVTDictionaryStorage noSeed;
    noSeed.SetInt("UniqueID", 3);
    keeps.LoadMyData(noSeed);
    EXPECT_EQ(keeps.GetSeed(), clockSeed);
    EXPECT_EQ(keeps.GetUniqueID(), 3);
}

TEST(RummyBotRulesTest, ASeedSourceSeedsTheBotNowAndAtEveryReset) {
    RummyBotRules bot;
    auto next = std::make_shared<std::int32_t>(40);
    bot.SetSeedSource([next] { return (*next)++; });
    EXPECT_EQ(bot.GetSeed(), 40);
    bot.Reset();
    EXPECT_EQ(bot.GetSeed(), 41);
    // A saved seed still wins on loading.
    KVT::Common::KVTDictionaryStorage storage;
    storage.SetInt(RummyBotRules::RANDOM_SEED_KEY, 9);
    bot.LoadMyData(storage);
    EXPECT_EQ(bot.GetSeed(), 9);
}
