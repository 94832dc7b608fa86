// The deal finder and its hand filters, on seeded shuffles and on card orders
// made to deal chosen hands.
#include <gtest/gtest.h>

#include "foundations/extensions/ListExtensions.h"
#include "foundations/util/KVTRandom.h"
#include "game/bots/deals/RummyDealFinder.h"
#include "game/bots/tests/BotTableFixture.h"
#include "game/bots/tests/BotTestSupport.h"

using namespace BotTest;
using Rummy::Bots::RummyDealFilters;
using Rummy::Bots::RummyDealFinder;
using Rummy::Bots::RummyDealHandFilters;
using Toggle = Rummy::Bots::RummyBotRulesData::Toggle;

namespace {

// The 100 keeps chance out of a rule, so a case gives the same verdict whatever the random source
// draws.
constexpr Toggle ON{true, 100};

// A full card order that deals the hands in seat order, then the up-card,
// then the stock from the top down; every other card follows.
RummyCardList DealOrder(const std::vector<std::string_view>& hands, std::string_view upcard,
                        std::string_view stockTopDown) {
    // The named cards go in first, in dealing order. One copy of each is then taken out of a full
    // deck and what is left is appended, so a card named once is not dealt twice. A named card
    // that the full deck does not hold is kept and erases nothing.
    RummyCardList order;
    for (auto hand : hands) order.AddRange(Cards(hand));
    order.AddRange(Cards(upcard));
    order.AddRange(Cards(stockTopDown));
    RummyCardList rest = RummyCard::GetFullDeck();
    for (const RummyCard& card : order) {
        auto it = std::find_if(rest.begin(), rest.end(), [&](const RummyCard& c) {
            return c.rank == card.rank && c.suit == card.suit;
        });
        if (it != rest.end()) rest.erase(it);
    }
    order.AddRange(rest);
    return order;
}

// Holds the arguments of one search and what it writes back. The seed starts at -1 and the deck
// empty, values that let a test tell an untouched output from a written one.
struct Search {
    explicit Search(int players = 2)
        : input(RummyModelGameInput::CreateWithRules(MakeRules(players, 1, 2))) {}

    bool Run(const RummyDealFilters* filters) {
        // Each run numbers its rolls from 100, so the first roll uses seed 100 and the fourth uses
        // 103.
        int next = 100;
        return finder.AttemptToFindDeal(
            *input, 0, 1, filters, shuffle, [&] { return next++; }, seed, deck);
    }
    // Every roll deals this order.
    void AlwaysDeal(RummyCardList order) {
        // The lambda keeps its own copy of the order and ignores the seed, so a refused deal comes
        // back unchanged on the next roll.
        shuffle = [order](std::int32_t, RummyCardList& cards) { cards = order; };
    }

    std::shared_ptr<RummyModelGameInput> input;
    // The default is the same shuffle the reproduction test applies by hand. If the two part ways,
    // a reported seed no longer rebuilds its deck.
    RummyDealFinder::ShuffleFunction shuffle = [](std::int32_t seed, RummyCardList& cards) {
        KVT::Extensions::Shuffle(cards, seed);
    };
    RummyDealFinder finder;
    std::int32_t seed = -1;
    std::optional<RummyCardList> deck;
};

// Leaving out the second argument gives a rule set with its defaults, while nullopt gives no rule
// set at all. The finder has to cope with both.
RummyDealFilters Filters(int rolls,
                         std::optional<RummyDealHandFilters> hand = RummyDealHandFilters()) {
    RummyDealFilters filters;
    filters.maximumRolls = rolls;
    filters.opponentRules = std::move(hand);
    return filters;
}

// Seat 1 holds nine melded cards and Kh; Tc, the stock's second card, takes
// it out at once.
const RummyCardList kGoOutDeal = DealOrder(
    {"2h 4h 6h 8h Qh 3c Jd 9s Js 5s", "As 2s 3s 4d 5d 6d 7c 8c 9c Kh"}, "Qd", "5h Tc 2d 7s 4c Kc");

}  // namespace

// Without filters the search fails but still writes the seed, which goes from -1 to 0. The deck
// stays empty, so the return value or the deck shows a failure, not the seed.
TEST(RummyDealFinderTest, WithoutFiltersOrRollsNothingIsFound) {
    Search none;
    EXPECT_FALSE(none.Run(nullptr));
    EXPECT_EQ(none.seed, 0);
    EXPECT_FALSE(none.deck);
    EXPECT_TRUE(none.finder.lastResult().attemptedDeals.empty());

    Search zero;
    const auto noRolls = Filters(0);
    EXPECT_FALSE(zero.Run(&noRolls));
    EXPECT_TRUE(zero.finder.lastResult().attemptedDeals.empty());
}

