#pragma once
// The saved-game record of a game in progress: the deal, the move lists of
// the round, the logic state, the score settings, the seats, the difficulty
// and the number of rounds. The main saved game uses no key prefix; a
// suspended leagues game uses "SuspendedLeaguesGame".
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "competition/services/TBXSuspendedGame.h"
#include "foundations/core/KVTISaveable.h"
#include "game/controller/services/RummyUserSettings.h"

namespace Rummy::Model {
class RummyModelGame;
class RummyModelPlayerScore;
}  // namespace Rummy::Model

namespace Rummy::Controller {

class RummyDeal;
class RummyGameLogic;
class RummyGameLogicState;
class RummyGameState;
class RummyPlayer;
class RummyScore;

class RummyGameSerializedData : public TBX::Leagues::TBXSuspendedGame::TBXISuspendedGameData {
public:
    RummyGameSerializedData() = default;
    // A record that the leagues' suspended-game store reads back: reading
    // needs the controller (its deck and settings).
    explicit RummyGameSerializedData(RummyGameLogic& logic) : suspensionLogic_(&logic) {}

    static constexpr std::string_view CURRENT_DEAL_KEY = "CurrentDeal";
    static constexpr std::string_view SAVED_GAME_STATE_KEY = "SavedGameState";
    static constexpr std::string_view LOGIC_STATE_KEY = "LogicState";
    static constexpr std::string_view GAME_SCORE_KEY = "GameScore";
    static constexpr std::string_view PLAYERS_KEY_PREFIX = "Players_";
    static constexpr std::string_view CURRENT_DEAL_DIFFICULTY_KEY = "CurrentDealDifficulty";
    static constexpr std::string_view NUMBER_OF_ROUNDS_KEY = "NumberOfRounds";

    // The record of an online match from its model game: the logic state of
    // the current round, the round's card order and seed as an online deal at
    // Normal difficulty, the round's move lists (taken out of the logic
    // state), the model's score settings and one player per seat with a
    // rule-table bot. A round without a card order gives no deal, and then
    // no move lists: the game is marked not in progress and forfeited.
    static std::shared_ptr<RummyGameSerializedData> CreateOnlineGameFromModel(
        const Model::RummyModelGame& model, RummyGameLogic& logic);

    std::string BuildKey(std::string_view itemKey) const;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer, std::string_view storagePathKey);
    // Reads the record; what the rules cannot hold (see the records' own
    // loading errors, and seats whose round histories differ in length) marks
    // the logic state as no game in progress, as a missing layout does.
    void LoadMyData(KVT::Common::KVTIStorageReader& reader, std::string_view storagePathKey,
                    RummyGameLogic& logic);
    bool loadingError() const { return loadingError_; }

    // The record under the suspended leagues game's prefix; reading back
    // without a controller reads nothing.
    void SaveSuspendedGameVariables(KVT::Common::KVTIStorageWriter& writer) override;
    void RetrieveSuspendedGameVariables(KVT::Common::KVTIStorageReader& reader) override;
    // The controller that reads the record back; none reads nothing.
    void SetSuspensionLogic(RummyGameLogic* logic) { suspensionLogic_ = logic; }

    // Each player's model score record, in seat order (none without players).
    std::vector<std::shared_ptr<Model::RummyModelPlayerScore>> GetModelPlayerScores() const;

    std::vector<std::shared_ptr<RummyPlayer>> players;
    std::shared_ptr<RummyScore> score;
    std::shared_ptr<RummyDeal> currDeal;
    std::int32_t numberOfRounds = 0;
    std::shared_ptr<RummyGameLogicState> logicState;
    RummyUserSettings::BotsDifficulty currentDealDifficulty =
        RummyUserSettings::BotsDifficulty::Normal;
    std::shared_ptr<RummyGameState> gameState;
    std::string currentStoragePathKey;

private:
    bool loadingError_ = false;
    RummyGameLogic* suspensionLogic_ = nullptr;
};

}  // namespace Rummy::Controller
