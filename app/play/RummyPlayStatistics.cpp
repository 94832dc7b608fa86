/*
 * Takes the game logic's statistics calls through its override pointer and spreads them over two
 * stores, the logic's own counts and the records by mode. Starts, wins and losses go to the
 * logic's counts, while finished rounds go to the records, with facts gathered from the logic at
 * that moment. The inherited counts are only copies, so the updates here end by mirroring them
 * again.
 */
#include "app/play/RummyPlayStatistics.h"

#include "game/base/data/KVTGameLogicState.h"
#include "game/controller/RummyGameLogic.h"
#include "game/model/rummy/RummyModelRound.h"

namespace Rummy::App {

RummyPlayStatistics::RummyPlayStatistics(Controller::RummyGameLogic& logic,
                                         Stats::RummyStatistics& records)
    : logic_(logic), records_(records) {
    // Copied before the override is set, so the counts are already current when the logic first
    // reaches this object.
    Mirror();
    logic_.statisticsOverride = this;
}

RummyPlayStatistics::~RummyPlayStatistics() {
    logic_.statisticsOverride = nullptr;
}

void RummyPlayStatistics::Mirror() {
    numGamesEverStarted = logic_.stats.numGamesEverStarted;
    numGamesEverWon = logic_.stats.numGamesEverWon;
    numGamesLost = logic_.stats.numGamesLost;
}

Stats::RummyStatisticsDeal RummyPlayStatistics::DealFacts() const {
    Stats::RummyStatisticsDeal facts;
    // Without a current deal the facts keep their default values.
    if (const Controller::RummyDeal* deal = logic_.currDeal()) {
        facts.dealType = deal->type;
        facts.isLeagueDeal = deal->isLeaguesDeal;
        // Any difficulty other than Hard is recorded as Normal.
        facts.difficulty = deal->botsDifficulty == Controller::RummyDeal::BotsDifficulty::Hard
                               ? Stats::RummyStatisticsDifficulty::Hard
                               : Stats::RummyStatisticsDifficulty::Normal;
    }
    return facts;
}

Stats::RummyRoundRecord RummyPlayStatistics::RoundRecord() const {
    Stats::RummyRoundRecord r;
    const Model::RummyModelRound* round = logic_.activeGameModel().currentRound();
    const auto result = round ? round->roundResult() : nullptr;
    // Winner and tie are filled in only with a result; hasRoundResult tells a real winner index
    // from the default left by a missing round or result.
    r.hasRoundResult = result != nullptr;
    if (result) {
        r.winnerIndex = result->winnerIndex;
        r.isTie = result->didTie();
    }
    r.roundEndStatusKey = std::string(logic_.GetRoundEndStatusKeyForResult());
    if (const auto* state = logic_.logicState()) {
        if (state->gameplayTimer) r.gameplayTimerSeconds = state->gameplayTimer->time();
        // Counts become flags: 3 hints and 0 undos give hintUsed true and undoUsed false.
        r.hintUsed = state->hintsUsed > 0;
        r.undoUsed = state->undosUsed > 0;
        r.currentRoundIndex = state->currentRoundIndex;
    }
    r.gameCompleted = logic_.IsGameCompleted();
    const auto& players = logic_.GetPlayers();
    // Seat 0 is the person. Empty seats are skipped, so with seats 0, 1 and 3 filled the
    // opponents' list has two scores, and seat 3's is at index 1.
    for (std::size_t seat = 0; seat < players.size(); ++seat) {
        if (!players[seat]) continue;
        if (seat == 0) {
            r.humanRoundScore = players[seat]->GetRoundScore();
            r.humanTotalScore = players[seat]->GetTotalScore();
        } else {
            r.opponentTotalScores.push_back(players[seat]->GetTotalScore());
        }
    }
    return r;
}

void RummyPlayStatistics::UpdateGameStartedStatistics(const KVT::Common::KVTDealBase& deal,
                                                      bool isReplay) {
    logic_.stats.UpdateGameStartedStatistics(deal, isReplay);
    Mirror();
}

void RummyPlayStatistics::UpdateGameLostStatistics(const KVT::Common::KVTDealBase* deal,
                                                   const KVT::Common::KVTGameLogicState& state) {
    logic_.stats.UpdateGameLostStatistics(deal, state);
    // A game played to its end was counted by its last round; only a game
    // given up is the records' lost game.
    if (!logic_.IsGameCompleted()) records_.UpdateGameLostStatistics(DealFacts(), RoundRecord());
    Mirror();
}

void RummyPlayStatistics::UpdateGameWonStatistics(const KVT::Common::KVTDealBase* deal,
                                                  const KVT::Common::KVTGameLogicState& state) {
    // Only the logic's counts take the win here; the records get theirs through
    // UpdateRoundEndStatistics, and passing it on again would count it twice.
    logic_.stats.UpdateGameWonStatistics(deal, state);
    Mirror();
}

void RummyPlayStatistics::UpdateRoundEndStatistics(const KVT::Common::KVTDealBase*,
                                                   const KVT::Common::KVTGameLogicState&) {
    // The records count the round, and the game at its last round.
    records_.UpdateGameWonStatistics(DealFacts(), RoundRecord());
    Mirror();
}

void RummyPlayStatistics::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    logic_.stats.SaveMyData(writer);
    records_.SaveMyData(writer);
}

void RummyPlayStatistics::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    logic_.stats.LoadMyData(reader);
    // The records are read after the logic's counts, the order in which SaveMyData writes them.
    records_.LoadMyData(reader);
    // Loading can change the logic's counts, so the copies made at construction must be refreshed.
    Mirror();
}

void RummyPlayStatistics::ResetPlayerAccountData() {
    logic_.stats.ResetPlayerAccountData();
    records_.ResetAllRecords();
    Mirror();
}

}  // namespace Rummy::App
