// The bot base: inputs for each awaited phase, the legal fallbacks when a
// strategy's answer would be refused, the reason text, the saved identity and
// the hint list.
#include <gtest/gtest.h>

#include <functional>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "game/bots/data/RummyBotDefinition.h"
#include "game/bots/data/RummyBotParametersLookupObject.h"
#include "game/bots/rules/RummyBotBase.h"
#include "game/bots/tests/BotTableFixture.h"
#include "game/bots/tests/BotTestSupport.h"

using namespace BotTest;
using Rummy::Bots::RummyBotBase;

namespace {

// A strategy whose answers the test sets.
class ScriptedBot : public RummyBotBase {
public:
    std::optional<RummyCard> DecideWhetherToSearchTheDeck(RummyModelGame&) override {
        return search;
    }
    bool DecideWhetherToDrawTheDiscard(RummyModelGame&) override { return takeDiscard; }
    std::optional<RummyCardList> DecideWhetherToPlaceAMeld(RummyModelGame&, int& stackIdx,
                                                           int& cardPosition) override {
        // Stack and position are written even when no cards are set, so the base can receive a
        // target together with an empty answer.
        stackIdx = placeStack;
        cardPosition = placePosition;
        return place;
    }
    std::optional<RummyCard> DecideWhichCardToDiscard(RummyModelGame&) override { return discard; }

    std::optional<RummyCard> search;
    bool takeDiscard = false;
    std::optional<RummyCardList> place;
    int placeStack = -1;
    int placePosition = -1;
    std::optional<RummyCard> discard;
};

// Each word is followed by a space, the last one included: Words(2) gives "w1 w2 ". The wrapping
// test depends on that ending.
std::string Words(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "w" + std::to_string(i) + " ";
    return text;
}

}  // namespace

TEST(RummyBotBaseTest, DeckSearchAlwaysAnswersAnInput) {
    Table table;
    ScriptedBot bot;
    // Without a search card the base still has to send an input, an empty one of the search type,
    // because the round waits for an answer in this phase.
    auto skip = bot.DecideMove(*table.game, false);
    ASSERT_TRUE(skip);
    EXPECT_EQ(skip->moveType, RummyModelConsts::MOVE_DECK_SEARCH);
    EXPECT_EQ(skip->CardCount(), 0);

    // The card at index 0 of the stock is chosen, which fits the position 0 expected below. A
    // search names the stock, 4, as both source and target.
    bot.search = table.round().drawStack.allCards.front();
    auto bottom = bot.DecideMove(*table.game, false);
    ASSERT_TRUE(bottom);
    EXPECT_EQ(bottom->moveType, RummyModelConsts::MOVE_DECK_SEARCH);
    EXPECT_EQ(bottom->Cards().front(), *bot.search);
    EXPECT_EQ(bottom->fromStackIdx, 4);
    EXPECT_EQ(bottom->toStackIdx, 4);
    EXPECT_EQ(bottom->cardPosition, 0);
}

TEST(RummyBotBaseTest, DrawFromAnEmptyStockFlipsOnceThenGivesNothing) {
    Table table;
    table.ToDraw();
    ScriptedBot bot;
    auto draw = bot.DecideMove(*table.game, false);
    ASSERT_TRUE(draw);
    EXPECT_EQ(draw->fromStackIdx, 4);
    EXPECT_EQ(draw->Cards().front(), *table.round().drawStack.GetTopCard());

    // With no card to draw, the legal answer is to flip the deck, and it is sent so that the round
    // records it.
    table.SetStock("");
    auto flip = bot.DecideMove(*table.game, false);
    ASSERT_TRUE(flip);
    EXPECT_EQ(flip->moveType, RummyModelConsts::MOVE_FLIP_THE_DECK);
    table.Send(flip);
    // Emptied again to reach an empty stock after the flip has been made. The bot then returns no
    // input and logs the failure.
    table.SetStock("");
    LogCapture log;
    EXPECT_FALSE(bot.DecideMove(*table.game, false));
    EXPECT_TRUE(log.Contains("Unable to produce a move when prompted."));
}

