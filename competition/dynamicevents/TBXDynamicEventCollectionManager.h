#pragma once
// The single registry of the dynamic-event managers and the one place
// through which the rest of the game talks to them: lifecycle and server
// clock, game events for the running events' objectives, widgets, badges,
// statistics, notifications, analytics, storage under "TBXEVENT_{0}_",
// cloud merge, account reset and restore links. Only a derived collection
// registers managers; a collection made without configuration does not exist.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "competition/dynamicevents/TBXDynamicEventCollectionConfiguration.h"
#include "competition/dynamicevents/TBXIDynamicEventManager.h"
#include "competition/dynamicevents/TBXIDynamicEventWidgetTracker.h"
#include "foundations/core/KVTICloudSaveableAccountResettable.h"
#include "foundations/core/KVTSingletonManagerBehaviour.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "game/base/services/KVTIMultiRestoreHandler.h"
#include "game/base/services/KVTINotificationProvider.h"
#include "meta/achievements/TBXIGoalEventObjectives.h"

namespace Engine {
class Object;
}
namespace KVT::Common {
class KVTIGameLogicBase;
}
namespace KVT::UI {
class KVTUIManagerBaseCore;
}
namespace TBX::UI {
class TBXIWidgetTracker;
}

namespace TBX::DynamicEvent {

class TBXDynamicEventResultsBannerController;

class TBXDynamicEventCollectionManager
    : public KVT::Common::KVTSingletonManagerBehaviour<TBXDynamicEventCollectionManager>,
      public TBX::Goals::TBXIGoalEventObjectives,
      public KVT::Common::KVTINotificationProvider,
      public KVT::Common::KVTIMultiRestoreHandler,
      public KVT::Common::KVTICloudSaveableAccountResettable {
public:
    using ManagerPtr = std::shared_ptr<TBXIDynamicEventManager>;
    // The registered collection (its registration as the goals' event
    // objectives answers through that interface's own instance()).
    using KVT::Common::KVTSingletonManagerBehaviour<TBXDynamicEventCollectionManager>::instance;
    static constexpr const char* PREFIX_SPECIAL_EVENT_BY_TYPE = "TBXEVENT_{0}_";
    static constexpr const char* PLAYFIELD_LOCATION_KEY = "PLAYFIELD";

    // A collection with the configuration; none without one (it never
    // becomes the instance).
    static std::unique_ptr<TBXDynamicEventCollectionManager> Create(
        std::optional<TBXDynamicEventCollectionConfiguration> configuration);
    ~TBXDynamicEventCollectionManager() override;

    const TBXDynamicEventCollectionConfiguration& configuration() const { return configuration_; }
    static std::string PrefixFor(const TBXIDynamicEventManager& manager);

    // --- Lifecycle and storage ----------------------------------------------------------
    void DoFirstUpdate() override;
    void DoUpdate(KVT::Common::KVTTimeVals timeVals) override;
    // Every manager under its prefix; one manager's failure is logged and the
    // others still load, save or merge. A kind whose save fails, or whose
    // stored data failed to load (until it loads again), writes its last
    // stored keys forward unchanged.
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void SaveFreeToGallionCloudData(KVT::Common::KVTIStorageWriter& writer) override {
        SaveMyData(writer);
    }
    void MergeNewDataFromCloud(KVT::Common::KVTIStorageReader& newData,
                               KVT::Common::KVTIStorageReader& previousData) override;
    void ResetPlayerAccountData() override;
    bool HandleMultiRestoreParameters(const Parameters& parameters) override;
    std::vector<KVT::Common::KVTNotification> GetLocalNotificationsToSchedule() override;
    void LoadFirebaseRemoteCallback(bool isFirstRun);

    // --- Registry and queries -----------------------------------------------------------
    template <typename T>
    T* GetEventManager() const {
        for (const auto& manager : eventManagers)
            if (auto* typed = dynamic_cast<T*>(manager.get())) return typed;
        return nullptr;
    }
    const std::vector<ManagerPtr>& GetAllEventManagers() const { return eventManagers; }
    std::vector<TBXInstancePtr> GetAllActiveEvents() const;
    std::vector<TBXInstancePtr> GetAllFinishedEvents() const;
    // The collection exists and goals are enabled.
    static bool isUserEligibleToExperienceAnyEventSystem();

    // --- Game hooks (to the objectives of the running events, last first) ------------------
    void GameDealt() override;
    void GameWon();
    void ProcessGameWonOnAllEvents(KVT::Common::KVTIGameLogicBase* gameLogic);
    void GameLost(bool argIsReplayingSameDeal);
    void EvaluateObjectives();
    void MoveRecorded();
    void MovePerformed();
    // The same steps as the card-game goals manager forwards them (this
    // collection is its event objectives): each reads the current game
    // logic, and a lost game is never a replay of the same deal here.
    void EvaluateObjectives(const KVT::Goals::KVTIGoalGameLogic*) override { EvaluateObjectives(); }
    void MoveRecorded(const KVT::Goals::KVTIGoalGameLogic*) override { MoveRecorded(); }
    void MovePerformed(const KVT::Goals::KVTIGoalGameLogic*) override { MovePerformed(); }
    void GameWon(const KVT::Goals::KVTIGoalGameLogic*) override { GameWon(); }
    void GameLost(const KVT::Goals::KVTIGoalGameLogic*) override { GameLost(false); }
    void ProcessGameWonOnAllEvents(const KVT::Goals::KVTIGoalGameLogic*) override;
    bool ShouldProcessCurrentGameState() const;

    // --- Menus, screens and services ----------------------------------------------------
    bool AttemptToDoDynamicEventActionsOnPlayerTurn();
    bool AttemptToDoDynamicEventActionsWhileLeaguesHubIsOpen(
        const std::function<void()>& onContinueHubAnimations,
        const TBXLeaguesAnimationConditions& previousConditions, int currentActionDepth);
    bool ShouldBadgeToolbarPlayButton() const;
    void DidOpenPlayMenu();
    std::map<TBXPlayMenuButton, bool> CheckPlayMenuButtonsBadgeStatus() const;
    void AddStatisticsEntries(std::vector<TBXDynamicEventArchiveStatLine>& entries);
    void AddRoundEndAnalyticsParametersToDictionary(TBXAnalyticsParameters& parameters);
    // The banner of the first active event whose definition has a banner
    // template, made under the parent through the UI manager, populated with
    // that event and deactivated; none without one.
    TBXDynamicEventResultsBannerController* TryGetDynamicEventResultsBanner(
        Engine::Object* parent, KVT::UI::KVTUIManagerBaseCore* uiManager);

    // --- Widget trackers ----------------------------------------------------------------
    void SubscribeTracker(TBXIDynamicEventWidgetTracker* tracker);
    void UnsubscribeTracker(TBXIDynamicEventWidgetTracker* tracker);
    TBXIDynamicEventWidgetTracker* TryGetTrackerForKey(const std::string& locationKey) const;
    TBXInstancePtr FindEventToDisplayInWidgets() const;
    bool AssignEventToTracker(const TBXInstancePtr& event, TBXIDynamicEventWidgetTracker* tracker);
    TBXIDynamicEventWidgetTracker* playfieldWidgetTracker() const {
        return eventWidgetTracker.get();
    }

protected:
    explicit TBXDynamicEventCollectionManager(TBXDynamicEventCollectionConfiguration configuration);
    // Appends the manager (no duplicate test); the registry only grows.
    void AddEventManager(ManagerPtr manager);
    // The playfield widget tracker of the first update ("PLAYFIELD" under the
    // card-game UI manager's playfield widget anchor, pushed onto it); none
    // without a UI manager or an anchor.
    virtual std::unique_ptr<TBXIDynamicEventWidgetTracker> CreatePlayfieldWidgetTracker();

private:
    template <typename Action>
    void ForEachActiveObjective(Action&& action);
    void UpdateWidgets(KVT::Common::KVTTimeVals timeVals);

    TBXDynamicEventCollectionConfiguration configuration_;
    std::unique_ptr<TBXIDynamicEventWidgetTracker> eventWidgetTracker;
    std::vector<ManagerPtr> eventManagers;
    std::vector<TBXIDynamicEventWidgetTracker*> activeWidgetTrackers;
    // What each kind last stored, by its key prefix: read at the load and
    // replaced by every save of the kind that succeeds.
    struct StoredKind {
        KVT::Common::KVTDictionaryStorage keys;
        bool loadFailed = false;
    };
    std::map<std::string, StoredKind> storedKinds_;
};

}  // namespace TBX::DynamicEvent
