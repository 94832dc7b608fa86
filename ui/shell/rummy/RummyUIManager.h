#pragma once
// The game's UI manager, the one that is instantiated: the Rummy screen
// directory, the wiring of every toolbar button, the HUD around the table,
// the round and game results, the settings menu as seen from Rummy, the
// help views and the Rummy prompts, and the card action buttons it updates.
//
// Index: RummyUIManager.cpp (creation, updates, resize, toolbar, HUD),
// RummyUIManagerScreens.cpp (results, settings, prompts, help views),
// RummyUIManagerTable.cpp (the table's facts, the card action buttons).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/controller/table/RummyCardActions.h"
#include "game/model/rummy/RummyCard.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"
#include "ui/shell/bridges/KVTTableUIFacts.h"
#include "ui/shell/cardgame/TBXUIManager.h"
#include "ui/shell/directory/RummyLazyLoadingDefinitions.h"
#include "ui/shell/rummy/RummyIGameResultsView.h"
#include "ui/shell/rummy/RummyIRoundResultsView.h"
#include "ui/shell/rummy/RummyUIManagerServices.h"
#include "ui/shell/widgets/interfaces/RummyIShellWidgetFactory.h"
#include "ui/shell/widgets/interfaces/RummyITableEffects.h"

namespace Engine {
class Component;
class Object;
}  // namespace Engine

namespace KVT::Common {
class KVTCardStack;
}

namespace Rummy::UI {
class RummySimplePaginatedPopupController;
}

namespace Rummy::Controller {
class RummyIHUDManager;
}

namespace KVT::UI {
class KVTFTUEHelpController;
class KVTBackgroundDimmer;
}  // namespace KVT::UI

namespace Rummy::Avatars {
class RummyIWorldCupAvatarPicker;
class RummyWorldCupVictoryView;
class RummyWorldCupVSView;
struct RummyWorldCupVSContent;
}  // namespace Rummy::Avatars

namespace KVT::UI {
class KVTTableUIBridge;
}

namespace Rummy::UI {

class RummyGameUIBridge;

// Registers itself with the table and the game logic (their UI manager
// interfaces) through two bridges it owns.
class RummyUIManager : public TBX::UI::TBXUIManager, public KVT::UI::KVTTableUIFacts {
public:
    enum class InfoPanelOpenLocation { FTUE = 0, SETTINGS_MENU = 1, INFO_TOOLBAR = 2 };
    // The scroll to the sorting entry when the game gives no timing of its own.
    static constexpr float SETTINGS_MENU_SCROLL_ANIMATION_TIME = 0.5f;
    static constexpr KVT::UI::KVTTweenerBase::TweenEasing
        SETTING_MENU_SCROLL_ANIMATION_TWEEN_EASING = KVT::UI::KVTTweenerBase::TweenEasing::CubeOut;
    // Delay of the last-card effect's replay after a resize, in seconds.
    static constexpr float LAST_CARD_EFFECT_RESIZE_DELAY = 0.1f;

    RummyUIManager(Engine::World& world, RummyLazyLoadingDefinitions directory,
                   KVT::UI::KVTUIManagerServices services, RummyUIManagerServices rummyServices,
                   RummyIShellWidgetFactory* widgetFactory);
    ~RummyUIManager() override;

    static RummyUIManager* gameInstance() { return s_gameInstance; }

    const KVT::UI::KVTLazyLoadingDefinitions& prefabDefs() const override { return trnPrefabDefs; }
    const RummyLazyLoadingDefinitions& rummyPrefabDefs() const { return trnPrefabDefs; }
    RummyUIManagerServices& rummyServices() { return rummy_; }

    void DoFirstUpdate() override;
    void DoUpdate(KVT::Common::KVTTimeVals timeVals) override;
    void HandleScreenResize() override;
    // The toolbar follows the hand the person plays with.
    void HandleHandednessChanged(KVT::UI::KVTHandedness handedness) override;
    // All views gone at once: the stock's counter shows again.
    void DismissAllViewsImmediately() override;
    // The table moved: the hint banner, the sort and undo panels and the
    // card action button follow it.
    void UpdateUIForPlayfieldChange() override;
    // "landscape" or "portrait", whatever the device.
    std::string GetCurrentDeviceAndOrientationString() const override;
    std::string GetGoalsTutorialGoalDescKey() const override { return "GOAL_WIN_GAME"; }
    std::vector<std::string> GetYourBestHeaders() const override {
        return {"YOUR_SCORE", "YOUR_SCORE", "YOUR_MOVES"};
    }
    // The quick banner only at the end of the game.
    bool ShouldUseQuickVictoryAnimation() const override;
    // The menu always leaves with its tween; the HUD comes back unless the
    // round or game results are up.
    void DismissPlayMenu() override;
    bool UseNewNicknameUI() const override { return true; }
    bool useTrueBannerSizeForHeaderHeight() const override { return true; }

