// The analytics of a game: the deal of a new game, every round end (under
// "RoundEnd" and "RoundEndAnalytics"), the game-end parameters the
// framework's won and lost events carry, and the games-won milestones.
#include <climits>

#include "foundations/timers/KVTCountupTimer.h"
#include "game/base/services/KVTIConversionValueAnalytics.h"
#include "game/base/services/KVTIDailyStreakManager.h"
#include "game/controller/RummyGameLogic.h"
#include "game/model/rummy/RummyModelActionChangeTurn.h"
#include "game/model/rummy/RummyModelActionMoveDraw.h"
#include "game/model/rummy/RummyModelMeldAnalysis.h"
#include "game/model/rummy/RummyModelPlayer.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/model/rummy/RummyModelStackHand.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace Rummy::Controller {

using KVT::Platform::AnalyticsServices;
using Model::RummyModelActionKind;

// Both the deal's and the game end's parameter maps start from this one, so a key added here
// reaches both events. The unnamed bool has no effect on the result.
RummyGameLogic::AnalyticsParameters RummyGameLogic::GameBaseAnalyticsParameters(
    const KVT::Common::KVTDealBase& deal, bool) {
    AnalyticsParameters p;
    const auto* ui = KVT::Common::KVTIUIManagerBase::instance();
    // Without a UI manager the key stays in the map with an empty value, so its presence tells
    // nothing about the UI.
    p["orientation"] = ui ? ui->GetCurrentDeviceAndOrientationString() : std::string();
    p["shuffle"] = GetShuffleTypeString(deal);
    p["mode"] = currentDealDifficulty == BotsDifficulty::Hard ? "hard" : "normal";
    // The name comes from an optional callback. While none is set the key is left out altogether,
    // unlike the orientation, which is sent empty.
    if (dealTypeAnalyticsName) p["parameter_deal_type"] = dealTypeAnalyticsName();
    return p;
}

RummyGameLogic::AnalyticsParameters RummyGameLogic::GameDealtAnalyticsParameters(
    const KVT::Common::KVTDealBase& deal, bool) {
    return GameBaseAnalyticsParameters(deal, false);
}

RummyGameLogic::AnalyticsParameters RummyGameLogic::GameEndAnalyticsParameters(
    const KVT::Common::KVTDealBase& deal, const KVT::Common::KVTGameWonResult*) {
    AnalyticsParameters p = GameBaseAnalyticsParameters(deal, false);
    const RummyGameLogicState* s = logicState();
    // A missing logic state reports "0" for undos, hints and round rather than dropping the keys.
    p["Undos"] = std::to_string(s ? s->undosUsed : 0);
    p["Hints"] = std::to_string(s ? s->hintsUsed : 0);
    p["round"] = std::to_string(s ? s->currentRoundIndex : 0);
    if (model_->rules()) {
        // Seat 0 is the person and has a key of its own; the others carry their seat number. With
        // three seats the keys are parameter_player_score, parameter_opponent_score_1 and
        // parameter_opponent_score_2. Without rules there is no seat count, and the loop is
        // skipped.
        for (int seat = 0; seat < model_->rules()->numberOfPlayers; ++seat) {
            const std::string key = seat == 0 ? "parameter_player_score"
                                              : "parameter_opponent_score_" + std::to_string(seat);
            p[key] = std::to_string(model_->GetPlayerScore(seat).totalScore);
        }
    }
    p["parameter_winner"] = ReportWhichPlayerWonTheGame();
    // Placement counts from 0 for the leader, while the event counts from 1: a person in the lead
    // sends "1", one in third place "3".
    p["total_rank"] = std::to_string(GetHumanPlayerGamePlacement() + 1);
    AddLeaguesRatingParameter(p);
    // try_emplace writes just where the key is absent. With rules loaded, the seat loop has
    // already stored the model's score for seat 0 and that value stays; without them the seat
    // objects supply it, or -1 if no seat belongs to the app's user.
    p.try_emplace("parameter_player_score", std::to_string(GetAppUserTotalScore()));
    p.try_emplace("parameter_opponent_best_score", std::to_string(GetOpponentsBestTotalScore()));
    return p;
}

