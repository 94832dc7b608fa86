#pragma once
// The card-game layer of the UI manager: the toolbar's Undo button that
// doubles as the leagues entry, Goals or Help, the header's deal-type and
// settings buttons, the play menu through the game's play-menu flow, the
// remote switch of playfield banners and the goals badge count.
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "foundations/events/KVTDelegate.h"
#include "foundations/events/KVTEventTarget.h"
#include "meta/boosts/TBXIPlayfieldWidgetAnchorSource.h"
#include "player/statistics/KVTStatistics.h"
#include "ui/shell/cardgame/TBXIDailyChallengerFeatureReveal.h"
#include "ui/shell/cardgame/TBXIMultiTrackerWidgetUIAnchor.h"
#include "ui/shell/manager/KVTUIManager.h"
#include "ui/shell/widgets/interfaces/KVTIPlayMenuFlow.h"

namespace KVT::UI {
class KVTFlowScreenController;
}

namespace TBX::Goals {
struct TBXGoalsScreenServices;
}

namespace TBX::UI {

class TBXCurtainTransitionView;
class TBXGoalsScreenController;

class TBXUIManager : public KVT::UI::KVTUIManager, public TBXIPlayfieldWidgetAnchorSource {
public:
    static constexpr const char* KEY_FIREBASE_BANNERS_ALLOWED = "playfield_banner_enabled";
    static constexpr const char* KEY_FIREBASE_BANNERS_USE_OPAQUE = "playfield_banner_use_opaque";

    // The UI manager singleton when it is a card-game manager, else none.
    static TBXUIManager* TBXInstance();
    // The kept goals screen when it is the card-game goals screen, else none.
    TBXGoalsScreenController* goalsScreenController() const;

    // The game's side of the play menu; none leaves the play menu out.
    KVT::UI::KVTIPlayMenuFlow* playMenuFlow = nullptr;
    // The Undo button's icon in the leagues form (a resource path; none keeps
    // the icon it has), the Undo icon of the toolbar's template remembered at
    // InitToolbar to restore the undo form, and the leagues form's label key.
    std::string toolbarButtonLeaguesSprite;
    std::optional<Engine::Sprite> toolbarButtonUndoSprite;
    std::string toolbarButtonCompetitiveGameKey = "COMPETITIVE_GAME";
    bool defaultInAppPlayfieldBannersOpaqueValue = false;
    // The card-game services: leagues, undo and statistics.
    std::function<bool()> isLeaguesEnabled;
    std::function<bool()> isCurrentDealLeaguesGame;
    std::function<void()> openLeaguesHub;
    std::function<void()> performUndo;
    std::function<bool()> isUndoAvailable;
    std::function<void()> resetStatistics;
    std::function<int()> unclaimedAchievementCount;
    // The achievements mark their toast as queued before it reaches the
    // toast queue; their count waits for it too.
    std::function<bool()> isAchievementsToastMarkedQueued;
    // Online play: an online game is awaited or played (absent in this game).
    std::function<bool()> isOnlineGameAwaitedOrPlayed;
    // The player profile's page is on screen (the statistics menu opened
    // from it goes back to it, not to the settings menu).
    std::function<bool()> isProfilePageShowing;
    // A tournament game is active, and the tournament's popups (absent in
    // this game: without them the steps are skipped).
    std::function<bool()> isTournamentGameActive;
    std::function<void()> showTournamentCustomizationEnterPopup;
    std::function<void()> showTournamentCustomizationUpdatePopup;
    // A running leagues game is put aside before a calendar day is played.
    std::function<void()> suspendLeaguesGame;
    // The special opponent's count on the goals screen's badge, counted when
    // the leagues offer the special opponent; unset, the leagues' special
    // opponent answers.
    std::function<int()> specialOpponentGoalsBadgeCount;
    int SpecialOpponentGoalsBadgeCount() const;

