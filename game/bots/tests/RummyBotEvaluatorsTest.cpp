// The four evaluators of the rule-table bot and the hand rater, on tables set
// up by hand.
#include <gtest/gtest.h>

#include <functional>

#include "game/bots/data/RummyBotRulesData.h"
#include "game/bots/rules/RummyBotRules.h"
#include "game/bots/rules/RummyBotRulesEvaluatorDeckSearch.h"
#include "game/bots/rules/RummyBotRulesEvaluatorDiscardACard.h"
#include "game/bots/rules/RummyBotRulesEvaluatorPlaceAMeld.h"
#include "game/bots/rules/RummyBotRulesEvaluatorTakeTheDiscard.h"
#include "game/bots/rules/RummyBotRulesHandRater.h"
#include "game/bots/tests/BotTableFixture.h"
#include "game/bots/tests/BotTestSupport.h"

using namespace BotTest;
using Rummy::Bots::RummyBotRules;
using Rummy::Bots::RummyBotRulesData;
using Rummy::Bots::RummyBotRulesHandRater;
using Rummy::Bots::RummyBotUsageData;
using Toggle = RummyBotRulesData::Toggle;
using Restriction = RummyBotRulesData::Restriction;

namespace {

// A likelihood of 100 fires without a roll. Rules switched on with this leave the generator
// untouched, which the tests that fix the first roll or compare with a twin depend on.
constexpr Toggle ON{true, 100};

// A seed whose generator's first draw in 0..99 is the roll.
std::int32_t SeedWithFirstRoll(int roll) {
    // The search has no upper bound, so the roll must lie in 0..99. A value such as -1 would not
    // be found; callers that use it for "any" must choose a seed themselves.
    for (std::int32_t seed = 0;; ++seed) {
        if (KVT::Common::KVTRandom(seed).Next(0, 100) == roll) return seed;
    }
}

// A usage record whose generator starts with the seed.
RummyBotUsageData Usage(std::int32_t seed) {
    RummyBotUsageData usage;
    usage.random.emplace(seed);
    return usage;
}

// Brings an evaluator to the point where Evaluate can be called. It keeps its own copies of the
// rules and the usage record, and tests pass these same copies to Evaluate, so the generator
// continues where Prepare left it. The model is not copied: after a change to the table, the tests
// build a new Prepared.
template <typename Evaluator>
struct Prepared {
    Prepared(RummyModelGame& model, const RummyBotRulesData& argRules, std::int32_t seed)
        : rules(argRules), usage(Usage(seed)) {
        // Init comes first so that the log is in place before Prepare runs. The log is declared
        // before the evaluator and therefore outlives it.
        evaluator.Init(&log);
        evaluator.Prepare(model, rules, usage);
    }
    struct Log : Rummy::Bots::RummyIBotRulesReasonLog {
        void AppendExtraContextForPlay(std::string_view text) override {
            reasons += text;
            // A space follows each text. Expected reasons therefore end in one, and a text that
            // already ends in a space shows two.
            reasons += ' ';
        }
        std::string reasons;
    } log;
    RummyBotRulesData rules;
    RummyBotUsageData usage;
    Evaluator evaluator;
};

}  // namespace

// --- Deck search ----------------------------------------------------------