// PrepareStateForNewRound raises the round index before the framework's deal, so the first round
// of a game reads 1 here. Later rounds of the same game read 2 and up and send no new-game event.
void RummyGameLogic::LogAnalyticsForNewDeal(const KVT::Common::KVTDealBase& deal, bool isReplay) {
    const RummyGameLogicState* s = logicState();
    if (s && s->currentRoundIndex == 1) TBXGameLogic::LogAnalyticsForNewDeal(deal, isReplay);
}

// Two counts with different units meet here: the games-started statistic rises in round 1 alone,
// while the ad manager's count rises with each call, whatever the round.
void RummyGameLogic::LogStatisticsForNewDeal(const KVT::Common::KVTDealBase& deal, bool isReplay) {
    const RummyGameLogicState* s = logicState();
    if (s && s->currentRoundIndex == 1)
        statisticsBase()->UpdateGameStartedStatistics(deal, isReplay);
    if (auto* ads = KVT::Common::KVTIAdManager::instance())
        ads->IncrementNumberOfGamesSinceLastAd();
}

// A finished game is not enough: seat 0 must be its winner. An opponent's win leaves the
// milestones alone.
bool RummyGameLogic::ShouldReportMilestoneGameWonEvents() const {
    return HasGameBeenWon() && model_->HasGameBeenWonBySpecificPlayer(0);
}

// The round-end event goes out ahead of the milestone check, so the last round of a game is logged
// whoever won it. LogRoundEndEvent also raises the rounds-won statistic under this name, so
// calling it a second time for the same round would count that round twice.
void RummyGameLogic::ReportGameWonAnalytics(const KVT::Common::KVTDealBase& deal,
                                            const KVT::Common::KVTGameWonResult& result,
                                            const KVT::Common::KVTDailyChallengeResults& dc) {
    TBXGameLogic::ReportGameWonAnalytics(deal, result, dc);
    LogRoundEndEvent("RoundEndAnalytics");
    if (!ShouldReportMilestoneGameWonEvents()) return;
    auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance();
    // The total is compared for equality, not for having passed a mark: at 50 wins "Games Won: 50"
    // is sent, at 51 nothing.
    const std::int32_t won = stats.numGamesEverWon;
    if (analytics && (won == 25 || won == 50 || won == 250 || won == 500 || won == 1000))
        analytics->LogEvent(AnalyticsServices::FlurryAndTD, "Games Won: " + std::to_string(won),
                            nullptr);
}

// Reports the person's first move of a round. The move must count as a move, no undo may have been
// used in the round, the active seat must be human, and the round must hold exactly one action by
// the app's user. An undo followed by a new move therefore sends no second event.
void RummyGameLogic::RecordMoveMadeAnalytics(const KVT::Common::KVTMoveData&, bool countAsMove) {
    const RummyGameLogicState* s = logicState();
    const Model::RummyModelRound* round = model_->currentRound();
    const RummyPlayer* active = GetActivePlayer();
    if (!countAsMove || s == nullptr || s->undosUsedThisRound() != 0 || round == nullptr ||
        active == nullptr || !active->IsHumanPlayer() ||
        round->GetNumberOfActionsMadeByAppUser() != 1)
        return;
    // Pointer and index are compared together because neither identifies a round alone: a new
    // round may be allocated at the address of a deleted one, and index 1 comes back with each new
    // game. The stored pointer is just compared here, not followed.
    if (firstMoveReportedRound_ == round && firstMoveReportedRoundIndex_ == s->currentRoundIndex)
        return;
    firstMoveReportedRound_ = round;
    firstMoveReportedRoundIndex_ = s->currentRoundIndex;
    if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(AnalyticsServices::FlurryAndTD, "Game first move", nullptr);
}

// Three kinds of answer: an empty string without rules, "null" while no seat has won, otherwise
// the first winning seat from 0 upwards, such as "Player" for seat 0 or "Opponent_2" for seat 2.
std::string RummyGameLogic::ReportWhichPlayerWonTheGame() const {
    if (!model_->rules()) return {};
    for (int seat = 0; seat < model_->rules()->numberOfPlayers; ++seat) {
        if (model_->HasGameBeenWonBySpecificPlayer(seat))
            return seat == 0 ? "Player" : "Opponent_" + std::to_string(seat);
    }
    return "null";
}

