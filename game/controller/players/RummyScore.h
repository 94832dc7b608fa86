#pragma once
// The settings record of the game in progress: the target score and the rules
// options the game began with, the special-tournament mark and the person's
// hand order. It turns these settings into the model's rules and back, and is
// saved with the game in progress.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "foundations/core/KVTISaveable.h"
#include "game/controller/services/RummyUserSettings.h"
#include "game/model/rummy/RummyCardList.h"
#include "game/model/rummy/RummyModelRules.h"

namespace Rummy::Model {
class RummyModelGame;
}

namespace Rummy::Controller {

class RummyGameLogic;
class RummyPlayer;

class RummyScore : public KVT::Common::KVTISaveable {
public:
    static constexpr std::string_view POINT_THRESHOLD_KEY = "PointThreshold";
    static constexpr std::string_view NUM_OF_STARTING_CARDS_KEY = "NumOfStartingCards";
    static constexpr std::string_view NUM_OF_DECKS_KEY = "NumOfDecks";
    static constexpr std::string_view NUM_OF_JOKERS_KEY = "NumOfJokers";
    static constexpr std::string_view MELD_RESTRICTION_KEY = "MeldRestriction";
    static constexpr std::string_view DECK_FLIPPING_KEY = "DeckFlipping";
    static constexpr std::string_view NUM_OF_PLAYERS_KEY = "NumOfPlayers";
    static constexpr std::string_view APP_USER_ORDERED_HAND_KEY = "AppUserOrderedHandKey";
    static constexpr std::string_view IS_WORLD_CUP_GAME_KEY = "IsWorldCupGame";

    // Every setting from the user settings; the hand size from the players
    // and decks. The settings must outlive the score: the automatic sorting
    // is read from them as it is now, since the person may change it during
    // the game.
    RummyScore(const RummyUserSettings& settings, RummyGameLogic* logic);

    // The settings record overwritten from the rules; not a special game.
    static std::unique_ptr<RummyScore> CreateScoreObjectFromRules(
        const Model::RummyModelRules& rules, const RummyUserSettings& settings,
        RummyGameLogic* logic);
    // An online match's score: the settings record overwritten from the
    // model game's rules.
    static std::unique_ptr<RummyScore> CreateOnlineGameFromModel(const Model::RummyModelGame& model,
                                                                 const RummyUserSettings& settings,
                                                                 RummyGameLogic* logic);
    std::shared_ptr<Model::RummyModelRules> GenerateModelConfig() const;

    void ResetForNewRound() { ClearOrderedHandString(); }
    void ClearOrderedHandString() { lastSavedOrderedHandString.clear(); }
    void CalculateRoundScores() {}

    // "+25", "-10", "0".
    std::string GetPlayerRoundScoreString(int seatIndex) const;
    std::string GetPlayerRoundScoreString(const RummyPlayer& player) const;
    std::string GetPlayerTotalScoreString(int seatIndex) const;
    std::string GetPlayerTotalScoreString(const RummyPlayer& player) const;
    static std::string FormatSignedScore(std::int32_t score);
    bool IsGameTiedAbovePointThreshold() const;
    bool DoesAutoMakeMelds() const;
    bool DoesAutoUseJokers() const;
    // The person's hand order as cards; empty when the text is not whole
    // three-character cards.
    Model::RummyCardList GetOrderedHand() const;
    static Model::RummyCardList ReadOrderedHand(std::string_view text);
    std::string GetOrderedHandString() const;

    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    // Loaded values outside the rules (players 2..4, decks 1..2, jokers
    // 0..13) are a loading error: the values are kept as read but
    // loadingError() tells the caller not to resume the game.
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    bool loadingError() const { return loadingError_; }

    std::int32_t pointThreshold = 0;
    std::int32_t numberOfStartingCards = 0;
    std::int32_t numberOfDecks = 0;
    std::int32_t numberOfJokers = 0;
    bool meldRestriction = false;
    bool allowDeckFlipping = false;
    std::int32_t numberOfPlayers = 0;
    bool isWorldCupGame = false;
    mutable std::string lastSavedOrderedHandString;
    RummyGameLogic* gameLogic = nullptr;

private:
    const RummyUserSettings* settings_;
    bool loadingError_ = false;
};

}  // namespace Rummy::Controller
