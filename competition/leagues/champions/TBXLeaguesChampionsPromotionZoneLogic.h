/*
 * Declares a promotion strategy driven by a weekly clock, together with the settings, saved-data
 * keys and state it works on. The overridden interface takes in loading, saving, earned points and
 * hub events, and the more specific methods below it split that work into frame, rivals, zone,
 * frame end and notifications. They share one set of public fields with no setters in front, so a
 * change to a field shows at once in inline readers such as the promotion estimate. A game tunes
 * the behaviour by deriving and overriding the small virtual settings.
 */
#pragma once
// The champions strategy by weekly promotion zone. A frame runs from a local
// Monday 00:00 to the next; while it runs the rivals of the user's champions
// tier climb towards targets drawn when the frame starts (challengers above
// the frame's base target, general rivals below it); when it has ended and
// the hub opens, the top P of the roster promote together. Near the end, or
// once the user passes every target, the rivals chase the user.
//
// Index: TBXLeaguesChampionsPromotionZoneLogic.cpp (storage, frame, targets,
// simulation, chase, zone queries); TBXLeaguesChampionsPromotionZoneHub.cpp
// (hub steps, notification opt-in and the zone-loss notification).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "competition/leagues/champions/TBXILeaguesChampionsLogic.h"
#include "competition/leagues/champions/TBXLeaguesChampionsBotPointsDistributionConfig.h"
#include "foundations/time/DateTime.h"
#include "foundations/time/TimeSpan.h"

namespace TBX::Leagues {

// Forward declarations are enough here because the header only holds a reference to the manager
// and names the tier definition inside a shared_ptr. A source file that uses their members needs
// the full headers.
class TBXLeaguesChampionsManager;
class TBXChampionsTierDefinition;

class TBXLeaguesChampionsPromotionZoneLogic : public TBXILeaguesChampionsLogic {
public:
    using DateTime = KVT::System::DateTime;
    using TimeSpan = KVT::System::TimeSpan;
    using ParticipantPtr = std::shared_ptr<TBXLeaguesParticipantData>;
    using ParticipantList = TBXILeaguesManager::ParticipantList;

    // The speed-up ratios below are written in sevenths and the 84-hour bound is a plain number,
    // so neither follows when this length changes.
    static constexpr std::int32_t TIME_FRAME_DURATION_DAYS = 7;
    static constexpr std::int32_t TIME_FRAME_BUFFER_HOURS = 16;
    // Exactly half of the 168-hour frame.
    static constexpr std::int32_t BOT_TARGET_TIME_LOWER_BOUND_HOURS = 84;
    static constexpr std::int32_t AVERAGE_ACTIVITY_FALLBACK_VALUE = 30;
    // This value and the next form a window of 30 to 90 minutes, so the lower one has to stay
    // below the upper one.
    static constexpr std::int32_t LAST_MINUTE_CHASE_BOT_TARGET_TIME_LOWER_BOUND_MINUTES = 30;
    static constexpr std::int32_t LAST_MINUTE_CHASE_BOT_TARGET_TIME_UPPER_BOUND_MINUTES = 90;
    static constexpr std::int32_t TIME_FRAME_BUFFER_GENERAL_BOT_POINTS_UPDATE_HOURS = 3;
    static constexpr std::int32_t TIME_FRAME_BUFFER_CHALLENGER_BOT_POINTS_UPDATE_HOURS = 1;
    static constexpr std::int32_t TIME_FRAME_BUFFER_CHASE_BOT_POINTS_UPDATE_HOURS = 1;
    static constexpr std::int32_t MAX_NOTIFICATION_POPUP_DENIED_COUNT = 3;
    // Counted from Monday 00:00, 3/7 of a frame is reached at Thursday 00:00 and 6/7 at Sunday
    // 00:00, in a week without a clock change. The float literals matter, since 3 / 7 in integers
    // would be 0.
    static constexpr float SPEEDUP_TIMEFRAME_COMPARISON_TIME_RATIO_EARLY = 3.0f / 7.0f;
    static constexpr float SPEEDUP_TIMEFRAME_COMPARISON_TIME_RATIO_MIDDLE = 6.0f / 7.0f;
    // Two ratios cut the frame into three spans, which is why there are three factors, rising by
    // 0.5 each.
    static constexpr float SPEEDUP_TIMEFRAME_COMPARISON_ESCALATION_EARLY = 1.5f;
    static constexpr float SPEEDUP_TIMEFRAME_COMPARISON_ESCALATION_MIDDLE = 2.0f;
    static constexpr float SPEEDUP_TIMEFRAME_COMPARISON_ESCALATION_LATE = 2.5f;
    // Sizes the points history array, so valid history indexes run from 0 to 3.
    static constexpr std::int32_t MAX_TIMEFRAME_POINTS_TO_TRACK = 4;
    static constexpr float POINTS_VARIANCE_RATIO = 0.5f;

