#pragma once
// The game's statistics store: 24 Rummy records under each of six key
// prefixes (all games, random deals, and the four game modes), fed by every
// finished round and every forfeited game, with the statistics menu and the
// player statistics for analytics.
#include <array>
#include <functional>
#include <map>
#include <memory>

#include "game/base/data/KVTDealBase.h"
#include "game/base/data/KVTGameWonResult.h"
#include "player/statistics/TBXStatistics.h"

namespace Rummy::Stats {

enum class RummyStatisticsDifficulty { Normal, Hard, Other };

// The deal facts the statistics read: its type, whether it is a league deal
// and the bot difficulty it was played at.
struct RummyStatisticsDeal : KVT::Stats::KVTStatisticsDeal {
    KVT::Common::KVTDealBase::Type dealType = KVT::Common::KVTDealBase::Type::Random;
    bool isLeagueDeal = false;
    RummyStatisticsDifficulty difficulty = RummyStatisticsDifficulty::Normal;
};

// The game logic's state when a round ends (the human is seat 0).
struct RummyRoundRecord {
    bool hasRoundResult = true;     // false: no current round or result
    std::int32_t winnerIndex = -1;  // -1: no winner
    bool isTie = false;             // the cards ran out
    std::string roundEndStatusKey;  // "ROUND_END_EXCELLENT", ... or another key
    double gameplayTimerSeconds = 0.0;
    std::int32_t humanRoundScore = 0;
    bool gameCompleted = false;
    std::int32_t humanTotalScore = 0;
    std::vector<std::int32_t> opponentTotalScores;
    bool hintUsed = false;
    bool undoUsed = false;
    std::int32_t currentRoundIndex = 0;
};

// What the menu and analytics read of other features; a missing getter
// switches its part off.
struct RummyStatisticsServices {
    std::function<bool()> leaguesEnabled;
    std::function<bool()> onlineEnabled;
    std::function<std::int64_t()> totalTierPoints;
    std::function<bool()> progressionEnabled;
    std::function<std::int32_t()> playerLevel;
    std::function<std::int64_t()> totalXp;
    std::function<std::int64_t()> xpToNextLevel;
    // User settings of the collapsed headers, by setting name.
    std::function<bool(std::string_view)> getSetting;
    std::function<void(std::string_view, bool)> setSetting;
};

class RummyStatistics : public TBX::Stats::TBXStatistics {
public:
    static constexpr std::string_view STAT_MODE_FORMAT = "{0}_mode";
    static constexpr std::string_view LEAGUES_MODE = "leagues";
    static constexpr std::string_view RELAXED_NORMAL_MODE = "normal";
    static constexpr std::string_view RELAXED_HARD_MODE = "hard";
    static constexpr std::string_view ONLINE_MODE = "online";
    static constexpr std::string_view PERCENT_STAT_FORMAT = "{0} ({1})";
    static constexpr std::array<std::string_view, 1> DEAL_TYPES = {"random"};
    static constexpr std::array<std::string_view, 4> GAME_MODES = {"leagues", "normal", "hard",
                                                                   "online"};

    static constexpr std::string_view STAT_GAMES_WON = "gamesWon";
    static constexpr std::string_view STAT_GAMES_LOST = "gamesLost";
    static constexpr std::string_view STAT_ROUNDS_COMPLETED = "roundsCompleted";
    static constexpr std::string_view STAT_HIGH_SCORE = "highScore";
    static constexpr std::string_view STAT_AVERAGE_SCORE = "averageScore";
    static constexpr std::string_view STAT_CURRENT_WINNING_STREAK = "currentWinningStreak";
    static constexpr std::string_view STAT_LONGEST_WINNING_STREAK = "longestWinningStreak";
    static constexpr std::string_view STAT_MOST_ROUNDS_PER_GAME = "mostRoundsPerGame";
    static constexpr std::string_view STAT_AVERAGE_ROUNDS_PER_GAME = "averageRoundsPerGame";
    static constexpr std::string_view STAT_OUT_OF_CARDS = "numOutOfCardsGame";
    static constexpr std::string_view STAT_EXCELLENT_ROUND = "excellentround";
    static constexpr std::string_view STAT_GREAT_ROUND = "greatround";
    static constexpr std::string_view STAT_GOOD_ROUND = "goodround";
    static constexpr std::string_view STAT_TOTAL_ROUNDS_WON = "roundsWon";
    static constexpr std::string_view STAT_TOTAL_ROUNDS_LOST = "roundsLost";
    static constexpr std::string_view STAT_TURN_CARD_PLAY_TIMERS_EXPIRED =
        "turnCardPlayTimersExpired";
    static constexpr std::string_view STAT_WINS_NO_HINTS = "winsNoHints";
    static constexpr std::string_view STAT_WINS_NO_UNDO = "winsNoUndo";
    static constexpr std::string_view STAT_TOTAL_TIME = "totalTime";
    static constexpr std::string_view STAT_BEST_ROUND_TIME = "bestRoundTime";
    static constexpr std::string_view STAT_WORST_ROUND_TIME = "worstRoundTime";
    static constexpr std::string_view STAT_AVG_ROUND_TIME = "avgRoundTime";
    static constexpr std::string_view STAT_AVG_TURN_CARD_PLAY_TIME = "avgTurnCardPlayTime";
    static constexpr std::string_view STAT_AVG_ROUND_SCORE = "avgRoundScore";

