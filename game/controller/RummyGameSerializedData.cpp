#include "game/controller/RummyGameSerializedData.h"

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/storage/KVTStorageManager.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "foundations/util/KVTStoredRange.h"
#include "game/bots/rules/RummyBotRules.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/RummyGameLogicState.h"
#include "game/controller/RummyGameState.h"
#include "game/controller/deals/RummyDeal.h"
#include "game/controller/players/RummyPlayer.h"
#include "game/controller/players/RummyScore.h"
#include "game/model/rummy/RummyModelConsts.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelRoundInput.h"

namespace Rummy::Controller {

namespace {

// Bounds of the stored numbers a game is rebuilt from: far beyond any game
// played, and far below where a sum of them could overflow.
constexpr std::int32_t kMaxRounds = 1000;
constexpr std::int32_t kMaxScore = 1000000;
// The stacks a stored move names: the hands, the stock and the discard pile,
// the meld places (a deck flip names none, -1).
constexpr std::int32_t kMaxStackIndex = Model::RummyModelConsts::STACK_TYPE_MELD_START +
                                        Model::RummyModelConsts::NUM_MAX_MELD_STACKS - 1;

// The stored numbers a record is read with rather than refused for.
const KVT::Common::KVTStoredKeyTable kStoredKeys{
    "RummyGameSerializedData",
    // The rounds started: -1 for a record made before the game's first round.
    {{RummyGameSerializedData::NUMBER_OF_ROUNDS_KEY, -1, kMaxRounds},
     // The deal's difficulty: 0 normal, 1 hard.
     {RummyGameSerializedData::CURRENT_DEAL_DIFFICULTY_KEY, 0, 1}}};

// Whether the stored numbers of a game record can stand; each one that cannot
// is logged.
bool NumbersCanStand(const RummyGameLogicState& state, const RummyScore& score,
                     const std::vector<std::shared_ptr<RummyPlayer>>& players,
                     const RummyGameState* game) {
    using KVT::Common::StoredInRange;
    bool ok = StoredInRange("CurrentRoundIndex", state.currentRoundIndex, 1, kMaxRounds);
    ok &= StoredInRange("CurrentRoundDealerIndex", state.currentRoundDealerIndex, 0,
                        score.numberOfPlayers - 1);
    ok &= StoredInRange("PointThreshold", score.pointThreshold, 1, kMaxScore);
    for (const auto& p : players) {
        ok &= StoredInRange("TotalScore", p->lastSavedTotalScore, -kMaxScore, kMaxScore);
        ok &= StoredInRange("RoundScore", p->lastSavedRoundScore, -kMaxScore, kMaxScore);
        if (p->lastSavedRoundScoreHistory)
            for (const std::int32_t s : *p->lastSavedRoundScoreHistory)
                ok &= StoredInRange("RoundScoreHistory", s, -kMaxScore, kMaxScore);
    }
    if (game)
        for (const auto* moves : {&game->movesStack, &game->totalMovesStack})
            for (const auto& m : *moves) {
                ok &= StoredInRange("FromStackIdx", m.fromStackIdx, -1, kMaxStackIndex);
                ok &= StoredInRange("ToStackIdx", m.toStackIdx, -1, kMaxStackIndex);
            }
    return ok;
}

}  // namespace

std::shared_ptr<RummyGameSerializedData> RummyGameSerializedData::CreateOnlineGameFromModel(
    const Model::RummyModelGame& model, RummyGameLogic& logic) {
    auto data = std::make_shared<RummyGameSerializedData>();
    data->logicState = RummyGameLogicState::CreateOnlineGameFromModel(model);
    RummyGameLogicState& state = *data->logicState;

    auto deal = std::make_shared<RummyDeal>(
        RummyDeal::Type::OnlineGame, KVT::Common::KVTDateTime::Now(), false, logic.tableDeck());
    deal->botsDifficulty = RummyDeal::BotsDifficulty::Normal;
    if (const Model::RummyModelRoundInput* round = model.GetRummyRoundInput()) {
        deal->randomSeed = round->seed;
        if (round->deck) {
            deal->cardOrderList.reserve(round->deck->size());
            for (const Model::RummyCard& card : *round->deck)
                deal->cardOrderList.emplace_back(static_cast<KVT::Card::KVTCardRank>(card.Rank()),
                                                 static_cast<KVT::Card::KVTCardSuit>(card.Suit()));
        }
    }
    // A deal without cards cannot deal the round again.
    if (deal->type != RummyDeal::Type::Invalid && !deal->cardOrderList.empty()) {
        data->currDeal = deal;
        state.currDeal = deal;
    }

    if (state.gameInProgress) {
        data->gameState = std::make_shared<RummyGameState>(
            std::vector<KVT::Common::KVTGameState::GameStateCard>(RummyDeal::MAX_TABLE_DECK_CARDS),
            state.moveDataStack, state.totalMovesDataStack);
        data->gameState->layoutId = data->currDeal ? data->currDeal->layoutId : -1;
        if (data->gameState->layoutId == -1) data->gameState->SetLoadingError(true);
    }
    state.moveDataStack.clear();
    state.totalMovesDataStack.clear();
    if (data->gameState && data->gameState->loadingError()) {
        KVT::Common::KVTLogger::LogError("loading error");
        state.gameInProgress = false;
        state.isCurrentGameInForfeitedState = true;
        data->gameState.reset();
    }

    data->score = RummyScore::CreateOnlineGameFromModel(model, logic.userSettings(), &logic);
    const int seats = model.rules() ? model.rules()->numberOfPlayers : 0;
    for (int seat = 0; seat < seats; ++seat)
        data->players.push_back(RummyPlayer::CreateFromModel(
            seat, model, std::make_shared<Bots::RummyBotRules>(), &logic));
    data->currentDealDifficulty = RummyUserSettings::BotsDifficulty::Normal;
    data->numberOfRounds = model.numberOfRounds();
    return data;
}

std::string RummyGameSerializedData::BuildKey(std::string_view itemKey) const {
    return currentStoragePathKey + std::string(itemKey);
}

void RummyGameSerializedData::SaveMyData(KVT::Common::KVTIStorageWriter& writer,
                                         std::string_view storagePathKey) {
    currentStoragePathKey = std::string(storagePathKey);
    if (currDeal) writer.SaveMyDataWithPrefix(*currDeal, BuildKey(CURRENT_DEAL_KEY));
    if (gameState && gameState->cards)
        writer.SaveMyDataWithPrefix(*gameState, BuildKey(SAVED_GAME_STATE_KEY));
    if (logicState) writer.SaveMyDataWithPrefix(*logicState, BuildKey(LOGIC_STATE_KEY));
    if (score) writer.SaveMyDataWithPrefix(*score, BuildKey(GAME_SCORE_KEY));
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (players[i])
            writer.SaveMyDataWithPrefix(
                *players[i], BuildKey(std::string(PLAYERS_KEY_PREFIX) + std::to_string(i)));
    }
    writer.SetInt(BuildKey(CURRENT_DEAL_DIFFICULTY_KEY),
                  static_cast<std::int32_t>(currentDealDifficulty));
    writer.SetInt(BuildKey(NUMBER_OF_ROUNDS_KEY), numberOfRounds);
}