// Three rolls are allowed, but the first is accepted and the search stops there, with one attempt
// and seed 100. Shuffling a full deck with that seed must give the returned deck, so the seed
// alone is enough to repeat the deal.
TEST(RummyDealFinderTest, FirstRollPassesWithoutActiveFiltersAndReproducesItsDeal) {
    for (const auto& filters : {Filters(3), Filters(3, std::nullopt)}) {
        Search search;
        ASSERT_TRUE(search.Run(&filters));
        EXPECT_EQ(search.seed, 100);
        ASSERT_TRUE(search.deck);
        RummyCardList expected = RummyCard::GetFullDeck();
        KVT::Extensions::Shuffle(expected, 100);
        EXPECT_TRUE(search.deck->Equals(expected));
        const auto& result = search.finder.lastResult();
        ASSERT_EQ(result.attemptedDeals.size(), 1u);
        EXPECT_EQ(result.successfulDeal, result.attemptedDeals.front());
    }
}

// Seat 1 melds three spades, three diamonds and three clubs. Tc extends 7-8-9 of clubs and Kh is
// thrown, so nothing is left in hand. With prediction off the same deal is accepted, which shows
// that no other rule refuses it.
TEST(RummyDealFinderTest, PredictionRefusesAHandThatGoesOutWithOneCard) {
    for (bool predicts : {false, true}) {
        Search search;
        search.AlwaysDeal(kGoOutDeal);
        RummyDealHandFilters hand;
        hand.restrictsPredictedHand = {predicts, 100};
        const auto filters = Filters(4, hand);
        EXPECT_EQ(search.Run(&filters), !predicts);
        if (predicts) {
            // Since every roll deals the same hands, all four are used up. The seed is then that
            // of the last refused roll, 103, while the deck stays empty.
            EXPECT_EQ(search.finder.lastResult().attemptedDeals.size(), 4u);
            EXPECT_FALSE(search.deck);
            EXPECT_EQ(search.seed, 103);
            std::string reason;
            KVT::Common::KVTRandom random(1);
            auto& model = *search.finder.lastResult().attemptedDeals.back();
            // The rule is asked again directly on the last refused deal to read its reason, so
            // that a refusal on other grounds would not pass.
            EXPECT_FALSE(hand.IsHandAllowedWithPrediction(model, 1, model.currentRound()->hands[1],
                                                          random, reason));
            EXPECT_EQ(reason, "can go out 1");
        }
    }
}