    // These strings name values in players' saved data. Renaming one leaves the stored value
    // behind under the old name, so a key stays as it is even where its field is called something
    // else, as with KEY_BASE_TARGET and baseTargetScoreThisTimeframe.
    static constexpr std::string_view KEY_FRAME_START = "currentPromotionTimeFrameStart";
    // A prefix rather than a whole key: an index has to be appended to tell the history entries
    // apart.
    static constexpr std::string_view KEY_HISTORY_PREFIX = "pointsLastTimeFrameIndex_";
    static constexpr std::string_view KEY_POINTS_THIS_FRAME = "pointsThisTimeFrame";
    static constexpr std::string_view KEY_START_SCORE = "playerScoreAtStartOfPromotionTimeFrame";
    static constexpr std::string_view KEY_START_TIER = "playerTierAtStartOfPromotionTimeFrame";
    static constexpr std::string_view KEY_FAILED_IN_A_ROW = "numFailedPromotionsInARow";
    static constexpr std::string_view KEY_DENIED_COUNT = "notificationPopupDeniedCount";
    static constexpr std::string_view KEY_LAST_PROMPT = "lastNotificationPopupSeenTime";
    static constexpr std::string_view KEY_NOTIFICATIONS_ENABLED = "notificationsEnabled";
    static constexpr std::string_view KEY_CHASE_MODE = "areBotsInChaseMode";
    static constexpr std::string_view KEY_MAX_BOT_TARGET = "maxBotTargetScore";
    static constexpr std::string_view KEY_BASE_TARGET = "baseBotTargetScore";
    static constexpr std::string_view KEY_SEEN_FTUE = "hasSeenChampionsFTUEPopup";
    static constexpr std::string_view KEY_OLD_LAST_ACTIVE = "pointsLastActiveTimeFrame";
    static constexpr std::string_view KEY_OLD_SECOND_TO_LAST = "pointsSecondToLastActiveTimeFrame";
    static constexpr std::string_view NOTIFICATION_CODE = "ChampionsPromoteZoneLoss";
    static constexpr std::string_view NOTIFICATION_CHANNEL = "ChampionsNotificationChannelID";

    TBXLeaguesChampionsPromotionZoneLogic(TBXLeaguesChampionsManager& champions,
                                          TBXLeaguesChampionsBotPointsDistributionConfig config);

    // --- The strategy interface ------------------------------------------------------------
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void PopulatePlayerData(KVT::Common::KVTPlayerData& data) override;
    void MergeNewDataFromCloud(KVT::Common::KVTIStorageReader& newData,
                               KVT::Common::KVTIStorageReader& prevData) override;
    // Hands back the stored target without recomputing it, so the answer holds steady when
    // activity changes during a frame, and it is 0 until a target has been stored.
    std::int32_t GetEstimatedPointsToPromote() override { return baseTargetScoreThisTimeframe; }
    std::vector<std::int32_t> GetPointDistributionForChampionsTier() override;
    bool CanPromotePlayer(const TBXLeaguesParticipantData& participant,
                          bool ignorePromotionTimeFrame) override;
    void OnLeaguesPromotionOfParticipants(bool isHumanPromoting) override;
    void OnUpdatedPointsForParticipant(std::int32_t playerPointsThisGame,
                                       TBXLeaguesParticipantData& participant,
                                       std::int32_t cachedCurrentPoints) override;
    bool HandleLeaguesHubOpened(std::function<void()> onContinueHubAnimations,
                                const AnimationConditions& previousConditions,
                                int currentActionDepth) override;
    bool ShouldSkipCandidateIndexWhenLookingForClosenessToAppUser(
        const TBXLeaguesParticipantData& participant, bool allowPromoZone) override;
    void AddChampionsNotifications(std::vector<KVT::Common::KVTNotification>& list) override;
    void RefreshNotifications() override;
    void OnWillRestoreChampionsTier(bool skipAllFTUEs) override;
    void OnDidRestoreChampionsTier() override;
    void ResetChampions() override;