    void DoFirstUpdate() override;
    // The base previewer; applying during a tournament game a background or
    // card back other than the ones in use when it opened shows the
    // tournament's customization-update popup.
    KVT::UI::KVTICustomizePreview* ShowCustomizePreviewer(
        KVT::UI::KVTCustomizeMode mode, BackgroundPtr background, CardFacePtr cardFace,
        CardBackPtr cardBack, std::function<void()> onSet, std::function<void()> onCancel) override;
    using KVTUIManager::ShowCustomizePreviewer;
    // The card-game goals manager is given the goals screen's card-game
    // services before the screen is built.
    KVT::UI::KVTIGoalsScreen* ShowGoalsUI(std::function<void()> onDonePressed,
                                          bool shouldAwardGoals) override;
    TBX::Goals::TBXGoalsScreenServices GoalsScreenCardGameServices();
    // After the base: the new layout goes to the kept card-game goals screen,
    // then to the profile manager while its page is viewable, then to the
    // emote screens where emotes are supported.
    void HandleScreenResize() override;
    // A shown view closes the emote menu at once, where emotes are supported.
    void HandleShownView(KVT::UI::KVTIPresentableUIView* view) override;
    std::string GetTrophyRoomSolvedTextFormat() const override;
    // During a tournament game the tournament's popup tells what changing
    // the looks does to it.
    KVT::UI::KVTICustomizePicker* ShowThemesPickerMenu(CustomizationPage page,
                                                       CustomizationType type,
                                                       CustomizationPreviewCallbackCB onPreview,
                                                       CustomizationPreviewCallbackCB onSet,
                                                       CustomizationPreviewCallbackCB onCancel,
                                                       std::function<void()> onTweenIn) override;
    virtual void InitSupportedOrientations() = 0;
    virtual void OnMidGameScoreButtonPressed() = 0;
    virtual void InitToolbar();
    virtual void UpdateToolbarUndoButtonInteractionForCurrentGameState();
    virtual void ConfigureGoalToolbarButton();
    virtual void ConfigureUndoToolbarButton();
    virtual bool ShouldShowUndoToolbarButtonAsLeagues() const;
    virtual void OnUndoButtonPressed();
    virtual bool IsToolbarButtonsActive() const = 0;
    virtual bool IsGameResultsShowing() const = 0;
    virtual bool IsTutorialGameActive() const;
    void ShowSettingsMenu() override = 0;
    // Offered after a won game: its settings button opens the settings with
    // the collection's entry badged.
    void ShowWinningAnimationCollectionNewFeaturePrompt();
    virtual bool clientAppSupportsPlayfieldBanners() const { return false; }
    virtual bool clientSupportsPlayfieldBannersOnShortPhones() const { return false; }
    virtual bool defaultInAppPlayfieldBannersValue() const { return false; }

    void ShowDealBasedToolbarButtons() override;
    void InitPlayMenu() override;
    void ShowPlayMenu(std::function<void()> onTweenInComplete) override;
    bool ShouldDismissPlayMenuImmediately() const override;
    bool PlayfieldBannerAdsAvailable() override;
    bool HeaderPlayfieldBannerAdEnabled() override;
    void HidePlayfieldBannerAds(bool collapseSpace) override;
    // The framework's update, then the header's gradient or opaque backdrop
    // behind a granted header banner; the table is laid out again when a
    // backdrop appears or goes.
    void UpdatePlayfieldBannerAdSpace() override;
    bool CurrentGameStateAllowsPlayfieldBannerAds() override;
    bool CanHideProgressionUIBetweenWinningSequences() const override;
    // The bar with the profile button while the profile page is offered.
    std::string GetProgressionBarPrefabPath() const override;
    // Falls back to the framework's bar when the chosen template is missing.
    Engine::ResourceHandle<Engine::ObjectTemplate> GetProgressionBarPrefab() override;
    // Builds the bar again when the template it should use changed while it was away.
    void ShowProgressionUI(bool withInteraction, std::function<void()> onShown) override;
    // The framework count, plus the unclaimed achievements unless their
    // toast is queued, plus the special opponent's count.
    int GetAmountShouldShowOnGoalsBadge() const override;
    // The framework count alone: the badge of the goals screen's daily tab.
    int GetAmountShouldShowOnSubmenuGoalsBadge() const {
        return KVTUIManager::GetAmountShouldShowOnGoalsBadge();
    }

    // A phone whose long side is at most 16/9 of its short side (within 0.001).
    bool IsCurrentDeviceAShortPhone();
    static bool IsShortPhoneScreen(int width, int height);
    // The view stack's event system (for scene controls; no caller in code).
    Engine::UI::EventSystem* GetEventSystem() const;
    void LoadFirebaseRemoteCallback(bool isFirstRun);
    bool useOpaqueImageForPlayfieldBanners() const {
        return firebaseAppUseOpaqueForPlayfieldBanner;
    }
    void SetUndoToolbarButtonAsLeagues();
    void SetUndoToolbarButtonAsUndo();
    void UpdateHeaderButtonForGameType();
    void OnResetStatistics();

