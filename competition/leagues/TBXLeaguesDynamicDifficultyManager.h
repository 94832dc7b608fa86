#pragma once
// Shifts the bots' difficulty level by whole gem categories: two leagues
// losses in a row bring opponents from lower categories until the user's
// wins since then exceed the losses; when remote configuration allows it, two
// wins in a row in the last category bring opponents from above the top
// until the next loss.
#include <cstdint>
#include <functional>
#include <string_view>

#include "competition/services/TBXRequestedBotRequirements.h"
#include "foundations/core/KVTICloudSaveable.h"
#include "foundations/core/KVTICloudSaveableAccountResettable.h"
#include "foundations/core/KVTISaveable.h"

namespace TBX::Leagues {

class TBXLeaguesConfiguration;

class TBXLeaguesDynamicDifficultyManager : public KVT::Common::KVTISaveable {
public:
    static constexpr std::string_view KEY_CONSECUTIVE_LOSSES = "DynamicDifficultyConsecutiveLosses";
    static constexpr std::string_view KEY_CONSECUTIVE_WINS = "DynamicDifficultyConsecutiveWins";
    static constexpr std::string_view KEY_LOSS_ACTIVE = "DynamicDifficultyActive";
    static constexpr std::string_view KEY_WIN_ACTIVE = "DynamicDifficultyWinModeActive";
    static constexpr std::string_view KEY_WINS_SINCE =
        "DynamicDifficultyWinsSinceDynamicDifficultyApplied";
    static constexpr std::string_view KEY_LOSSES_SINCE =
        "DynamicDifficultyLossesSinceDynamicDifficultyApplied";
    static constexpr std::string_view KEY_FIREBASE_GM_WINNING_STREAK =
        "leagues_difficulty_gm_winning_streak";

    // What the leagues manager supplies: the highest difficulty level of the
    // current bot track, and a remote boolean by key with a default.
    using HighestLevelSource = std::function<std::int32_t()>;
    using RemoteBool = std::function<bool(std::string_view key, bool defaultValue)>;

    explicit TBXLeaguesDynamicDifficultyManager(HighestLevelSource highestLevel = {})
        : highestLevel_(std::move(highestLevel)) {}
    virtual ~TBXLeaguesDynamicDifficultyManager() = default;

    bool isDynamicDifficultyActive() const {
        return isDynamicDifficultyLossActive || isDynamicDifficultyWinActive;
    }
    void OnLeaguesGameWon();
    void OnLeaguesGameLost();
    // The gem categories the opponents are moved by (negative: lower).
    std::int32_t GetGemAdjustment() const;
    std::int32_t GetDifficultyLevel(std::int32_t trueHumanLeaguesTier,
                                    const TBXLeaguesConfiguration& leaguesConfiguration,
                                    RequestedBotRequirements botRequirements) const;
    std::int32_t GrandmasterWinningStreakTierRequirement(
        const TBXLeaguesConfiguration& leaguesConfiguration) const;
    std::int32_t MaximumDifficultyLevel(const TBXLeaguesConfiguration& leaguesConfiguration) const;

    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void SaveFreeToGallionCloudData(KVT::Common::KVTIStorageWriter& writer) { SaveMyData(writer); }
    // Cloud copies never change the local state.
    void MergeNewDataFromCloud(KVT::Common::KVTIStorageReader*, KVT::Common::KVTIStorageReader*) {}
    void ResetPlayerAccountData();
    void LoadFirebaseRemoteCallback(bool isFirstRun, const RemoteBool& remote);

    virtual bool defaultInAppGmWinningStreak() const { return false; }
    virtual bool SupportsGrandmasterWinningStreaks() const {
        return firebaseAppSupportsGrandmasterWinningStreak;
    }

    bool isDynamicDifficultyLossActive = false;
    bool isDynamicDifficultyWinActive = false;
    std::int32_t winsSinceDynamicDifficultyApplied = 0;
    std::int32_t lossesSinceDynamicDifficultyApplied = 0;
    std::int32_t consecutiveLosses = 0;
    std::int32_t consecutiveWins = 0;
    bool firebaseAppSupportsGrandmasterWinningStreak = false;
    // The user's tier when the last result was reported (win mode needs the
    // last gem category).
    std::function<std::int32_t()> currentTier;
    const TBXLeaguesConfiguration* configuration = nullptr;
    // The daily tournament's level adjustment for a level, set by the
    // tournament manager (a feature above the leagues); unset, 0.
    std::function<std::int32_t(std::int32_t currentLevel)> tournamentDifficultyTierAdjustment;
    std::int32_t GetTournamentDifficultyTierAdjustment(std::int32_t currentLevel) const {
        return tournamentDifficultyTierAdjustment ? tournamentDifficultyTierAdjustment(currentLevel)
                                                  : 0;
    }

private:
    void Evaluate();
    void EndModes();

    HighestLevelSource highestLevel_;
};

}  // namespace TBX::Leagues