    // --- Settings a game overrides -----------------------------------------------------------
    virtual std::int32_t targetScoreForChaseModeOffset() const { return 0; }
    virtual std::int32_t fallbackNonChampionsAvgTwoWeekPoints() const { return 0; }
    // Goes through the virtual fallback, so a game that overrides only
    // defaultAverageActivityFallback moves this floor as well. With neither overridden, both are
    // 30.
    virtual std::int32_t minimumActivityWeeklyValue() const {
        return defaultAverageActivityFallback();
    }
    virtual std::int32_t defaultAverageActivityFallback() const {
        return AVERAGE_ACTIVITY_FALLBACK_VALUE;
    }
    // The largest signed 32-bit value, so by default there is no effective cap. Adding to it in 32
    // bits would overflow.
    virtual std::int32_t maximumActivityWeeklyValue() const { return 2147483647; }
    virtual bool usesRandomTimeframeWindows() const { return true; }
    virtual bool usesEvenlyDistributedTargets() const { return false; }

    // --- The frame ----------------------------------------------------------------------------
    void ResetPromotionTimeFrameStart();
    // The frame queries from here to GetRatioOfTimeOccurred are not const, so const members such
    // as the zone queries cannot call them on this object.
    DateTime GetPromotionTimeFrameEnd();
    TimeSpan GetPromotionTimeLeft();
    bool IsPromotionTimeFrameActive();
    bool IsReadyToUpdatePromotionTimeFrame();
    double GetRatioOfTimeLeft();
    // Takes its range from GetRatioOfTimeLeft: 0.25 left gives 0.75 occurred, and the result stays
    // within 0 to 1 only while the time left does.
    double GetRatioOfTimeOccurred() { return 1.0 - GetRatioOfTimeLeft(); }

    // --- Activity, targets and rivals ----------------------------------------------------------
    std::int32_t GetAveragePointsLastTwoActiveTimeFrames() const;
    std::int32_t GetFailedWeeksModifier() const;
    std::int32_t GetBaseTargetScoreForCurrentPromotionTimeFrame() const;
    void PopulateGeneralAndChallengerBots(const ParticipantList& roster);
    std::int32_t SimulateGamePoints(std::int32_t n, ChampionsBotPointsDistributionType kind);
    std::int32_t GetTargetScoreForChampionsParticipantWithIndex(std::int32_t target,
                                                                std::int32_t humanStartingScore,
                                                                std::int32_t index, std::int32_t n);
    void TryUpdateBotPoints(TBXLeaguesParticipantData& rival, bool forceUpdate);
    void UpdateBotsPoints(bool forceUpdate);
    void TryUpdateChaseBotTargets(std::int32_t playerPointsThisGame);
    void UpdateChaseBotTarget(TBXLeaguesParticipantData& rival, std::int32_t playerPointsThisGame);
    void SetBotsToChaseMode();
    // Accumulates rather than replaces, so pass the points of one game, once. Passing a total
    // score or reporting a game twice inflates the frame's sum.
    void HandlePointsEarned(std::int32_t points) { pointsThisTimeFrame += points; }
    // Works back to the user's score before the game just played, then takes off the offset. With
    // 500 points now, 30 of them from this game, and an offset of 20, the result is 450.
    // humanPoints must already include the game's points, or they are subtracted without ever
    // having been added. A positive offset lowers the requirement and a negative one raises it.
    std::int32_t GetActivationRequirementForChaseMode(std::int32_t humanPoints,
                                                      std::int32_t playerPointsThisGame) const {
        return humanPoints - playerPointsThisGame - targetScoreForChaseModeOffset();
    }
    std::int32_t GetOffsetComparisonForSpeedUpCurrentTimeframe(double timeOccurred) const;

    // --- Zone queries
    // -----------------------------------------------------------------------------
    bool IsParticipantInThePromotionZone(const TBXLeaguesParticipantData& participant) const;
    bool IsBotAChallenger(const TBXLeaguesParticipantData& participant) const;
    std::int32_t HowManyPointsIsParticipantFromThePromotionZone(
        const TBXLeaguesParticipantData& participant) const;
    bool IsOpponentNearOrWithinOneGameFromThePromotionZone(
        const TBXLeaguesParticipantData& participant) const;
    bool IsPlayerInThePromotionZone() const;
    std::string PrintPointsActivity() const;