// The seat is found by asking each player, not by assuming index 0. A result of -1 means that no
// seat belongs to the app's user.
std::int32_t RummyGameLogic::GetAppUserTotalScore() const {
    for (const auto& p : players) {
        if (p->IsAppUserOrControlledByAppUser()) return p->GetTotalScore();
    }
    return -1;
}

std::int32_t RummyGameLogic::GetAppUserRoundScore() const {
    for (const auto& p : players) {
        if (p->IsAppUserOrControlledByAppUser()) return p->GetRoundScore();
    }
    return -1;
}

// The search starts from INT32_MIN so that negative totals compare properly: opponents at -20 and
// -5 give -5, where a start from 0 would give 0. Before any round exists the answer is -1.
std::int32_t RummyGameLogic::GetOpponentsBestTotalScore() const {
    if (model_->currentRound() == nullptr) return -1;
    std::int32_t best = INT32_MIN;
    for (const auto& p : players) {
        if (!p->IsAppUserOrControlledByAppUser()) best = std::max(best, p->GetTotalScore());
    }
    return best;
}

// Works as GetOpponentsBestTotalScore does, but on the scores of the current round.
std::int32_t RummyGameLogic::GetOpponentBestRoundScore() const {
    if (model_->currentRound() == nullptr) return -1;
    std::int32_t best = INT32_MIN;
    for (const auto& p : players) {
        if (!p->IsAppUserOrControlledByAppUser()) best = std::max(best, p->GetRoundScore());
    }
    return best;
}

// The action's kind is tested before the static_cast, since the cast itself checks nothing and
// would misread an action of another kind. A draw without a source stack is passed over.
int RummyGameLogic::GetNumberCardsDrawnFromDiscardPileForRound(int playerIndex) const {
    const Model::RummyModelRound* round = model_->currentRound();
    if (round == nullptr) return 0;
    int count = 0;
    for (std::size_t i = 0; i < round->GetAllActions().size(); ++i) {
        if (round->GetActionKindAt(i) != RummyModelActionKind::MoveDraw) continue;
        const auto& draw =
            static_cast<const Model::RummyModelActionMoveDraw&>(round->GetRummyActionAt(i));
        if (draw.player == playerIndex && draw.fromStack &&
            draw.fromStack->id == Model::RummyModelConsts::STACK_TYPE_DISCARD)
            ++count;
    }
    return count;
}

// The loop stops one short of the last action, so a turn that has just been handed over with
// nothing played in it is not counted. For the actions turn to user, draw, discard, turn to
// opponent, draw, turn to user, the result is 1. Writing i + 1 < n also keeps an empty list from
// wrapping the unsigned size.
int RummyGameLogic::GetNumberOfAppUserTurnsForRound() const {
    const Model::RummyModelRound* round = model_->currentRound();
    if (round == nullptr) return 0;
    const std::size_t n = round->GetAllActions().size();
    int turns = 0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (round->GetActionKindAt(i) != RummyModelActionKind::ChangeTurn) continue;
        const auto& change =
            static_cast<const Model::RummyModelActionChangeTurn&>(round->GetRummyActionAt(i));
        if (change.ToPlayer() == GetAppUserIndex()) ++turns;
    }
    return turns;
}

// Counts cards, not melds: a meld of three and one of four give 7. A hand that holds no meld list
// gives 0.
int RummyGameLogic::ReportNumberCardsAreInMeldInHand(const Model::RummyModelStackHand& hand) {
    int count = 0;
    if (const auto& melds = hand.melds())
        for (const Model::RummyCardList& meld : *melds) count += static_cast<int>(meld.size());
    return count;
}

// High cards here are jokers, aces (stored under the low ace rank) and the ranks from ten to king.
int RummyGameLogic::ReportTotalHighCardsInHand(const Model::RummyModelStackHand& hand) {
    int count = 0;
    for (const Model::RummyCard& c : hand.allCards)
        if (c.IsJoker() || c.Rank() == Model::RummyCard::RANK_ACE_LOW ||
            (c.Rank() >= Model::RummyCard::RANK_10 && c.Rank() <= Model::RummyCard::RANK_KING))
            ++count;
    return count;
}

