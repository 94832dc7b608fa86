/*
 * Declares the object that stands between the leagues manager and the interchangeable promotion
 * strategies. Outside calls arrive through the storage, cloud and notification interfaces or
 * through the forwarding methods, and act on the shared series, flags and strategy pointer.
 * LoadMyData or a mode switch has to run before the forwarding methods do more than return neutral
 * values. Games adapt the behaviour by overriding the virtual settings and the factory methods.
 */
#pragma once
// The leagues manager's sub-manager of the champions tiers, the open-ended
// top of the ladder: the series number and a few flags, the choice of the
// promotion strategy (points threshold or weekly promotion zone), the two
// notices at the hub's opening, the restore link, cloud merge, account reset
// and the champions notifications. A game switches champions on by making
// this manager in the leagues manager's `MakeChampions`; this game makes none.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "competition/leagues/champions/TBXChampionsTierDefinition.h"
#include "competition/leagues/champions/TBXILeaguesChampionsLogic.h"
#include "competition/leagues/champions/TBXLeaguesChampionsBotPointsDistributionConfig.h"
#include "foundations/core/KVTICloudSaveable.h"
#include "foundations/core/KVTICloudSaveableAccountResettable.h"
#include "foundations/core/KVTISaveable.h"
#include "game/base/services/KVTINotificationProvider.h"