    // --- Ending a frame --------------------------------------------------------------------------
    void GeneratePromotingParticipants();
    ParticipantList GetBotParticipantsWhoArePromoting() const;
    // Empties the list and leaves points, dates and chase mode alone. Code that still needs the
    // promoted participants has to read or copy them first.
    void ClearPromotingParticipants() { promotingParticipants.clear(); }

    // --- Hub steps and notifications
    // ---------------------------------------------------------------
    bool TryShowChampionsFTUEPopup(std::function<void()> onContinueHubAnimations);
    void ShowChampionsFTUEPopup(std::function<void()> onCompletion);
    bool AttemptToUpdatePromotionTimeframeOnLeaguesHubOpened(
        std::function<void()> onContinueHubAnimations);
    void UpdateChampionsTimeEndedDataAndDisplayChampionsTimeEndedPopup(
        std::int32_t playerPlacement, bool shouldPromote, std::function<void()> onCompletion);
    void ShowChampionsTimeEndedPopup(std::int32_t playerPlacement, bool shouldPromote,
                                     const ParticipantList& promotableBots,
                                     std::function<void()> onCompletion);
    bool AttemptToShowNotificationPrompt(std::function<void()> onCloseCallback);
    void ShowNotificationPrompt(std::function<void()> onDismissedCallback);
    void EnableNotifications(std::function<void(bool)> onRequestProcessed,
                             bool onlyEnableIfPermissionGranted);
    void ShowOpenOSNotificationPagePrompt();
    std::vector<KVT::Common::KVTNotification> GetLocalNotificationsToSchedule();

    // --- Stored state
    // ------------------------------------------------------------------------------
    DateTime currentPromotionTimeFrameStart = DateTime::MinValue();
    // Like the start, it begins at MinValue, which lies before any real Monday, so a comparison
    // with the current time sees an unset frame as long over. Unlike the start it has no storage
    // key above, so it has to be set again after a load.
    DateTime currentPromotionTimeFrameEnd = DateTime::MinValue();
    // The empty braces zero all slots, so a frame with no recorded score reads as 0 points.
    std::array<std::int32_t, MAX_TIMEFRAME_POINTS_TO_TRACK> pointsLastTimeframesByMostRecent{};
    std::int32_t pointsThisTimeFrame = 0;
    std::int32_t playerScoreAtStartOfPromotionTimeFrame = 0;
    std::int32_t playerTierAtStartOfPromotionTimeFrame = 0;
    std::int32_t numFailedPromotionsInARow = 0;
    std::int32_t notificationPopupDeniedCount = 0;
    // MinValue stands for no prompt seen yet, so any waiting time measured from it has already
    // passed.
    DateTime lastNotificationPopupSeenTime = DateTime::MinValue();
    bool notificationsEnabled = false;
    // Has its own storage key, so a chase can carry on after a restart.
    bool areBotsInChaseMode = false;
    // This and the base target both have storage keys, so they can be carried over a restart
    // instead of being worked out again from activity figures that may have changed.
    std::int32_t maxBotTargetScore = 0;
    std::int32_t baseTargetScoreThisTimeframe = 0;
    bool hasSeenChampionsFTUEPopup = false;
    // The constructor takes the configuration by value, so replacing the caller's object later
    // does not change this one.
    TBXLeaguesChampionsBotPointsDistributionConfig botPointsConfig;
    // Has no storage key, so the list has to be generated again in a new session.
    ParticipantList promotingParticipants;

private:
    TBXLeaguesManager& Leagues() const;
    // The returned pointer keeps the definition alive for as long as the caller holds it. It can
    // be null when there is no champions tier, so check it before use.
    std::shared_ptr<TBXChampionsTierDefinition> CurrentTier() const;
    // P clamped to the roster, 0 without a champions tier.
    std::int32_t PromotingCount() const;
    std::int32_t UserPoints() const;
    std::int32_t FirstPlacePoints() const;
    // slots is passed by non-const reference, so do not count on the caller's list being unchanged
    // after the call.
    void SetParticipantChampionInfo(TBXLeaguesParticipantData& rival, std::int32_t index,
                                    std::vector<std::int32_t>& slots);
    bool IsSeatedInLeaguesGame(const TBXLeaguesParticipantData& rival) const;
    std::int32_t EvenlyDistributedPoints(TBXLeaguesParticipantData& rival, double ratio);

    // A reference, not ownership: the manager has to outlive this object. It also rules out
    // assigning one instance to another.
    TBXLeaguesChampionsManager& champions_;
};

}  // namespace TBX::Leagues
