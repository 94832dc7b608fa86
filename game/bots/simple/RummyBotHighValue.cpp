/*
 * Decides a bot's draws, table plays and discards from the value of the cards left outside melds.
 * The draw decision compares that value for the hand as it is with the hand after taking the
 * pile's top card and giving up one loose card. Draw and discard decisions clear the reason text
 * and then append their own, while table plays go to the shared placing code, which does not touch
 * that text. The seed is set from the clock and stored with the bot, and no decision here reads
 * it.
 */
#include "game/bots/simple/RummyBotHighValue.h"

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "game/bots/rules/RummyBotRules.h"
#include "game/bots/simple/RummyBotSimplePlacing.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/model/rummy/RummyUtilCardChoice.h"

namespace Rummy::Bots {

using Model::RummyCard;
using Model::RummyCardList;

RummyBotHighValue::RummyBotHighValue() : RummyBotBase("High Value Bot") {
    randomSeed = RummyBotClockSeed();
}

void RummyBotHighValue::Reset() {
    randomSeed = RummyBotClockSeed();
}

void RummyBotHighValue::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    RummyBotBase::SaveMyData(writer);
    writer.SetInt(RANDOM_SEED_KEY, randomSeed);
}

void RummyBotHighValue::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    RummyBotBase::LoadMyData(reader);
    // Data without the key leaves the seed already held in place instead of setting it to 0.
    if (reader.HasKey(RANDOM_SEED_KEY)) randomSeed = reader.GetInt(RANDOM_SEED_KEY, 0);
}

bool RummyBotHighValue::DecideWhetherToDrawTheDiscard(Model::RummyModelGame& model) {
    reasonForPlay.clear();
    extraContextForPlay.clear();
    Model::RummyModelRound* round = model.currentRound();
    const Model::RummyModelStackHand* hand = round ? round->GetActiveHand() : nullptr;
    if (hand == nullptr) return false;
    const std::optional<RummyCard> top = round->discardStack.GetTopCard();
    if (!top) return false;
    const RummyCardList playable = Model::RummyUtil::GetPlayableCards(&model);
    // With a single playable card there is nothing to weigh: the answer is whether that card
    // equals the pile's top card. The reason text stays empty on this path.
    if (playable.size() == 1) return RummyCard::AreValuesEqual(playable.front(), top);

    const RummyCardList before = RummyBotSimplePlacing::Leftover(hand->allCards);
    RummyCardList withDiscard = hand->allCards;
    withDiscard.push_back(*top);
    // Taking a card means giving one up, so the enlarged hand is judged without its most valuable
    // loose card. With loose cards worth 10, 4 and 3 (17), a top card worth 6 that melds with
    // nothing gives 23, less 10 is 13: a gain of 4, so it is taken. A top card worth 10 gives 27
    // less 10, again 17, and is left.
    RummyCardList after = RummyBotSimplePlacing::Leftover(withDiscard);
    if (auto highest = after.GetHighestValueCard()) {
        after.erase(std::find(after.begin(), after.end(), *highest));
    }
    if (before.TotalScoreValueIgnoreJokers() - after.TotalScoreValueIgnoreJokers() < 1) {
        AppendContext("Discard pile does not have valuable card.");
        return false;
    }
    AppendContext("Discard pile has valuable card.");
    return true;
}

std::optional<RummyCardList> RummyBotHighValue::DecideWhetherToPlaceAMeld(
    Model::RummyModelGame& model, int& stackIdx, int& cardPosition) {
    return RummyBotSimplePlacing::DecideWhetherToPlaceAMeld(model, stackIdx, cardPosition);
}

// The reason text is cleared before the hand is looked up, so a call without an active hand
// returns no card and leaves no explanation from an earlier play.
std::optional<RummyCard> RummyBotHighValue::DecideWhichCardToDiscard(Model::RummyModelGame& model) {
    reasonForPlay.clear();
    extraContextForPlay.clear();
    Model::RummyModelRound* round = model.currentRound();
    const Model::RummyModelStackHand* hand = round ? round->GetActiveHand() : nullptr;
    if (hand == nullptr) return std::nullopt;
    RummyCardList ties;
    const RummyCardList eligible = hand->playableCards;
    auto card = Model::RummyUtil::GetHighestTotalValueLeftoverCardToRemove(
        round, &hand->allCards, &eligible, false, false, ties);
    AppendContext("Discard highest value card that produces minimum deadwood.");
    return card;
}

}  // namespace Rummy::Bots