    // [SECTION] widgets over the table, play-menu badges, emote picker
    // (TBXUIManagerFeatures.cpp)
    // Optional: the goal trackers' anchor over the table.
    TBXIMultiTrackerWidgetUIAnchor* playfieldWidgetAnchor = nullptr;
    // The anchor as the features below the shell reach it.
    Engine::Object* GetPlayfieldWidgetAnchorObject() const override;
    void PushPlayfieldWidgetTracker(TBXIWidgetTracker* tracker) override;
    // The trackers take touches or not (for scene controls; no caller in code).
    void SetWidgetInteraction(bool allow);
    // The trackers show exactly while the toolbar (resp. the HUD) shows.
    void ToggleToolbar(std::function<void()> onCompleted) override;
    void ShowHUD(bool show) override;
    // What the toolbar's Play button badge says: the online manager's ticket
    // badge while online play is enabled, and each source below, a feature
    // that may be absent (then it asks for no badge).
    std::function<bool()> dynamicEventCollectionWantsPlayBadge;
    std::function<bool()> dailyChallengerShowsBadgeNotifications;
    // The leagues hub, while it shows with its next-game view, refreshes its badges.
    std::function<void()> refreshLeaguesHubNextGameBadges;
    bool ShouldBadgePlayMenu() const;
    void RefreshPlayMenuBadges();
    // The emote picker from the emote sub-definition's "customizeEmoteMenu"
    // template, shown; argOnSave is its save action. None while a
    // customization picker shows or without the template.
    KVT::UI::KVTICustomizePicker* ShowEmotePickerMenu(std::string_view openingPlace,
                                                      std::function<void()> argOnSave);

    // [SECTION] curtains transition (TBXUIManagerFeatures.cpp)
    // Optional: without it the view is shown or dismissed plainly.
    Engine::Handle<TBXCurtainTransitionView> curtainsTransitionView;
    void ShowViewWithCurtainsTransition(KVT::UI::KVTIPresentableUIView* view,
                                        std::function<void()> onComplete);
    void DismissViewWithCurtainsTransition(KVT::UI::KVTIPresentableUIView* view,
                                           std::function<void()> onComplete);
    // Views waiting behind closed curtains to be shown, and to be dismissed.
    std::set<KVT::UI::KVTIPresentableUIView*> curtainsShowingViews;
    std::set<KVT::UI::KVTIPresentableUIView*> curtainsDismissingViews;

    // [SECTION] daily challenger (TBXUIManagerFeatures.cpp): the card-game
    // form of the daily challenges; it acts only with a daily-challenges manager.
    KVT::Common::KVTIDailyChallengesScreen* CreateDailyChallengesMenu() override;
    // Shown at once (no wait for the server time) on the best day.
    KVT::Common::KVTIDailyChallengesScreen* ShowDailyChallengesUI(
        std::function<void()> onTweenIn, const std::string& entryPoint) override;
    using KVTUIManager::ShowDailyChallengesUI;
    void OnDailyChallengePlayPressed() override;
    void OnDailyChallengerCloseButtonPressed();
    void DismissDailyChallengesUI() override;
    void ShowDailyChallengeToast() override;
    void ShowDailyChallengerToast(bool isDealing);
    // The daily challenger's reveal popup (no caller in code), built by its
    // type name from its template: play now opens the calendar or deals, not
    // now closes it; each closes the popup first. None without its template.
    TBXIDailyChallengerFeatureReveal* ShowDailyChallengerFeatureRevealPopup();
    // The popup while it lives: a component of the daily challenger's own
    // type, reached through its interface (it destroys itself when dismissed).
    Engine::Handle<Engine::Component> dailyChallengerFeatureRevealController;
    // The daily challenger's result screens: nothing in this build creates them.
    KVT::UI::KVTIPresentableUIView* dailyChallengerResultsWinController = nullptr;
    KVT::UI::KVTIPresentableUIView* dailyChallengerResultsLoseController = nullptr;

    // The statistics screen (TBXUIManagerStatistics.cpp): the game logic's
    // statistics entries in a settings menu with a reset button.
    std::function<std::vector<KVT::Stats::KVTStatisticsMenuEntry>()> statisticsEntries;
    void ShowStatisticsMenu();
    void DismissStatisticsMenu();
    KVT::UI::KVTListViewController* statisticsMenu = nullptr;

protected:
    TBXUIManager(Engine::World& world, KVT::UI::KVTUIManagerServices services,
                 KVT::UI::KVTIShellWidgetFactory* widgetFactory);
    void CreateInGameHeader() override;
    virtual void OnSettingButtonPressed();

    bool hasFirebasePlayfieldBannerValueRecentlyChanged = false;
    // The banner space was granted once since the app started.
    bool hasShownPlayfieldBannerSpacingThisSession = false;
    bool firebaseAppSupportsPlayfieldBanners = false;
    bool firebaseAppUseOpaqueForPlayfieldBanner = false;

private:
    // Owns the listener of the online manager's new-ticket event, so that the
    // event drops it once this manager is gone.
    struct ListenerOwner : KVT::Common::KVTEventTarget {};
    ListenerOwner listenerOwner;
    KVT::Common::KVTDelegate<> onNewTicketListener;
};

}  // namespace TBX::UI