// Builds a separate analysis of the hand against the melds on the table, so the hand itself is not
// changed. A card that fits both a possible set and a possible sequence is counted once. Without
// rules one deck is assumed, and without a round there is no table to consider.
int RummyGameLogic::GetNumberConnectedCardsInHand(const Model::RummyModelStackHand& hand) const {
    const Model::RummyModelRound* round = model_->currentRound();
    const auto& rules = model_->rules();
    Model::RummyModelMeldAnalysis analysis(rules ? rules->numberOfDecks : 1,
                                           round ? &round->meldTable : nullptr);
    analysis.Reanalyze(hand.allCards, nullptr);
    int count = 0;
    for (const Model::RummyCard& c : hand.allCards)
        if (analysis.IsPartOfPossibleSet(c, 2) || analysis.IsPartOfPossibleSequence(c, 2)) ++count;
    return count;
}

// A missing result and a tie both end as RoundCompleteNoWin. When the person has lost, the
// winner's final score, not the person's own, decides whether it was a big loss.
RummyGameLogic::RoundCompleteType RummyGameLogic::GetHumanPlayerRoundCompleteType() const {
    const Model::RummyModelRound* round = model_->currentRound();
    const auto result = round ? round->roundResult() : nullptr;
    if (!result || result->didTie()) return RoundCompleteType::RoundCompleteNoWin;
    if (result->winnerIndex == 0) return RoundCompleteType::Win;
    const auto* winner = result->winner();
    return winner && winner->finalScore >= Model::RummyModelConsts::BIG_LOSS_SCORE_THRESHOLD
               ? RoundCompleteType::LoseBig
               : RoundCompleteType::RoundCompleteNoWin;
}