void RummyGameSerializedData::LoadMyData(KVT::Common::KVTIStorageReader& reader,
                                         std::string_view storagePathKey, RummyGameLogic& logic) {
    currentStoragePathKey = std::string(storagePathKey);
    loadingError_ = false;
    logicState = std::make_shared<RummyGameLogicState>();
    reader.LoadMyDataWithPrefix(*logicState, BuildKey(LOGIC_STATE_KEY));
    if (logicState->gameInProgress) {
        gameState = std::make_shared<RummyGameState>();
        reader.LoadMyDataWithPrefix(*gameState, BuildKey(SAVED_GAME_STATE_KEY));
        if (gameState->loadingError()) {
            KVT::Common::KVTLogger::LogError("loading error");
            // The game cannot be resumed: its saves are kept aside first,
            // as a damaged save is, before a new game writes over them.
            if (auto* storage = KVT::Common::KVTStorageManager::instance())
                storage->KeepSaveFilesAside("The saved game cannot be resumed");
            logicState->gameInProgress = false;
            gameState.reset();
        }
    }
    auto deal = std::make_shared<RummyDeal>(logic.tableDeck());
    reader.LoadMyDataWithPrefix(*deal, BuildKey(CURRENT_DEAL_KEY));
    if (deal->type != RummyDeal::Type::Invalid) {
        currDeal = deal;
        logicState->currDeal = deal;
    }
    score = std::make_shared<RummyScore>(logic.userSettings(), &logic);
    reader.LoadMyDataWithPrefix(*score, BuildKey(GAME_SCORE_KEY));
    bool damaged = logicState->loadingError() || score->loadingError();
    players.clear();
    if (!score->loadingError()) {
        for (int i = 0; i < score->numberOfPlayers; ++i) {
            auto player = std::make_shared<RummyPlayer>(
                i == 0,
                RummyPlayer::GetPlayerPositionFromIndexAndPlayerCount(i, score->numberOfPlayers),
                std::make_shared<Bots::RummyBotRules>(), &logic);
            reader.LoadMyDataWithPrefix(
                *player, BuildKey(std::string(PLAYERS_KEY_PREFIX) + std::to_string(i)));
            damaged = damaged || player->loadingError();
            players.push_back(std::move(player));
        }
        // Every seat has played the same rounds: histories of different
        // lengths cannot be rebuilt into one model game.
        for (const auto& p : players) {
            const std::size_t a =
                p->lastSavedRoundScoreHistory ? p->lastSavedRoundScoreHistory->size() : 0;
            const std::size_t b = players[0]->lastSavedRoundScoreHistory
                                      ? players[0]->lastSavedRoundScoreHistory->size()
                                      : 0;
            if (a != b) damaged = true;
        }
        if (logicState->rummyCountByPlayerThisGame.size() >
            static_cast<std::size_t>(score->numberOfPlayers))
            damaged = true;
    }
    // Another number is named and read as normal, as before.
    const std::int32_t difficulty = reader.GetInt(BuildKey(CURRENT_DEAL_DIFFICULTY_KEY), 0);
    currentDealDifficulty =
        kStoredKeys.InRange(CURRENT_DEAL_DIFFICULTY_KEY, difficulty) && difficulty == 1
            ? RummyUserSettings::BotsDifficulty::Hard
            : RummyUserSettings::BotsDifficulty::Normal;
    numberOfRounds =
        kStoredKeys.Clamp(NUMBER_OF_ROUNDS_KEY, reader.GetInt(BuildKey(NUMBER_OF_ROUNDS_KEY), 0));
    // A game in progress is rebuilt from its deal and its stored numbers.
    if (!damaged && logicState->gameInProgress)
        damaged = !currDeal || !NumbersCanStand(*logicState, *score, players, gameState.get());
    if (damaged) {
        KVT::Common::KVTLogger::LogError("loading error");
        // The record is dropped for a new game, and the saves that hold it
        // are kept aside first, as a damaged save is.
        if (auto* storage = KVT::Common::KVTStorageManager::instance())
            storage->KeepSaveFilesAside("The saved game cannot be resumed");
        loadingError_ = true;
        logicState->gameInProgress = false;
        logicState->roundInProgress = false;
        // Nothing is ever rebuilt from the damaged values.
        logicState->isCurrentGameInForfeitedState = true;
        gameState.reset();
    }
}

