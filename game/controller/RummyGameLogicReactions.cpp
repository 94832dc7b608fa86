// The opponents' reactions to what happens at the table: each rule first
// offers the event to the banter logic, and when no line played it may ask
// the emote manager for one fixed emote from a fixed seat.
#include <random>

#include "competition/services/TBXILeaguesManager.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/table/RummyIHandCardStack.h"
#include "game/model/rummy/RummyMeldValidity.h"
#include "game/model/rummy/RummyModelActionDealUpcard.h"
#include "game/model/rummy/RummyModelActionMoveDiscard.h"
#include "game/model/rummy/RummyModelActionMoveDraw.h"
#include "game/model/rummy/RummyModelActionMoveJokerSwap.h"
#include "game/model/rummy/RummyModelActionMoveTable.h"

namespace Rummy::Controller {

using Model::RummyModelActionKind;

namespace {
// Compared with >=, so the fourth idle turn in a row is the one that triggers the emote.
constexpr int kIdleTurnsForEmote = 4;
constexpr int kManyCardsInATurn = 5;
// Counts the cards still held once the discard has left the hand.
constexpr int kFewCardsLeft = 3;
}  // namespace

int RummyGameLogic::GetNumberOfCardsDrawnFromOtherPlayers(int seat) const {
    return GetNumberCardsDrawnFromDiscardPileForRound(seat);
}

// True only if the round has dealt exactly one upcard and it equals the given card. With two
// upcards dealt the answer is false even when one of them matches, since the count must be 1.
bool RummyGameLogic::IsDrawnCardFirstCard(const Model::RummyCard& card) const {
    const Model::RummyModelRound* round = model_->currentRound();
    if (round == nullptr) return false;
    int upcards = 0;
    bool same = false;
    for (std::size_t i = 0; i < round->GetAllActions().size(); ++i) {
        if (round->GetActionKindAt(i) != RummyModelActionKind::DealUpcard) continue;
        ++upcards;
        same = static_cast<const Model::RummyModelActionDealUpcard&>(round->GetRummyActionAt(i))
                   .card == card;
    }
    return upcards == 1 && same;
}

void RummyGameLogic::HandleDrawPhaseReactionsEmotes(const Model::RummyIModelAction& action) {
    const Model::RummyModelRound* round = model_->currentRound();
    if (round == nullptr || round->IsRoundOver()) return;
    // The cast is unchecked, here and in the handlers below, so the caller must pass the action
    // kind that the handler is named for.
    const auto& draw = static_cast<const Model::RummyModelActionMoveDraw&>(action);
    const int seats = static_cast<int>(players.size());
    const bool fromDiscard =
        draw.fromStack && draw.fromStack->id == Model::RummyModelConsts::STACK_TYPE_DISCARD;
    if (hintReactions_) hintReactions_->OnDrawApplied(draw.player, draw.card, fromDiscard);
    if (banterLogic_ && seats > 0) {
        // The previous seat wraps round the table: with 4 seats, seat 0 gives (0 + 4 - 1) % 4 = 3.
        // Adding seats first keeps the remainder from going negative.
        RummyBanterDrawContext context{draw.player,
                                       Model::RummyCard::GetRankString(draw.card, false, true),
                                       (draw.player + seats - 1) % seats, fromDiscard};
        // The draw being handled is already among the round's actions, so a count of 1 means this
        // is the round's first draw.
        const bool firstDraw = round->CountOf(RummyModelActionKind::MoveDraw) == 1;
        const RummyGameLogicState* s = logicState();
        bool played = false;
        if (!firstDraw) {
            played = banterLogic_->PlayBanterOnDraw(context);
        } else if (s && s->currentRoundIndex > 1) {
            played = banterLogic_->PlayBanterAtStartOfRound(
                {context.actingPlayerIndex, context.drewFromDiscard, context.previousPlayerIndex,
                 context.cardRankString});
        }
        // A played line ends the handling here, before the countdown and the emotes.
        if (played) return;
    }
    if (draw.player == GetAppUserIndex()) StartPlayerBeforeMoveCountdown();
    const RummyPlayer* player = GetPlayer(draw.player);
    if (emotes_ && player && fromDiscard) {
        const int taken = GetNumberOfCardsDrawnFromOtherPlayers(draw.player);
        if (!player->IsControlledByAppUser()) {
            // An opponent reacts to its own take from the discard pile at a count of 1 only; later
            // takes in the round pass without an emote.
            if (taken == 1)
                emotes_->TryPlayEmote(
                    draw.player,
                    SpecialOpponentEmoteFor(draw.player, RummyEmotes::Emote_SmirkingFace));
        } else if (taken >= 1 && taken <= 3 && seats > 0) {
            // The seat whose discard was taken; from the fourth take on, nothing.
            static constexpr int kByTake[] = {RummyEmotes::Emote_WorriedFace,
                                              RummyEmotes::Emote_WearyFace,
                                              RummyEmotes::Emote_FaceWithSprialEyes};
            // The range check above keeps the index within the three entries. A count of 2 reads
            // kByTake[1], the weary face.
            emotes_->TryPlayEmote((draw.player + seats - 1) % seats, kByTake[taken - 1]);
        }
    }
}

// Reacts only when the acting seat's hand is empty. The meld, layoff and joker swap handlers below
// return early for such a seat, so going out doesn't also set off their reactions.
void RummyGameLogic::HandleMeldOrLayoffPhaseReactionsEmotesDuringAnimation(int actingSeat) {
    const Model::RummyModelRound* round = model_->currentRound();
    if (round == nullptr || round->IsRoundOver()) return;
    if (actingSeat >= 0 && static_cast<std::size_t>(actingSeat) < round->hands.size() &&
        round->hands[static_cast<std::size_t>(actingSeat)].allCards.empty())
        HandleGoOutReactionEmotes();
}

// Works from the seat whose turn it is, not from a seat passed in. Going rummy takes precedence:
// its line is the only one tried, and its result is returned even when nothing played.
bool RummyGameLogic::TryPlayGoOutBanter() {
    const Model::RummyModelRound* round = model_->currentRound();
    if (banterLogic_ == nullptr || round == nullptr) return false;
    const int seat = round->GetCurrentTurnPlayerIndex();
    if (round->HasPlayerGoneRummy(seat)) return banterLogic_->PlayBanterOnRummy(seat);
    bool drewFromDiscard = false;
    // Walks back from the newest action, since only the latest draw matters. The test lowers i
    // before the body uses it, so 3 actions are visited as 2, 1, 0 and an empty list is skipped
    // without the unsigned index wrapping.
    for (std::size_t i = round->GetAllActions().size(); i-- > 0;) {
        if (round->GetActionKindAt(i) != RummyModelActionKind::MoveDraw) continue;
        const auto& draw =
            static_cast<const Model::RummyModelActionMoveDraw&>(round->GetRummyActionAt(i));
        // If the latest draw belongs to another seat, the flag stays false whichever pile it came
        // from.
        drewFromDiscard = draw.player == seat && draw.fromStack &&
                          draw.fromStack->id == Model::RummyModelConsts::STACK_TYPE_DISCARD;
        break;
    }
    const int seats = static_cast<int>(players.size());
    return banterLogic_->PlayBanterOnGoOut(
        {seat, seats > 0 ? (seat + seats - 1) % seats : -1, drewFromDiscard});
}

void RummyGameLogic::HandleGoOutReactionEmotes() {
    if (TryPlayGoOutBanter() || emotes_ == nullptr) return;
    const Model::RummyModelRound* round = model_->currentRound();
    const int seat = round ? round->GetCurrentTurnPlayerIndex() : -1;
    const RummyPlayer* player = GetPlayer(seat);
    if (player == nullptr) return;
    if (!player->IsControlledByAppUser()) {
        // An opponent that goes out celebrates for itself, and the other seats stay quiet.
        emotes_->TryPlayEmote(
            seat, SpecialOpponentEmoteFor(seat, RummyEmotes::Emote_GrinningFaceWithSmilingEyes));
        return;
    }
    const int emote =
        HasGameBeenWon() ? RummyEmotes::Emote_LoudlyCryingFace : RummyEmotes::Emote_CryingFace;
    // The person went out, so each seat from 1 up reacts, crying loudly if that also won the game.
    for (std::size_t i = 1; i < players.size(); ++i)
        emotes_->TryPlayEmote(static_cast<int>(i), emote);
}

// True means the turn reached the threshold, even when there is no emote manager to show it: 5
// cards gone from the hand pass, 4 don't. The layoff handler relies on this result to leave out
// its own emote.
bool RummyGameLogic::PlayLotsOfCardsInATurnEmoteIfPossible(int actingSeat) {
    const Model::RummyModelRound* round = model_->currentRound();
    if (goingOut || round == nullptr ||
        round->GetNumberOfCardsRemovedFromHandThisTurn() < kManyCardsInATurn)
        return false;
    // An empty hand belongs to the going-out reaction, and the bounds test must come before the
    // hand is read.
    if (actingSeat < 0 || static_cast<std::size_t>(actingSeat) >= round->hands.size() ||
        round->hands[static_cast<std::size_t>(actingSeat)].allCards.empty())
        return false;
    if (emotes_) {
        // When seat 0 plays that many cards the other seats look dazed; any other seat grins at
        // its own turn.
        if (actingSeat == 0) {
            for (std::size_t i = 1; i < players.size(); ++i)
                emotes_->TryPlayEmote(static_cast<int>(i), RummyEmotes::Emote_FaceWithSprialEyes);
        } else {
            emotes_->TryPlayEmote(actingSeat, RummyEmotes::Emote_GrinningFaceWithBigEyes);
        }
    }
    return true;
}

std::string RummyGameLogic::GetLayoffTargetMeldType(int stackIdx) const {
    const Model::RummyModelRound* round = model_->currentRound();
    // A stack index without a meld is described as not being a run. banterLogic_ is used
    // unconditionally below, so callers check it first, as the meld and layoff handlers do.
    const auto* meld = round ? round->meldTable.GetMeld(stackIdx) : nullptr;
    return banterLogic_->GetMeldTypeString(meld && Model::RummyUtil::IsMeldRun(meld->allCards));
}

namespace {
// The acting seat has played its last card: the going-out reaction takes over.
bool SeatIsOut(const Model::RummyModelRound& round, int seat) {
    // A seat outside the hands counts as out too. Callers that return on true can therefore index
    // the hands with that seat afterwards.
    return seat < 0 || static_cast<std::size_t>(seat) >= round.hands.size() ||
           round.hands[static_cast<std::size_t>(seat)].allCards.empty();
}
}  // namespace

void RummyGameLogic::HandlePlayMeldPhaseReactionsEmotes(const Model::RummyIModelAction& action) {
    const Model::RummyModelRound* round = model_->currentRound();
    const auto& meld = static_cast<const Model::RummyModelActionMoveTable&>(action);
    const int seat = meld.GetPlayerOfAction();
    if (round == nullptr || round->IsRoundOver() || SeatIsOut(*round, seat)) return;
    // Recorded before any reaction is chosen, so the play counts even when a banter line ends the
    // handling.
    if (emotes_) emotes_->RecordCompletedPlay(seat);
    if (!goingOut && banterLogic_) {
        const int seats = static_cast<int>(players.size());
        const std::optional<Model::RummyCard> stolen = round->GetDiscardCardDrawnThisTurn();
        RummyBanterMeldContext context{seat,
                                       GetLayoffTargetMeldType(meld.toStackIdx),
                                       false,
                                       {},
                                       seats > 0 ? (seat + seats - 1) % seats : -1};
        // The card counts as stolen only if it was drawn from the discard pile this turn and is
        // part of this meld. A round's sole dealt upcard is excluded, because no player discarded
        // it.
        if (stolen && meld.cards.Contains(*stolen) && !IsDrawnCardFirstCard(*stolen)) {
            context.stolenCardUsedInMeld = true;
            context.discardCardRankString = Model::RummyCard::GetRankString(*stolen, false, true);
        }
        if (banterLogic_->PlayBanterOnMeldPlayed(context)) return;
    }
    const bool withJoker = std::any_of(meld.cards.begin(), meld.cards.end(),
                                       [](const Model::RummyCard& c) { return c.IsJoker(); });
    // A banter line above returns before this flag is touched, so seat 0's first joker meld
    // without a line still gets the reaction.
    if (seat == 0 && meld.cards.Count() > 1 && withJoker && !playerHasEverPlayedJokerMeld) {
        if (emotes_) {
            for (std::size_t i = 1; i < players.size(); ++i)
                emotes_->TryPlayEmote(static_cast<int>(i), RummyEmotes::Emote_FaceWithOpenMouth);
        }
        // Set even without an emote manager. The return that follows keeps the many-cards emote
        // from also playing for the same meld.
        playerHasEverPlayedJokerMeld = true;
        return;
    }
    PlayLotsOfCardsInATurnEmoteIfPossible(seat);
}

void RummyGameLogic::HandlePlayLayoffPhaseReactionsEmotes(const Model::RummyIModelAction& action) {
    const Model::RummyModelRound* round = model_->currentRound();
    const auto& layoff = static_cast<const Model::RummyModelActionMoveTable&>(action);
    const int seat = layoff.GetPlayerOfAction();
    if (round == nullptr || round->IsRoundOver() || SeatIsOut(*round, seat)) return;
    if (emotes_) emotes_->RecordCompletedPlay(seat);
    if (!goingOut && banterLogic_ &&
        banterLogic_->PlayBanterOnLayoff(
            {seat, GetLayoffTargetMeldType(layoff.toStackIdx),
             round->GetPlayerIndexWhoOwnsMeldAtStackIdx(layoff.toStackIdx)}))
        return;
    // One reaction per layoff: the many-cards emote wins over the first-layoff one and leaves that
    // flag clear for a later layoff.
    if (PlayLotsOfCardsInATurnEmoteIfPossible(seat)) return;
    RummyPlayer* player = GetPlayer(seat);
    if (player && !player->IsControlledByAppUser() && !player->hasLaidOffACardThisRound) {
        if (emotes_) emotes_->TryPlayEmote(seat, RummyEmotes::Emote_RelievedFace);
        // Limits the relieved face to one attempt per opponent while the flag stands. It is set
        // only when this branch is reached, not when a line or the many-cards emote came first.
        player->hasLaidOffACardThisRound = true;
    }
}

void RummyGameLogic::HandlePlayJokerSwapPhaseReactionsEmotes(
    const Model::RummyIModelAction& action) {
    const Model::RummyModelRound* round = model_->currentRound();
    const auto& swap = static_cast<const Model::RummyModelActionMoveJokerSwap&>(action);
    const int seat = swap.GetPlayerOfAction();
    if (round == nullptr || round->IsRoundOver() || SeatIsOut(*round, seat)) return;
    if (emotes_) emotes_->RecordCompletedPlay(seat);
    const int placer = round->GetPlayerIndexWhoPlacedJokerInMeld(swap);
    if (!goingOut && banterLogic_ &&
        banterLogic_->PlayBanterOnJokerSwap(
            {seat,
             swap.cards.empty() ? std::string()
                                : Model::RummyCard::GetRankString(swap.cards[0], false, true),
             placer, round->WasJokerPlacedInPreviousTurn(swap)}))
        return;
    // Seat 0 took a joker that another seat had placed, so the placer reacts. A placer of 0 or
    // below falls through to the check for opponents.
    if (seat == 0 && placer >= 1) {
        if (emotes_) emotes_->TryPlayEmote(placer, RummyEmotes::Emote_FaceWithOpenMouth);
        return;
    }
    RummyPlayer* player = GetPlayer(seat);
    if (player && !player->IsControlledByAppUser() && !player->hasSwappedAJokerCardThisRound) {
        if (emotes_) emotes_->TryPlayEmote(seat, RummyEmotes::Emote_FaceSmilingWithStarEyes);
        player->hasSwappedAJokerCardThisRound = true;
    }
}

// Covers what must react while the card is still moving: going out on the discard, and the count
// of idle turns. HandleDiscardPhaseReactionsEmotes takes the remaining cases and skips a seat that
// is out.
void RummyGameLogic::HandleDiscardPhaseReactionsEmotesDuringDiscardAnimation(
    const Model::RummyIModelAction& action) {
    const Model::RummyModelRound* round = model_->currentRound();
    if (round == nullptr || round->IsRoundOver()) return;
    const auto& discard = static_cast<const Model::RummyModelActionMoveDiscard&>(action);
    if (SeatIsOut(*round, discard.player)) {
        HandleGoOutReactionEmotes();
        return;
    }
    RummyPlayer* player = GetPlayer(discard.player);
    // Once the thinking face has been due, this opponent's idle turns are no longer counted while
    // the flag stands.
    if (player == nullptr || player->IsControlledByAppUser() ||
        player->hasMultipleTurnsWithNoTableActionThisRound)
        return;
    // Either a new meld or a layoff resets the count, so idle turns must follow one another. With
    // no table play the counter goes 1, 2, 3 in silence and the emote is tried at 4.
    if (round->GetNewMeldCountThisTurn() + round->GetLayoffCountThisTurn() > 0) {
        player->numberTurnsWithoutLayoffOrMeldPlacedOnTableThisRound = 0;
    } else if (++player->numberTurnsWithoutLayoffOrMeldPlacedOnTableThisRound >=
               kIdleTurnsForEmote) {
        if (emotes_) emotes_->TryPlayEmote(discard.player, RummyEmotes::Emote_ThinkingFace);
        player->hasMultipleTurnsWithNoTableActionThisRound = true;
    }
}

void RummyGameLogic::HandleDiscardPhaseReactionsEmotes(const Model::RummyIModelAction& action) {
    const Model::RummyModelRound* round = model_->currentRound();
    const auto& discard = static_cast<const Model::RummyModelActionMoveDiscard&>(action);
    if (round == nullptr || round->IsRoundOver() || SeatIsOut(*round, discard.player)) return;
    RummyPlayer* player = GetPlayer(discard.player);
    if (player == nullptr || player->IsControlledByAppUser()) return;
    // A joker discard is handled first and returns, so the few-cards emote can't play for the same
    // discard. Once the flag is set, further jokers go on to that check.
    if (discard.card.IsJoker() && !player->hasDiscardedAJokerThisRound) {
        if (emotes_)
            emotes_->TryPlayEmote(discard.player, RummyEmotes::Emote_FaceWithMushroomCloudForehead);
        player->hasDiscardedAJokerThisRound = true;
        return;
    }
    // SeatIsOut above has ruled out a bad index and an empty hand, so held is at least 1 and the
    // emote covers 1 to 3 cards.
    const auto held = round->hands[static_cast<std::size_t>(discard.player)].allCards.size();
    if (emotes_ && held <= kFewCardsLeft && !emotes_->hasPlayedFewCardsLeftEmoteThisRound) {
        emotes_->TryPlayEmote(discard.player, RummyEmotes::Emote_FaceSmilingWithSunglasses);
        // This flag sits on the emote manager rather than on the player, so the first opponent to
        // get low uses up the emote for the whole table.
        emotes_->hasPlayedFewCardsLeftEmoteThisRound = true;
    }
}

// A played line leaves the emote's flag clear, so a later undo can still bring the raised eyebrow.
void RummyGameLogic::HandleUndoReactionEmotes() {
    if (banterLogic_ && banterLogic_->PlayBanterOnUndo()) return;
    if (emotes_ == nullptr || emotes_->hasPlayedUndoButtonEmoteThisRound || players.size() < 2)
        return;
    // Seeded once per thread and kept between calls, so each undo continues the same random
    // sequence.
    static thread_local std::minstd_rand pick{std::random_device{}()};
    // With 4 players the remainder is 0 to 2 and the seat 1 to 3, so seat 0 is never picked. The
    // size check above also prevents a division by zero when only one player is seated.
    const int bot = 1 + static_cast<int>(pick() % (players.size() - 1));
    emotes_->TryPlayEmote(bot, RummyEmotes::Emote_RaisedEyebrow);
    emotes_->hasPlayedUndoButtonEmoteThisRound = true;
}

bool RummyGameLogic::ShouldRunReplyFtueUnlockThisGame() const {
    const RummyGameLogicState* s = logicState();
    // Only round index 1 of a deal that isn't the tutorial can qualify. These checks also make
    // sure that emotes_ exists before it gives the final answer below.
    if (IsTutorialDeal() || s == nullptr || s->currentRoundIndex != 1 || emotes_ == nullptr)
        return false;
    // With no leagues manager there is no leagues introduction game to wait for.
    if (const auto* leagues = TBX::Leagues::TBXILeaguesManager::instance();
        leagues != nullptr && !leagues->hasCompletedTutorialGame())
        return false;
    return emotes_->CanRunReplyFtueThisGame();
}

}  // namespace Rummy::Controller
