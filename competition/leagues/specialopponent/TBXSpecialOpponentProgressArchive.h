#pragma once
// The player's record of one special opponent: when it arrived and on which
// reward track, the wins against it and the rewards granted in its current
// appearance, the cosmetics the player owned when it arrived, the daily
// rhythm of matches (free matches per game day with a cooldown between
// them, one match bought with a video after each free match), the ad ticket
// and the last match. The manager keeps one per opponent ever met, stored
// under the opponent's key prefix, and merges cloud copies through it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "competition/leagues/specialopponent/TBXSpecialOpponentRewardDefinition.h"
#include "competition/services/TBXISpecialOpponentProgressArchive.h"
#include "competition/services/TBXLastMatchResult.h"
#include "foundations/core/KVTISaveable.h"
#include "foundations/time/DateTime.h"
#include "foundations/time/TimeSpan.h"

namespace TBX::Leagues {

class TBXSpecialOpponentDefinition;
class TBXSpecialOpponentManager;
class TBXSpecialOpponentSystemConfiguration;

class TBXSpecialOpponentProgressArchive : public KVT::Common::KVTISaveable,
                                          public TBXISpecialOpponentProgressArchive {
public:
    static constexpr std::string_view LAST_MATCH_RESULT_PREFIX = "SO_";
    static constexpr std::string_view KEY_STARTED_FOR_USER_DATE = "STARTED_FOR_USER_DATE";
    static constexpr std::string_view KEY_STARTED_FOR_USER_VERSION = "STARTED_FOR_USER_VERSION";
    static constexpr std::string_view KEY_HAS_BEEN_SEEN_IN_GOALS_TAB = "HAS_BEEN_SEEN_IN_GOALS_TAB";
    static constexpr std::string_view KEY_TOTAL_WINS = "TOTAL_WINS";
    static constexpr std::string_view KEY_TOTAL_CONSUMABLES_GRANTED = "TOTAL_CONSUMABLES_GRANTED";
    static constexpr std::string_view KEY_LAST_NEW_DAY_RESET_DATE = "LAST_NEW_DAY_RESET_DATE";
    static constexpr std::string_view KEY_NUMBER_OF_FREE_GAMES_STARTED_THIS_DAY =
        "NUMBER_OF_FREE_GAMES_STARTED_THIS_DAY";
    static constexpr std::string_view KEY_NUMBER_OF_RV_GAMES_STARTED_SINCE_LAST_FREE_GAME =
        "NUMBER_OF_RV_GAMES_STARTED_SINCE_LAST_FREE_GAME";
    static constexpr std::string_view KEY_LAST_FREE_GAME_COOLDOWN_START_THIS_DAY =
        "LAST_FREE_GAME_COOLDOWN_START_THIS_DAY";
    static constexpr std::string_view KEY_LAST_FREE_GAME_COOLDOWN_END_THIS_DAY =
        "LAST_FREE_GAME_COOLDOWN_END_THIS_DAY";
    static constexpr std::string_view KEY_HAS_RV_TICKET = "HAS_RV_TICKET";
    static constexpr std::string_view KEY_IS_NEXT_MATCH_RV_CHALLENGE = "IS_NEXT_MATCH_RV_CHALLENGE";
    static constexpr std::string_view KEY_SELECTED_REWARDS_TRACK_ID =
        "KEY_SELECTED_REWARDS_TRACK_ID";
    static constexpr std::string_view KEY_LAST_KNOWN_REWARD_TRACK_ID = "LAST_KNOWN_REWARD_TRACK_ID";
    static constexpr std::string_view KEY_NUMBER_COSMETICS_EARNED = "NUMBER_COSMETICS_EARNED";
    static constexpr std::string_view KEY_X_COSMETIC_ID = "KEY_{0}_COSMETIC_ID";
    // Stored lists are read up to this length; a longer count is refused.
    static constexpr std::int32_t MAX_STORED_COSMETICS = 256;

    TBXSpecialOpponentProgressArchive(std::int32_t uniqueIDOfSpecialOpponentParticipant,
                                      std::shared_ptr<TBXSpecialOpponentDefinition> definition,
                                      TBXSpecialOpponentManager& manager);

    bool IsValid() const { return true; }
    TBXSpecialOpponentRewardList GetAvailableRewards() const;

    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    // Both copies belong to the same appearance; archiveOld may be none.
    void MergeNewDataFromCloud(const TBXSpecialOpponentProgressArchive& archiveNew,
                               const TBXSpecialOpponentProgressArchive* archiveOld);

    // --- Game day and cooldown ---------------------------------------------------------------
    bool AttemptToResetForNextDay();
    KVT::System::DateTime CalculateNextDayResetDateTime() const;
    KVT::System::DateTime CalculateCooldownResetDateTime() const;
    KVT::System::TimeSpan GetRemainingCooldownTime() const;
    bool HasCooldownExpired() const;
    bool IsEligibleForAFreeGame() const;
    bool IsEligibleToRequestAnRVChallenge() const;

    // --- Leaving --------------------------------------------------------------------------
    KVT::System::DateTime CalculateLeaveDate() const;
    bool IsReadyToLeave() const;
    bool DidCompleteRewardTrack() const;

    // --- Matches --------------------------------------------------------------------------
    void OnSpecialOpponentGameDealt();
    void OnSpecialOpponentGameWon();
    void OnSpecialOpponentGameLost();
    void OnSpecialOpponentGameForfeited();
    void RecordGameCompletedFromSpecialOpponentMatch();
    void ProcessOptOutOfSpecialOpponentMatch();

    // --- Rewards -------------------------------------------------------------------------
    std::shared_ptr<TBXSpecialOpponentRewardDefinition> GetNextLockedReward(
        bool requireReadyToBeGranted) const;
    bool HasAnyLockedRewards() const { return GetNextLockedReward(false) != nullptr; }
    int GetNextLockedRewardIndex(bool& earnedReward) const;
    bool AttemptToUnlockNextRewardAndShowPopup(bool inEndgameFlow,
                                               std::function<void()> onRewardEarned);
    bool RetroactiveUnlockEligibleCosmeticRewards();

    // --- What the results read -------------------------------------------------------------
    std::int32_t GetTotalWins() const override { return totalWins; }
    std::int32_t GetRequiredWinsForNextReward() const override;
    const TBXLastMatchResult& GetLastMatchResult() const override { return lastMatchResult; }

    const std::int32_t uniqueID;
    std::shared_ptr<TBXSpecialOpponentDefinition> specialOpponentConfig;
    bool didMoveCloserToAppUserThisSession = false;
    std::string selectedRewardsTrack;
    KVT::System::DateTime startedForUserDate;
    std::string startedForUserVersion;
    bool hasBeenSeenInGoalsTab = false;
    std::int32_t totalWins = 0;
    std::int32_t totalConsumablesGranted = 0;
    std::vector<std::string> cosmeticsPreviouslyEarnedForThisOpponent;
    KVT::System::DateTime lastNewDayResetDate;
    std::int32_t numberOfFreeGamesStartedThisDay = 0;
    KVT::System::DateTime lastFreeGameCooldownStartThisDay;
    KVT::System::DateTime lastFreeGameCooldownEndThisDay;
    std::int32_t numberOfRVGamesStartedSinceLastFreeGame = 0;
    bool hasFreeAdTicket = false;
    bool isNextMatchAnRVChallenge = false;
    TBXLastMatchResult lastMatchResult{std::string(LAST_MATCH_RESULT_PREFIX)};
    std::string lastKnownRewardTrackID;
    bool isRewardPending = false;

private:
    const TBXSpecialOpponentSystemConfiguration& systemConfiguration() const;
    bool IsCurrentMatchARematch() const;

    TBXSpecialOpponentManager& manager_;
};

}  // namespace TBX::Leagues