void RummyGameSerializedData::SaveSuspendedGameVariables(KVT::Common::KVTIStorageWriter& writer) {
    SaveMyData(writer, RummyGameLogic::SUSPENDED_GAME_STORAGE_PATH_KEY);
}

void RummyGameSerializedData::RetrieveSuspendedGameVariables(
    KVT::Common::KVTIStorageReader& reader) {
    if (suspensionLogic_ == nullptr) {
        KVT::Common::KVTLogger::LogError(
            "RummyGameSerializedData: a suspended game cannot be read without its game");
        return;
    }
    // Read into a clean record: nothing of an earlier reading (or of the
    // table the record was taken from) stays behind.
    RummyGameLogic& logic = *suspensionLogic_;
    *this = RummyGameSerializedData(logic);
    LoadMyData(reader, RummyGameLogic::SUSPENDED_GAME_STORAGE_PATH_KEY, logic);
}

std::vector<std::shared_ptr<Model::RummyModelPlayerScore>>
RummyGameSerializedData::GetModelPlayerScores() const {
    std::vector<std::shared_ptr<Model::RummyModelPlayerScore>> scores;
    scores.reserve(players.size());
    for (const auto& player : players)
        scores.push_back(player ? player->GetModelPlayerScore() : nullptr);
    return scores;
}

}  // namespace Rummy::Controller