TEST(RummyBotDeckSearchTest, ChanceGrowsWithUnluckyDraws) {
    struct Case {
        bool restriction;
        int unlucky;
        int perDraw;
        int roll;  // the first draw of the generator, -1 for any
        bool searches;
        bool draws;
        const char* reason;
    };
    // The chance is the number of unlucky draws times the chance per draw. 0 * 40 = 0 never
    // searches and 3 * 40 = 120 always does, both without a roll. 1 * 5 = 5 needs a roll: 5 still
    // succeeds and 6 fails, which is what "5 vs 6 (1)" reports. With the restriction off the
    // search goes ahead whatever the count.
    const Case cases[] = {
        {true, 0, 40, -1, false, false, ""},
        {true, 3, 40, -1, true, false, "INSERTED 3s due to connection count "},
        {true, 1, 5, 5, true, true, "INSERTED 3s due to connection count "},
        {true, 1, 5, 6, false, true, "Skipped insert due to unlucky 5 vs 6 (1) "},
        {false, 0, 0, -1, true, false, "INSERTED 3s due to connection count "},
    };
    for (const auto& c : cases) {
        Table table;
        table.ToDraw();
        table.SetHand(table.seat(), "As 2s 9d Kc 5h");
        // From the bottom: Jh connects to nothing, 3s and Ks both connect.
        table.SetStock("Jh 3s Ks 8c");
        table.round().GetActiveHand()->unluckyDrawsTracker = c.unlucky;
        RummyBotRulesData rules;
        rules.deckSearchRules.allowDeckSearch = ON;
        rules.deckSearchRules.cumulativeChancePerDraw = {c.restriction, c.perDraw};
        // Rows without a required roll get a fixed seed. Passing their -1 to SeedWithFirstRoll
        // would loop without finding a match.
        const std::int32_t seed = c.roll >= 0 ? SeedWithFirstRoll(c.roll) : 11;
        Prepared<Rummy::Bots::RummyBotRulesEvaluatorDeckSearch> p(*table.game, rules, seed);
        const auto card = p.evaluator.Evaluate(*table.game, p.rules, p.usage);
        SCOPED_TRACE(c.reason);
        EXPECT_EQ(card.has_value(), c.searches);
        if (card) {
            EXPECT_EQ(*card, Card("3s"));
        }
        EXPECT_EQ(p.log.reasons, c.reason);
        KVT::Common::KVTRandom twin(seed);
        // An unused generator still agrees with its twin, which shows that neither Prepare nor
        // Evaluate drew. Rows that do draw need no check here, since the rolls 5 and 6 already
        // lead to different results.
        if (!c.draws) {
            EXPECT_EQ(p.usage.random->NextU32(), twin.NextU32());
        }
    }
}

TEST(RummyBotDeckSearchTest, OneCardHandsLookForALayoff) {
    RummyBotRulesData rules;
    rules.deckSearchRules.allowDeckSearch = ON;
    {
        // Two decks: the copy of the held card at the bottom ends the search,
        // though 9h above it could be laid off.
        Table table(2, 2, 2);
        table.ToDraw();
        // The run 6h 7h 8h would accept 9h, so the missing result comes from the Kc at the bottom
        // and not from a lack of lay-offs.
        table.SetMeld(0, "6h 7h 8h");
        table.SetHand(table.seat(), "Kc");
        table.SetStock("Kc 9h");
        Prepared<Rummy::Bots::RummyBotRulesEvaluatorDeckSearch> p(*table.game, rules, 1);
        EXPECT_FALSE(p.evaluator.Evaluate(*table.game, p.rules, p.usage));
    }
    {
        Table table;
        table.ToDraw();
        table.SetHand(table.seat(), "Kc");
        table.SetStock("9h 4d");
        // With no meld on the table, neither 9h nor 4d can be laid off, so a one-card hand finds
        // nothing to search for.
        Prepared<Rummy::Bots::RummyBotRulesEvaluatorDeckSearch> none(*table.game, rules, 1);
        EXPECT_FALSE(none.evaluator.Evaluate(*table.game, none.rules, none.usage));
        table.SetMeld(0, "6h 7h 8h");
        // A second evaluator is prepared because the first one was prepared before the meld lay on
        // the table. The stock is unchanged; 9h is now found because it extends 6h 7h 8h.
        Prepared<Rummy::Bots::RummyBotRulesEvaluatorDeckSearch> p(*table.game, rules, 1);
        EXPECT_EQ(p.evaluator.Evaluate(*table.game, p.rules, p.usage), Card("9h"));
        EXPECT_EQ(p.log.reasons, "INSERTED 9h due to layoff ");
    }
}

// --- Take the discard -----------------------------------------------------

