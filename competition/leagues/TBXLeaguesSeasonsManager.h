#pragma once
// Leagues seasons: each local calendar month is a season. A user's first
// season starts at the first hub check once his tier reaches the remote
// requirement; each later season starts at the first check after the month
// ended. A season in which a leagues game was completed earns a badge for
// its month (with the tier reached); the framework may then move the user
// back to the first tier of his gem category, which a game can switch off.
// The change is presented on the hub (season-completed text, summary, badge
// popup, badge collection), and local notifications announce a season's
// last day and the next season's start.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "competition/leagues/TBXLeaguesSeasonsBadgeArchives.h"
#include "foundations/core/KVTICloudSaveableAccountResettable.h"
#include "foundations/core/KVTISaveable.h"
#include "foundations/time/DateTime.h"
#include "game/base/services/KVTINotificationProvider.h"
#include "game/base/services/KVTPlayerData.h"

namespace TBX::Leagues {

class TBXLeaguesManager;

// One change of season.
struct TBXLeaguesSeasonsChangeResult {
    KVT::System::DateTime previousSeasonDate;
    std::int32_t previousSeasonPoints = 0;
    std::int32_t previousLeaguesTier = 0;
    KVT::System::DateTime newSeasonDate;
    std::int32_t newLeaguesTier = 0;
};

class TBXLeaguesSeasonsManager : public KVT::Common::KVTINotificationProvider,
                                 public KVT::Common::KVTISaveable,
                                 public KVT::Common::KVTICloudSaveableAccountResettable {
public:
    static constexpr std::string_view KEY_NUMBER_OF_FUTURE_RESETS =
        "LEAGUES_SEASONS_NUMBER_OF_FUTURE_RESETS";
    static constexpr std::string_view KEY_HAS_PLAYED_A_GAME =
        "LEAGUES_SEASONS_HAS_PLAYED_A_GAME_THIS_SEASON";
    static constexpr std::string_view KEY_CURRENT_STARTED_DATE =
        "LEAGUES_SEASONS_CURRENT_STARTED_DATE";
    static constexpr std::string_view KEY_HAS_SEEN_FTUE = "KEY_HAS_SEEN_FTUE_SEASONS_POPUP";
    static constexpr std::string_view KEY_NEEDS_RESET_REMOVAL_POPUP =
        "KEY_NEEDS_TO_SEE_SEASONS_RESET_REMOVAL_POPUP";
    static constexpr std::string_view KEY_STARTING_TIER = "KEY_LEAGUES_SEASONS_STARTING_TIER";
    static constexpr std::string_view KEY_STARTING_POINTS = "KEY_LEAGUES_SEASONS_STARTING_POINTS";
    static constexpr std::string_view KEY_HIGHEST_POINTS_EARNED =
        "KEY_HIGHEST_LEAGUE_POINTS_EARNED_SEASONS";
    static constexpr std::string_view KEY_HIGHEST_SINGLE_EARNINGS =
        "KEY_HIGHEST_LEAGUE_POINTS_SINGLE_EARNINGS_SEASONS";
    static constexpr std::string_view ARCHIVES_PREFIX = "SeasonsBadgeArchives";
    static constexpr std::string_view KEY_REMOTE_ENABLED = "leagues_seasons_enabled";
    static constexpr std::string_view KEY_REMOTE_TIER_REQUIREMENT =
        "leagues_seasons_tier_requirement";
    static constexpr std::string_view KEY_RESTORE_SERIES = "seasonsseries";

    explicit TBXLeaguesSeasonsManager(TBXLeaguesManager& leagues);
    ~TBXLeaguesSeasonsManager() override;

    // --- Notifications and the cloud contract --------------------------------------------------
    std::vector<KVT::Common::KVTNotification> GetLocalNotificationsToSchedule() override;
    void ResetPlayerAccountData() override;
    void MergeNewDataFromCloud(KVT::Common::KVTIStorageReader& newData,
                               KVT::Common::KVTIStorageReader& prevData) override;
    void SaveFreeToGallionCloudData(KVT::Common::KVTIStorageWriter& writer) override {
        SaveMyData(writer);
    }

    // --- The game's switches ------------------------------------------------------------------
    virtual std::int32_t notificationHourSeasonStarts() const { return 10; }
    virtual std::int32_t notificationHourSeasonEnds() const { return 10; }
    virtual bool defaultInAppSeasonsValue() const { return true; }
    virtual std::int32_t defaultInAppTierRequirement() const { return 4; }
    virtual bool suppressLeaguesSeasonsFTUEPrompt() const { return false; }
    virtual bool suppressLeaguesSeasonsResets() const { return false; }
    virtual bool isSeasonsCapabilityEnabled() const { return firebaseAppSupportsSeasons; }
    virtual bool supportsResetRemovalMigrationPopup() const {
        return suppressLeaguesSeasonsResets();
    }
    virtual std::string restoreBadgeCountKey() const { return "badges"; }
    virtual std::string restoreBadgeTierKey() const { return "tier"; }
    virtual void OnSeasonsBadgeAwardedPopupCompleted(const TBXLeaguesSeasonsMonthArchive& month,
                                                     std::int32_t year,
                                                     std::function<void()> onAnimationCompleted);
    virtual std::string GetLeaguesSeasonsStartedHasGameNotificationBody() const;
    virtual std::string GetLeaguesSeasonsStartedNoGameNotificationBody() const;

    // --- Queries --------------------------------------------------------------------------
    bool isUserEligibleToExperienceNewSeasons() const;
    bool HasStartedASeason() const {
        return currentSeasonStartedForUserDate != KVT::System::DateTime::MinValue();
    }
    bool areSeasonsActive() const { return HasStartedASeason(); }
    bool HasAtLeastOneBadge() const;
    bool IsReadyToChangeSeasons() const;
    // The larger of the requirement and the first tier of P's gem
    // category when P is above the requirement; else P.
    static std::int32_t CalculateNewLeaguesTierAfterSeason(
        std::int32_t previousTier, const std::vector<std::int32_t>& gemStarts,
        std::int32_t minimumTier);
    TBXLeaguesSeasonsBadgeArchives& archives();

    // --- The season's course --------------------------------------------------------------
    void AttemptToMarkGameAsCompletedThisSeason();
    void GenerateSeasonDates();
    // None when the tier is below the requirement or the season may not
    // change; an empty result for the first season.
    std::optional<TBXLeaguesSeasonsChangeResult> ChangeSeasons();
    bool AwardBadgeIfNeeded(KVT::System::DateTime monthDate, std::int32_t tier, std::int32_t points,
                            std::int32_t series);
    void DeactivateSeason();

    // --- The hub --------------------------------------------------------------------------
    // True when it took over; onContinueHubAnimations runs when it is done.
    bool CheckForAnyAnimationsAfterWaitingForPlayersAnimationFinished(
        std::function<void()> onContinueHubAnimations, int depth);
    bool AttemptToDisplaySeasonsAnimations(const TBXLeaguesSeasonsChangeResult& change,
                                           std::function<void()> onAnimationCompleted);
    bool DisplaySeasonsBadgeAnimation(KVT::System::DateTime date,
                                      std::function<void()> onAnimationCompleted);
    void ShowSeasonsSummary(const TBXLeaguesSeasonsMonthArchive* month, std::int32_t year,
                            bool isShowingSummaryFromBadgeCollection,
                            std::function<void()> onCompletion);
    void ShowSeasonsBadgeAwardedPopup(const TBXLeaguesSeasonsMonthArchive& month, std::int32_t year,
                                      std::function<void()> onCompletion);
    void ShowSeasonsFTUEPopup(std::function<void()> onCompletion);
    void ShowLeaguesResetRemovalPrompt(std::function<void()> argOnPromptClose);

    // --- Restore, start-up, analytics, storage --------------------------------------------------
    bool AttemptBadgeRestoreFromUrl(const std::map<std::string, std::string, std::less<>>& p);
    // Registers as a notification provider.
    void DoFirstUpdate();
    // The future resets and the last badge's text ("parameter_LastSeasonBadge").
    void PopulatePlayerData(KVT::Common::KVTPlayerData* data) const;
    std::string LastSeasonBadgeText() const;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void LoadFirebaseRemoteCallback(bool isFirstRun);

    // --- Fields -------------------------------------------------------------------------------
    KVT::System::DateTime currentSeasonEndsDate = KVT::System::DateTime::MinValue();
    KVT::System::DateTime currentSeasonStartedForUserDate = KVT::System::DateTime::MinValue();
    std::int32_t numberOfFutureResets = 0;
    bool hasPlayedAGameThisSeason = false;
    std::int32_t leaguesTierAtStartOfSeason = -1;
    std::int32_t leaguesPointsAtStartOfSeason = -1;
    std::int32_t highestLeaguesPointsSingleEarningsInASeason = -1;
    std::int32_t highestLeaguesPointsEverEarnedInASeason = -1;
    std::int32_t maximumFutureOffsetHours = 360;
    bool hasSeenFTUESeasonsPopup = false;
    bool needsToSeeSeasonsResetRemovalPopup = false;
    bool firebaseAppSupportsSeasons = true;
    std::int32_t firebaseTierRequirement = 4;

    // How many season badge popups this run has shown (the app's scripted
    // runs take their pictures by it).
    int badgePopupsShown() const { return badgePopupsShown_; }

protected:
    TBXLeaguesManager& leagues() const { return leagues_; }

private:
    void StartSeasonNow();
    void RefreshNotifications() const;
    void ShowMessage(const char* title, std::string body, const char* button, const char* image,
                     std::function<void()> onClosed);
    void ShowRebalanceMessage(const char* title, std::string body, const char* button,
                              const char* popupName, std::function<void()> onClosed);
    std::int32_t ChampionsSeriesNow() const;

    TBXLeaguesManager& leagues_;
    std::unique_ptr<TBXLeaguesSeasonsBadgeArchives> _archives;
    bool registeredAsProvider_ = false;
    int badgePopupsShown_ = 0;
};

}  // namespace TBX::Leagues