    // Toolbar.
    void InitSupportedOrientations() override;
    void InitToolbar() override;
    bool IsToolbarButtonsActive() const override;
    void OnMoreGamesButtonPressed();
    void OnHelpButtonPressed();
    void OnPlayButtonPressed();
    void OnHintButtonPressed();
    virtual void OnGoalsButtonPressed();
    // The goals screen without its play buttons; the progression bar comes
    // to the front when goals are awarded.
    KVT::UI::KVTIGoalsScreen* ShowGoalsUI(std::function<void()> onDonePressed,
                                          bool shouldAwardGoals) override;
    void OnSettingButtonPressed() override;
    void OnMidGameScoreButtonPressed() override;

    // HUD and the table around it.
    void ShowHUD(bool show) override;
    // The deal number label, then every hand pile's background.
    void FadeTableauBackgrounds(bool show) override;
    void ResetHUDHeaderValues() override;
    // A deal goes on: the in-game HUD shows at once unless the versus intro
    // will show it, the sort and undo panels, the decks background and the
    // card action buttons go, emotes are no longer held back by the end of
    // the last round, the online waiting indicators stop and the person's
    // emote indicator rests.
    void HandleUIForNewRound();
    void SetUIVisibilityForBeginningOfRound(bool includeAvatars);

    // Card action buttons (RummyUIManagerTable.cpp): the HUD's, the ones on
    // screen. None offers no button; a pressed button leaves before its
    // action runs; hiding also clears the deck's lay-off and swap tags.
    void ShowCardActionButton(Controller::RummyCardActions action, int actionVariable,
                              const std::vector<Model::RummyCard>& cards,
                              std::function<void()> onClick, bool deactivate);
    void HideCardActionButton();
    void PositionCardActionButton();
    // The button under the screen point, none when no button covers it.
    Engine::Component* GetScreenPointBlockedByQuickActionButton(Engine::Vector2 screenPos);
    // The stack's background (when it has a mesh) fades to white or to
    // transparent over 0.25 s.
    static void FadeCardStack(const KVT::Common::KVTCardStack& stack, bool fadeIn);

    // Results.
    bool IsGameResultsShowing() const override;
    bool IsRoundResultsShowing() const;
    // When the round results are up, their avatars are given again.
    void UpdateRoundResultsAvatars();
    // More views displayed than are being dismissed.
    bool IsNonDismissingViewDisplayed() const;
    void ShowRoundResults(bool animate);
    void ShowResultsMenu(bool isEndGameFlow, bool isShownAtLaunch);
    void DismissResultsMenu(bool animate);

    // Victory steps (RummyUIManagerVictory.cpp): the quick banner at the end
    // of the game when it is switched on; else the standard banner in the
    // winner's or the last-place look.
    std::shared_ptr<KVT::Common::KVTIWinningSequence> CreateVictorySequence(
        const std::string& headerText, const std::string& subheaderText, bool gotNewRecord,
        const std::string& animCollectionName, float animCollectionDelay) override;
    // Dim or clear the table behind the full victory banner, when the dimmer is set.
    void DimVictorySequence(bool instant);
    void UnDimVictorySequence(bool instant);
    // Optional: the dimmer the full banner darkens the table with.
    Engine::Handle<KVT::UI::KVTBackgroundDimmer> victorySequenceDimmer;

    // The person's own last card goes to the discard pile without a warning.
    bool ShouldSuppressDiscardWarnings() const;

    // Settings menu, prompts and help views.
    void ShowSettingsMenu() override;
    // The message's "{0}", "{1}"... are filled from textArgs.
    void ShowWarningBeforeAction(const std::string& titleKey, const std::string& textKey,
                                 std::function<void()> argListenToWarning,
                                 std::function<void()> argDoTheGameMove,
                                 const std::vector<std::string>& textArgs = {});
    void ShowAutomaticSortingMessageBox();
    bool CanShowAutomaticSortingPrompt() const;
    void ShowEmojiStylePopup();
    // The paged help view of a directory entry, shown from startPage; kept
    // open until the end, its Close button waits for the last page.
    KVT::UI::KVTFTUEHelpController* ShowMultiPageView(int startPage, bool keepOpenUntilEnd,
                                                      std::string_view entry,
                                                      InfoPanelOpenLocation openedLocation);
    KVT::UI::KVTFTUEHelpController* ShowInfoView(InfoPanelOpenLocation openedLocation);
    KVT::UI::KVTFTUEHelpController* ShowTutorialView(int startPage, bool keepOpenUntilEnd,
                                                     bool worldCup = false);
    bool IsTutorialViewShowing() const;
    void DismissTutorialView();
    // The game's paged popup of a directory entry, from its first page,
    // shown animated over its dimmer; its close button dismisses it, then
    // onClosed runs. None when the entry is unset or its template fails.
    RummySimplePaginatedPopupController* ShowSimplePaginatedPopup(std::string_view entry,
                                                                  std::function<void()> onClosed);
    // The world-cup flag picker, shown; none while one is displayed, without
    // its template or without the game's flag model: the caller then goes
    // on as if a flag had been chosen. The caller installs the model's
    // onAvatarSaved.
    Avatars::RummyIWorldCupAvatarPicker* ShowWorldCupAvatarPicker();
    // The world-cup victory view of the current layout from the directory's
    // list, under the UI root, shown (a previous one destroyed first); when
    // it completes it is destroyed, then onCompletion runs. None when no
    // template of the list fits the layout.
    Avatars::RummyWorldCupVictoryView* ShowWorldCupVictoryView(std::function<void()> onCompletion);
    Engine::Handle<Engine::Object> existingWorldCupVictoryView;
    // The world-cup versus view of the current layout from the directory's
    // list, under the UI root (a previous one destroyed first), filled from
    // `content` and playing its intro with its sound through playAudioHook;
    // onIdle runs when the intro rests; when it completes it is destroyed,
    // then onCompletion runs. None when no template of the list fits.
    Avatars::RummyWorldCupVSView* ShowWorldCupVSView(
        std::function<std::optional<Avatars::RummyWorldCupVSContent>()> content,
        std::function<void()> onIdle, std::function<void()> onCompletion);
    Engine::Handle<Engine::Object> existingWorldCupVSView;