TEST(RummyBotBaseTest, RefusedAnswersBecomeLegalMovesOfThePhase) {
    Table table;
    table.ToDraw();
    table.SetHand(table.seat(), "As 5d 9c Kh 2c 7s Jd 4h 8c Qs");
    ScriptedBot bot;
    bot.search = Card("Ah");
    LogCapture log;

    // A play whose target is no meld stack is no table play: the bot discards.
    table.DrawStock();
    bot.place = Cards("As");
    bot.placeStack = -1;
    bot.discard = Card("9c");
    auto discard = bot.DecideMove(*table.game, false);
    ASSERT_TRUE(discard);
    EXPECT_EQ(discard->toStackIdx, 5);
    EXPECT_EQ(discard->Cards().front(), Card("9c"));
    // A play without a target is passed over quietly; only a refused answer is logged.
    EXPECT_TRUE(log.errors.empty());

    // A card the hand does not hold: the first playable card instead, logged.
    bot.place.reset();
    bot.discard = Card("Th");
    auto fallback = bot.DecideMove(*table.game, false);
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->Cards().front(), table.round().GetActiveHand()->playableCards.front());
    EXPECT_TRUE(table.round().CheckInputValidity(fallback.get()));
    EXPECT_TRUE(log.Contains("input refused by the round"));

    // An invalid meld: the round would refuse it, so the bot discards.
    bot.place = Cards("As 5d");
    // Stack 6 is a real meld stack, so this time it is the cards that rule the play out: As and 5d
    // form neither a set nor a run. The scripted discard is still the Th, so the answer comes from
    // the fallback again.
    bot.placeStack = 6;
    log.errors.clear();
    auto notAMeld = bot.DecideMove(*table.game, false);
    ASSERT_TRUE(notAMeld);
    EXPECT_EQ(notAMeld->toStackIdx, 5);
    EXPECT_TRUE(table.round().CheckInputValidity(notAMeld.get()));
}

TEST(RummyBotBaseTest, NeverDiscardsTheCardTakenFromThePileThisTurn) {
    Table table;
    table.ToDraw();
    table.SetHand(table.seat(), "As 5d 9c Kh 2c 7s Jd 4h 8c Qs");
    // A pile of one known card fixes which card is taken, and so which one may not be discarded
    // this turn.
    table.SetDiscardPile("3d");
    table.TakeDiscard();
    ScriptedBot bot;
    bot.discard = Card("3d");
    LogCapture log;
    auto input = bot.DecideMove(*table.game, false);
    ASSERT_TRUE(input);
    EXPECT_NE(input->Cards().front(), Card("3d"));
    EXPECT_TRUE(table.round().CheckInputValidity(input.get()));
    // The refusal is caught before the round is asked.
    EXPECT_FALSE(log.Contains("Attempting to discard a drawn discard!"));
    EXPECT_TRUE(log.Contains("input refused by the round"));
}

TEST(RummyBotBaseTest, AJokerTakenThisTurnIsPlayedOrKeptNeverDiscarded) {
    Table table;
    table.ToDraw();
    const int seat = table.seat();
    // The joker At stands for the 7h, which is in the hand below, so the swap can be made. The
    // second run gives the joker another place to go.
    table.SetMeld(0, "5h 6h At");
    table.SetMeld(1, "9s Ts Js");
    table.SetHand(seat, "7h Kd 2c 4s 8d");
    table.DrawStock();
    // Positions of cards in a meld count from 1 here: 3 is the joker's place in 5h 6h At. The swap
    // leaves 5h 6h 7h on the table and the At in the hand.
    table.Send(Input(Cards("7h"), seat, 6, 3));
    ASSERT_TRUE(table.round().GetActiveHand()->allCards.Contains(Card("At")));
    ScriptedBot bot;
    bot.discard = Card("At");
    LogCapture log;

    // The table takes the joker: the bot plays it before discarding.
    auto play = bot.DecideMove(*table.game, false);
    ASSERT_TRUE(play);
    // Either run can take the joker, so the test asks for a meld stack and not for a particular
    // one.
    EXPECT_TRUE(RummyModelConsts::IS_MELD_STACK(play->toStackIdx));
    EXPECT_EQ(play->Cards().front(), Card("At"));

    // With nowhere to put it the bot discards another card.
    table.SetMeld(0, "");
    table.SetMeld(1, "");
    // The script still asks for the At, so the base has to refuse it, log the reason and find
    // another card.
    auto discard = bot.DecideMove(*table.game, false);
    ASSERT_TRUE(discard);
    EXPECT_EQ(discard->toStackIdx, 5);
    EXPECT_NE(discard->Cards().front(), Card("At"));
    EXPECT_TRUE(log.Contains("a joker taken this turn"));
}

