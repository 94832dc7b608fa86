#pragma once
// The events hub: the one place through which the rest of the app sees every
// registered event kind at once. It answers the questions over all kinds,
// keeps the new-player window, offers the start-up prompt of the event that
// ends soonest, keeps three values of its own, takes part in cloud save,
// forwards restore links and opens from a deep link; it formats every
// time-left text; and it owns the hub screen, the in-game events button, the
// events prompt and the reward collection.
//
// The kinds placed under the hub (AddEventKindInScene) are driven from the
// hub's own first and per-frame updates, since nothing else drives them; a
// kind registers with the hub at its first update.
//
// Index of this file:
//   [SECTION] Registry and the questions over all kinds
//   [SECTION] The new-player window and the start-up prompt
//   [SECTION] Time-left texts, storage, cloud, links
//   [SECTION] The hub screen and the reward collection
//   [SECTION] The in-game events button
//   [SECTION] The events prompt
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "events/framework/KVTRewardCollectionData.h"
#include "events/hub/KVTEventsHubServices.h"
#include "foundations/core/KVTSingletonManagerBehaviour.h"
#include "foundations/time/DateTime.h"
#include "game/base/services/KVTIEventsHubManager.h"
#include "game/base/services/KVTILinkHandler.h"

namespace KVT::UI {
class KVTPlayfieldButtonToastHost;
}

namespace Engine {
class Object;
namespace UI {
class RectTransform;
}
}  // namespace Engine

namespace KVT::Events::UI {
class KVTEventsHubController;
class KVTEventsPlayfieldButtonController;
class KVTEventsPlayfieldButtonElements;
class KVTEventsPromptController;
class KVTEventsRewardCollectionController;
class KVTEventsRewardCollectionPrefabsSO;
}  // namespace KVT::Events::UI