// One deal serves all cases. Seat 0 breaks both limits, with nine melded cards against 5 and two
// jokers against 1, and seat 1 breaks neither. Acceptance therefore tells whether seat 0 was
// tested: the meld rule reaches it only with applyRulesToAllPlayers, the joker maximum without it.
TEST(RummyDealFinderTest, SeatsTestedByEachRule) {
    // Seat 0 holds nine melded cards and two jokers; seat 1 nothing melded.
    const RummyCardList order =
        DealOrder({"As 2s 3s 4d 5d 6d At 2t 9c Kh", "2h 4h 6h 8h Qh 3c Jd 9s Js 5s"}, "Qd",
                  "5h 2d 7s 4c Kc Tc");
    struct Case {
        const char* what;
        bool applyAll;
        std::function<void(RummyDealHandFilters&)> rules;
        bool accepted;
    };
    const Case cases[] = {
        {"fairness skips seat 0", false,
         [](auto& h) {
             h.restrictsMeldedCards = ON;
             h.restrictedMeldedCardsMax = 5;
         },
         true},
        {"fairness on every seat", true,
         [](auto& h) {
             h.restrictsMeldedCards = ON;
             h.restrictedMeldedCardsMax = 5;
         },
         false},
        {"joker maximum on every seat", false,
         [](auto& h) {
             h.blocksJokers = ON;
             h.requiredJokerMax = 1;
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Search search;
        search.AlwaysDeal(order);
        RummyDealHandFilters hand;
        c.rules(hand);
        // With a single roll the result of Run is the verdict on this one deal.
        auto filters = Filters(1, hand);
        filters.applyRulesToAllPlayers = c.applyAll;
        EXPECT_EQ(search.Run(&filters), c.accepted);
    }
}

TEST(RummyDealFinderTest, FairnessReasonsUseScaledThresholds) {
    struct Case {
        int players;
        std::function<void(RummyDealHandFilters&)> rules;
        const char* reason;
    };
    const Case cases[] = {
        {2,
         [](auto& h) {
             h.restrictsMeldedCards = ON;
             h.restrictedMeldedCardsMax = 6;
         },
         "melded cards 9 > 6"},
        // Seven cards: 6 scales to 4.
        {3,
         [](auto& h) {
             h.restrictsMeldedCards = ON;
             h.restrictedMeldedCardsMax = 6;
         },
         "melded cards 9 > 4"},
        {2,
         [](auto& h) {
             h.requiresDeadwoodScore = ON;
             h.requiredDeadwoodScoreMin = 20;
         },
         "deadwood min 10 < 20"},
        {2,
         [](auto& h) {
             h.requiresUnconnectedDeadwood = ON;
             h.requiredUnconnectedDeadwoodMin = 2;
         },
         "unconnected deadwood min 1 < 2"},
    };
    for (const auto& c : cases) {
        Table table(c.players);
        // The hand has ten cards even at the three-seat table, where seven are dealt. The limit
        // follows the starting hand size of the rules, not the cards held: 6 x 0.7 = 4.2 becomes
        // 4, while the nine melded cards count in full. Kh is the only loose card, which gives
        // deadwood 10 and one unconnected card.
        table.SetHand(1, "As 2s 3s 4d 5d 6d 7c 8c 9c Kh");
        RummyDealHandFilters hand;
        c.rules(hand);
        std::string reason;
        KVT::Common::KVTRandom random(1);
        EXPECT_FALSE(
            hand.IsHandAllowedFairness(*table.game, table.round().hands[1], random, reason));
        EXPECT_EQ(reason, c.reason);
    }
}

// Either trigger is enough to go on to the chance. In the first case the streak of 2 is under 5,
// so the score gap opens the way; in the second the streak limit is 0. In the third both fall
// short. The likelihood is base plus addition: 10 + 4 = 14 and 10 - 40 = -30.
TEST(RummyDealFinderTest, HelpChanceFollowsStreakAndScoreGap) {
    struct Case {
        const char* what;
        int affectedTotal;
        int leaderTotal;
        std::vector<int> history;
        int streakTrigger;
        const char* reason;
    };
    // Target 150. A lead of exactly 20 % lowers the intensity to 0, so the
    // chance rises by 2 x streak; a seat that leads gets a negative intensity.
    const Case cases[] = {
        {"20 % behind",
         0,
         30,
         {0, 0},
         5,
         "does not meet randomness requirement likelihood-14 (base-10, streak-2, score-0, "
         "addl-4. )\n"},
        {"ahead",
         60,
         30,
         {30, 30},
         0,
         "does not meet randomness requirement likelihood--30 (base-10, streak-1, score--20, "
         "addl--40. )\n"},
        {"no trigger",
         0,
         0,
         {},
         5,
         "does not meet requirements streak 0 < 5 and intensity 0 < 10 (diff-0, threshold-150, "
         "leader-1)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Table table;
        auto& scores = table.game->GetRummyGameInput()->playerScores;
        scores[0]->totalScore = c.affectedTotal;
        scores[0]->roundScoreHistory = c.history;
        scores[1]->totalScore = c.leaderTotal;
        RummyDealHandFilters hand;
        hand.requiresHelpingOtherPlayer = {true, 10};
        hand.requiredHelpLosingStreak = c.streakTrigger;
        hand.requiredHelpScoreIntensity = 10;
        // The first draw (50) is above every chance here.
        std::int32_t seed = 0;
        while (KVT::Common::KVTRandom(seed).Next(0, 100) != 50) ++seed;
        // The search for the seed used up other generators. This one starts afresh, so its first
        // draw is the 50 that was looked for.
        KVT::Common::KVTRandom random(seed);
        std::string reason;
        // The hand is allowed because no help is due, and the reason is filled in all the same. A
        // reason text is therefore no sign of a refusal.
        EXPECT_TRUE(hand.IsHandAllowedWithPlayerHelp(*table.game, 0, table.round().hands[0], 1,
                                                     random, reason));
        EXPECT_EQ(reason, c.reason);
    }
}

// Only the two jacks connect, which gives 2 against the 5 required. The deadwood is 67 and so
// within the limit of 80, which leaves the connected cards as the ground for refusal. A full
// chance keeps the roll from sparing the hand.
TEST(RummyDealFinderTest, HelpedHandMustBeGood) {
    Table table;
    table.SetHand(0, "2h 4h 6h 8h Qh 3c Jd 9s Js 5s");
    RummyDealHandFilters hand;
    hand.requiresHelpingOtherPlayer = {true, 0};  // 0 counts as 100
    hand.requiredHelpConnectedCardsMin = 5;
    hand.requiredHelpDeadwoodScoreMax = 80;
    KVT::Common::KVTRandom random(1);
    std::string reason;
    EXPECT_FALSE(hand.IsHandAllowedWithPlayerHelp(*table.game, 0, table.round().hands[0], 1, random,
                                                  reason));
    EXPECT_EQ(reason, "connected cards min 2 < 5");
}
