#pragma once
// One seat at the table as the controller sees it: whether the person plays
// it, the bot that plays it (or, on the person's seat, advises it), where it
// sits, its hand on the table, its avatar, its last known scores and the
// per-round banter flags. The last known scores answer while no model game
// is loaded; with one loaded they are refreshed from the model on every read.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "competition/services/TBXIPlayer.h"
#include "engine/render/Sprite.h"
#include "foundations/core/KVTISaveable.h"

namespace KVT::Timer {
class KVTCountdownTimer;
}

namespace Rummy::Model {
class RummyModelGame;
class RummyModelPlayer;
class RummyModelPlayerScore;
class RummyModelStackHand;
}  // namespace Rummy::Model

namespace Rummy::Bots {
class RummyBotBase;
}

namespace Rummy::Controller {

class RummyGameLogic;
class RummyIHandCardStack;

enum class PlayerPosition : std::int32_t { Bottom = 0, Left = 1, Top = 2, Right = 3 };

class RummyPlayer : public KVT::Common::KVTISaveable, public TBX::Common::TBXIPlayer {
public:
    static constexpr std::string_view BOT_KEY = "Bot";
    static constexpr std::string_view HAS_LAID_OFF_KEY = "HasLaidOffCardThisRound";
    static constexpr std::string_view HAS_SWAPPED_JOKER_KEY = "HasSwappedAJokerCardThisRound";
    static constexpr std::string_view TURNS_WITHOUT_TABLE_PLAY_KEY =
        "NumberTurnsWithoutLayoffOrMeldPlacedOnTableThisRound";
    static constexpr std::string_view MULTIPLE_TURNS_NO_TABLE_KEY =
        "HasMultipleTurnsWithNoTableActionThisRound";
    static constexpr std::string_view HAS_DISCARDED_JOKER_KEY = "HasDiscardedAJokerThisRound";
    static constexpr std::string_view TOTAL_SCORE_KEY = "TotalScore";
    static constexpr std::string_view ROUND_SCORE_KEY = "RoundScore";
    static constexpr std::string_view ROUND_SCORE_HISTORY_KEY = "RoundScoreHistory";

    // The JSON record of the round score history; bonuses are never filled.
    struct SerializableRoundScoreHistory {
        std::vector<std::int32_t> roundScoreHistory;
        std::vector<bool> lastRoundBonuses;
        std::string ToJson() const;
        // Nothing for a text that is not such a record; never throws.
        static std::optional<SerializableRoundScoreHistory> FromJson(std::string_view text);
    };

    RummyPlayer(bool human, PlayerPosition pos, std::shared_ptr<Bots::RummyBotBase> argBot,
                RummyGameLogic* logic);
    ~RummyPlayer() override;

    // An online match's seat from the model game: its position for the
    // model's number of players, human at seat 0, the given bot, and the
    // participant's total score and round history as its last known scores.
    static std::shared_ptr<RummyPlayer> CreateFromModel(int seat,
                                                        const Model::RummyModelGame& model,
                                                        std::shared_ptr<Bots::RummyBotBase> bot,
                                                        RummyGameLogic* logic);
    // The seat's position: with two players seat 1 sits at the top, with
    // three players seat 2 sits on the right, otherwise seat i at position i.
    static PlayerPosition GetPlayerPositionFromIndexAndPlayerCount(int seat, int count);

    int index() const { return GetPlayerIndex(); }
    int GetPlayerIndex() const override;
    std::int32_t GetTotalScore() const override;
    std::int32_t GetRoundScore() const;
    std::optional<std::vector<std::int32_t>> GetRoundScoreHistory() const;
    static std::optional<std::vector<std::int32_t>> GetRoundScoreHistory(
        int seatIndex, const Model::RummyModelGame& model);
    std::shared_ptr<Model::RummyModelPlayerScore> GetModelPlayerScore() const;
    std::int32_t GetUniqueID() const override;
    bool IsHumanPlayer() const override { return isHumanPlayer; }
    bool IsControlledByAppUser() const { return isHumanPlayer; }
    bool IsAppUserOrControlledByAppUser() const { return isHumanPlayer; }
    bool HasControl() const { return isTakingTurn; }
    // The picture the seat shows: for the person, outside an online game and
    // while the asset bundles are loaded, the app user's own copy of the
    // stored picture (made on demand, found by the picture's texture name);
    // otherwise the stored picture.
    std::optional<Engine::Sprite> avatar() const { return GetPlayerSprite(); }
    std::optional<Engine::Sprite> GetPlayerSprite() const;
    void SetAvatar(std::optional<Engine::Sprite> picture) { sprite = std::move(picture); }
    const Model::RummyModelStackHand* handModel() const;

    void SetBot(std::shared_ptr<Bots::RummyBotBase> argBot) { bot = std::move(argBot); }
    void SetModel(Model::RummyModelPlayer* model) { playerModel = model; }
    void SetHandStack(RummyIHandCardStack* stack);

    void ResetForNewRound();
    void ResetForNewGame();
    void StopAllExecutionAndAnimations();
    void EndTurn() { StopAllExecutionAndAnimations(); }
    // The seat's turn begins (nothing once the round is over): the person's
    // hints for the turn (cleared, its tutorial hint unless the Go Rummy
    // explanation shows now, the glow on cards that would meld, the idle
    // hints scheduled); a bot seat's move after the bot delay.
    void StartTurn();
    // The person's seat at each wait: the automatic hints go and the toolbar
    // gives the person control. Nothing for a bot seat.
    void UpdatePlayerUIForNewTurn();

    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    // A history that is not a valid record is a loading error (kept as none).
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    bool loadingError() const { return loadingError_; }

    // Ascending orders for the results lists.
    static int ComparisonRoundScores(const RummyPlayer& a, const RummyPlayer& b);
    static int ComparisonPrevTotalScores(const RummyPlayer& a, const RummyPlayer& b);
    static int ComparisonTotalScores(const RummyPlayer& a, const RummyPlayer& b);

    bool isHumanPlayer = false;
    std::shared_ptr<Bots::RummyBotBase> bot;
    PlayerPosition position = PlayerPosition::Bottom;
    RummyIHandCardStack* hand = nullptr;
    Model::RummyModelPlayer* playerModel = nullptr;
    std::optional<Engine::Sprite> sprite;
    mutable std::int32_t lastSavedTotalScore = 0;
    mutable std::int32_t lastSavedRoundScore = 0;
    bool hasLaidOffACardThisRound = false;
    bool hasSwappedAJokerCardThisRound = false;
    std::int32_t numberTurnsWithoutLayoffOrMeldPlacedOnTableThisRound = 0;
    bool hasMultipleTurnsWithNoTableActionThisRound = false;
    bool hasDiscardedAJokerThisRound = false;
    mutable std::optional<std::vector<std::int32_t>> lastSavedRoundScoreHistory;
    RummyGameLogic* gameLogic = nullptr;
    std::shared_ptr<KVT::Timer::KVTCountdownTimer> botMoveTimer;
    bool isTakingTurn = false;

private:
    // The model's record of this seat when a game is loaded and it is seated.
    const Model::RummyModelPlayerScore* LiveScore() const;
    bool loadingError_ = false;
};

}  // namespace Rummy::Controller