namespace KVT::Events {

class KVTEventsHubManager : public Common::KVTSingletonManagerBehaviour<KVTEventsHubManager>,
                            public Common::KVTIEventsHubManager,
                            public Common::KVTILinkHandler {
public:
    static constexpr float PLAYFIELD_BUTTON_LANDSCAPE_TOOLBAR_OVERLAP_RATIO = 1.3f;
    static constexpr const char* SUPPRESS_FEATURES_DATE_KEY = "suppressFeaturesDate";
    static constexpr const char* SUPPRESS_FEATURES_INSTALL_DATE_KEY = "eventSuppressInstallDate";
    static constexpr const char* HAS_EVENT_EVER_BEEN_ATTEMPTED_KEY = "hasEventEverBeenAttempted";
    static constexpr const char* FIREBASE_EVENT_SUPPRESSION_DAYS = "eventSuppressionDays";

    using Common::KVTSingletonManagerBehaviour<KVTEventsHubManager>::instance;
    using LinkStatus = Common::KVTLinkManager::LinkStatus;

    KVTEventsHubManager();
    ~KVTEventsHubManager() override;

    // The hub exists and its feature is on.
    static bool IsFeatureAvailable() {
        return instance() != nullptr && instance()->IsFeatureEnabled();
    }

    // ---------------------------------------------------------------------------
    // [SECTION] Registry and the questions over all kinds
    bool IsFeatureEnabled() const override { return true; }
    bool RegisterEventManager(Common::KVTIEventManager& manager) override;
    // A kind placed under the hub's scene object: driven by the hub's updates
    // and asked for restore links, inactive ones included.
    void AddEventKindInScene(Common::KVTISingletonManager& kind);
    const std::vector<Common::KVTIEventManager*>& eventManagers() const { return eventManagers_; }
    std::vector<InstancePtr> GetActiveEvents() const;
    std::vector<InstancePtr> GetUpcomingEvents() const;
    std::vector<InstancePtr> GetExpiredEvents() const;
    // Active events (not completed first, then earliest end, then shortest),
    // then the upcoming event that starts first.
    std::vector<InstancePtr> GetSortedListOfEventsForEventsHub() const;
    virtual std::vector<KVTEventsRewardCollectionData> GetEventsRewardCollectionData() const;
    void LogRewardEarnedAnalytics() const;
    bool ShouldBadgeRewardCollection() const;
    bool IsPlayingEvent() const;
    bool IsPlayingEvent(const KVTIEventInstance* instance) const override;
    Common::KVTIEventManager* GetEventManagerForDeal(
        const Common::KVTDealBase* deal) const override;
    bool IsDealAnEventDeal(const Common::KVTDealBase* deal) const override;
    void HandleEventSelected(const InstancePtr& instance);

    // ---------------------------------------------------------------------------
    // [SECTION] The new-player window and the start-up prompt
    virtual std::int32_t defaultFirebaseEventsSuppressionDays() const { return 7; }
    bool ShouldSuppressEventPromptsForNewUsers() const;
    bool ShouldSuppressAllEventPopups() const override;
    bool AreReducedPopupEnabled() const override;
    bool hasEventEverBeenAttempted() const override { return hasEventEverBeenAttempted_; }
    void MarkFirstEventEverHasBeenAttempted() override { hasEventEverBeenAttempted_ = true; }
    void RemoveEventLockoutForNewUsers();
    // Reads "eventSuppressionDays" (0 to 30, else the default) and sets the
    // window's end from the install date.
    void OnRemoteConfigManagerValuesActivated();
    virtual bool AttemptToShowStartupPrompt();
    virtual bool AttemptToShowHighestPriorityEventPrompt();
    System::DateTime suppressFeaturesDate() const { return suppressFeaturesDate_; }
    System::DateTime eventSuppressFeatureInstallDate() const { return installDate_; }
    std::int32_t firebaseEventsSuppressionDays() const { return suppressionDays_; }

    // ---------------------------------------------------------------------------
    // [SECTION] Time-left texts, storage, cloud, links
    // The time left of an event: the out-of-time text once expired; else the
    // compact form of the in-game button or the full days-hours and
    // minutes-seconds form, with the time-left label when asked.
    virtual std::string GetTimeLeftString(const KVTIEventInstance* instance, bool addLabel,
                                          bool eventButtonTimer) const;
    void DoFirstUpdate() override;
    // Drives the kinds placed under the hub.
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void SaveFreeToGallionCloudData(Common::KVTIStorageWriter& writer) override;
    void MergeNewDataFromCloud(Common::KVTIStorageReader& newDataFromCloud,
                               Common::KVTIStorageReader& prevDataFromCloud) override;
    void ResetPlayerAccountData() override;
    bool HandleMultiRestoreParameters(const Parameters& parameters) override;
    LinkStatus AttemptHandleLink(Common::KVTLinkManager::PendingLink& pendingLink,
                                 Common::KVTLinkManager::HandlingContext context) override;
    // The hub's entry for the link manager's list of handlers: a deep link
    // carrying eventsHubLink opens the hub at the moments listed. The name
    // and moments are data of whoever places the hub; these are defaults.
    Common::KVTLinkManager::LinkConfig LinkManagerEntry();
    std::string eventsHubLink = "eventshub";
    std::uint32_t eventsHubLinkContexts = Common::KVTLinkManager::InterruptStartupPrompts |
                                          Common::KVTLinkManager::AfterStartupPrompts |
                                          Common::KVTLinkManager::ViewDismissed |
                                          Common::KVTLinkManager::LinkReceived;

    // ---------------------------------------------------------------------------
    // [SECTION] The hub screen and the reward collection
    void ShowEventsHub(bool argShowInstantly, std::function<void()> closeCallback) override;
    UI::KVTEventsHubController* ShowEventsHubScreen(bool argShowInstantly,
                                                    std::function<void()> closeCallback);
    void DismissEventsHub(bool playAnimation) override;
    bool IsEventsHubDisplayed() const override;
    bool IsEventsRewardCollectionDisplayed() const override;
    void HandleEventsHubEventsUpdated() override;
    void ClearAllEventsHubEventCards();
    // The empty date-time shows the current year.
    UI::KVTEventsRewardCollectionController* ShowEventsRewardCollection(
        System::DateTime yearToShow);
    virtual UI::KVTEventsRewardCollectionController* CreateEventsRewardCollectionController();
    void DismissEventsRewardCollection();
    void ResetBadgeNewlyEarnedIndicators();
    // The reward collection's tile template for the rewards; empty without
    // the collection's templates or a tile for them.
    std::string GetRewardCollectionPrefabForRewardType(const KVTEventRewards* rewards) const;
    UI::KVTEventsHubController* eventsHubController() const;
    UI::KVTEventsRewardCollectionController* eventsRewardCollectionController() const;

    // ---------------------------------------------------------------------------
    // [SECTION] The in-game events button
    virtual void CreateEventsPlayfieldButton();
    void UpdatePlayfieldButton() override;
    // During an event deal its event; else the unfinished event ending soonest.
    InstancePtr GetEventToShowOnPlayfieldButton() const override;
    virtual bool ShouldShowPlayfieldButton() const;
    virtual void HandlePlayfieldButtonPressed();
    virtual bool ShouldShowPlayfieldButtonOnRight(const KVT::UI::KVTLayout& layout,
                                                  bool rightHanded) const;
    virtual bool ShouldShowPlayfieldButtonWithCrossPromo(const KVT::UI::KVTLayout& layout) const;
    virtual bool ShouldPlayfieldButtonMatchToolbarHeight(const KVT::UI::KVTLayout& layout) const;
    virtual bool ShouldAllowPlayfieldButtonOverlap(const KVT::UI::KVTLayout&) const {
        return false;
    }
    virtual Engine::Vector2 CalculatePlayfieldButtonGroupContainerAnchoredPosition(
        const UI::KVTEventsPlayfieldButtonElements& elements, bool toolbarShowing) const;
    virtual void UpdatePlayfieldButtonLeftContainerAnchoredPosition(
        UI::KVTEventsPlayfieldButtonElements&) {}
    virtual void UpdatePlayfieldButtonRightContainerAnchoredPosition(
        UI::KVTEventsPlayfieldButtonElements&) {}
    virtual void BringEventsPlayfieldButtonToFront();
    virtual void SendEventsPlayfieldButtonToBack();
    void RefreshPlayfieldButtonBadge() override;
    void SetPlayfieldButtonInteractable(bool interactable) override;
    // The UI manager's drive of the button (the frame only while the hub's
    // feature is available).
    void DoPlayfieldButtonUpdate(Common::KVTTimeVals timeVals) override;
    void HandlePlayfieldButtonScreenSizeChanged(const KVT::UI::KVTLayout& layout) override;
    void SetPlayfieldButtonVisible(bool visible) override { SetButtonVisible(visible); }
    void OnPlayfieldButtonToolbarToggled(bool toolbarShowing) override;
    float GetPlayfieldButtonHeightAboveToolbar() const override;
    bool HasPlayfieldButton() const override { return eventsPlayfieldButton() != nullptr; }
    Engine::UI::RectTransform* GetPlayfieldButtonRectTransform(bool& visible) const;
    void ResetPlayfieldButtonVisualState();
    UI::KVTEventsPlayfieldButtonController* eventsPlayfieldButton() const;
    // What the kinds' button toasts see of the button: made with the button
    // when no other holder of that answer exists.
    KVT::UI::KVTPlayfieldButtonToastHost* playfieldButtonToastHost() const {
        return playfieldButtonToastHost_.get();
    }
    // The height of the toolbar for the button, as the button's layout asks it.
    float ToolbarHeightFor(const KVT::UI::KVTLayout& layout) const;

    // ---------------------------------------------------------------------------
    // [SECTION] The events prompt
    struct PromptArguments {
        std::string titleText, mainText, button1Text, button2Text;
        std::string image;
        bool showTimer = false, setYearText = false;
        InstancePtr eventInstance;
        std::string popupName, optionOneAnalytics, optionTwoAnalytics;
        std::function<void()> playAction, closeAction;
        bool showPlayButtonDecoration = false;
        bool playDefaultSound = true;
        bool checkBoxEnabled = false;
        std::string checkBoxText;
        std::function<void(bool)> checkBoxCallback;
        std::string optionOneCheckBoxAnalytics, optionTwoCheckBoxAnalytics;
    };
    // Makes, configures and shows a new events prompt; none when it could
    // never be closed (no button and no back-key handling is possible).
    UI::KVTEventsPromptController* ShowEventsPrompt(PromptArguments arguments);
    bool ShouldUseDontShowAnalytics(const std::string& analyticsText,
                                    const UI::KVTEventsPromptController* popup) const;

    // What the app around the hub answers; filled by whoever places the hub.
    KVTEventsHubServices services;
    // The screens' templates (resource paths).
    std::string eventHubControllerPath = "events/KVTEventsHub";
    std::string eventPlayfieldButtonPath = "events/KVTEventsPlayfieldButton";
    std::string eventNewEventPromptPath = "events/KVTEventsPrompt";
    std::string eventsRewardCollectionPath = "events/KVTEventsRewardCollection";
    std::shared_ptr<const UI::KVTEventsRewardCollectionPrefabsSO> eventsRewardCollectionPrefabs;

private:
    void UpdateSuppressionRemoteConfigValue();
    // A stored window outside 0 to 30 days becomes the default.
    void ValidateSuppressionFirebaseParameters();
    void OnGameDealt() { UpdatePlayfieldButton(); }
    void RefreshButtonAfterDataChange();
    void UpdateRewardsCollectionIconBadge();
    void HandleEventsHubCloseButtonPressed(const std::function<void()>& closeCallback);
    void SetButtonVisible(bool visible);
    void MakePlayfieldButtonToastHost();
    void Analytics(const char* eventName) const;

    std::vector<Common::KVTIEventManager*> eventManagers_;
    std::vector<Common::KVTISingletonManager*> kindsInScene_;
    Engine::Handle<UI::KVTEventsHubController> eventsHubController_;
    Engine::Handle<UI::KVTEventsPlayfieldButtonController> eventsPlayfieldButton_;
    Engine::Handle<UI::KVTEventsRewardCollectionController> eventsRewardCollectionController_;
    std::unique_ptr<KVT::UI::KVTPlayfieldButtonToastHost> playfieldButtonToastHost_;
    System::DateTime suppressFeaturesDate_{};
    System::DateTime installDate_{};
    bool hasEventEverBeenAttempted_ = false;
    std::int32_t suppressionDays_ = 7;
};

}  // namespace KVT::Events