TEST(RummyBotTakeTheDiscardTest, TestsFromJokerToConnection) {
    struct Case {
        const char* what;
        const char* hand;
        const char* pile;
        const char* meld;
        std::function<void(RummyBotRulesData&)> rules;
        bool takes;
        const char* reason;
    };
    // In a pile the last card listed is the top one, so the joker row offers 2t and not 4h. The
    // new meld and both lay-offs are taken with default rules, while the connection test needs
    // connectCards. In the run row, 6h reaches 9h Th Jh because the two jokers in the hand can
    // stand for 7h and 8h. Kh pairs with Ks in both king rows, but a maximum rank of 9 rules it
    // out in the first.
    const Case cases[] = {
        {"joker", "As 5d 9c Kh 2c", "4h 2t", "", [](auto& r) { r.drawRules.alwaysDrawJokers = ON; },
         true, ""},
        {"new meld", "7c 7d 2s 9h Kd", "7s", "", [](auto&) {}, true,
         "Discard Stack created a new meld. Increased number of melded cards. "},
        {"run with two free jokers", "3d 4d 5d At 2t", "6h", "9h Th Jh", [](auto&) {}, true,
         "Discard Can Layoff Onto a Table Run.(Using 2 Free Jokers) "},
        {"set", "2c 5d 9s", "Qh", "Qc Qd Qs", [](auto&) {}, true,
         "Discard Can Layoff Onto a Table Set. "},
        {"king too high", "Ks 2c 3c 7d 9h", "Kh", "",
         [](auto& r) {
             r.drawRules.connectCards = ON;
             r.drawRules.connectCardsRankMax = {true, 9};
         },
         false, "Connect cards rank too high. Draw or Pass "},
        {"connects", "Ks 2c 5c 7d 9h", "Kh", "", [](auto& r) { r.drawRules.connectCards = ON; },
         true, "Discard Stack connects to deadwood. "},
        {"no connection", "Ks 2c 5c 7d 9h", "4h", "",
         [](auto& r) { r.drawRules.connectCards = ON; }, false,
         "Connect cards does not connect. Draw or Pass "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Table table;
        table.ToDraw();
        table.SetHand(table.seat(), c.hand);
        table.SetDiscardPile(c.pile);
        // An empty string means that the table has no meld in this case.
        if (*c.meld) table.SetMeld(0, c.meld);
        RummyBotRulesData rules;
        c.rules(rules);
        Prepared<Rummy::Bots::RummyBotRulesEvaluatorTakeTheDiscard> p(*table.game, rules, 3);
        Rummy::Bots::RummyBotRulesEvaluatorDiscardACard discard;
        EXPECT_EQ(p.evaluator.Evaluate(*table.game, p.rules, p.usage, &discard), c.takes);
        EXPECT_EQ(p.log.reasons, c.reason);
    }
}

TEST(RummyBotTakeTheDiscardTest, LookAheadCancelsATakeThatWouldBeDiscardedAtOnce) {
    // Th connects to 9h, so without the prediction it is taken. With it, the discard evaluator is
    // asked what would go next. Th would be the highest loose card and would leave at once, so the
    // take is called off.
    for (bool predicts : {false, true}) {
        Table table;
        table.ToDraw();
        const auto seat = table.seat();
        table.SetHand(seat, "7s 8s 9s 2c 3c 4d 5d 9h");
        table.SetDiscardPile("Th");
        // This is a copy, not a reference. A card that the look-ahead left in the hand or removed
        // from it would show in the comparison at the end.
        const RummyCardList handBefore = table.round().GetActiveHand()->allCards;
        RummyBotRulesData rules;
        rules.drawRules.connectCards = ON;
        rules.drawRules.predictsNextDiscard = {predicts, 100};
        rules.discardRules.onlyDeadwood = ON;
        Prepared<Rummy::Bots::RummyBotRulesEvaluatorTakeTheDiscard> p(*table.game, rules, 3);
        Rummy::Bots::RummyBotRulesEvaluatorDiscardACard discard;
        // The discard evaluator runs during the look-ahead and gets the same log. Its reasons may
        // stand beside the cancellation, which is why the text is searched and not compared as a
        // whole.
        discard.Init(&p.log);
        EXPECT_EQ(p.evaluator.Evaluate(*table.game, p.rules, p.usage, &discard), !predicts);
        if (predicts) {
            EXPECT_NE(p.log.reasons.find("Cancelled discard draw due to immediate discard."),
                      std::string::npos);
        }
        // The model is as it was.
        EXPECT_TRUE(table.round().GetActiveHand()->allCards.Equals(handBefore));
        EXPECT_TRUE(table.round().discardStack.allCards.Equals(Cards("Th")));
    }
}

TEST(RummyBotTakeTheDiscardTest, MeldRestrictionKeepsATableJokerSwapFromCounting) {
    for (bool restrict : {false, true}) {
        // The fourth argument switches the meld restriction on. The joker in 5h At 7h stands for
        // 6h, so the 6h on the pile could replace it. The hand has no other use for 6h under the
        // default rules, so this swap alone decides whether the card is taken.
        Table table(2, 1, 2, restrict);
        table.ToDraw();
        table.SetHand(table.seat(), "2c 5d 9s Kh 3d");
        table.SetDiscardPile("6h");
        table.SetMeld(0, "5h At 7h");
        Prepared<Rummy::Bots::RummyBotRulesEvaluatorTakeTheDiscard> p(*table.game,
                                                                      RummyBotRulesData(), 3);
        Rummy::Bots::RummyBotRulesEvaluatorDiscardACard discard;
        EXPECT_EQ(p.evaluator.Evaluate(*table.game, p.rules, p.usage, &discard), !restrict);
    }
}

// --- Place a meld ---------------------------------------------------------

TEST(RummyBotPlaceAMeldTest, GoRummyChanceFollowsHandAndOpponents) {
    // Three players, two decks: the seat's third turn, an 11-card hand of
    // which 10 are melded, opponents holding 5 and 8 cards.
    Table table(3, 2, 2);
    // Six turns are two rounds for three players, so the seat that draws next is in its third
    // turn. Stack 5 is the discard pile, and sending a card there ends the turn.
    for (int turn = 0; turn < 6; ++turn) {
        table.DrawStock();
        table.Send(Input({table.round().GetActiveHand()->allCards.front()}, table.seat(), 5));
    }
    table.DrawStock();
    const int seat = table.seat();
    // The melds are As 2s 3s 4s, 5d 6d 7d and the three eights, 4 + 3 + 3 = 10 cards, with Kc left
    // over. The hands are set after the turns have been played, because drawing and discarding
    // would change them.
    table.SetHand(seat, "As 2s 3s 4s 5d 6d 7d 8c 8h 8s Kc");
    table.SetHand((seat + 1) % 3, "2h 5c 9d Jd Qc");
    table.SetHand((seat + 2) % 3, "3h 4c 6s 7c 9c Td Jh Kd");
    RummyBotRulesData rules;
    rules.tablePlayRules.botAggressivenessRatingMax = 2;
    // The chance for this table is 45. A roll of 45 still succeeds and 46 fails, so a chance that
    // comes out one higher or lower makes one of the two rolls fail the test.
    for (int roll : {45, 46}) {
        Prepared<Rummy::Bots::RummyBotRulesEvaluatorPlaceAMeld> p(*table.game, rules,
                                                                  SeedWithFirstRoll(roll));
        // Preparing rolls nothing (its two switches are off).
        EXPECT_EQ(p.evaluator.AttemptToTryForGoingRummy(*table.game, p.rules, p.usage), roll == 45);
        // The text ends in a space of its own and the log adds another, hence the two at the end.
        // A failed roll logs nothing.
        EXPECT_EQ(p.log.reasons, roll == 45 ? "Chance Try Go Rummy Succeed - 10, chance-45  " : "");
    }
}

TEST(RummyBotPlaceAMeldTest, MeldsLayoffsAndJokers) {
    RummyBotRulesData rules;
    {
        // Loose cards go highest score first.
        Table table;
        table.ToDraw();
        table.SetMeld(0, "5h 6h 7h");
        table.SetMeld(1, "Kc Kd Ks");
        table.SetHand(table.seat(), "4h Kh 9c 2d Jd");
        table.DrawStock();
        Prepared<Rummy::Bots::RummyBotRulesEvaluatorPlaceAMeld> p(*table.game, rules, 1);
        int stack = 0;
        int position = 0;
        // Both 4h and Kh can be laid off. Kh has the higher score and goes alone; further cards
        // would be found by later calls.
        EXPECT_EQ(p.evaluator.Evaluate(*table.game, p.rules, p.usage, stack, position),
                  Cards("Kh"));
        // Stacks of table melds count from 6, so meld 0 is stack 6 and the kings, meld 1, are
        // stack 7.
        EXPECT_EQ(stack, 7);
    }
    {
        // Too early for jokers in new melds: the joker meld loses its joker
        // and is no meld any more; the natural meld goes down.
        Table table;
        table.ToDraw();
        table.SetHand(table.seat(), "5c 6c At 9d 9h 9s Kd 2h");
        // The last card listed is the top of the stock, so the draw gives 2s. It completes no
        // meld, and the hand stays predictable.
        table.SetStock("Qd 2s");
        table.DrawStock();
        RummyBotRulesData early = rules;
        // This is the seat's first turn, too early for the limit of 2. 5c 6c At would be a meld
        // only with the joker, which leaves the three nines.
        early.tablePlayRules.turnsUntilCanMeldWithAJoker = {true, 2};
        early.tablePlayRules.saveJokersForMelds = ON;
        LogCapture log;
        Prepared<Rummy::Bots::RummyBotRulesEvaluatorPlaceAMeld> p(*table.game, early, 1);
        int stack = 0;
        int position = 0;
        auto first = p.evaluator.Evaluate(*table.game, p.rules, p.usage, stack, position);
        ASSERT_TRUE(first);
        EXPECT_FALSE(first->Contains(Card("At")));
        // The table is empty, so the new meld goes to the first meld stack.
        EXPECT_EQ(stack, 6);
        table.Send(Input(*first, table.seat(), stack, position));
        // The nines have left the hand and lie on the table, so a fresh evaluator is prepared.
        // What remains of 5c 6c At must not be offered as a meld.
        Prepared<Rummy::Bots::RummyBotRulesEvaluatorPlaceAMeld> q(*table.game, early, 1);
        EXPECT_FALSE(q.evaluator.Evaluate(*table.game, q.rules, q.usage, stack, position));
        // The variable still held 6 from the first play. Evaluate has to reset it to -1 when there
        // is nothing to play, or a caller could use the old target.
        EXPECT_EQ(stack, -1);
        EXPECT_FALSE(log.Contains("BOT ERROR"));
    }
    {
        // Under the meld restriction only melds: a possible lay-off waits.
        Table table(2, 1, 2, true);
        table.ToDraw();
        table.SetMeld(0, "5h 6h 7h");
        table.SetHand(table.seat(), "4h 9c 2d Jd Ks");
        table.DrawStock();
        Prepared<Rummy::Bots::RummyBotRulesEvaluatorPlaceAMeld> p(*table.game, rules, 1);
        int stack = 0;
        int position = 0;
        // 4h would fit below 5h 6h 7h, so an empty result shows that the restriction holds it
        // back.
        EXPECT_FALSE(p.evaluator.Evaluate(*table.game, p.rules, p.usage, stack, position));
    }
}

TEST(RummyBotPlaceAMeldTest, StolenJokerGoesDownWhileAFreeJokerIsSaved) {
    Table table;
    table.ToDraw();
    const int seat = table.seat();
    table.SetMeld(0, "5h 6h At");
    table.SetMeld(1, "9s Ts Js");
    table.SetHand(seat, "7h 2t Kd 3c 8d");
    table.DrawStock();
    // 7h takes the place of At in the run, and the joker moves to the hand. It has to come in
    // through a real play, since the round records it as stolen only then.
    table.Send(Input(Cards("7h"), seat, 6, 3));
    ASSERT_TRUE(table.round().IsCardAStolenJoker(Card("At")));
    RummyBotRulesData rules;
    // This switch holds back the joker 2t, which was in the hand from the start. It must not hold
    // back the stolen At, which has to return to the table in the same turn.
    rules.tablePlayRules.saveJokersForMelds = ON;
    Prepared<Rummy::Bots::RummyBotRulesEvaluatorPlaceAMeld> p(*table.game, rules, 1);
    int stack = 0;
    int position = 0;
    auto play = p.evaluator.Evaluate(*table.game, p.rules, p.usage, stack, position);
    ASSERT_TRUE(play);
    EXPECT_EQ(*play, Cards("At"));
    table.Send(Input(*play, seat, stack, position));
    // At is down and 2t is the one joker left in the hand. Finding no further play shows that the
    // exception covered the stolen joker alone.
    Prepared<Rummy::Bots::RummyBotRulesEvaluatorPlaceAMeld> q(*table.game, rules, 1);
    EXPECT_FALSE(q.evaluator.Evaluate(*table.game, q.rules, q.usage, stack, position));
}

// --- Discard --------------------------------------------------------------

TEST(RummyBotDiscardTest, CandidatesLeaveOutTakenCardsAndJokers) {
    struct Case {
        const char* hand;
        const char* takeFromPile;  // taken this turn, or empty
        bool canDiscardJokers;
        const char* expected;
    };
    // Jokers are left out only while another card can go. With At and 2t alone, one of them must
    // be discarded although the switch is off, and the first is chosen. In the last row Qh was
    // taken this turn and may not go straight back, so the choice falls on the highest card of the
    // run, 9c.
    const Case cases[] = {
        {"At Kd", "", false, "Kd"},
        {"At 2t", "", false, "At"},
        // The taken card is the only loose one: the melded cards are tried.
        {"7c 8c 9c Qh", "Qh", false, "9c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hand);
        Table table;
        table.ToDraw();
        const int seat = table.seat();
        // The taken card has to come in through TakeDiscard, because the model must know that it
        // was picked up this turn. Setting the finished hand directly would not tell it so.
        if (*c.takeFromPile) {
            table.SetHand(seat, "7c 8c 9c");
            table.SetDiscardPile(c.takeFromPile);
            table.TakeDiscard();
        } else {
            // The draw is needed to move the turn on, but the drawn card is not known here. The
            // hand is therefore replaced afterwards with exactly the cards of the case.
            table.SetHand(seat, "3d");
            table.DrawStock();
            table.SetHand(seat, c.hand);
        }
        RummyBotRulesData rules;
        rules.discardRules.onlyDeadwood = ON;
        rules.discardRules.canDiscardJokers = {c.canDiscardJokers, 100};
        Prepared<Rummy::Bots::RummyBotRulesEvaluatorDiscardACard> p(*table.game, rules, 1);
        EXPECT_EQ(p.evaluator.Evaluate(*table.game, p.rules, p.usage), Card(c.expected));
    }
}

TEST(RummyBotDiscardTest, OneCardIsDiscardedAfterThePreparationRollsOnly) {
    Table table;
    table.ToDraw();
    table.SetHand(table.seat(), "9d");
    RummyBotRulesData rules;
    // A likelihood of 50 needs a roll, unlike ON, so each of these switches costs a draw when it
    // is asked.
    rules.checksDeadCards = {true, 50};
    rules.checksGaps = {true, 50};
    rules.checksTableGaps = {true, 50};
    rules.discardRules.onlyDeadwood = {true, 50};
    Prepared<Rummy::Bots::RummyBotRulesEvaluatorDiscardACard> p(*table.game, rules, 9);
    EXPECT_EQ(p.evaluator.Evaluate(*table.game, p.rules, p.usage), Card("9d"));
    KVT::Common::KVTRandom twin(9);
    // Four switches could roll, but exactly three draws are expected. With a single card there is
    // nothing to choose, so the discard comes back before a fourth roll is made.
    for (int i = 0; i < 3; ++i) twin.Next(0, 100);
    EXPECT_EQ(p.usage.random->NextU32(), twin.NextU32());
}

TEST(RummyBotDiscardTest, FiltersNarrowTheCandidatesWithTheirReasons) {
    struct Case {
        const char* what;
        std::function<void(RummyBotRulesData&)> rules;
        const char* expected;
        const char* reason;
    };
    // Loose: 2c 3c and Th Jh (pairs towards runs; Th can be laid off), Kd Ks
    // (a pair), 9s alone.
    const Case cases[] = {
        {"isolated", [](auto& r) { r.discardRules.isolatedCards = ON; }, "9s",
         "Discard highest non-connected card "},
        {"layoff then isolated",
         [](auto& r) {
             r.discardRules.dontLayoffOpponent = ON;
             r.discardRules.isolatedCards = ON;
         },
         "9s",
         "Removed some cards due to avoiding laying off opponent. Discard highest non-connected "
         "card "},
        // All loose tens connect once: the highest sort value, the first of equals.
        {"lowest deadwood", [](auto&) {}, "Kd", "Discard for lowest deadwood hand "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Table table;
        table.ToDraw();
        table.SetMeld(0, "7h 8h 9h");
        table.SetHand(table.seat(), "2c 3c Kd Ks 9s Th Jh Ad Ah");
        table.DrawStock();
        // Setting the hand again drops the unknown card from the stock. The third ace completes a
        // meld, so under onlyDeadwood the aces are no candidates.
        table.SetHand(table.seat(), "2c 3c Kd Ks 9s Th Jh Ad Ah Ac");
        RummyBotRulesData rules;
        rules.discardRules.onlyDeadwood = ON;
        c.rules(rules);
        Prepared<Rummy::Bots::RummyBotRulesEvaluatorDiscardACard> p(*table.game, rules, 1);
        EXPECT_EQ(p.evaluator.Evaluate(*table.game, p.rules, p.usage), Card(c.expected));
        EXPECT_EQ(p.log.reasons, c.reason);
    }
}

// --- Hand rater -----------------------------------------------------------

TEST(RummyBotHandRaterTest, UnseenCardsLoseOneCopyPerSeenCard) {
    Table table(2, 2, 2);
    table.ToDraw();
    table.SetMeld(0, "2c 3c 4c");
    table.SetHand(table.seat(), "Ks 9d");
    table.SetDiscardPile("");
    // This is the second copy of Ks, named by its deck index. The card is put into the pile
    // directly, since a second "Ks" in the card notation would not say which copy is meant.
    table.round().discardStack.allCards = {
        RummyCard(RummyCard::RANK_KING, RummyCard::SUIT_SPADES, 1)};
    const auto unseen = RummyBotRulesHandRater::GetUnseenCards(
        *table.game, table.round().GetActiveHand()->allCards, table.round().discardStack);
    // Two decks with two jokers each have 2 * 54 = 108 cards. Six are seen: three in the meld, two
    // in the hand and one on the pile. Both copies of Ks are among them, so none may be left.
    EXPECT_EQ(unseen.Count(), 108 - 6);
    EXPECT_FALSE(unseen.Contains(Card("Ks")));
    EXPECT_EQ(std::count(unseen.begin(), unseen.end(), RummyCard(9, 2, 1)), 1);
}

TEST(RummyBotHandRaterTest, KnownCardsOfTheNextPlayerFollowTheHistory) {
    Table table;
    table.ToDraw();
    const int first = table.seat();
    const int next = (first + 1) % 2;
    // The next player takes the discard and melds with it, takes another
    // discard and keeps it, and discards a card it drew from the stock.
    table.SetHand(first, "Ad 3h 5s 7c 9d Jh Kc 2h 4s 6c");
    table.SetHand(next, "8d 8c 2d 4d Tc Qh Kh 3c 5c 7d");
    table.SetDiscardPile("8h");
    table.DrawStock();
    table.Send(Input({Card("Ad")}, first, 5));
    // The pile is set anew because Ad has just landed on it. Otherwise the next player would take
    // Ad and not 8h.
    table.SetDiscardPile("8h");
    table.TakeDiscard();
    table.Send(Input(Cards("8d 8c 8h"), next, 6));
    table.Send(Input({Card("2d")}, next, 5));
    table.DrawStock();
    table.Send(Input({Card("3h")}, first, 5));
    table.SetDiscardPile("Js");
    table.TakeDiscard();
    table.Send(Input({Card("Qh")}, next, 5));
    // This draw belongs to the first player, whose turn it is again. The rater therefore looks at
    // the other seat as the next player.
    table.DrawStock();
    // Two cards were seen going from the pile into that hand. 8h has left it again with the meld,
    // so Js is the one still known. The cards dealt to the hand do not count, as nobody saw them.
    EXPECT_TRUE(
        RummyBotRulesHandRater::GetKnownHandCardsForNextPlayer(*table.game).Equals(Cards("Js")));
}

namespace {

// The ratings as described, counting every card again at every step on an
// analysis that scans the table.
float ReferenceRate(const RummyCardList& hand, Rummy::Model::RummyModelMeldAnalysis& analysis,
                    bool gaps) {
    // The rating is an average per card, so an empty hand must be caught before the division.
    if (hand.empty()) return 0.0f;
    float total = 0.0f;
    for (const auto& card : hand) total += analysis.GetNumberOfConnections(card, gaps);
    return total / static_cast<float>(hand.size());
}

// Rates the hand by the average change that one more unseen card brings. With a base of 1.0 and
// two unseen cards that lead to 1.5 and 1.0, the changes are 0.5 and 0, and the result is 1.0 +
// 0.5 / 2 = 1.25. The analysis must already describe the hand; both are changed on the way and
// restored before returning.
float ReferenceAgainstUnseen(RummyCardList& hand, int depth, const RummyCardList& unseen,
                             Rummy::Model::RummyModelMeldAnalysis& analysis, bool gaps) {
    if (unseen.empty() || hand.empty()) return 0.0f;
    const float base = ReferenceRate(hand, analysis, gaps);
    float sum = 0.0f;
    for (std::size_t i = 0; i < unseen.size(); ++i) {
        // The hand and the analysis have to change together, because the rating walks the hand and
        // asks the analysis about each card.
        hand.push_back(unseen[i]);
        analysis.AddOrRemoveCard(unseen[i], true);
        float delta = ReferenceRate(hand, analysis, gaps) - base;
        if (depth > 0) {
            // The card just added is removed from a copy of the list, so the deeper level cannot
            // draw it twice. Its result is a whole rating, not a change, and is averaged with the
            // change: 0.5 and 2.0 give 1.25.
            RummyCardList rest = unseen;
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
            delta = (delta + ReferenceAgainstUnseen(hand, depth - 1, rest, analysis, gaps)) * 0.5f;
        }
        sum += delta;
        analysis.AddOrRemoveCard(unseen[i], false);
        hand.pop_back();
    }
    return base + sum / static_cast<float>(unseen.size());
}

}  // namespace

TEST(RummyBotHandRaterTest, RatingsMatchTheDescribedCounting) {
    // The rater reuses counts that an added card cannot change, works the
    // table-gap half points out once per card and reuses the change of a
    // second copy; its ratings must equal, bit for bit, those of counting
    // everything again.
    Table table(4, 2, 2);
    table.SetMeld(0, "5h 6h 7h");
    table.SetMeld(1, "9c Tc Jc Qc");
    table.SetMeld(2, "4s 4d 4c");
    RummyCardList pool = RummyCard::GetDeck(2, 2);
    const auto* melds = &table.round().meldTable;
    for (int trial = 0; trial < 40; ++trial) {
        // The pool is not reset between trials, so each shuffle starts from the previous order.
        // The sequence is repeatable, but a single trial cannot be reproduced without those before
        // it.
        KVT::Extensions::Shuffle(pool, trial);
        // The three slices do not overlap: the hand uses positions 0 to 11 at most, the dead cards
        // 20 to 25 and the unseen cards 40 to 61. No physical card is therefore in two of them.
        // The remainders vary the sizes, and the list of dead cards is sometimes empty.
        RummyCardList hand(pool.begin(), pool.begin() + 9 + trial % 4);
        const RummyCardList dead(pool.begin() + 20, pool.begin() + 20 + trial % 7);
        // Distinct cards of two decks: second copies occur among the unseen.
        const RummyCardList unseen(pool.begin() + 40, pool.begin() + 40 + 14 + trial % 9);
        const bool gaps = trial % 2 == 0;
        for (int depth : {0, 1}) {
            Rummy::Model::RummyModelMeldAnalysis reference(2, melds);
            reference.Reanalyze(hand, &dead);
            const float expected = ReferenceAgainstUnseen(hand, depth, unseen, reference, gaps);
            // The rater can use an analysis it is given or work with none. Both ways have to agree
            // with the reference. The given one is built separately, so nothing done to the
            // reference can reach it.
            Rummy::Model::RummyModelMeldAnalysis given(2, melds);
            given.Reanalyze(hand, &dead);
            // EXPECT_EQ on floats is exact on purpose. A comparison with tolerance would hide a
            // shortcut that adds in another order and rounds differently.
            EXPECT_EQ(RummyBotRulesHandRater::RateHandAgainstRemainingUnseenCards(
                          hand, depth, unseen, dead, gaps, 2, melds, &given),
                      expected)
                << trial << " " << depth;
            EXPECT_EQ(RummyBotRulesHandRater::RateHandAgainstRemainingUnseenCards(
                          hand, depth, unseen, dead, gaps, 2, melds, nullptr),
                      expected)
                << trial << " " << depth;
        }
        Rummy::Model::RummyModelMeldAnalysis reference(2, melds);
        reference.Reanalyze(hand, &dead);
        // The plain rating is checked as well, without unseen cards, so a mismatch here points to
        // the counting itself and not to the averaging over added cards.
        EXPECT_EQ(RummyBotRulesHandRater::RateHand(hand, dead, gaps, 2, melds, nullptr),
                  ReferenceRate(hand, reference, gaps));
    }
}