    // Scene references and values (set by the app).
    Rummy::Controller::RummyIHUDManager* playerHUDs = nullptr;
    RummyIRoundResultsView* roundResults = nullptr;
    RummyITableEffects* tableEffects = nullptr;
    Engine::Object* cardButtonsContainer = nullptr;
    Engine::Object* decksBackground = nullptr;
    std::string rummyPlayButtonSprite;
    bool settingsMenuShownFromAutomaticSortingPrompt = false;
    // In every layout of the settings menu, the automatic-sorting entry
    // comes to the centre: animated in the layout on screen, at once in the
    // others.
    void ScrollSettingsMenuToAutomaticSortingEntry();
    // The "Support" entry's badge in every layout of the settings menu (none
    // before it is built) and the settings button's badge.
    void UpdateCustomerServiceBadging(bool show);

    // The table's facts (RummyUIManagerTable.cpp).
    bool TableIsTablet() const override;
    bool TableIsLandscape() const override;
    void TableLayoutFields(int& device, int& orientation, int& aspectRatio,
                           int& platform) const override;
    Engine::Vector2 TableCanvasSize() const override;
    Engine::Vector2 TableCanvasSizeForOrientation(bool portrait) const override;
    float TableHeaderButtonWidth() const override;
    float TableTopPanelSize() const override;
    float TableLeftPanelSize() const override;
    float TableRightPanelSize() const override;
    float TableBottomBarHeight() const override;
    bool TableIsScreenPointBlockedByUI(Engine::Vector2 screenPoint) const override;
    bool TableIsObjectiveHeaderAnimationPlaying() const override;
    bool TableUseQuickVictoryAnimation() const override;
    const std::string& TableBackgroundFadeMaterialPath() const override;
    Engine::Object* TableUIRoot() const override;
    // A new turn gives the person control (the game's turn flow says so):
    // Play, Hint and Goals take touches and Undo follows the game's state.
    void ShowToolbarForCurrentGameAndAppUserHasControl();
    Engine::Camera* TableUICamera() const override;
    Engine::Rect TableUIRootWorldRect() const override;
    Engine::Rect TableUIRootScreenRect() const override;
    // The camera that draws the UI (none: the overlay).
    Engine::Camera* uiCamera = nullptr;

protected:
    KVT::UI::KVTIVictoryViews::BannerView ExperienceBannerView() const override;

private:
    // Expires with the manager: a scroll still waiting for its frames then does nothing.
    std::shared_ptr<bool> settingsScrollAlive_ = std::make_shared<bool>(true);
    // Whether undo was available at the last frame: a card move during the
    // person's turn (a meld, a lay-off, an undo) changes it.
    bool undoWasAvailable_ = false;
    std::unique_ptr<KVT::UI::KVTTableUIBridge> tableBridge_;
    std::unique_ptr<RummyGameUIBridge> gameBridge_;
    // The factory as the game's, for the effects among the cards.
    RummyIShellWidgetFactory* rummyWidgetFactory_ = nullptr;
    RummyLazyLoadingDefinitions trnPrefabDefs;
    RummyUIManagerServices rummy_;
    // The game results view shown last; its object tells whether it is
    // still there (dismissal destroys it).
    RummyIGameResultsView* GameResults() const;
    RummyIGameResultsView* gameResults = nullptr;
    Engine::Handle<Engine::Object> gameResultsObject_;
    bool isShowingGameResultsController = false;
    KVT::UI::KVTTweenerPtr lastCardEffectReplay;
    static inline RummyUIManager* s_gameInstance = nullptr;
};

}  // namespace Rummy::UI
