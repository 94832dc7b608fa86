#pragma once
// The application's UI manager: the one object through which every feature
// shows and dismisses its screens, and the owner of the persistent in-game
// UI (toolbar, header, play menu, progression bar, loading indicator and the
// toast queue). It sits on the view stack and is specialised by the
// card-game layer (TBXUIManager) and the game (RummyUIManager).
//
// Index of this file, with the source file of each section
//   [SECTION] creation, updates, resize          KVTUIManager.cpp
//   [SECTION] view-stack hooks, input, heights   KVTUIManager.cpp
//   [SECTION] screens from the directory         KVTUIManagerScreens.cpp
//   [SECTION] message boxes, loading, toasts     KVTUIManagerMessages.cpp
//   [SECTION] header, toolbar and play menu      KVTUIManagerToolbar.cpp
//   [SECTION] HUD, banners, progression          KVTUIManagerHUD.cpp
//   [SECTION] links, welcome back, quit, genie   KVTUIManagerLinks.cpp
//   [SECTION] victory steps                      KVTUIManagerVictory.cpp
//   [SECTION] framework results screen           KVTUIManagerResults.cpp
//   [SECTION] level-up and the goals screen      KVTUIManagerGoals.cpp
//   [SECTION] cloud-save popup and reminders     KVTUIManagerCloudSave.cpp
//   [SECTION] streak and event reward screens    KVTUIManagerFeatureScreens.cpp
//   [SECTION] daily-challenge screens            KVTUIManagerDailyChallenges.cpp
//   [SECTION] weekly-event objective boxes       KVTUIManagerWeeklyEvents.cpp
//   [SECTION] daily-challenge calendar           KVTUIManagerCalendar.cpp
//   [SECTION] weekly-event prompts and saga map  KVTUIManagerSagaMap.cpp
//   [SECTION] weekly-event badges screen         KVTUIManagerBadges.cpp
//   [SECTION] leaderboards                       KVTUIManagerLeaderboards.cpp
//   [SECTION] replay controls                    KVTUIManagerReplay.cpp
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/text/KVTTMPDynamicSprites.h"
#include "engine/core/Handle.h"
#include "engine/core/Resources.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundations/core/KVTAliveToken.h"
#include "foundations/events/KVTEvent.h"
#include "game/base/services/KVTIDailyChallengesScreen.h"
#include "game/base/services/KVTILinkHandler.h"
#include "game/base/services/KVTIRoyalGardenEventsManager.h"
#include "game/base/services/KVTIRoyalGardenPopups.h"
#include "game/base/services/KVTISagaMapScreens.h"
#include "meta/goals/screens/KVTGoalsScreenServices.h"
#include "meta/goals/screens/KVTIGoalsScreen.h"
#include "platform/accounts/KVTIAccountSignIn.h"
#include "ui/controls/KVTControllerTemplates.h"
#include "ui/controls/loading/KVTLoadingScreenBackgroundDummy.h"
#include "ui/controls/messagebox/KVTMessageBoxController.h"
#include "ui/controls/messagebox/KVTMessageBoxes.h"
#include "ui/controls/privacy/KVTUserDataRightsConfirmationController.h"
#include "ui/controls/privacy/KVTUserDataRightsStatusScreens.h"
#include "ui/controls/toasts/KVTToastManager.h"
#include "ui/framework/views/KVTUIManagerBase.h"
#include "ui/menus/leaderboards/KVTLeaderboardController.h"
#include "ui/menus/listview/KVTListViewController.h"
#include "ui/menus/playmenu/KVTIPlayMenuHost.h"
#include "ui/shell/directory/KVTLazyLoadingDefinitions.h"
#include "ui/shell/flows/KVTDailyChallengeCalendarRequests.h"
#include "ui/shell/manager/KVTICustomizationHost.h"
#include "ui/shell/manager/KVTILevelUpView.h"
#include "ui/shell/manager/KVTIProgressionView.h"
#include "ui/shell/manager/KVTIQVCloudSaveSignInPopup.h"
#include "ui/shell/manager/KVTIResultsScreen.h"
#include "ui/shell/manager/KVTIVictoryViews.h"
#include "ui/shell/manager/KVTUIManagerLegalServices.h"
#include "ui/shell/manager/KVTUIManagerServices.h"
#include "ui/shell/screens/KVTIAnimationCollectionMenu.h"
#include "ui/shell/screens/KVTICustomizePicker.h"
#include "ui/shell/screens/KVTIDailyStreakEndGameView.h"
#include "ui/shell/screens/KVTIDailyStreakHubView.h"
#include "ui/shell/widgets/interfaces/KVTICrossPromoResultScreenTray.h"
#include "ui/shell/widgets/interfaces/KVTIHeaderController.h"
#include "ui/shell/widgets/interfaces/KVTIPlayMenuController.h"
#include "ui/shell/widgets/interfaces/KVTIReplayControls.h"
#include "ui/shell/widgets/interfaces/KVTIShellWidgetFactory.h"
#include "ui/shell/widgets/interfaces/KVTIToolbarController.h"
#include "ui/shell/widgets/interfaces/KVTIWeeklyEventsPromptController.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Engine::UI {
class RectTransform;
}  // namespace Engine::UI

namespace KVT::Assets {
class KVTResourceDefinition;
}  // namespace KVT::Assets

namespace KVT::Common {
class KVTIEventsHubManager;
class KVTISagaMapWorldSpace;
using Assets::KVTResourceDefinition;
}  // namespace KVT::Common

namespace KVT::MessageBox {
class KVTJiraReportBugPopupController;
}