namespace TBX::Leagues {

// Forward declarations suffice for the pointers here, but code that overrides a factory or uses a
// returned strategy needs the full headers.
class TBXLeaguesChampionsThresholdLogic;
class TBXLeaguesChampionsPromotionZoneLogic;

class TBXLeaguesChampionsManager : public KVT::Common::KVTINotificationProvider,
                                   public KVT::Common::KVTISaveable,
                                   public KVT::Common::KVTICloudSaveableAccountResettable {
public:
    static constexpr std::int32_t POINTS_PER_CHAMPIONS_TIER = 500;
    // The two link parameters are required together; a link with just one of them is refused.
    static constexpr std::string_view CHAMPIONS_SERIES_RESTORE_KEY = "championsseries";
    static constexpr std::string_view CHAMPIONS_TIER_RESTORE_KEY = "championstier";
    // These strings name saved values in local and cloud stores. A changed spelling, including the
    // capital H of one key, would make existing saves read as defaults.
    static constexpr std::string_view KEY_IS_CHAMPIONS_PROMOTION_THRESHOLD_BASED =
        "isChampionsPromotionThresholdBased";
    static constexpr std::string_view KEY_CURRENT_SERIES = "currentSeries";
    static constexpr std::string_view KEY_SHOULD_SHOW_POINT_MIGRATION_POPUP =
        "shouldShowPointMigrationPopup";
    static constexpr std::string_view HAS_SEEN_CHAMPIONS_TIER = "HasSeenChampionsTier";
    static constexpr std::string_view KEY_FIRST_TIME_REACHING_CHAMPIONS_TIER =
        "firstTimeReachingChampionsTier";
    static constexpr std::string_view MIGRATION_NOTICE_IMAGE =
        "Message Box Images/img_messagebox_leagues_rebalance";

    // The champions series a stored or cloud copy holds; none without the key.
    struct ChampionsSyncData {
        // Holds the stored number unchecked, so it can be below 1.
        std::int32_t humanPlayerCurrentChampionsSeries = 0;
    };
    static std::optional<ChampionsSyncData> GenerateChampionsData(
        const KVT::Common::KVTIStorageReader& reader);

    using AnimationConditions = TBXILeaguesChampionsLogic::AnimationConditions;

    TBXLeaguesChampionsManager(TBXLeaguesManager& leagues,
                               TBXLeaguesChampionsBotPointsDistributionConfig config);
    ~TBXLeaguesChampionsManager() override;

    // --- Notification provider, cloud and storage -------------------------------------------
    std::vector<KVT::Common::KVTNotification> GetLocalNotificationsToSchedule() override;
    // An account reset clears champions progress but keeps the chosen promotion mode.
    void ResetPlayerAccountData() override { ResetChampions(); }
    void MergeNewDataFromCloud(KVT::Common::KVTIStorageReader& newData,
                               KVT::Common::KVTIStorageReader& prevData) override;
    // The cloud copy has the same content as the local save, so the merge can read the same keys
    // from it.
    void SaveFreeToGallionCloudData(KVT::Common::KVTIStorageWriter& writer) override {
        SaveMyData(writer);
    }
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;

    // --- Settings a game overrides ------------------------------------------------------------
    virtual bool defaultInAppChampionsValue() const { return true; }
    // Used twice: as the mode of a store without the mode key, and as the mode enforced at each
    // hub opening in a champions tier. Changing it therefore moves existing players as well.
    virtual bool defaultNewUserChampionUsesPromotionThresholdMode() const { return true; }
    // Master switch: when it is false, GetCurrentChampionTier gives null and everything that
    // depends on being in a champions tier stops.
    virtual bool isChampionsCapabilityEnabled() const { return defaultInAppChampionsValue(); }
    // An override may return null; the standard threshold strategy is then built and an error
    // logged.
    virtual std::unique_ptr<TBXLeaguesChampionsThresholdLogic> MakeThreshold();
    virtual std::unique_ptr<TBXLeaguesChampionsPromotionZoneLogic> MakePromoZone(
        const TBXLeaguesChampionsBotPointsDistributionConfig& config);
    virtual void DoFirstUpdate();
    // Arms both hub notices, which are shown only to players with this flag. An override that does
    // not set it silences them.
    virtual void OnChampionsTierReached() { hasSeenChampionsTier = true; }

    // --- Tier and series ------------------------------------------------------------------------
    std::shared_ptr<TBXChampionsTierDefinition> GetCurrentChampionTier() const;
    // Worked out anew from the ladder on each call, so it needs no update after a promotion or a
    // restore.
    bool IsInChampionTier() const { return GetCurrentChampionTier() != nullptr; }
    std::int32_t GetCurrentChampionSeries() const { return currentSeries; }
    // Changes memory only; the new number reaches the store with the next SaveMyData.
    void AdvanceChampionSeries() { ++currentSeries; }
    TBXLeaguesChampionsThresholdLogic* GetThresholdLogic() const;
    TBXLeaguesChampionsPromotionZoneLogic* GetPromotionZoneLogic() const;
    // The pointer is borrowed. It becomes invalid when a load or a mode switch replaces the
    // strategy, so fetch it again after either.
    TBXILeaguesChampionsLogic* GetCurrentChampionsLogic() const {
        return currentChampionsLogic.get();
    }
    void SetFirstTimeChampionsPlayer(bool value) { firstTimeReachingChampionsTier = value; }
    void SetChampionsPromotionType(bool isPromotingViaPointThreshold);
    // The tier's text with ", Series n" after it from series 2 on.
    std::string GetTierTextWithSeries(const std::string& tierTitle) const;

    // --- Hub, notices, restore, reset
    // --------------------------------------------------------------
    virtual bool HandleLeaguesHubOpened(std::function<void()> onContinueHubAnimations,
                                        const AnimationConditions& previousConditions,
                                        int currentActionDepth);
    void ShowChampionsMigratedFromThresholdToPointsPopup(std::function<void()> onContinue);
    void ShowChampionsDisabledPopup(std::function<void()> onContinue);
    // Returns true when the link was passed on to a restore. The map's transparent comparator lets
    // the string_view keys be looked up without building strings.
    bool AttemptChampionsDataRestoreFromRestoreData(
        const std::map<std::string, std::string, std::less<>>* parameters);
    void ResetChampions();
    void PopulatePlayerData(KVT::Common::KVTPlayerData& data);
    void RefreshNotifications();
    // The point table of a kind of simulated game (a new empty one, logged,
    // for a kind without a table).
    const TBXLeaguesChampionsBotPointsDistributionConfig::WeightedPoints&
    GetBotPointWeightsForBotType(ChampionsBotPointsDistributionType kind) const;

    // --- Forwarded to the strategy ---------------------------------------------------------------
    void OnUpdatedPointsForParticipant(std::int32_t playerPointsThisGame,
                                       TBXLeaguesParticipantData& participant,
                                       std::int32_t cachedCurrentPoints);
    bool CanPromotePlayer(const TBXLeaguesParticipantData& participant,
                          bool ignorePromotionTimeFrame);
    std::int32_t GetEstimatedPointsToPromote();
    std::vector<std::int32_t> GetPointDistributionForChampionsTier();
    void OnLeaguesPromotionOfParticipants(bool isHumanPromoting);
    bool ShouldSkipCandidateIndexWhenLookingForClosenessToAppUser(
        const TBXLeaguesParticipantData& participant, bool allowPromoZone);
    void OnWillRestoreChampionsTier(bool skipAllFTUEs);
    void OnDidRestoreChampionsTier();

    TBXLeaguesManager& leaguesManager() const { return leagues_; }

    // Has to agree with the type of the current strategy. Change it through
    // SetChampionsPromotionType, since writing it directly leaves the old strategy in place.
    bool isChampionsPromotionThresholdBased = true;
    // Starts at 1; loading raises smaller stored values to 1.
    std::int32_t currentSeries = 1;
    // Saved with the rest, so a notice that is still due survives a restart.
    bool shouldShowPointMigrationPopup = false;
    bool hasSeenChampionsTier = false;
    bool firstTimeReachingChampionsTier = false;
    // Kept for the manager's whole life, so that a promotion zone strategy can be built again at a
    // later mode switch.
    TBXLeaguesChampionsBotPointsDistributionConfig cachedPromotionZoneBotConfig;
    // Null until the first load or mode switch, and replaced only when the mode calls for the
    // other kind.
    std::unique_ptr<TBXILeaguesChampionsLogic> currentChampionsLogic;

protected:
    void ReloadChampionsLogicWithCurrentSetting(KVT::Common::KVTIStorageReader& reader);
    void ShowNotice(const std::string& body, std::function<void()> onContinue);

private:
    // Not owned, and used in most operations, so it must stay valid as long as this object.
    TBXLeaguesManager& leagues_;
    // Prevents a second registration and tells the destructor whether there is one to undo.
    bool registeredAsNotificationProvider_ = false;
};

}  // namespace TBX::Leagues