TEST(RummyBotBaseTest, AJokerTakenThisTurnThatNoMeldTakesGoesIntoANewMeld) {
    Table table;
    table.ToDraw();
    const int seat = table.seat();
    // A full set gives its joker up and takes no joker back.
    table.SetMeld(0, "5c 5d 5h At");
    // A known stock keeps the drawn card from depending on the shuffle.
    table.SetStock("Qc Jh 3d");
    // The 5s completes the set in place of the joker, and the pair 9c 9d is what the joker can
    // then join, giving a meld of three.
    table.SetHand(seat, "5s 9c 9d Kd 2c 4s");
    table.DrawStock();
    table.Send(Input(Cards("5s"), seat, 6, 4));
    ASSERT_TRUE(table.round().GetActiveHand()->allCards.Contains(Card("At")));
    ScriptedBot bot;
    // The Kd is an ordinary discard the round would accept, so a meld in reply shows that placing
    // the joker comes before the strategy's discard.
    bot.discard = Card("Kd");
    LogCapture log;
    auto meld = bot.DecideMove(*table.game, false);
    ASSERT_TRUE(meld);
    EXPECT_TRUE(meld->Cards().Contains(Card("At"))) << meld->ToString();
    EXPECT_EQ(meld->CardCount(), 3);
    EXPECT_TRUE(table.round().CheckInputValidity(meld.get())) << meld->ToString();
    table.Send(meld);
    // Once the meld is down, the round no longer counts the player as holding a joker taken from
    // the table, so the turn can end.
    EXPECT_FALSE(table.round().IsActivePlayerHoldingOrDiscardingAStolenJoker(std::nullopt));
}

TEST(RummyBotBaseTest, AStrategyAskingForAnEmptyDiscardPileDrawsFromTheStock) {
    Table table;
    table.ToDraw();
    table.SetDiscardPile("");
    ScriptedBot bot;
    bot.takeDiscard = true;
    auto draw = bot.DecideMove(*table.game, false);
    ASSERT_TRUE(draw);
    EXPECT_EQ(draw->fromStackIdx, 4);
    EXPECT_EQ(draw->Cards().front(), *table.round().drawStack.GetTopCard());
    EXPECT_TRUE(table.round().CheckInputValidity(draw.get()));
}

TEST(RummyBotBaseTest, ReasonTextWrapsByWordCount) {
    ScriptedBot bot;
    EXPECT_EQ(bot.GetReasonForLastPlay(), "");
    // With 21 words the lines hold 15: the one break falls after w15, and w21 ends the text with a
    // plain space.
    bot.extraContextForPlay = Words(21);
    const std::string wrapped21 = bot.GetReasonForLastPlay();
    EXPECT_EQ(std::count(wrapped21.begin(), wrapped21.end(), '\n'), 1);
    EXPECT_NE(wrapped21.find("w15\nw16 "), std::string::npos);
    EXPECT_EQ(wrapped21.back(), ' ');
    // With 20 words the lines hold 10: breaks fall after w10 and w20, so the text ends in a line
    // break. One word less thus gives shorter lines and one more break.
    bot.extraContextForPlay = Words(20);
    const std::string wrapped20 = bot.GetReasonForLastPlay();
    EXPECT_EQ(std::count(wrapped20.begin(), wrapped20.end(), '\n'), 2);
    EXPECT_NE(wrapped20.find("w10\nw11 "), std::string::npos);
    EXPECT_EQ(wrapped20.substr(wrapped20.size() - 4), "w20\n");
    // Runs of spaces give empty words.
    bot.extraContextForPlay = "a  b";
    EXPECT_EQ(bot.GetReasonForLastPlay(), "a  b ");
}

