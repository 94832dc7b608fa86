#include "app/play/RummyPlayUIHooks.h"

#include <optional>
#include <string>
#include <utility>

#include "app/RummyGameManager.h"
#include "app/play/RummyPlayShell.h"
#include "app/play/RummyPlayTable.h"
#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/services/TBXILeaguesManager.h"
#include "competition/services/TBXILeaguesUIManager.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "game/base/services/KVTCardLoader.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/RummyGameLogicState.h"
#include "game/results/RummyGameResultsController.h"
#include "game/results/RummyResultsScreenHost.h"
#include "game/results/RummyResultsScreens.h"
#include "game/results/RummyRoundResultsController.h"
#include "game/table/RummyHUDManager.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/RummyInputManager.h"
#include "game/table/RummyPlayfield.h"
#include "game/talk/RummyBanterLogic.h"
#include "game/talk/hints/RummyHintManager.h"
#include "game/talk/views/TBXEmoteMenuController.h"
#include "game/talk/views/TBXEmoteUIManager.h"
#include "meta/progression/KVTProgressionManager.h"
#include "player/emotes/TBXEmoteManager.h"
#include "player/statistics/RummyStatistics.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/controls/popups/KVTGenderPickerController.h"
#include "ui/controls/toasts/KVTToastManager.h"
#include "ui/framework/mecanim/KVTMecanimComponent.h"
#include "ui/shell/rummy/RummyUIManager.h"
#include "ui/shell/widgets/playmenu/TBXPlayMenuFlow.h"