// Gathers a round's parameters, raises the rounds-won count where due, then picks the services
// that receive the event. Both event names get rank, round, length and scores; "RoundEndAnalytics"
// adds the details of play.
void RummyGameLogic::LogRoundEndEvent(std::string_view eventName) {
    const Model::RummyModelRound* round = model_->currentRound();
    const auto result = round ? round->roundResult() : nullptr;
    const RummyGameLogicState* s = logicState();
    AnalyticsParameters p;
    p["rank"] =
        result && result->didTie() ? "tie" : std::to_string(GetHumanPlayerRoundPlacement() + 1);
    p["total_rank"] = std::to_string(GetHumanPlayerGamePlacement() + 1);
    p["round"] = std::to_string(s ? s->currentRoundIndex : 0);
    p["round_length"] = std::to_string(static_cast<std::int32_t>(gameplayTime()));
    if (KVT::Common::KVTIDailyStreakManager::IsFeatureAvailable() &&
        p.find("parameter_current_daily_streak") == p.end())
        p["parameter_current_daily_streak"] =
            std::to_string(KVT::Common::KVTIDailyStreakManager::instance()->GetCurrentStreak());
    // The person's game lead at the end of a round counts as a round won.
    if (GetHumanPlayerGamePlacement() == 0 && eventName == "RoundEndAnalytics") {
        KVT::Common::KVTStatisticsBase* statistics = statisticsBase();
        // The count is raised before it is read, so the conversion event carries the new total.
        // The test on the event name keeps a round that is also logged under "RoundEnd" from being
        // counted twice.
        statistics->UpdateTotalNumberRoundsEverWon();
        if (auto* conversion = KVT::Common::KVTIConversionValueAnalytics::instance())
            conversion->LogEvent(KVT::Common::KVTConversionEventType::GamesWon,
                                 statistics->GetNumRoundsEverWon());
    }
    // The count above goes on without an analytics service; the event needs one.
    auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance();
    if (analytics == nullptr) return;
    AnalyticsServices sinks = AnalyticsServices::FlurryAndTD;
    if (round != nullptr) {
        if (eventName == "RoundEndAnalytics") {
            p["parameter_turns_before_first_meld"] =
                std::to_string(round->GetNumberTurnsWithoutPlayAMeld());
            if (round->HasPlayerGoneRummy(0)) p["parameter_bonus_score"] = "25";
            // This key holds the new melds seat 0 has laid. Single cards laid off follow under two
            // further keys, kept apart by whether they are jokers.
            const int melds = round->CountOf(RummyModelActionKind::MoveNewMeld, 0);
            p["parameter_melds_layoff"] = std::to_string(melds);
            p["parameter_single_card_layoff"] =
                std::to_string(round->GetNumberOfSingleCardsLaidOff(false));
            p["parameter_joker_layoff"] =
                std::to_string(round->GetNumberOfSingleCardsLaidOff(true));
            p["parameter_joker_swap"] =
                std::to_string(round->CountOf(RummyModelActionKind::MoveJokerSwap, 0));
            if (result) {
                // Results are searched by their index field, not by position, so the order of the
                // list does not matter.
                for (const auto& r : result->playerResults) {
                    if (r.index != 0) continue;
                    p["parameter_deadwood_score_end"] = std::to_string(r.allCardsScore());
                    if (!round->hands.empty())
                        p["parameter_melds_end"] =
                            std::to_string(ReportNumberCardsAreInMeldInHand(round->hands[0]));
                    p["parameter_cards_end"] = std::to_string(r.allCards.Count());
                }
            }
            // These counts pass no seat, unlike the ones for seat 0 above.
            p["parameter_table_move"] =
                std::to_string(round->CountOf(RummyModelActionKind::MoveNewMeld) +
                               round->CountOf(RummyModelActionKind::MoveLayoff) +
                               round->CountOf(RummyModelActionKind::MoveJokerSwap));
            p["parameter_undos"] = std::to_string(s ? s->undosUsedThisRound() : 0);
            p["parameter_hints"] = std::to_string(s ? s->hintsUsedThisRound() : 0);
            if (!round->cachedsStartingHands.empty()) {
                // The person's hand as dealt, its melds found afresh.
                Model::RummyModelStackHand dealt = round->cachedsStartingHands[0];
                // Works on a local copy, and must come before the readings below: deadwood and
                // melded cards depend on the melds it finds.
                dealt.RecalculateMelds(true);
                p["parameter_deadwood_score"] =
                    std::to_string(dealt.deadwoodValueWithJokerPenalty());
                p["parameter_high_cards"] = std::to_string(ReportTotalHighCardsInHand(dealt));
                p["parameter_melded_cards"] =
                    std::to_string(ReportNumberCardsAreInMeldInHand(dealt));
                p["parameter_connected_cards"] =
                    std::to_string(GetNumberConnectedCardsInHand(dealt));
                // Turns and draws from the discard pile are sent just when a starting hand is
                // cached, though they do not depend on it.
                p["parameter_turns"] = std::to_string(GetNumberOfAppUserTurnsForRound());
                p["parameter_draw_from_discard"] =
                    std::to_string(GetNumberCardsDrawnFromDiscardPileForRound(0));
            }
            if (const Model::RummyModelPlayer* person = GetModelForPlayerIndex(0)) {
                p["parameter_meld_break_discard"] =
                    std::to_string(person->numberTimesDiscardedCardCouldBreakMeld);
                p["parameter_single_layoff_discard"] =
                    std::to_string(person->numberTimesDiscardedCardCouldBeLaidOff);
                p["parameter_joker_swap_discard"] =
                    std::to_string(person->numberTimesDiscardedCardCouldBeJokerSwapped);
            }
        }
        p["parameter_player_score"] = std::to_string(GetAppUserTotalScore());
        p["parameter_opponent_best_score"] = std::to_string(GetOpponentsBestTotalScore());
        p["parameter_player_round_score"] = std::to_string(GetAppUserRoundScore());
        p["parameter_opponent_round_best_score"] = std::to_string(GetOpponentBestRoundScore());
        // With a round at hand, either event name goes to this service alone; the wider choice
        // above remains for the case without a round.
        sinks = AnalyticsServices::TreasureData;
    }
    analytics->LogEvent(sinks, eventName, &p);
}

}  // namespace Rummy::Controller