TEST(RummyBotBaseTest, IdentitySavesAndLoadsThroughTheLookup) {
    auto normal = std::make_shared<Rummy::Bots::RummyBotParametersObject>();
    normal->parameters.botName = "Normal";
    auto fallback = std::make_shared<Rummy::Bots::RummyBotParametersObject>();
    fallback->parameters.botName = "Default";
    auto lookup = std::make_shared<Rummy::Bots::RummyBotParametersLookupObject>();
    lookup->allParameters = {normal, fallback};
    // The fallback is both a listed entry and the default, so a name that matches no entry leads
    // to it.
    lookup->defaultParameters = fallback;

    Rummy::Bots::RummyBotDefinition definition;
    definition.uniqueID = 104;
    definition.botParams = normal;
    ScriptedBot saved;
    saved.SetDefinition(definition);
    EXPECT_EQ(saved.botParams.rules, normal->parameters.rules);
    KVT::Common::KVTDictionaryStorage storage;
    saved.SaveMyData(storage);

    ScriptedBot loaded;
    // The lookup is set before loading because the storage supplies a parameter name, and the
    // parameters themselves are fetched through the lookup.
    loaded.SetParametersLookup(lookup);
    loaded.LoadMyData(storage);
    EXPECT_EQ(loaded.GetUniqueID(), 104);
    EXPECT_EQ(loaded.GetBotParamsName(), "Normal");
    EXPECT_EQ(loaded.botParams.rules, normal->parameters.rules);

    // Only the stored name changes. No entry in the lookup is called "Retired", so the load takes
    // the default parameters instead of keeping "Normal".
    storage.SetString(RummyBotBase::BOT_NAME_KEY, "Retired");
    loaded.LoadMyData(storage);
    EXPECT_EQ(loaded.GetBotParamsName(), "Default");

    ScriptedBot untouched;
    // An id set beforehand shows that loading from an empty storage keeps the present value and
    // does not reset it.
    untouched.SetUniqueID(9);
    KVT::Common::KVTDictionaryStorage empty;
    untouched.LoadMyData(empty);
    EXPECT_EQ(untouched.GetUniqueID(), 9);
}

TEST(RummyBotBaseTest, HintListForSwapsAndJokerLayoffs) {
    Table table;
    table.ToDraw();
    const int seat = table.seat();
    // The melds offer each kind of hint: 7h can replace the At, Js can replace the 2t, and 6c can
    // extend the run 3c 4c 5c.
    table.SetMeld(0, "5h 6h At");
    table.SetMeld(1, "9s Ts 2t");
    table.SetMeld(2, "3c 4c 5c");
    table.SetHand(seat, "7h Kd 4s 9c 2d 3t 6c Js");
    table.SetStock("8h 2s Qh");
    table.DrawStock();
    // The 3t has to be loose, since the second half of the test lays it off; a joker bound in a
    // hand meld would not fit that case.
    ASSERT_FALSE(table.round().GetActiveHand()->IsCardInAMeld(Card("3t")));
    ScriptedBot bot;

    // A joker-swap decision lists only other swaps, no lay-offs.
    bot.place = Cards("7h");
    bot.placeStack = 6;
    bot.placePosition = 3;
    auto swaps = bot.GetHintMovesForState(*table.game, false);
    ASSERT_TRUE(swaps);
    ASSERT_GE(swaps->size(), 2u);
    // Entry 0 is the strategy's own move, so the check for other swaps starts at 1.
    for (std::size_t i = 1; i < swaps->size(); ++i) {
        std::optional<RummyCard> joker;
        const auto& move = *(*swaps)[i];
        // This holds only for a card landing on a joker's place, so a lay-off such as the 6c on
        // stack 8 would fail here.
        EXPECT_TRUE(table.round().meldTable.CanJokerSwap(move.toStackIdx, move.Cards().front(),
                                                         move.cardPosition, joker))
            << move.ToString();
    }

    // A joker lay-off: that joker at most twice in all, no other joker.
    bot.place = Cards("3t");
    // Stack 8 is the run 3c 4c 5c, and position 4 is the place after its third card.
    bot.placeStack = 8;
    bot.placePosition = 4;
    auto layoffs = bot.GetHintMovesForState(*table.game, false);
    ASSERT_TRUE(layoffs);
    int sameJoker = 0;
    for (const auto& move : *layoffs) {
        const RummyCard card = move->Cards().front();
        if (card.IsJoker()) {
            EXPECT_EQ(card, Card("3t"));
            ++sameJoker;
        }
    }
    // The count includes the strategy's own move, which leaves room for one other place for the
    // 3t.
    EXPECT_LE(sameJoker, 2);
    EXPECT_GE(layoffs->size(), 2u);
}
