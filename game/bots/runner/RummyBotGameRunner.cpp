/*
 * Drives a Rummy model through whole rounds, with bots giving the input. RunNewGame loads a game
 * and passes to the RunNewRound that picks dealer and deal, which passes to the one that starts
 * the round in the model, and that one calls PlayRound. PlayRound alternates between the model's
 * own actions and PlayAutomatedMove until the round ends or cannot go on. Model, first-round flag
 * and analysis belong to one game and are renewed together in ResetModel. Listeners hear of each
 * action through NotifyModelActionOccurred.
 */
#include "game/bots/runner/RummyBotGameRunner.h"

#include <algorithm>

#include "foundations/logging/KVTLogger.h"
#include "game/bots/rules/RummyBotBase.h"
#include "game/model/rummy/RummyModelActions.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelGameInput.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/model/rummy/RummyModelRoundInput.h"
#include "game/model/rummy/RummyUtilLog.h"
#include "game/model/rummy/RummyUtilRandom.h"

namespace Rummy::Bots {

using Model::RummyCardList;

namespace {

// The sum is made in unsigned arithmetic because it may pass the signed range, where overflow is
// undefined. A seed of 2147483647 with offset 1 wraps to -2147483648.
std::int32_t SharedSeed() {
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(Model::RummyUtil::GetRandomSeed()) +
        static_cast<std::uint32_t>(Model::RummyUtil::GetRandomSeedOffset()));
}

}  // namespace

// The reset creates the model, so the other methods can use it without a null test.
RummyBotGameRunner::RummyBotGameRunner(Model::RummyModelRules rules) : config(std::move(rules)) {
    ResetModel();
}

// Defined here, where RummyModelGame is a complete type. The header only declares it, and deleting
// through the unique_ptr needs the full definition.
RummyBotGameRunner::~RummyBotGameRunner() = default;

// References obtained earlier from GetModel end here, since the old model is destroyed. Rules,
// event listeners and seat timings are kept. The new model must be told the analysis setting
// again.
void RummyBotGameRunner::ResetModel() {
    model = std::make_unique<Model::RummyModelGame>();
    model->doesGenerateAnalysis = doesGenerateAnalysis_;
    hasRanFirstRoundOfGame = false;
    analysis_.reset();
}

// Switching off drops the current recording at once. Switching on during a game starts recording
// with the next round dealt, not with the one in play.
void RummyBotGameRunner::doesGenerateAnalysis(bool value) {
    doesGenerateAnalysis_ = value;
    if (model) model->doesGenerateAnalysis = value;
    if (!value) analysis_.reset();
}

void RummyBotGameRunner::LoadNewGame() {
    if (model->HasActiveGame()) ResetModel();
    // The model gets its own copy of config, so changing config later affects only games loaded
    // after that.
    model->LoadGame(Model::RummyModelGameInput::CreateWithRules(
        std::make_shared<Model::RummyModelRules>(config)));
}

RummyBotGameRunner::ResultPtr RummyBotGameRunner::RunNewGame(std::span<RummyBotBase* const> bots,
                                                             const RummyDealFilters* filters,
                                                             bool skipGameplay) {
    LoadNewGame();
    onGameStarted.Trigger(this);
    return RunNewRound(bots, filters, skipGameplay);
}

RummyBotGameRunner::ResultPtr RummyBotGameRunner::RunNewRound(std::span<RummyBotBase* const> bots,
                                                              const RummyDealFilters* filters,
                                                              bool skipGameplay) {
    if (!model->HasActiveGame()) LoadNewGame();
    // At least one player is assumed, which keeps the remainder below from dividing by zero.
    const int players = config.numberOfPlayers > 0 ? config.numberOfPlayers : 1;
    int dealer = 0;
    // The first round of a game draws a random dealer, and later rounds move on by one seat. With
    // four players, dealer 3 is followed by dealer 0. If the previous round's input is missing,
    // the dealer stays 0.
    if (!hasRanFirstRoundOfGame) {
        dealer = Model::RummyUtil::GetNextRandom(0, players);
        hasRanFirstRoundOfGame = true;
    } else if (auto input = model->GetRoundInput()) {
        dealer = (input->GetDealerIndex() + 1) % players;
    }
    // A negative count is taken as zero, so the round about to be dealt is number 1 at the start
    // and number 3 after two rounds.
    const int rounds = model->numberOfRounds() < 0 ? 0 : model->numberOfRounds();
    std::int32_t seed = 0;
    std::optional<RummyCardList> deck;
    // The finder shuffles and takes seeds through these callbacks, so its deals depend on the
    // shared generator. It hands back its choice in seed and deck, and an unset deck is passed on
    // as an empty list.
    dealFinder.FindOrCreateDeal(
        *model->GetRummyGameInput(), dealer, rounds + 1, filters,
        [](std::int32_t, RummyCardList& cards) { Model::RummyUtil::ShuffleListInPlace(cards); },
        SharedSeed, seed, deck);
    return RunNewRound(bots, seed, deck ? *deck : RummyCardList(), dealer, skipGameplay);
}