namespace KVT::UI {

class KVTIProgressionView;
class KVTNicknamePopupController;
class KVTLoadingIndicator;
class KVTDailyChallengeFTUEController;
class KVTICustomizePreview;
class KVTJigsawExtraPiecesPromptController;
class KVTWinningDealsSettingMenuController;
class KVTTextBlockMenuController;
class KVTPaginatedPopupController;
class KVTITimedEventToolbar;
class KVTIDealNumberLabel;
class KVTShellWidgetsHost;

class KVTUIManager : public KVTUIManagerBase<KVTUIManager>,
                     public KVTIPlayMenuHost,
                     public Common::KVTILinkHandler {
public:
    // Where a playfield banner may sit, per device and orientation.
    struct PlayfieldBannerAdsLayoutConfig {
        bool showBannerForPhonePortrait = false;
        bool showBannerForPhoneLandscape = false;
        bool showBannerForTabletPortrait = false;
        bool showBannerForTabletLandscape = false;
        bool BannerAdEnabledForLayout(const KVTLayout& layout) const;
        bool BannerAdEnabledForAnyLayout() const {
            return showBannerForPhonePortrait || showBannerForPhoneLandscape ||
                   showBannerForTabletPortrait || showBannerForTabletLandscape;
        }
    };
    // Answers of a link handler (the link manager's): keep the link pending,
    // handled now, drop it.
    using LinkStatus = Common::KVTLinkManager::LinkStatus;
    // The moments at which the link manager offers this manager its
    // "welcomeback" links: at the end of the first update, after the start-up
    // prompts, after a view went and one frame after a link arrived.
    static constexpr std::uint32_t WELCOME_BACK_LINK_CONTEXTS =
        Common::KVTLinkManager::DoFirstUpdateFinished |
        Common::KVTLinkManager::AfterStartupPrompts | Common::KVTLinkManager::ViewDismissed |
        Common::KVTLinkManager::LinkReceived;

    static constexpr float DAILY_CHALLENGE_TOAST_SHOW_DURATION = 3.0f;
    static constexpr float DEAL_NUMBER_TOAST_SHOW_DURATION = 3.0f;
    static constexpr float DAILY_STREAK_SHOW_DURATION = 3.0f;
    static constexpr float TOOLBAR_BANNER_AD_TOAST_OFFSET = 20.0f;
    static constexpr float DEBUG_NEXT_LOW_MEMORY_DELAY = 5.0f;
    static constexpr const char* CONFIG_TAP_TO_SKIP_KEY = "tap_to_skip";
    static constexpr const char* WELCOME_BACK_POPUP_LINK_KEY = "welcomeback";

    // The creation hook: the shared current layout starts as "any" and is computed.
    KVTUIManager(Engine::World& world, KVTUIManagerServices services,
                 KVTIShellWidgetFactory* widgetFactory);
    ~KVTUIManager() override;

    // [SECTION] creation, updates, resize
    void DoFirstUpdate() override;
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void HandleScreenResize() override;
    // Places the header's floating button where the playfield wants it.
    void UpdateUIForPlayfieldChange() override;
    void LoadFirebaseRemoteConfigData();
    virtual bool IsTapToSkipWinAnimEnabled() const { return firebaseTapToSkipEnabled; }
    // The screen directory; the game's manager answers with the game's directory.
    virtual const KVTLazyLoadingDefinitions& prefabDefs() const = 0;
    void HandleLowMemoryCallback();

    // [SECTION] view-stack hooks, input, heights
    void HandlePushedView(KVTIPresentableUIView* view, bool forceInstantDim) override;
    void HandlePoppedView(KVTIPresentableUIView* view) override;
    virtual void HandleFirstViewPushed();
    virtual void HandleLastViewPopped();
    bool OnAndroidBackButtonPressed() override;
    bool CheckForUIVisibility(int startIndex) override;
    void DisableInput();
    void EnableInput();
    bool IsInputEnabled() const;
    void BringBackgroundCameraToFront();
    void SendBackgroundCameraToBack();
    Engine::Vector2 UIToScreenSpace(Engine::Vector2 uiVector) const;
    // Cross-promotion image sizes in screen pixels for this device's layouts:
    // the message box template's main image, and the toolbar tray's image.
    Engine::Vector2 GetCrossPromoGetXImagePixelSize();
    Engine::Vector2 GetCrossPromoTrayImagePixelSize() const;
    // The results template's promotion image, measured like the message box's.
    Engine::Vector2 GetCrossPromoResultsImagePixelSize();
    // The toolbar's opened cross-promotion tray follows the bar's new height.
    void OnBottomBarHeightChanged();
    // The camera the root canvas draws and takes touches through; none for
    // a canvas drawn straight onto the screen.
    Engine::Camera* GetUICamera() const;
    // A world point of the game camera's view as a canvas point (origin at
    // the canvas centre). Without a game camera world units are screen pixels.
    Engine::Vector2 WorldToUISpace(Engine::Vector3 worldPoint) const;
    // Whether the rectangle holds the screen point (pixels) as the UI camera sees it.
    bool IsPointInRectTransform(Engine::Vector2 screenPixels,
                                const Engine::UI::RectTransform& rect) const;
    virtual bool IsScreenPointBlockedByUI(Engine::Vector2 screenPoint) const;
    virtual float GetBottomBarHeight() const;
    virtual float GetMiniBottomBarHeight() const;
    virtual float GetToastVerticalOffset() const;
    bool IsCrossPromoTrayClosed() const;

    // [SECTION] screens from the directory
    // Builds the screen of a directory entry under the root canvas (or
    // parent), initialised with the layouts; none when the entry is unset
    // (logged once per entry) or the template cannot be built.
    template <typename UIType>
    UIType* InstantiateEntry(std::string_view entry, Engine::Object* parent = nullptr) {
        const std::string& path = prefabDefs().Path(entry);
        if (path.empty()) {
            LogUnsetEntryOnce(entry);
            return nullptr;
        }
        return InstantiateControllerFromTemplate<UIType>(*this, World(), path, parent);
    }
    // The same for a screen known only by an interface of a lower layer: the
    // template's multi-layout controller, when it implements the interface
    // (otherwise it is destroyed and logged).
    template <typename Screen>
    Screen* InstantiateScreen(std::string_view entry) {
        KVTIMultiLayoutUI* controller = InstantiateEntry<KVTIMultiLayoutUI>(entry);
        if (!controller) return nullptr;
        auto* screen = dynamic_cast<Screen*>(controller);
        if (!screen) DestroyScreenOfAnotherKind(*controller, entry);
        return screen;
    }
    void DestroyScreenOfAnotherKind(KVTIMultiLayoutUI& controller, std::string_view entry);
    // The developer tools' bug-report form from the directory's entry,
    // initialised, not shown; none when the entry is unset or the template
    // cannot be built.
    MessageBox::KVTJiraReportBugPopupController* CreateJiraReportBugPopup();
    virtual bool UseNewNicknameUI() const { return false; }
    // The nickname popup, shown; its cancel button dismisses it. None when
    // its entry is unset.
    KVTNicknamePopupController* ShowNicknameUpdate();

    // [SECTION] message boxes, loading, toasts
    KVTMessageBoxController* CreateMessageBox(Engine::Object* parent = nullptr);
    KVTMessageBoxController* CreateMessageBoxFromTemplate(const std::string& templatePath);
    void ShowMessageBox(KVTMessageBoxController& box, bool playMessageBoxSound = true);
    void ShowMessageBoxWithoutDefaultAudio(KVTMessageBoxController& box);
    void ShowMessageBox(KVTMessageBoxController& box, std::string_view analyticsPopupName,
                        const KVTUIManagerServices::Params& analyticsParams = {});
    // A popup name written as a literal: without this overload it would pick
    // the sound flag above (pointer to bool) and the popup-shown event was lost.
    void ShowMessageBox(KVTMessageBoxController& box, const char* analyticsPopupName,
                        const KVTUIManagerServices::Params& analyticsParams = {}) {
        ShowMessageBox(box, std::string_view(analyticsPopupName), analyticsParams);
    }
    void DismissMessageBox(KVTMessageBoxController& box);
    virtual void HandleStartupPopupDismissed() {}
    unsigned StartLoading(std::function<void()> onCancelled, float showDelay, bool cancellable,
                          bool isAdPlacement);
    void StopLoading(unsigned operationId);
    void SetLoadingIndicatorVisibility(bool visible);
    void ShowDealNumberToast(int dealNumber);
    bool EnqueueToast(KVTToastManager::ToastType type, std::shared_ptr<KVTToastConfig> config);
    void DequeueNextToast();
    void DequeueAllPendingToasts();
    bool IsToastOfTypeInToastQueue(KVTToastManager::ToastType type) const;
    void DismissCurrentToast(bool forceEarlyDismissal);
    void DismissToastsOfType(KVTToastManager::ToastType type);
    void ShowNetworkNotAvailableMessageBox(std::function<void()> onDismiss);
    void ShowSignInNetworkNotAvailablePrompt(std::function<void()> onDismiss);
    void ShowDealForfeitPopup(std::function<void()> onDealPressed, bool showGoalsRedeal);

    // [SECTION] settings menus (KVTUIManagerSettings.cpp)
    // A list screen from the directory's list-view entry, initialised, not
    // shown; none when the entry is unset or the template cannot be built.
    KVTListViewController* CreateListViewController();
    // The data-rights screens from the data-rights manager's templates,
    // initialised, not shown: the manager fills and shows them. None (logged)
    // when the template is missing or holds no such screen.
    KVTUserDataRightsConfirmationController* CreateUserDataRightsConfirmationPopup(
        const std::string& templatePath);
    KVTUserDataRightsRequestStatusController* CreateUserDataRightsRequestStatusPopup(
        const std::string& templatePath);
    KVTUserDataRightsRevokedController* CreateUserDataRightsRevokedPopup(
        const std::string& templatePath);
    KVTUserDataRightsOptOutController* CreateUserDataRightsCaliforniaRightsPopup(
        const std::string& templatePath);
    // A titled list screen with the entries, its done button (DONE when no
    // text is given) running onClose; not shown.
    KVTListViewController* CreateSettingsMenu(const std::string& titleString,
                                              const KVTListViewEntryModelList& entries,
                                              std::function<void()> onClose,
                                              const std::string& buttonText = {},
                                              bool destroyOnDismiss = false);
    KVTListViewController* CreateAndShowSettingsMenu(const std::string& titleString,
                                                     const KVTListViewEntryModelList& entries,
                                                     std::function<void()> onClose);
    // "SettingSelected" after each link, toggle and choice, "SettingScroll"
    // on the first scroll of the menu.
    void AddInteractionAnalyticsEventsToSettingsMenu(KVTListViewController& menu,
                                                     const std::string& menuName);
    void DismissASettingsMenu(KVTIPresentableUIView* menu);
    virtual void DismissSettingsMenu(bool movingToNewScreen);
    void RemoveDarkModeBadgeFromSettings();
    // The game's settings list, built on first demand and kept.
    KVTIPresentableUIView* settingsMenu = nullptr;

    // [SECTION] header, toolbar and play menu
    virtual void SetUIButtonInteraction(bool allow);
    void SetHUDButtonInteraction(bool allow);
    virtual void SetToolBarButtonInteraction(bool allow);
    void SetToolBarButtonInteraction(KVTToolbarButtons button, bool allow);
    virtual void SetHeaderButtonInteraction(bool allow);
    virtual void SetUIForAfterGame();
    virtual void SetToolBarButtonsForAfterGame();
    virtual void SetSettingsButtonBadgeVisible(bool visible);
    void AddSettingsBadgeListener(const std::shared_ptr<std::function<void(bool)>>& listener);
    virtual void BadgeGoalsButton(bool visible);
    void AddGoalsBadgeListener(const std::shared_ptr<std::function<void(bool)>>& listener);
    void PlayGoalsButtonWiggleAnimation();
    virtual void ShowDealBasedUI();
    virtual void ShowDealBasedToolbarButtons();
    virtual void UpdateAutoCompleteToolbarButtonVisibility();
    virtual bool ShouldShowAlternateHeaderContent() const { return false; }
    virtual void ShowAlternateHeaderContent() {}
    void ShowDealBasedHeaderContent();
    virtual bool IsDealNumberLabelFeatureAvailable() const { return false; }
    virtual bool ShouldDealTypeShowDealNumberLabel(int /*dealType*/) const { return false; }
    virtual std::string GetDealNumberLabelText(const Common::KVTDealBase& deal) const;
    virtual void SetToolbarShowing(bool show, std::function<void()> onComplete);
    virtual void ToggleToolbar(std::function<void()> onCompleted);
    // The label exists and the toolbar is not showing.
    virtual bool ShouldShowDealNumberLabelOnPortrait() const;
    // Shows the label for the deal on the table when that deal has a number to show.
    void AttemptToShowDealNumberLabel();
    bool ShouldShowDealNumberLabelForCurrentDeal(const Common::KVTDealBase* deal) const;
    void UpdateDealNumberLabelToggleVisibility(bool animate);
    // Made by the first update while the feature is available (never in the framework).
    KVTIDealNumberLabel* dealNumberLabelController = nullptr;
    virtual void InitPlayMenu();
    virtual void ShowPlayMenu(std::function<void()> onTweenInComplete);
    virtual void DismissPlayMenu();
    virtual bool ShouldDismissPlayMenuImmediately() const { return false; }

    // [SECTION] HUD, banners, progression
    virtual bool useTrueBannerSizeForHeaderHeight() const { return false; }
    virtual bool PlayfieldBannerAdsAvailable();
    virtual bool HeaderPlayfieldBannerAdEnabled();
    virtual bool ToolbarPlayfieldBannerAdEnabled();
    virtual void UpdatePlayfieldBannerAdSpace();
    virtual void HidePlayfieldBannerAds(bool collapseSpace);
    virtual bool CurrentGameStateAllowsPlayfieldBannerAds();
    virtual bool ArePlayfieldBannerAdsEnabledForAnyLayout() const;
    void TryToShowPlayfieldBannerAd();
    void TryToShowHeaderPlayfieldBannerAd();
    void TryToShowToolbarPlayfieldBannerAd();
    void ShowHeaderPlayfieldBannerAd();
    void ShowToolbarPlayfieldBannerAd();
    void CollapseHeaderPlayfieldBannerAdSpace(bool collapseSpace);
    void HideToolbarInternalPlayfieldBannerAd(bool collapseSpace);
    bool IsPlayfieldBannerAdObjectActive() const;
    // Lets the shell widgets ask this manager their banner questions (the
    // banner switches, the granted space, the banner height) through the host.
    void ConnectWidgetsHost(KVTShellWidgetsHost& host);
    virtual void ShowHUD(bool argShowHUD);
    bool IsHUDSetToShow() const { return wantsToShowHUD; }
    virtual void ResetHUDHeaderValues() {}
    virtual void StartPlayButtonGlow();
    virtual void StopPlayButtonGlow();
    virtual void FadeTableauBackgrounds(bool argShowHUD);
    virtual bool ShouldUseQuickVictoryAnimation() const { return useQuickVictoryAnimation; }
    // With the daily streak on, only while the current game is not won.
    virtual bool CanHideProgressionUIBetweenWinningSequences() const;
    // The XP bar's template path; the card-game layer picks the bar with
    // the profile button when the profile page is offered.
    virtual std::string GetProgressionBarPrefabPath() const;
    // The bar's template (remembering its path), or none.
    virtual Engine::ResourceHandle<Engine::ObjectTemplate> GetProgressionBarPrefab();
    // With a progression manager and a template, (re)builds the XP bar
    // through the app's builder (the bar's controller lives above the shell).
    void PrecacheProgressionUI();
    std::string getProgressionBarPrefabPath_LastCachedPrefabPath;
    // The timed event's bar above the toolbar: built once from the library's
    // template (nothing without the timed-event library), shown while the
    // library's active event wants it and the HUD shows.
    void SetupTimedEventToolbar(const std::string& argToolbarAsset);
    void UpdateTimedEventToolbar(bool forceHidden);
    void UpdateTimedEventToolbarVisibility(bool visible);
    void ToggleTimedEventToolbar();
    // Half the toolbar's height in landscape, all of it otherwise.
    float GetTimedEventToolBarToggleTravelDistance() const;
    // Its bottom edge at the toolbar's height plus its own offset.
    void PositionTimedEventToolbar();
    KVTITimedEventToolbar* timedEventToolbar = nullptr;
    void ShowProgressionUI(bool withInteraction, std::function<void()> onShown) override;
    void HideProgressionUI(std::function<void()> onHidden) override;
    std::optional<float> GetVisibleProgressionBarHeight() const override;
    bool ShouldShowPuzzlePieceBadgeOnPlayMenu() const override {
        return shouldShowPuzzlePieceBadgeOnPlayMenu;
    }
    // The play menu shows its puzzle-piece icons only while this is set.
    bool shouldShowPuzzlePieceBadgeOnPlayMenu = false;
    void SetProgressUIInteractable(bool interactable);
    // Pass-throughs to the bar; nothing without one (the completion then runs at once).
    void ShowProgressionAutomaticTitle();
    void StartProgressionAnimation(Engine::Vector3 startPosition, std::uint32_t awardXp,
                                   std::function<void()> onComplete);
    void StartProgressionAnimation(const std::vector<Engine::Vector3>& startPositions,
                                   std::uint32_t awardXp, std::function<void()> onComplete);
    // The pending completion is dropped only while tap-to-skip is on.
    void CancelProgressionAnimations(bool useOnCompleteCallback, bool cancelAnimCompleteCallback);
    virtual int GetAmountShouldShowOnGoalsBadge() const;
    bool ShouldShowBadgeOnGoalsButton() const;
    // The new-goals toast that badges the goals button itself when it lands
    // is waiting: the kept NewGoals toast is that animated toast and the
    // goals feature says one is queued.
    bool IsNewGoalsToastQueued() const;
    void UpdateGoalsButtonBadgeIfNeeded();

    // [SECTION] level-up and the goals screen (KVTUIManagerGoals.cpp)
    // The level-up view, shown; its confirmation dismisses it and then runs
    // doneCallback. None without its template.
    KVTILevelUpView* ShowLevelUpDialog(int newLevel, const std::string& rewardText,
                                       std::function<void()> doneCallback);
    virtual void LevelUpDialogShown() {}
    // The last view of the stack (also one leaving) is the level-up view.
    bool IsLevelUpViewShowing() const;
    virtual void AllNewTitlesHaveBeenSeen() {}
    // The goals screen, built once and kept; each opening replaces its
    // callbacks and award flag. None without goals or its template.
    virtual KVTIGoalsScreen* ShowGoalsUI(std::function<void()> onDonePressed,
                                         bool shouldAwardGoals);
    KVTIGoalsScreen* goalsScreen() const;
    // What the daily goals screen asks of the shell: this view stack, the XP
    // bar, the level-up step of the progression feature, the tutorial and
    // forfeit popups, the game's state and the sounds.
    Goals::KVTGoalsScreenServices GoalsScreenServices();
    // A goal game dealt from the goals screen closes the saga maps; this
    // build has none.
    // The manager's own saga map and the travel event's (when the kind is
    // placed); the holiday event's would close too, not part of this build.
    virtual void DismissAllSagaMaps();
    // The goals screen's quick skip of its award presentation; false without one.
    bool DoSimpleSkipOfGoalsAnimationsSequence();
    Engine::Handle<Engine::Component> levelUpController;
    Engine::Handle<Engine::Component> goalController;

    // [SECTION] victory steps (KVTUIManagerVictory.cpp)
    // Each returns a new step for the winning-sequence queue, or none when
    // its view is missing. The quick banner when it is switched on and its
    // view exists; else the reduced banner with reduced animations on; else
    // the standard banner.
    virtual std::shared_ptr<Common::KVTIWinningSequence> CreateVictorySequence(
        const std::string& headerText, const std::string& subheaderText, bool gotNewRecord,
        const std::string& animCollectionName, float animCollectionDelay);
    std::shared_ptr<Common::KVTIWinningSequence> CreateQuickVictorySequence(
        const std::string& headerText, const std::string& subheaderText, bool gotNewRecord,
        const std::string& animCollectionName, float animCollectionDelay);
    virtual bool ShouldShowProgressionInQuickVictorySequence() const { return true; }
    std::shared_ptr<Common::KVTIWinningSequence> CreateExperienceVictorySequence(
        std::uint32_t experienceEarned, KVTIVictoryViews::ExperienceClip clipType,
        bool shouldHideProgressionUIAtEnd, const Common::KVTGameWonExpResult* result);
    // The crown and trophy of a won daily challenge; none while the daily
    // challenges are absent or without their banner view.
    std::shared_ptr<Common::KVTIWinningSequence> CreateCrownVictorySequence(
        const Common::KVTDealBase& completedDeal);
    std::shared_ptr<Common::KVTIWinningSequence> CreateTrophyVictorySequence(
        const Common::KVTDealBase& completedDeal);
    // The banner views and their steps (the results side supplies them).
    KVTIVictoryViews* victoryViews = nullptr;
    // (largest, smallest) font sizes of the banner texts.
    Common::KVTIntTuple youWinLargerFontSize{250, 200};
    Common::KVTIntTuple youWinStandardFontSize{200, 100};
    Common::KVTIntTuple youWinSmallerFontSize{150, 100};
    Common::KVTIntTuple quickVictoryYouWinFontSize{150, 100};

    // [SECTION] framework results screen (KVTUIManagerResults.cpp)
    // Made anew from resultsUIPrefab each time (none without it) and shown;
    // onTweenIn runs once it is in.
    KVTIResultsScreen* ShowResultsUI(bool performNewRecordAnimations,
                                     std::function<void()> onTweenIn);
    // The royal garden's block after the statistics on a garden event deal.
    void ConfigureResultsScreen(KVTIResultsScreen& results);
    // Asks the royal garden kind when a scene holds one; no otherwise.
    virtual bool ShouldShowRoyalGardenOnResultsScreen() const {
        return Common::KVTIRoyalGardenEventsManager::ShowsOnResultsScreen();
    }
    std::vector<std::shared_ptr<Engine::ObjectTemplate>> LoadResultsScreenRoyalGardenPrefabs();
    bool IsResultsUIShowing() const;
    // Dismisses the screen when it shows, then tries the playfield banner.
    void DismissResultsUI();
    // Whether the active timed event takes over the screen's window-in
    // sound, as the timed-event library answers; false without a library.
    virtual bool WillOverrideUpcomingResultsScreenWindowInAudio() const;
    std::string resultsUIPrefab;
    // The template every message box is made from.
    std::string messageBoxUIPrefab = MESSAGE_BOX_TEMPLATE;

    // [SECTION] links, welcome back, quit, genie
    virtual LinkStatus CanDeepLinkToView() const;
    virtual bool ShouldCancelDeepLinkForGameInProgress() const;
    // The link manager's offer of a pending link; the context is not consulted.
    LinkStatus AttemptHandleLink(Common::KVTLinkManager::PendingLink& pendingLink,
                                 Common::KVTLinkManager::HandlingContext context) override;
    virtual void ShowWelcomeBackPopup();
    virtual void DealWelcomeBackPopupGame();
    void ShowQuitPopup();
    // Dismisses a view by shrinking its picture into a target rectangle (a UI
    // object); without a genie template, a standard dismissal.
    void DismissViewWithGenieEffect(KVTIPresentableUIView& view, Engine::Object* targetRect,
                                    std::function<void()> onCompleted,
                                    std::string_view audioHookOverride = {},
                                    std::function<void()> beforeDismissing = {});
    void ShowGenericNetworkErrorMessageBox(std::function<void()> onDismiss);
    void ShowRepeatableNetworkNotAvailableMessageBox(std::function<bool()> hasInternet,
                                                     std::function<void()> onSuccessfulDismiss);
    // Once, after the game manager reset the removed orientation-lock setting.
    void ShowOrientationLockSettingRemovedPopup();
    // Asks the player to turn off the "don't keep activities" developer
    // option; onDismissed runs when the box leaves.
    void ShowDisableDontKeepActivitiesPrompt(std::function<void()> onDismissed);
    // Photo access was refused: leads to the app's settings page.
    void OnImagePickerPermissionsFailed();

    // [SECTION] overlays and tutorials (KVTUIManagerOverlays.cpp)
    // Shows only while a winning sequence runs; after delayStart seconds.
    void SetTapToSkipVisibility(bool visibility, bool forceTopLayer, float delayStart);
    bool IsTapToSkipOverlayShowing() const;
    // Nothing happens when the tutorial's directory entry is unset.
    // The goals tutorial's sample goal shows the text of this key.
    virtual std::string GetGoalsTutorialGoalDescKey() const { return "GOAL_INFO_POPUP_EXAMPLE"; }
    void ShowGoalsTutorialPopup(std::function<void()> onDonePressed);
    void ShowGoalsAchievementsTutorialPopup(std::function<void()> onDonePressed);
    float tapToSkipUITimerSafeHideDelay = 0.0f;
    // A copy of the loading screen's background over everything: built from
    // the directory on first use (nothing shows without its template), under
    // the overlay canvas (the root canvas, on top, without one). Dismissing
    // it destroys it and then calls back; without one it calls back at once.
    void ShowLoadingScreenBackgroundDummy();
    void DismissLoadingScreenBackgroundDummy(bool dismissImmediately,
                                             std::function<void()> onDismissed);
    bool IsLoadingScreenBackgroundDummyVisible() const;
    Engine::Handle<KVTLoadingScreenBackgroundDummy> loadingScreenBackgroundDummy;

    // [SECTION] cloud-save sign-in and title gender (KVTUIManagerAccounts.cpp,
    // the popup and reminders in KVTUIManagerCloudSave.cpp)
    void AttemptToSignInToGoogleAuth(KVTIAccountSignIn::Result onComplete);
    void AttemptToSignInToAppleAuth(KVTIAccountSignIn::Result onComplete);
    void AttemptToSignOutOfGoogleAuth(std::function<void()> onSignedOut);
    void AttemptToSignOutOfAppleAuth(std::function<void()> onSignedOut);
    void ShowSignOutConfirmation(const std::string& mainText, std::function<void()> onConfirmed);
    void ShowSignOutConfirmationGoogleAuth(std::function<void()> onConfirmed);
    void ShowSignOutConfirmationAppleAuth(std::function<void()> onConfirmed);
    // One frame after the call (the frame timer), or at once without timers.
    void ShowSignInSuccessMessage(const std::string& mainText);
    void ShowSignInSuccessMessageGoogleAuth();
    void ShowSignInSuccessMessageAppleAuth();
    void ShowSignInFailureMessage(const std::string& mainTextOverride);
    void ShowSignOutSuccessMessage(std::function<void()> onSignOutSuccess);
    // Also reports how the switch ended once the account's data has loaded
    // ("SwitchCloudSaveAccountSucceeded" or "SwitchCloudSaveAccountFailed").
    void PromptForAccountSwitch(std::function<void(bool)> onComplete);
    // The sign-in popup, replacing one already open; none without its template.
    KVTIQVCloudSaveSignInPopup* ShowCloudSavePopup(const std::string& entryPoint,
                                                   std::function<void()> onDismiss);
    void DismissCloudSavePopup();
    // A reminder to sign in; empty button texts take the defaults. Its
    // second button opens the sign-in popup.
    void ShowCloudSaveReminderPopup(const std::string& imagePath, const std::string& mainText,
                                    const std::string& entryPoint,
                                    const std::string& firstButtonText = {},
                                    const std::string& secondButtonText = {});
    void ShowDCCloudSaveReminderPopup();
    void ShowSagaMapEventsCloudSaveReminderPopup();
    void ShowJigsawEventsCloudSaveReminderPopup();
    Engine::Handle<Engine::Component> qvCloudSaveSignInPopupInstance;
    // Without a picker template the caller goes on at once.
    void ShowGenderPickerDialog(std::function<void()> doneCallback);
    KVTIAccountSignIn* accountSignIn = nullptr;

    // Persistent UI and settings (scene values are plain fields set by the app).
    KVTIToolbarController* toolBar = nullptr;
    // The app's own banner that fills the toolbar's banner room while the ad
    // library has none (none: the room stays empty).
    std::shared_ptr<const Common::KVTInternalBannerAdDefinition> playfieldInternalBannerAd;
    KVTIHeaderController* inGameHeader = nullptr;
    KVTIPlayMenuController* playMenu = nullptr;
    KVTIProgressionView* progressionBarController = nullptr;
    // The results screens' cross-promotion tray host, built at the first
    // update when the cross-promotion manager exists and the directory names
    // its template; none otherwise.
    KVTICrossPromoResultScreenTray* resultsScreenCrossPromoTray() const;
    // Makes the XP bar from its template path; the UI manager owns the bar
    // it makes. Without a builder the app sets progressionBarController itself.
    std::function<std::unique_ptr<KVTIProgressionView>(const std::string& templatePath)>
        progressionViewBuilder;
    KVTLoadingIndicator* loadingIndicator = nullptr;
    KVTToastManager* toastManager = nullptr;
    Engine::Camera* backgroundCamera = nullptr;
    PlayfieldBannerAdsLayoutConfig headerBannerAdConfig;
    PlayfieldBannerAdsLayoutConfig toolBarBannerAdConfig;
    bool defaultAllowTapToSkip = true;
    bool debugShowLowMemoryWarnings = false;
    bool useQuickVictoryAnimation = false;
    float quickVictoryCardAnimationDelay = 0.0f;
    float reduceHeaderIntroAnimSpeedByPercentage = 1.0f;

    Common::KVTEvent<const KVTLayout&> onScreenSizeChanged;
    bool isSettingsBadged = false;
    bool isGoalsBadged = false;

    KVTUIManagerServices& services() { return services_; }
    const KVTUIManagerServices& services() const { return services_; }
    std::size_t activeGenieEffectCount() const { return activeGenieEffectTweeners.size(); }

    // [SECTION] daily streak prompts and toast          KVTUIManagerStreak.cpp
    // Queued only while the no-ads reward runs in a current, plain, non-replay deal.
    void AttemptShowDailyStreakToast();
    bool AttemptToShowDailyStreakNewFeaturePrompt();
    virtual void OnDailyStreakNewFeaturePromptPlayClicked();
    void ShowDailyStreakFreezePopup(std::function<void()> onDismissed);
    void ShowDailyStreakNoAdsPopup(std::function<void()> onDismissed);
    // The reward prompt now shown; none when closed.
    Engine::Handle<KVTMessageBoxController> rewardPromptMessageBox;

    // [SECTION] streak and event reward screens    KVTUIManagerFeatureScreens.cpp
    // The streak's end-of-game screen, shown without tween over a hidden HUD.
    virtual void ShowDailyStreakEndGameController(std::function<void()> callback);
    void DismissDailyStreakEndGameController();
    // True when the hub was opened at start-up (once a day at most).
    bool AttemptShowDailyStreakHubStartup(std::function<void()> onDismissed);
    // Nothing when a hub is open; its sound plays and the first-time flag
    // clears even when the hub's template is unset.
    void ShowDailyStreakHub(KVTIDailyStreakHubView::DailyStreakHubEntryPoint entryPoint,
                            std::function<void()> callback);
    void DismissDailyStreakHubController();
    void ShowNewPieceEarnedPopup(std::function<void()> callback);
    void DismissPieceEarnedPopup();
    // The garden's cans-earned screen for the results block that asks (or
    // none); the callback runs once the cans have landed, or at once when
    // the screen cannot be built from its template.
    void ShowCansEarnedPopup(std::function<void()> callback,
                             Engine::Component* resultsScreenBlock = nullptr);
    void DismissCansEarnedPopup();
    // One gallery at a time; a non-empty name is logged as an event.
    void ShowPuzzleGallery(const std::string& analyticsEventName);
    // The streak's views (components of the streak's own types); none when closed.
    Engine::Handle<Engine::Component> dailyStreakEndGameScreenController;
    Engine::Handle<Engine::Component> dailyStreakHubController;
    KVTIDailyStreakEndGameView* dailyStreakEndGameScreen() const;
    KVTIDailyStreakHubView* dailyStreakHub() const;
    // The jigsaw event's popup, built from its template by its type's name.
    Engine::Handle<Engine::Component> pieceEarnedController;
    // The popup exists and is past its opening transition.
    bool IsPieceEarnedPopupShownSteady() const;
    Engine::Handle<Engine::Component> wateringCansEarnedController;
    Common::KVTIRoyalGardenCansEarnedScreen* wateringCansEarnedScreen() const {
        return dynamic_cast<Common::KVTIRoyalGardenCansEarnedScreen*>(
            wateringCansEarnedController.Get());
    }

    // [SECTION] daily-challenge screens            KVTUIManagerDailyChallenges.cpp
    // Built from its template and shown; shown while it is, it goes back to
    // today's year and month. The room destroys itself when dismissed, so
    // the next opening builds it anew. None without its template.
    Common::KVTITrophyRoomScreen* ShowTrophyRoom(
        const Common::KVTIDailyChallengesArchives* archives);
    virtual std::string GetTrophyRoomSolvedTextFormat() const;
    // The paged introduction, on its last page when asked; none without its entry.
    virtual KVTDailyChallengeFTUEController* ShowDailyChallengeFTUE(bool openToLastPage);
    // The room: a component of the daily challenges' own screen type, which
    // the shell reaches only through its interface.
    Engine::Handle<Engine::Component> trophyRoom;
    Common::KVTITrophyRoomScreen* trophyRoomScreen() const;
    // What the calendar and the trophy room ask of the managers: this view
    // stack and its play entry point, the game manager's month-expiry popup,
    // frame-rate limiter and game logic, the notification settings page.
    Common::KVTDailyChallengesScreenServices DailyChallengesScreenServices();

    // [SECTION] weekly-event objective boxes      KVTUIManagerWeeklyEvents.cpp
    // Shown when an event deal is lost; none without a weekly-events manager.
    KVTMessageBoxController* ShowWeeklyEventDealObjectiveFailedPopup();
    // Built and its popup-shown event fired, not shown. The entry point of
    // its retry button is chosen now: a player out of moves keeps the
    // out-of-moves entry point even if moves come back before the press.
    KVTMessageBoxController* CreateWeeklyEventSoftFailPopup(const std::string& popupName);
    void ShowWeeklyEventSoftFailPopup();

    // ---- Calendar, saga map, badges, leaderboards and replay controls ----
    // [SECTION] daily-challenge calendar          KVTUIManagerCalendar.cpp
    // Made once under the UI root and kept; none without its template.
    virtual Common::KVTIDailyChallengesScreen* CreateDailyChallengesMenu();
    Common::KVTIDailyChallengesScreen* ShowDailyChallengesUI();
    // The calendar as it was when called: none on the very first call, the
    // calendar being made when the server time arrives.
    virtual Common::KVTIDailyChallengesScreen* ShowDailyChallengesUI(
        std::function<void()> onTweenIn, const std::string& entryPoint);
    bool IsDailyChallengesUIShowing() const;
    // The calendar's selected day; the minimum date without a calendar.
    System::DateTime GetSelectedDate() const;
    virtual void OnDailyChallengePlayPressed();
    void OnDailyChallengePlayFuturePressed();
    void SendDailyChallengeButtonAnalytics(System::DateTime date);
    KVTUIManagerServices::Params GetDailyChallengeButtonAnalyticsParameters(
        System::DateTime date) const;
    void OnDailyChallengesMenuPlayPressed();
    void AttemptDealSelectedDailyChallenge(System::DateTime currentDate,
                                           System::DateTime selectedDate);
    void DealSelectedDailyChallenge();
    // Today's challenge (daysOffset days on) once the server time is known.
    void DealCurrentDailyChallenge(int daysOffset);
    void OnDailyChallengesMenuLeaderboardPressed();
    virtual bool ShouldShowDailyChallengesMenuLeaderboardButton() const { return true; }
    System::DateTime GetBestDailyChallengeSelection() const;
    virtual void ShowCalendarOrDealDailyChallenge() {}
    void OnDailyChallengesTrophyMeterPressed();
    virtual void DismissDailyChallengesUI();
    virtual void ShowDailyChallengeToast();
    void ShowDailyChallengeFutureDaysMessageBox(std::function<void()> onClassicDeal,
                                                std::function<void()> onFutureDeal);
    void CloseRVFutureDayPopUp();
    void ShowDailyChallengeNetworkNotAvailableMessageBox(std::function<void()> onNoDeal,
                                                         std::function<void()> onDealRandom);
    // Whether a calendar request waits for its reply (the loading indicator shows).
    bool IsCalendarRequestPending() const;
    // The calendar: a component of the daily challenges' own screen type,
    // reached through its screen and view interfaces.
    Engine::Handle<Engine::Component> dailyChallengesMenu;
    Common::KVTIDailyChallengesScreen* dailyChallengesScreen() const;
    KVTIPresentableUIView* dailyChallengesView() const;
    Engine::Handle<KVTMessageBoxController> rvMessageBox;
    // The calendar's waits: a new wait or the player's cancel makes earlier
    // replies stale; today's challenge waits through its own requests.
    std::shared_ptr<KVTRequestTokens> calendarRequestTokens = std::make_shared<KVTRequestTokens>();
    unsigned calendarLoadingId = 0;
    std::unique_ptr<KVTDailyChallengeCalendarRequests> currentChallengeRequests;
    // The play buttons' common step: the day's entry point, analytics, play.
    void PlaySelectedCalendarDay(std::string (*entryPoint)(bool completed, bool replayable));

    // [SECTION] weekly-event prompts and saga map  KVTUIManagerSagaMap.cpp
    virtual KVTIWeeklyEventsPromptController* ShowWeeklyEventsNewEventPrompt();
    virtual void OnWeeklyEventsNewEventPromptTryNowPressed();
    KVTIWeeklyEventsPromptController* ShowEndEventPopup();
    virtual void ShowWeeklyEventsPopup();
    // Both callbacks are ignored.
    void ShowWeeklyEventsGameWonPopup(std::function<void()> onShown, std::function<void()> onClose);
    KVTIWeeklyEventsPromptController* ShowWeeklyEventsEndingSoonPopup();
    KVTIWeeklyEventsPromptController* ShowWeeklyEventSagaMapBlockerPopup(int unlockedLevel);
    virtual void OnWeeklyEventSagaMapBlockerPopupPlayButtonPressed(const std::string& popupName,
                                                                   const std::string& optionName);
    virtual void OnWeeklyEventSagaMapBlockerPopupCloseButtonPressed(const std::string& popupName,
                                                                    const std::string& optionName);
    Common::KVTISagaMapWorldSpace* GetWeeklyEventSagaMapWorldSpaceController() const;
    // A new screen on every call; only the latest is kept.
    virtual Common::KVTISagaMapScreen* ShowWeeklyEventSagaMap(bool unlockNextLevel);
    void OnWeeklyEventSagaMapEarnBadgeAnimationCompleted(bool wasAnimationPlayed);
    void OnWeeklyEventSagaMapLevelTransitionCompleted();
    virtual void OnWeeklyEventSagaMapPlayButtonClicked();
    // The map's home button and the back key over it.
    void OnWeeklyEventSagaMapHomeButtonPressed();
    bool IsSagaMapEnabled() const;
    // Two frames later, so the deal that closes it starts first.
    virtual void DismissSagaMap();
    // The screens live with the saga map; held as components, reached by
    // their interfaces.
    Engine::Handle<Engine::Component> sagaMapController;
    Common::KVTISagaMapScreen* sagaMapScreen() const {
        return dynamic_cast<Common::KVTISagaMapScreen*>(sagaMapController.Get());
    }
    // Only while the weekly events are available; its tap opens the map.
    void CreateWeeklyEventsPlayfieldButton();
    // The events hub while its feature is available (it owns the in-game
    // events button, which this manager drives); none otherwise.
    static Common::KVTIEventsHubManager* AvailableEventsHub();
    // The events' playfield button shows (its own rules permitting): the
    // events hub's when it has one, else the weekly events'.
    void ShowEventsPlayfieldButton();
    Engine::Handle<Engine::Component> weeklyEventsPlayfieldButton;
    Common::KVTIWeeklyEventsPlayfieldButton* weeklyEventsPlayfieldButtonScreen() const {
        return dynamic_cast<Common::KVTIWeeklyEventsPlayfieldButton*>(
            weeklyEventsPlayfieldButton.Get());
    }

    // [SECTION] weekly-event badges screen         KVTUIManagerBadges.cpp
    // Made once and kept; each call shows it.
    virtual Common::KVTIWeeklyEventsBadgesScreen* ShowWeeklyEventsBadgeScreen();
    Engine::Handle<Engine::Component> weeklyEventsBadgesScreenController;

    // [SECTION] leaderboards                       KVTUIManagerLeaderboards.cpp
    void OnHeaderLeaderboardButtonPressed();
    void OnResultsLeaderboardButtonPressed();
    void OnWinningDealsLeaderboardButtonPressed();
    void OnWinningDealsLeaderboardButtonPressed(bool argShowSMHTWButton);
    virtual void OnWinningDealsLeaderboardButtonPressed(std::shared_ptr<Common::KVTDealBase> deal,
                                                        bool argShowSMHTWButton);
    static bool CanShowLeaderboard(const Common::KVTDealBase* deal);
    // None for a missing deal, one without leaderboards, or while one shows.
    KVTLeaderboardController* ShowLeaderboardForWinningDeal(
        std::shared_ptr<Common::KVTDealBase> deal, bool showSMHTW, const std::string& header,
        const std::string& subHeader, const std::vector<std::string>& leaderboardNames,
        const std::vector<std::string>& yourBestHeaders);
    virtual std::string GetLeaderboardHeader(const Common::KVTDealBase& deal) const;
    virtual std::string GetLeaderboardSubHeader(const Common::KVTDealBase& deal) const;
    virtual std::string GetLeaderboardSubHeaderForDailyChallengeDate(System::DateTime date) const;
    // The tab names and best-result headers; the game supplies them.
    virtual std::vector<std::string> GetLeaderboardNames() const { return {}; }
    virtual std::vector<std::string> GetYourBestHeaders() const { return {}; }
    virtual KVTLeaderboardController* ShowLocalLeaderboard(
        int leaderboardType, const std::vector<std::string>& tabNames);
    std::vector<std::string> GetLocalLeaderboardNames() const;
    virtual void OnLocalLeaderboardButtonPressed() {}
    virtual void OnSMHTWButtonPressed(KVTLeaderboardController& leaderboard,
                                      std::shared_ptr<Common::KVTDealBase> winningDeal);

    // [SECTION] replay controls                    KVTUIManagerReplay.cpp
    // Built from the directory, kept as a persistent view (not stacked);
    // none without their template.
    KVTIReplayControls* ShowReplayControls();
    // Destroys the controls when there are any; the HUD comes back either way.
    void HideReplayControls();
    KVTIReplayControls* replayController = nullptr;
    // ---- end of calendar, saga map, badges, leaderboards and replay controls ----
    // [SECTION] customization, dark mode           KVTUIManagerCustomization.cpp
    using CustomizationType = KVTICustomizePicker::CustomizationType;
    using CustomizationPage = KVTICustomizePicker::CustomizationPage;
    using BackgroundPtr = std::shared_ptr<Common::KVTBackgroundDefinition>;
    using CardFacePtr = std::shared_ptr<Common::KVTCardFaceDefinition>;
    using CardBackPtr = std::shared_ptr<Common::KVTCardBackDefinition>;
    using CustomizationPreviewCallbackCB =
        std::function<void(KVTCustomizeMode, BackgroundPtr, CardFacePtr, CardBackPtr)>;
    // None while a picker is displayed.
    virtual KVTICustomizePicker* ShowThemesPickerMenu(CustomizationPage page,
                                                      CustomizationType type,
                                                      CustomizationPreviewCallbackCB onPreview,
                                                      CustomizationPreviewCallbackCB onSet,
                                                      CustomizationPreviewCallbackCB onCancel,
                                                      std::function<void()> onTweenIn);
    // None while a previewer is displayed. Setting applies the choice after
    // the wait, behind the loading indicator.
    virtual KVTICustomizePreview* ShowCustomizePreviewer(KVTCustomizeMode mode,
                                                         BackgroundPtr background,
                                                         CardFacePtr cardFace, CardBackPtr cardBack,
                                                         std::function<void()> onSet,
                                                         std::function<void()> onCancel);
    // By ids: each falls back to its default when the catalogue lacks it.
    KVTICustomizePreview* ShowCustomizePreviewer(KVTCustomizeMode mode, std::int32_t backgroundId,
                                                 std::int32_t cardFaceId, std::int32_t cardBackId,
                                                 std::function<void()> onSet,
                                                 std::function<void()> onCancel);
    void AttemptToEnableDarkMode(std::function<void()> onSet, std::function<void()> onCancel);
    void AttemptToDisableDarkMode(std::function<void()> onSet, std::function<void()> onCancel);
    void ShowNewCardFacePopup(CardFacePtr cardFace, bool argUseFourColorSuit);
    virtual std::string GetNewCardFacePopUpImageName(bool argUseFourColorSuit) const;
    void ShowCustomizationOptionsReset(CustomizationType typeReset);
    static constexpr float CUSTOMIZATION_APPLY_DELAY = 0.5f;
    KVTICustomizationHost* customizationHost = nullptr;

    // [SECTION] reward and collection popups       KVTUIManagerRewards.cpp
    void ShowWinAnimationCollectionPopup(const std::string& newAnimationName);
    void DismissWinAnimationCollectionPopup();
    void ShowWinningAnimationCollectionNewFeaturePrompt();
    // Only while the jigsaw event is active.
    void ShowExtraPiecesPopup(std::function<void()> onBuild,
                              std::function<void(int)> onExtraPiecesAwarded, int extraPieces,
                              bool offerRewardedVideo);
    // Only while the royal-garden event is active; without the prompt's
    // template onWater runs at once.
    void ShowExtraCansPopup(std::function<void()> onWater, std::function<void()> onExtraCansAwarded,
                            int extraCans, bool offerRewardedVideo);
    using PuzzleDefinition = std::shared_ptr<const Common::KVTResourceDefinition>;
    // The neighbouring picture of the gallery, forward or back; none past the ends.
    using PuzzlePageFunction =
        std::function<PuzzleDefinition(const PuzzleDefinition& current, bool forward)>;
    void ShowPuzzleGalleryDetail(PuzzleDefinition definition, std::function<void()> onPreviewSet,
                                 PuzzlePageFunction onChangePage);
    // The reminder switch of the puzzle detail, while it shows.
    void RefreshPuzzleDetailNotificationToggle();
    // Whether a royal garden event runs; no without the kind in the scene.
    virtual bool IsRoyalGardenEventActive() const {
        return Common::KVTIRoyalGardenEventsManager::IsActive();
    }
    // The collection popup shown (its object); none while none is.
    Engine::Handle<Engine::Object> animationCollectionPopup;
    KVTIAnimationCollectionPopup* ShownAnimationCollectionPopup() const;
    // What the collection screens ask of the app, filled from the manager's services.
    KVTAnimationCollectionHooks AnimationCollectionHooks(Engine::Handle<Engine::Object> screen);
    Engine::Handle<KVTJigsawExtraPiecesPromptController> extraPiecePromptController;

    // [SECTION] legal and data-rights menus        KVTUIManagerLegal.cpp
    void ShowLegalSettings();
    virtual KVTListViewEntryModelList CreateLegalSettingsList();
    void DismissLegalSettings();
    void AddDataPrivacySettingsMenuEntries(KVTListViewEntryModelList& entries);
    virtual void ShowUserDataRightsSettings();
    void DismissUserDataRightsSettings();
    // Built from the list template, not shown; DONE when no button text is given.
    KVTListViewController* CreateGooglePlayGameMenu(const std::string& title,
                                                    const KVTListViewEntryModelList& entries,
                                                    std::function<void()> onClose,
                                                    const std::string& buttonText);
    KVTWinningDealsSettingMenuController* ShowWinningDealsSettingMenu(
        std::function<float()> getter, std::function<void(float)> setter,
        const std::string& templatePath);
    // None while one is displayed.
    virtual KVTIAnimationCollectionMenu* ShowAnimationCollectionMenu(
        const std::string& templatePath);
    KVTTextBlockMenuController* ShowTextBlockMenu(const std::string& title,
                                                  const std::string& description,
                                                  const std::string& templatePath);
    // The settings menu the legal settings return to on a tablet.
    virtual void ShowSettingsMenu() {}
    KVTUIManagerLegalServices legalServices;
    // The latest menus; they destroy themselves once dismissed.
    Engine::Handle<KVTListViewController> legalSettings;
    Engine::Handle<KVTListViewController> userDataRightsSettings;

private:
    void CreateResultsScreenCrossPromoTray(Engine::Object& root);
    // The host's object (it lives under the UI root) and its tray interface.
    Engine::Handle<Engine::Object> resultsTrayObject_;
    KVTICrossPromoResultScreenTray* resultsTray_ = nullptr;
    // Expires with the manager: an apply still waiting then does nothing.
    std::shared_ptr<bool> customizationFlowsAlive_ = std::make_shared<bool>(true);
    std::unique_ptr<KVTIProgressionView> ownedProgressionBar_;
    // Expires with the manager: a delayed sign-in success box is then not shown.
    std::shared_ptr<bool> accountFlowsAlive_ = std::make_shared<bool>(true);
    void ShowSignInSuccessBox(const std::string& mainText);
    // With the link manager that runs when this manager is made: the
    // welcome-back link and the dismissed-view moment; gone with this manager.
    void RegisterLinkHandlers();
    void UnregisterLinkHandlers();

protected:
    // The banner view of the XP step.
    virtual KVTIVictoryViews::BannerView ExperienceBannerView() const {
        return KVTIVictoryViews::BannerView::YouWin;
    }
    KVTIVictoryViews::BannerTexts BannerTextsFor(const std::string& headerText,
                                                 const std::string& subheaderText,
                                                 bool gotNewRecord) const;
    // A streak reward prompt: one close button that runs onDismissed and closes
    // it; markSeen runs once it shows.
    void ShowDailyStreakRewardPrompt(const char* title, const char* body, const char* image,
                                     KVTMessageBoxController::ButtonColor colour,
                                     std::function<void()> onDismissed,
                                     const std::function<void()>& markSeen);
    void LogUnsetEntryOnce(std::string_view entry);
    // configure: run on the built popup before it shows (may be none).
    void ShowTutorialPopup(std::string_view entry, std::string_view popupName,
                           std::function<void()> onDonePressed,
                           const std::function<void(KVTPaginatedPopupController&)>& configure = {});
    virtual void CreateInGameHeader();
    void PauseGameplayTimer() { KVTUIManagerServices::Run(services_.pauseGameplayTimer); }
    // To the services of the routing; most of this manager's events go to
    // FlurryAndTD.
    void LogEvent(std::string_view event, const KVTUIManagerServices::Params& params = {}) const;
    void LogEvent(KVTUIManagerServices::Routing routing, std::string_view event,
                  const KVTUIManagerServices::Params& params = {}) const;
    void LogEventWithTypedParameters(KVTUIManagerServices::Routing routing, std::string_view event,
                                     const KVTUIManagerServices::TypedParams& params) const;
    // A text of the app's string tables by key; "{0}" takes the argument.
    static std::string Text(std::string_view key);
    static std::string TextFormat(std::string_view key, std::string_view argument);
    const Common::KVTDealBase* CurrentDeal() const;
    // The engine clock: seconds since the first frame.
    double Now() const;
    KVTIShellWidgetFactory* widgetFactory() const { return widgetFactory_; }

    bool wantsToShowHUD = true;
    bool firebaseTapToSkipEnabled = false;
    // The asset the dynamic text sprites build their one-sprite assets from
    // while this manager lives.
    Common::KVTDynamicSpriteAsset tmpDynamicSpritesAssetTemplate;
    float initialBackgroundCameraDepth = 0.0f;
    float nextLowMemoryTimestamp = -1.0f;

private:
    static void NotifyListeners(std::vector<std::shared_ptr<std::function<void(bool)>>>& listeners,
                                bool value);
    static void AddListener(std::vector<std::shared_ptr<std::function<void(bool)>>>& listeners,
                            const std::shared_ptr<std::function<void(bool)>>& listener,
                            bool current);

    KVTUIManagerServices services_;
    KVTIShellWidgetFactory* widgetFactory_;
    // Owns this manager's listeners on other managers' events: they go with it.
    struct EventsOwner : Common::KVTEventTarget {};
    EventsOwner goalsEventsOwner_;
    std::set<std::string, std::less<>> loggedUnsetEntries_;
    std::vector<std::shared_ptr<std::function<void(bool)>>> onSettingsBadgeChanged;
    std::vector<std::shared_ptr<std::function<void(bool)>>> onGoalsBadgeChanged;
    std::vector<KVTTweenerPtr> activeGenieEffectTweeners;
    Engine::Handle<Engine::Object> tapToSkipClone;
    KVTTweenerPtr tapToSkipUITimer;
    KVTTweenerPtr delaytapToSkipStartTimer;
    // Guards the answers handed to the shell widgets' host.
    Common::KVTAliveToken widgetsHostAlive_;
};

}  // namespace KVT::UI