    // The 24 base keys, in the order their records are built.
    static const std::array<std::string_view, 24>& BaseKeys();
    // "{0}", "{0}_deal_random", then the four mode prefixes.
    static std::vector<std::string> GetStatisticsPrefixes();
    // "{0}_leagues_mode", "{0}_normal_mode", "{0}_hard_mode", "{0}_online_mode".
    static const std::vector<std::string>& GetGameModePrefixes();

    // Full record keys by base key, one map per game mode and one per deal
    // kind, filled as keys are asked for (results are recorded often; the
    // keys never change).
    using KeyDictionary = std::map<std::string, std::string, std::less<>>;
    KeyDictionary& GetKeyDictionaryForGameMode(std::string_view mode);
    KeyDictionary& GetKeyDictionaryForDealType(std::string_view dealType);
    // The base key and "deal_{0}" of the deal kind: "gamesWon_deal_random".
    const std::string& GetStatKeyForDealType(std::string_view dealType, std::string_view baseKey);

    // Builds every record; extraRecords (the report card's, made from the
    // mode records' cumulative lists) are appended when given.
    using ExtraRecordsFactory = std::function<RecordList(
        const std::map<std::string, std::vector<KVT::Stats::CumulativeRecord*>>&)>;
    static std::unique_ptr<RummyStatistics> CreateStatisticsManager(
        RummyStatisticsServices services = {}, const ExtraRecordsFactory& extraRecords = {});

    std::vector<std::string> GetKeysForDeal(const KVT::Stats::KVTStatisticsDeal& deal,
                                            std::string_view baseKey) override;
    // The mode key of a deal; empty for a difficulty of no mode.
    static std::string GetStatKeyForGameMode(const RummyStatisticsDeal& deal,
                                             std::string_view baseKey);
    static std::string GetStatKeyForGameMode(std::string_view mode, std::string_view baseKey);
    // The deal's game mode; empty for a difficulty of no mode.
    static std::string_view GameModeOf(const RummyStatisticsDeal& deal);
    std::vector<std::string> GetListOfModeKeys() const override;
    std::string BuildStatKeyForMode(std::string_view mode, std::string_view key) const override;

    // Every finished round; returns an empty won result.
    std::unique_ptr<KVT::Common::KVTGameWonResult> UpdateGameWonStatistics(
        const RummyStatisticsDeal& deal, const RummyRoundRecord& state);
    // A forfeited game.
    void UpdateGameLostStatistics(const RummyStatisticsDeal& deal, const RummyRoundRecord& state);
    void UpdateOnlineMoveMadeStatisticsForAppUser(double seconds, bool isAutoMove);

    // Per-deal updates on the deal's three keys.
    void UpdateCumulativeRecord(const RummyStatisticsDeal& deal, std::int32_t value,
                                std::string_view baseKey);
    void UpdateMinMaxRecord(const RummyStatisticsDeal& deal, std::int32_t value,
                            std::string_view baseKey);
    void UpdateAverageRecord(const RummyStatisticsDeal& deal, std::int32_t value,
                             std::string_view baseKey);
    void UpdateIntRecord(const RummyStatisticsDeal& deal, std::int32_t value,
                         std::string_view baseKey);
    using KVTStatistics::UpdateAverageRecord;
    using KVTStatistics::UpdateCumulativeRecord;
    using KVTStatistics::UpdateIntRecord;
    using KVTStatistics::UpdateMinMaxRecord;

    std::int32_t GetTotalNumRummyGamesCompleted(bool includeLeaguesGames,
                                                bool includeOnlineGames) const;
    std::int32_t GetTotalNumRummyRoundsCompleted() const;
    std::int32_t GetNumGamesWonByMode(const std::vector<std::string>& modes) const;
    std::int32_t GetNumGamesEverWon() const override { return numGamesEverWon; }
    std::int32_t GetNumGamesEverReplayed() const;
    void ResetGamesPlayed() override;
    // Loads the records, then brings each of the mode records out of its
    // range back into it (with the stored-value line).
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;

    void AddPlayerStatsToDictionary(KVT::Stats::KVTPlayerStats& dictionary) override;
    std::vector<KVT::Stats::KVTStatisticsMenuEntry> GetEntriesForStatisticsMenu() override;

    // Run after every round and forfeit (the report card's update).
    std::function<void(RummyStatistics&)> onStatisticsUpdated;

    static std::int32_t GetPercentAsInteger(std::int32_t value, std::int32_t denominator);
    static std::string FormatStatValueStringWithPercent(std::int32_t value,
                                                        std::int32_t denominator);
    std::string GetCumulativeRecordValueStringWithPercent(std::string_view valueKey,
                                                          std::string_view denominatorKey) const;

private:
    // The mode records out of their stored range, back into it (logged).
    void CheckLoadedModeRecords();
    RummyStatistics(RecordList records, RummyStatisticsServices argServices)
        : TBXStatistics(std::move(records)), services(std::move(argServices)) {}

    std::int32_t ValueOf(std::string_view key) const;
    void UpdateRoundStatistics(const RummyStatisticsDeal& deal, const RummyRoundRecord& state);
    void UpdateGameplayStatistics(const RummyStatisticsDeal& deal, const RummyRoundRecord& state);
    void AddModeSection(std::vector<KVT::Stats::KVTStatisticsMenuEntry>& out,
                        std::string_view mode);

    RummyStatisticsServices services;
    std::map<std::string, KeyDictionary, std::less<>> modeKeys, dealTypeKeys;
};

}  // namespace Rummy::Stats