RummyBotGameRunner::ResultPtr RummyBotGameRunner::RunNewRound(std::span<RummyBotBase* const> bots,
                                                              std::int32_t seed,
                                                              const RummyCardList& deck,
                                                              int dealerIndex, bool skipGameplay) {
    if (!model->HasActiveGame()) {
        LoadNewGame();
        onGameStarted.Trigger(this);
    }
    auto input = std::make_shared<Model::RummyModelRoundInput>();
    input->seed = seed;
    input->deck = std::make_shared<RummyCardList>(deck);
    input->dealerIndex = dealerIndex;
    input->numberOfRounds = (model->numberOfRounds() < 0 ? 0 : model->numberOfRounds()) + 1;
    model->StartNewRound(input);
    // Both flags describe a single round and must be cleared before play, or the end of this round
    // would not be recorded.
    roundEndRecorded_ = false;
    lastRoundStalled_ = false;
    if (doesGenerateAnalysis_) {
        // The record is created with the first round of a game. RecordGameCreated has to come
        // before RecordRoundCreated because it empties the list of rounds.
        if (!analysis_) {
            analysis_.emplace();
            analysis_->RecordGameCreated(*model);
        }
        analysis_->RecordRoundCreated(*model->currentRound());
    }
    // The dealt round stays current in the model, so PlayRound can be called for it later. Its
    // start is not announced here.
    if (skipGameplay) return nullptr;
    onRoundStarted.Trigger(this);
    return PlayRound(bots);
}

RummyBotGameRunner::ResultPtr RummyBotGameRunner::PlayRound(std::span<RummyBotBase* const> bots) {
    Model::RummyModelRound* round = model->currentRound();
    lastRoundStalled_ = false;
    if (round == nullptr) return nullptr;
    for (;;) {
        if (round->IsRoundOver()) break;
        // Steps that need no player are run one after another until the round wants input, is over
        // or has no further action.
        while (!round->IsWaitingForInput() && !round->IsRoundOver()) {
            ActionPtr action = round->DetermineNextAction();
            if (!action) break;
            NotifyModelActionOccurred(action);
        }
        // Reached with no input wanted when the round is over or has run out of actions. Neither
        // counts as stalled.
        if (!round->IsWaitingForInput()) break;
        const int seat = round->GetCurrentTurnPlayerIndex();
        RummyBotBase* bot = seat >= 0 && seat < static_cast<int>(bots.size())
                                ? bots[static_cast<std::size_t>(seat)]
                                : nullptr;
        // A seat without a bot and a bot whose input gives no action end the play in the same way.
        // The round is not scored, so its end is not recorded either.
        if (bot == nullptr || !PlayAutomatedMove(*bot)) {
            KVT::Common::KVTLogger::LogError("Game ended due to invalid bot move.");
            lastRoundStalled_ = true;
            break;
        }
        // Checked after each accepted move, so play stops with the move that brings the count to
        // the limit.
        if (round->GetNumberOfOccurrences<Model::RummyModelActionMoveDraw>() >=
            MAX_DRAWS_PER_ROUND) {
            Model::RummyUtil::Log("Game ended due to too many draws.");
            NotifyModelActionOccurred(round->ScoreRoundWithExcessiveDraws(true));
            break;
        }
    }
    RecordRoundEndIfOver();
    return round->roundResult();
}

// The caller must pass the bot of the seat whose turn it is, because the seat is taken from the
// round and not checked against the bot. False means the round was already over, there was none,
// or the input led to no action.
bool RummyBotGameRunner::PlayAutomatedMove(RummyBotBase& bot) {
    Model::RummyModelRound* round = model->currentRound();
    if (round == nullptr || round->IsRoundOver()) return false;
    // Read before the input is handled, since handling it may pass the turn to another seat.
    const int seat = round->GetCurrentTurnPlayerIndex();
    const auto started = std::chrono::steady_clock::now();
    auto input = bot.DecideMove(*model, false);
    const auto took = std::chrono::steady_clock::now() - started;
    if (seat >= 0) {
        // The list grows on demand. If seat 2 decides first it gets three entries, and seats 0 and
        // 1 show zero decisions until they move.
        if (seatTimings_.size() <= static_cast<std::size_t>(seat)) {
            seatTimings_.resize(static_cast<std::size_t>(seat) + 1);
        }
        SeatTiming& timing = seatTimings_[static_cast<std::size_t>(seat)];
        ++timing.decisions;
        timing.total += took;
        timing.worst = std::max<std::chrono::nanoseconds>(timing.worst, took);
    }
    Model::RummyUtil::Log("Bot {0} Decision: {1}\n", bot.uniqueId, bot.GetReasonForLastPlay());
    // This has to come before HandleInput, which changes the table that is being recorded.
    if (input && analysis_) {
        analysis_->RecordMoveRequested(*round, seat, *input, &bot);
    }
    ActionPtr action = round->HandleInput(input, &bot);
    if (action) NotifyModelActionOccurred(action);
    return action != nullptr;
}

void RummyBotGameRunner::NotifyModelActionOccurred(const ActionPtr& action) {
    if (action) onModelActionOccurred.Trigger(this, action);
}

// The flag lets PlayRound be called again on a finished round without recording its end twice.
void RummyBotGameRunner::RecordRoundEndIfOver() {
    if (!analysis_ || roundEndRecorded_) return;
    const Model::RummyModelRound* round = model->currentRound();
    if (round == nullptr || !round->IsRoundOver()) return;
    analysis_->RecordRoundEnded(*model);
    roundEndRecorded_ = true;
}

}  // namespace Rummy::Bots
