#pragma once
// The monthly special opponent of the player. It announces the opponent of
// the current cycle and puts it on the player's leagues leaderboard near the
// player's rank, adds it to the next leagues match when a free match (or one
// bought with a rewarded video) is due, records the matches against it in
// its progress archive, grants the rewards of its track, and takes it off
// when it leaves or has handed out every reward. Every change happens in
// the steps of the leagues hub and waits for a trusted server time. It
// stores one archive per opponent ever met, the active opponent and the
// yearly rotation, merges cloud copies, answers the screens' and the game's
// questions and offers local notifications.
//
// Index of the implementation files:
//   TBXSpecialOpponentManager.cpp               creation, storage, cloud merge, updates
//   TBXSpecialOpponentManagerHub.cpp            hub steps, announcement, leaderboard, matches
//   TBXSpecialOpponentManagerRewards.cpp        rewards earned, retroactive rewards, XP popup
//   TBXSpecialOpponentManagerQueries.cpp        queries, popups, emotes, hats
//   TBXSpecialOpponentManagerNotifications.cpp  local notifications
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "competition/leagues/specialopponent/TBXSpecialOpponentProgressArchive.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentSystemConfiguration.h"
#include "competition/services/TBXISpecialOpponentManager.h"
#include "foundations/time/DateTime.h"
#include "foundations/util/KVTRandom.h"
#include "game/base/services/KVTINotificationProvider.h"

namespace KVT::Audio {
class TBXSpecialOpponentAudioHooks;
}
namespace TBX::UI {
class TBXSpecialOpponentLazyLoadingDefinitions;
}

