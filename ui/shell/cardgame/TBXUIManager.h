#pragma once
// The card-game layer of the UI manager: the toolbar's Undo button that
// doubles as the leagues entry, Goals or Help, the header's deal-type and
// settings buttons, the play menu through the game's play-menu flow, the
// remote switch of playfield banners and the goals badge count.
#include <string>
#include <vector>

#include "player/statistics/KVTStatistics.h"
#include "ui/shell/manager/KVTUIManager.h"
#include "ui/shell/widgets/interfaces/KVTIPlayMenuFlow.h"

namespace TBX::UI {

class TBXUIManager : public KVT::UI::KVTUIManager {
public:
    static constexpr const char* KEY_FIREBASE_BANNERS_ALLOWED = "playfield_banner_enabled";
    static constexpr const char* KEY_FIREBASE_BANNERS_USE_OPAQUE = "playfield_banner_use_opaque";

    // The UI manager singleton when it is a card-game manager, else none.
    static TBXUIManager* TBXInstance();

    // The game's side of the play menu; none leaves the play menu out.
    KVT::UI::KVTIPlayMenuFlow* playMenuFlow = nullptr;
    // Icons of the Undo button in its two forms (resource paths) and the
    // label key of the leagues form.
    std::string toolbarButtonLeaguesSprite;
    std::string toolbarButtonUndoSprite;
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

    void DoFirstUpdate() override;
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
    virtual bool defaultInAppPlayfieldBannersValue() const { return false; }

    void ShowDealBasedToolbarButtons() override;
    void InitPlayMenu() override;
    void ShowPlayMenu(std::function<void()> onTweenIn) override;
    bool ShouldDismissPlayMenuImmediately() const override;
    bool PlayfieldBannerAdsAvailable() override;
    bool HeaderPlayfieldBannerAdEnabled() override;
    void HidePlayfieldBannerAds(bool collapseSpace) override;
    bool CurrentGameStateAllowsPlayfieldBannerAds() override;
    bool CanHideProgressionUIBetweenWinningSequences() const override;
    // The bar with the profile button while the profile page is offered.
    std::string GetProgressionBarPrefabPath() const override;
    // Falls back to the framework's bar when the chosen template is missing.
    Engine::ResourceHandle<Engine::ObjectTemplate> GetProgressionBarPrefab() override;
    // Builds the bar again when the template it should use changed while it was away.
    void ShowProgressionUI(bool withInteraction, std::function<void()> onShown) override;
    int GetAmountShouldShowOnGoalsBadge() const override;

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
    bool firebaseAppSupportsPlayfieldBanners = false;
    bool firebaseAppUseOpaqueForPlayfieldBanner = false;
};

}  // namespace TBX::UI