namespace Rummy::App {

namespace {

// A view of the UI manager's stack stands over the table.
bool IsAnyViewStacked() {
    const auto* ui = KVT::Common::KVTIUIManagerBase::instance();
    return ui != nullptr && ui->IsViewDisplayed();
}

TBX::Emotes::TBXEmoteMenuController* PersonsEmoteMenu() {
    auto* emotes = TBX::Emotes::TBXEmoteManager::instance();
    auto* screens =
        emotes ? dynamic_cast<TBX::Emotes::TBXEmoteUIManager*>(emotes->emoteUIManager()) : nullptr;
    return screens ? screens->playerEmoteMenuController.Get() : nullptr;
}

// The female and male keys of the newest title the player's level has earned.
KVT::UI::KVTGenderPickerController::TitleKeys NewestTitleForLevel() {
    const auto* progression = KVT::Progression::KVTProgressionManager::instance();
    const auto* title =
        progression ? progression->GetNewestTitleForLevel(progression->GetPlayerLevel()) : nullptr;
    if (title == nullptr) return std::nullopt;
    return std::make_pair(title->femaleTitleID, title->maleTitleID);
}

}  // namespace

RummyPlayUIHooks::RummyPlayUIHooks(Engine::World& world, RummyGameManager& manager,
                                   RummyPlayTable& table, RummyPlayShell& shell,
                                   const Stats::RummyStatistics* records)
    : world_(world), manager_(manager), table_(table), shell_(shell), records_(records) {
    AttachHints();
    AttachEmoteMenu();
    AttachShell();
    AttachRummyServices();
    AttachPlayMenu();
}

RummyPlayUIHooks::~RummyPlayUIHooks() {
    KVT::Mecanim::KVTMecanimComponent::gameTimeStep = nullptr;
    KVT::UI::KVTGenderPickerController::newestTitleForLevel = nullptr;
    if (auto* loader = manager_.GetCardLoader()) loader->appClock = nullptr;
    auto& logic = table_.logic();
    if (auto* hints = dynamic_cast<Talk::RummyHintManager*>(logic.hintManager)) {
        hints->completedRounds = nullptr;
        hints->isTableBusy = nullptr;
    }
    if (auto* banter = dynamic_cast<Talk::RummyBanterLogic*>(logic.banterLogic()))
        banter->shouldRunReplyFtueUnlockThisGame = nullptr;
    if (auto* menu = PersonsEmoteMenu()) menu->isAnyViewStacked = nullptr;
    auto& hud = table_.hud();
    hud.placeEmoteMenu = nullptr;
    hud.showDealBasedToolbarButtons = nullptr;
    auto& controls = shell_.controls();
    controls.addFrameRateBlocker = nullptr;
    controls.removeFrameRateBlocker = nullptr;
    if (auto* toasts = shell_.toasts()) toasts->toastVerticalOffset = nullptr;
    auto& ui = shell_.ui();
    ui.legalServices.dataHeaderCollapsed = nullptr;
    ui.legalServices.setDataHeaderCollapsed = nullptr;
    auto& rummy = ui.rummyServices();
    rummy.attemptShowAfterGamePrompts = nullptr;
    rummy.createGameResultsView = nullptr;
    ui.roundResults = nullptr;
    rummy.isGameForfeited = nullptr;
    rummy.showsOutOfMovesMessage = nullptr;
    rummy.settingsMenuScrollAnimationTime = nullptr;
    rummy.settingMenuScrollAnimationTweenEasing = nullptr;
    rummy.reloadAvatarAssets = nullptr;
    if (auto* flow = dynamic_cast<TBX::UI::TBXPlayMenuFlow*>(ui.playMenuFlow)) {
        flow->services.willStartFirstTutorialGame = nullptr;
        flow->services.recordPlayMenuOpened = nullptr;
    }
}

// The tutorial hints wait for the player's completed rounds; an idle hint
// waits while the person handles the table or a view covers it. (Automatic
// hints follow the person's setting through the game logic, which reads the
// game manager's settings.)
void RummyPlayUIHooks::AttachHints() {
    auto& logic = table_.logic();
    auto* hints = dynamic_cast<Talk::RummyHintManager*>(logic.hintManager);
    if (hints == nullptr) return;
    if (records_ != nullptr)
        hints->completedRounds = [records = records_] {
            return records->GetTotalNumRummyRoundsCompleted();
        };
    hints->isTableBusy = [&table = table_] {
        if (IsAnyViewStacked()) return true;
        const auto& input = table.input();
        if (input.IsTouchingCardGroup() || input.IsDraggingCardGroup()) return true;
        const auto* hand = table.table().handStack(table.logic().GetAppUserIndex());
        return hand != nullptr && !hand->raisedSelectedCards().empty();
    };
    // The reply tutorial's schedule is the controller's.
    if (auto* banter = dynamic_cast<Talk::RummyBanterLogic*>(logic.banterLogic()))
        banter->shouldRunReplyFtueUnlockThisGame = [&logic] {
            return logic.ShouldRunReplyFtueUnlockThisGame();
        };
}

// The person's emote menu opens only over a bare table (its indicator dims
// while a view is stacked) and stands at the person's seat.
void RummyPlayUIHooks::AttachEmoteMenu() {
    auto* menu = PersonsEmoteMenu();
    if (menu == nullptr) return;
    menu->isAnyViewStacked = &IsAnyViewStacked;
    table_.hud().placeEmoteMenu = [handle = Engine::Handle<TBX::Emotes::TBXEmoteMenuController>(
                                       menu)](Engine::Vector2 anchoredPosition) {
        if (auto* m = handle.Get()) m->SetMenuPosition(anchoredPosition);
    };
    if (auto* emotes = TBX::Emotes::TBXEmoteManager::instance())
        emotes->UpdateEmoteMenuIndicators(false);
}

// The shell's controls and toasts, the HUD's toolbar request, the legal
// menu's stored header state, and the clocks of the card loader and the
// animator components.
void RummyPlayUIHooks::AttachShell() {
    auto& ui = shell_.ui();
    auto& controls = shell_.controls();
    auto& limiter = manager_.frameRateLimiter;
    controls.addFrameRateBlocker = [&limiter](KVT::UI::KVTUIControlsHost::FrameRateBlocker b) {
        return limiter.AddFrameRateLimiterBlocker(std::move(b));
    };
    controls.removeFrameRateBlocker = [&limiter](int id) {
        limiter.RemoveFrameRateLimiterBlocker(id);
    };
    // Toasts stand above the bottom bar and its banner.
    if (auto* toasts = shell_.toasts())
        toasts->toastVerticalOffset = [&ui] { return ui.GetToastVerticalOffset(); };
    table_.hud().showDealBasedToolbarButtons = [&ui] { ui.ShowDealBasedToolbarButtons(); };
    auto& settings = manager_.userSettings;
    ui.legalServices.dataHeaderCollapsed = [&settings] { return settings.dataHeaderCollapsed; };
    ui.legalServices.setDataHeaderCollapsed = [&settings](bool collapsed) {
        settings.dataHeaderCollapsed = collapsed;
    };
    KVT::UI::KVTGenderPickerController::newestTitleForLevel = &NewestTitleForLevel;
    // The atlas retries count seconds since the start.
    if (auto* loader = manager_.GetCardLoader())
        loader->appClock = [&world = world_] {
            return static_cast<float>(world.Clock().TimeSinceStart());
        };
    // Animator callbacks time out in the game manager's clamped game time.
    KVT::Mecanim::KVTMecanimComponent::gameTimeStep = [&manager = manager_] {
        return manager.lastDoUpdateTimeVals.deltaGameTime();
    };
}

// The Rummy UI manager's questions of the controller and the game manager.
void RummyPlayUIHooks::AttachRummyServices() {
    auto& logic = table_.logic();
    auto& rummy = shell_.ui().rummyServices();
    rummy.attemptShowAfterGamePrompts = [&logic] { logic.AttemptShowAfterGamePrompts(); };
    // The results views the UI manager shows are the results screens' own:
    // the round results kept for every round, and the finished game's
    // results made with that game's content.
    auto& results = table_.results();
    rummy.createGameResultsView = [&results] { return results.CreateGameResultsView(); };
    if (auto* host = results.screenHost()) shell_.ui().roundResults = host->PrepareRoundResults();
    rummy.isGameForfeited = [&logic] {
        const auto* state = logic.logicState();
        return state != nullptr && state->isCurrentGameInForfeitedState;
    };
    // The Hint button asks the controller's out-of-moves message first.
    rummy.showsOutOfMovesMessage = [&logic] { return logic.AttemptToShowOutOfMovesMessage(); };
    rummy.settingsMenuScrollAnimationTime = [&logic] {
        return logic.gameplayTimingParameters.settingsMenuScrollAnimationTime;
    };
    rummy.settingMenuScrollAnimationTweenEasing = [&logic] {
        return static_cast<KVT::UI::KVTTweenerBase::TweenEasing>(
            logic.gameplayTimingParameters.settingMenuScrollAnimationTweenEasing);
    };
    // The new emote art's prompt switches to the modern style.
    rummy.reloadAvatarAssets = [&manager = manager_] {
        manager.ReloadAvatarAssetsFromStyleSwap(true);
    };
}

// The play menu keeps its other features back while the first tutorial game
// is still to come, and tells the controller when it opened.
void RummyPlayUIHooks::AttachPlayMenu() {
    auto* flow = dynamic_cast<TBX::UI::TBXPlayMenuFlow*>(shell_.ui().playMenuFlow);
    if (flow == nullptr) return;
    auto& logic = table_.logic();
    flow->services.willStartFirstTutorialGame = [&logic] {
        return logic.WillStartFirstTutorialGame();
    };
    flow->services.recordPlayMenuOpened = [&logic] { logic.UpdatePlayMenuOpenedDate(); };
}

void RefreshLeaguesHubAfterProfileChange() {
    if (!TBX::Leagues::TBXILeaguesManager::IsLeaguesEnabled()) return;
    auto* leagues = KVT::Common::KVTSingletonBehaviour<TBX::Leagues::TBXLeaguesManager>::instance();
    if (auto* hub = leagues ? leagues->GetUIManager() : nullptr) hub->RefreshHubUI(false, false);
}

}  // namespace Rummy::App