namespace TBX::Leagues {

class TBXLeaguesManager;
class TBXILeaguesUIManager;
class TBXLeaguesParticipantData;

// The state of the opponent's row on the hub's leaderboard.
enum class SpecialOpponentState : std::int32_t {
    NOT_SUPPORTED = 0,
    DEFAULT = 1,
    READY_TO_CHALLENGE_RV = 2,
    IN_COOLDOWN = 3,
};

class TBXSpecialOpponentManager : public TBXISpecialOpponentManager,
                                  public KVT::Common::KVTINotificationProvider {
public:
    using DefinitionPtr = TBXSpecialOpponentSystemConfiguration::DefinitionPtr;
    using ArchiveMap = std::map<std::int32_t, std::unique_ptr<TBXSpecialOpponentProgressArchive>>;

    static constexpr std::string_view KEY_LEAGUES_SPECIAL_OPPONENT_ACTIVE_UNIQUE_ID =
        "LEAGUES_SPECIAL_OPPONENT_ACTIVE_UNIQUE_ID";
    static constexpr std::string_view NEEDS_TO_SEE_BOOST_FTUE_KEY = "NEEDS_TO_SEE_BOOST_FTUE_KEY";
    static constexpr std::string_view KEY_LEAGUES_SPECIAL_OPPONENT_PROGRESS_ARCHIVE_BY_UNIQUE_ID =
        "LEAGUES_SPECIAL_OPPONENT_PROGRESS_ARCHIVE_{0}";
    static constexpr std::string_view KEY_PREFIX_SPECIAL_OPPONENT_APPEND = "_";
    static constexpr std::string_view REPEATING_SPECIAL_OPPONENT_INDEX_KEY =
        "RepeatingSpecialOpponentIndex_{0}";
    static constexpr std::string_view KEY_FIREBASE_SPECIAL_OPPONENT_ENABLED =
        "leagues_special_opponent_enabled";
    static constexpr std::string_view KEY_FIREBASE_SPECIAL_OPPONENT_XP_BOOST =
        "leagues_special_opponent_xp_boost";
    static constexpr std::string_view KEY_FIREBASE_SPECIAL_OPPONENT_COOLDOWN_HOURS =
        "leagues_special_opponent_cooldown_hours";
    static constexpr std::string_view KEY_FIREBASE_SPECIAL_OPPONENT_REWARD_TRACK_ID =
        "leagues_special_opponent_track_id";
    static constexpr std::int32_t MAX_COOLDOWN_HOURS = 12;

    // What the app supplies: remote values (the defaults when unset), the
    // app's version text, the goals button's badge refresh, the avatars'
    // refresh and the app's title. (The screens load the reward pictures
    // with their own world's loader.)
    struct Services {
        std::function<bool(std::string_view key, bool fallback)> remoteBool;
        std::function<std::int32_t(std::string_view key, std::int32_t fallback)> remoteInt;
        std::function<std::string(std::string_view key, const std::string& fallback)> remoteString;
        std::function<std::string()> versionFull;
        std::function<void()> updateGoalsButtonBadge;
        // The game logic's avatar manager redraws every seat's avatar.
        std::function<void()> updateAllAvatars;
        std::function<std::string()> appTitle;
    };

    TBXSpecialOpponentManager(TBXLeaguesManager& leagues,
                              std::shared_ptr<const TBXSpecialOpponentSystemConfiguration> config,
                              Services services = {});
    ~TBXSpecialOpponentManager() override;

    const TBXSpecialOpponentSystemConfiguration& configuration() const { return *config_; }
    TBXLeaguesManager& leagues() const { return leagues_; }

    // --- Storage and cloud ----------------------------------------------------------------
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void SaveFreeToGallionCloudData(KVT::Common::KVTIStorageWriter& writer) override;
    void MergeNewDataFromCloud(KVT::Common::KVTIStorageReader& newDataFromCloud,
                               KVT::Common::KVTIStorageReader& prevDataFromCloud) override;
    void ResetPlayerAccountData() override;

    // --- Updates and remote values ----------------------------------------------------------
    void DoFirstUpdate() override;
    // Asks for the server time while none is trusted, at most every
    // `minutesBetweenServerTimeChecks` minutes.
    void DoUpdate(KVT::Common::KVTTimeVals timeVals) override;
    void LoadFirebaseRemoteCallback(bool isFirstRun) override;

    // --- Virtual hooks (slot order) ---------------------------------------------------------
    virtual bool defaultInAppSpecialOpponentValue() const { return true; }
    virtual bool defaultInAppCanUseXPBoostValue() const { return true; }
    virtual std::int32_t defaultInAppCooldownHours() const { return 4; }
    virtual std::string defaultInAppRewardTrackName() const { return {}; }
    virtual bool supportsRetroactiveCosmeticRewards() const { return false; }
    // Empty: no bound.
    virtual std::string minimumVersionForRetroactiveCosmeticRewards() const { return {}; }
    virtual std::string maximumVersionForRetroactiveCosmeticRewards() const { return {}; }
    bool isSpecialOpponentCapabilityEnabled() const override {
        return firebaseAppSupportsSpecialOpponent;
    }
    virtual bool supportsNotifications() const { return false; }
    std::int32_t GetSpecialOpponentIndexInMatch() const override = 0;
    bool DidPlayerDefeatSpecialOpponent() const override = 0;
    virtual KVT::System::DateTime GetDateOfFirstGlobalAvailability() const = 0;
    virtual bool AttemptToAddSpecialOpponentToNextLeaguesMatch();
    // The unique ids of the current deal's players (the game's seats).
    virtual std::vector<std::int32_t> GetCurrentDealPlayerUniqueIds() const = 0;
    // The current match is a rematch of a lost one.
    virtual bool IsCurrentMatchARematch() const = 0;

    // --- Properties ------------------------------------------------------------------------
    bool isUserEligibleToUnlockSpecialOpponents() const;
    std::int32_t numberOfHoursBetweenMatchCooldown() const override;
    const std::string& newOpponentRewardTrackName() const {
        return firebaseAppSpecialOpponentRewardTrackName;
    }
    std::int32_t ActiveSpecialOpponentUniqueId() const override {
        return activeSpecialOpponentUniqueId;
    }
    bool HasActiveSpecialOpponent() const override {
        return GetActiveSpecialOpponentProgressArchive() != nullptr;
    }
    // XP boosts pass while the remote switch allows them; a cosmetic when
    // its option is set.
    bool IsRewardAccessible(const TBXSpecialOpponentRewardDefinition& reward) const;
    std::shared_ptr<TBXLeaguesParticipantDefinition> FindParticipantDefinition(
        std::int32_t uniqueId) const override;

    // --- Hub steps ------------------------------------------------------------------------
    bool AttemptToDoSpecialOpponentActionsBeforeOpeningHub(
        std::function<void()> callIfSwizzleOpening) override;
    bool AttemptToDoSpecialOpponentActionsWhileHubIsOpen(
        std::function<void()> onContinueHubAnimations, int previousConditions,
        int currentActionDepth) override;
    bool AttemptToAnnounceNewSpecialOpponent(const std::function<void()>& onContinueHubAnimations,
                                             int currentActionDepth);
    bool AttemptToSetSpecialOpponentRewardsTrack();
    bool AttemptToUpdateSpecialOpponentDay();
    TBXLeaguesParticipantData* FindLeaguesParticipantToReplace();
    bool AttemptToAddSpecialOpponentToLeaguesLeaderboard();
    bool AttemptToMoveSpecialOpponentCloserToAppUser();
    bool AttemptToRemoveSpecialOpponentFromLeagues();
    bool AttemptToRemoveInvalidSpecialOpponentFromLeagues();
    bool AttemptToRemoveSpecialOpponent();
    bool AttemptToRemoveSpecialOpponentFromNextLeaguesMatch();
    bool DoesSpecialOpponentHaveAnyLockedRewards() const;

    // --- Leagues games ----------------------------------------------------------------------
    void OnLeaguesGameDealt() override;
    void OnLeaguesGameWon() override;
    void OnLeaguesGameLost() override;
    void OnLeaguesGameForfeited() override;
    bool ConsumeFreeAdTicket() override;

    // --- The match bought with a video ------------------------------------------------------
    void AttemptToPlayRVForPaidSpecialOpponentMatchAndDistributeTicket() override;
    void DispenseTicketAndAnimateSpecialOpponentInNextGame();

    // --- Lookups --------------------------------------------------------------------------
    TBXSpecialOpponentProgressArchive* GetSpecialOpponentProgressArchiveById(
        std::int32_t uniqueId) const override;
    TBXSpecialOpponentProgressArchive* GetActiveSpecialOpponentProgressArchive() const;
    TBXLeaguesParticipantData* GetSpecialOpponentInCurrentLeaguesTierLeaderboard() const;
    bool IsSpecialOpponentInCurrentLeaguesTierLeaderboard() const {
        return GetSpecialOpponentInCurrentLeaguesTierLeaderboard() != nullptr;
    }
    TBXLeaguesParticipantData* GetSpecialOpponentInActivePlayers() const;
    bool IsSpecialOpponentInActiveLeaguesPlayers() const {
        return GetSpecialOpponentInActivePlayers() != nullptr;
    }
    const ArchiveMap& archives() const { return specialOpponentProgressArchivesById; }

    // --- Rewards ---------------------------------------------------------------------------
    bool AttemptToShowSpecialOpponentRewardsEarned(
        bool inEndgameFlow, std::function<void()> onFinishShowingRewards) override;
    bool AttemptToShowRewardsEarnedForAnyRetroactiveOpponents(
        bool inEndgameFlow, std::function<void()> onFinishShowingRewards);
    bool IsPendingReward() const override;
    bool NeedsToSeeBoostFTUE() const { return needsToSeeBoostFTUE; }
    // False when the popup could not be made (argCallback is not called).
    bool ShowSpecialOpponentXPBoostRewarded(std::function<void()> argCallback,
                                            const std::string& alternateText);
    // The hub refresh of a reward (nothing without the hub).
    void RefreshHubUI();

    // --- Queries of the screens and the game --------------------------------------------------
    DefinitionPtr GetDefinitionToBeShownInGoalsScreen();
    bool TryGetGoalsScreenOpponentArchive(TBXSpecialOpponentProgressArchive*& archive);
    bool HasDefinitionToBeShownInGoalsScreen() override {
        return GetDefinitionToBeShownInGoalsScreen() != nullptr;
    }
    std::int32_t GetGoalsScreenSpecialOpponentBadgeCount() override;
    bool MarkGoalsScreenOpponentSeenInGoalsTab() override;
    void ShowGoalsScreenSpecialOpponentReveal() override;
    std::string GetPopupBodyTextBasedOnSpecialOpponentRewards(
        const TBXSpecialOpponentDefinition* optionalDefinition);
    SpecialOpponentState GetSpecialOpponentStateForLeaderboardLineItem() const;
    KVT::System::DateTime GetNextSpecialOpponentCooldownDate() const;
    bool IsCurrentMatchASpecialOpponentMatchWithoutRematch() const override;
    DefinitionPtr GetSpecialOpponentConfigFromCurrentDeal() const;
    const TBXLeaguesParticipantDefinition* GetSpecialOpponentDefinitionFromCurrentDeal()
        const override;
    bool IsCurrentDealSpecialOpponentGame() const override {
        return GetSpecialOpponentConfigFromCurrentDeal() != nullptr;
    }
    std::int32_t GetSpecialOpponentEmoteIdForSpecialOpponentId(std::int32_t uniqueId) const;
    bool MakeEmoteRequestSpecialOpponentEmoteForSpecialOpponentId(
        std::int32_t& emoteId, bool& playDefaultSound, std::int32_t specialOpponentId) override;
    std::shared_ptr<Engine::Sprite> GetSpecialOpponentAvatarSpriteForUniqueId(
        std::int32_t uniqueId) const override;
    std::shared_ptr<TBXSpecialOpponentRewardDefinition> GetMostRecentSpecialOpponentHat() const;
    std::vector<std::shared_ptr<TBXSpecialOpponentRewardDefinition>>
    GetPreviouslyAvailableSpecialOpponentHats() const;
    std::vector<DefinitionPtr> GetAllPreviouslyAvailableSpecialOpponents() const;
    std::shared_ptr<TBXSpecialOpponentRewardDefinition> GetDefaultHatForOpponent(
        const TBXSpecialOpponentDefinition* argOpponent) const;

    // --- Popups ---------------------------------------------------------------------------
    void ShowNewSpecialOpponentPopup(const DefinitionPtr& argDefinition,
                                     std::function<void()> onPopupClosed,
                                     const std::string& argPopupName);
    void ShowSpecialOpponentOptOutPopup(TBXSpecialOpponentProgressArchive* argArchive,
                                        std::function<void()> onConfirm,
                                        std::function<void()> onCancel);

    // The special opponent's part of the screen table; none without the
    // app's UI manager or its table.
    static const TBX::UI::TBXSpecialOpponentLazyLoadingDefinitions* GetPrefabDefinitions();
    // The special opponent's set of the sound hooks; none (logged) when the
    // hook data has no such layer.
    static KVT::Audio::TBXSpecialOpponentAudioHooks* GetAudioHooks();

    // --- Notifications ------------------------------------------------------------------------
    std::vector<KVT::Common::KVTNotification> GetLocalNotificationsToSchedule() override;
    void AddSpecialOpponentNotifications(std::vector<KVT::Common::KVTNotification>& notifications);
    std::vector<KVT::Common::KVTNotification>
    CreateEligibleSpecialOpponentAnnouncementNotifications();
    std::vector<KVT::Common::KVTNotification> CreateEligibleSpecialOpponentProgressNotifications();

    // --- State --------------------------------------------------------------------------------
    bool needsToSeeBoostFTUE = true;
    std::int32_t activeSpecialOpponentUniqueId = 0;
    ArchiveMap specialOpponentProgressArchivesById;
    TBXSpecialOpponentSystemConfiguration::RepeatIndexes repeatingSpecialOpponentMonthlyIndexes{};
    // The repeat index stored for a month 1-12; 0 for any other month, whose
    // index is never stored.
    std::int32_t GetRepeatingSpecialOpponentIndexForMonth(int argMonthIndex) const;
    void SetRepeatingSpecialOpponentIndex(int argMonthIndex, std::int32_t amount);
    bool firebaseAppSupportsSpecialOpponent = false;
    bool firebaseAppSpecialOpponentUsesXPBoost = false;
    std::int32_t firebaseAppSpecialOpponentCooldownHours = 4;
    std::string firebaseAppSpecialOpponentRewardTrackName;

    // How many arrival popups this run has shown (the app's scripted runs
    // take their pictures by it).
    int newOpponentPopupsShown() const { return newOpponentPopupsShown_; }

protected:
    static std::string MarkerKey(std::int32_t uniqueId);
    static std::string RepeatIndexKey(int monthIndex);
    // The archives of a stored record (a save or a cloud copy), by id.
    ArchiveMap LoadArchives(KVT::Common::KVTIStorageReader& reader);
    void SaveArchivesAndFlags(KVT::Common::KVTIStorageWriter& writer);
    TBXILeaguesUIManager* UIManager() const;
    bool IsGameInProgress() const;

private:
    TBXLeaguesManager& leagues_;
    std::shared_ptr<const TBXSpecialOpponentSystemConfiguration> config_;
    Services services_;
    KVT::Common::KVTRandom notificationRandom_{20241015};
    int newOpponentPopupsShown_ = 0;
};

}  // namespace TBX::Leagues
