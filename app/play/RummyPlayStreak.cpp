/*
 * Fills the hooks of a daily streak manager with closures into the game logic, the UI manager and
 * the game manager, so the streak can query and drive the app. Attach does this in a fixed order:
 * load the scene data, set the hooks, register the manager, then put a tracker on the XP bars. The
 * closures run long after Attach returns and hold references to the manager, its UI and its logic,
 * so those must outlive the streak. Impl owns the streak and the bar decoration, and the
 * destructor takes the streak off the game manager before either is destroyed.
 */
#include "app/play/RummyPlayStreak.h"

#include "app/RummyGameManager.h"
#include "app/play/RummyPlayProgressionBar.h"
#include "app/play/RummyPlayShell.h"
#include "app/play/RummyPlayTable.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "game/controller/RummyGameLogic.h"
#include "meta/progression/KVTProgressionManager.h"
#include "meta/progression/bar/KVTProgressionController.h"
#include "meta/streak/KVTDailyStreakPromptController.h"
#include "meta/streak/KVTDailyStreakSceneData.h"
#include "meta/streak/RummyDailyStreakManager.h"
#include "ui/shell/rummy/RummyUIManager.h"

namespace Rummy::App {

using KVT::DailyStreak::KVTDailyStreakManager;

namespace {

// The XP bar the UI manager shows: the app's bar view holds the progression
// controller (a bar the progression feature builds is one itself); none
// without a bar.
KVT::Progression::KVTProgressionController* Bar(KVT::UI::KVTUIManager& ui) {
    // The app's own view decides alone: when its bar() is null the answer is null, and the second
    // cast is not tried. A null progressionBarController fails both casts and also gives null.
    if (auto* view = dynamic_cast<RummyPlayProgressionBar*>(ui.progressionBarController))
        return view->bar();
    return dynamic_cast<KVT::Progression::KVTProgressionController*>(ui.progressionBarController);
}

// The hooks of the streak's end-of-game view and hub: the UI manager shows
// and dismisses them, the XP bar carries the tracker the awards fly into.
void WireScreens(KVTDailyStreakManager& streak, RummyGameManager& manager,
                 KVT::UI::KVTUIManager& ui) {
    auto& hooks = streak.hooks;
    hooks.showDailyStreakEndGameController = [&ui](std::function<void()> callback) {
        ui.ShowDailyStreakEndGameController(std::move(callback));
    };
    hooks.dismissDailyStreakEndGameController = [&ui] { ui.DismissDailyStreakEndGameController(); };
    hooks.showProgressionUI = [&ui] { ui.ShowProgressionUI(false, nullptr); };
    // The game's UI manager is looked up at the call, and the XP bar stays when it is absent or
    // does not allow hiding between winning sequences.
    hooks.hideProgressionUIIfAllowed = [] {
        auto* game = KVT::Common::KVTIUIManagerBase::instance();
        if (game && game->CanHideProgressionUIBetweenWinningSequences())
            game->HideProgressionView();
    };
    // The bar is looked up on every call instead of being captured, so a bar built or replaced
    // after the wiring is still found. The result is null without a bar, without a displayed
    // element, or while that element has no tracker.
    hooks.progressionUITracker = [&ui]() -> KVT::UI::KVTIDailyStreakUITracker* {
        auto* bar = Bar(ui);
        auto* shown = bar ? bar->currentlyDisplayedElement : nullptr;
        return shown ? shown->dailyStreakContainer.Get() : nullptr;
    };
    hooks.updateDailyStreakUITracker = [&ui] {
        if (auto* bar = Bar(ui)) bar->UpdateDailyStreakUITracker();
    };
    hooks.attachBadgeToUITracker = [&ui] {
        if (auto* bar = Bar(ui)) bar->AttachBadgeToUITracker();
    };
    hooks.removeUITrackerBadge = [&ui] {
        if (auto* bar = Bar(ui)) bar->RemoveUITrackerBadge();
    };
    hooks.showDailyStreakFreezePopup = [&ui](std::function<void()> onDismissed) {
        ui.ShowDailyStreakFreezePopup(std::move(onDismissed));
    };
    hooks.showDailyStreakNoAdsPopup = [&ui](std::function<void()> onDismissed) {
        ui.ShowDailyStreakNoAdsPopup(std::move(onDismissed));
    };
    hooks.isAwardMessageBoxOpen = [&ui] { return ui.rewardPromptMessageBox.IsAlive(); };
    hooks.showHUD = [&ui] { ui.ShowHUD(true); };
    hooks.dismissWinAnimationCollectionPopup = [] {
        if (auto* game = KVT::Common::KVTIUIManagerBase::instance())
            game->DismissWinningAnimationCollectionPopup();
    };
    // Streak changes are saved with DontSave as the cloud choice, so this hook asks for no cloud
    // save.
    hooks.savePreferences = [&manager] {
        manager.SavePreferences(false, false, RummyGameManager::CloudSaveType::DontSave);
    };
}

// The reminders' invitation to allow notifications: the prompt screen of the
// directory, shown over a dim; its buttons run the streak's actions, which
// dismiss it through the answer given back (nothing once it is gone).
void WirePrompt(KVTDailyStreakManager& streak, KVT::UI::KVTUIManager& ui) {
    using Prompt = KVT::UI::KVTDailyStreakPromptController;
    streak.hooks.showDailyStreakPrompt =
        [&ui](const KVTDailyStreakManager::PromptTexts& texts, std::int32_t count, bool generic,
              std::function<void()> onEnable,
              std::function<void()> onClose) -> std::function<void()> {
        // When the prompt cannot be made, an empty function goes back and neither onEnable nor
        // onClose is run, so the caller has to test the result before calling it.
        auto* prompt = ui.InstantiateEntry<Prompt>("dailyStreakPopUpPromptPath");
        if (!prompt) return {};
        prompt->Configure(texts.title, texts.mainText, texts.enableText, texts.closeText, count,
                          generic, std::move(onEnable), std::move(onClose), nullptr);
        // The streak plays its own show sound.
        ui.ShowView(prompt, nullptr, {}, true, false);
        // The returned function may be kept longer than the prompt lives, so it holds a handle and
        // not the raw pointer; the user can close the prompt first.
        Engine::Handle<Prompt> handle(prompt);
        return [&ui, handle] {
            if (auto* shown = handle.Get()) ui.DismissView(shown, nullptr, {}, true, true, true);
        };
    };
    streak.hooks.openAppNotificationsPage = [] {
        KVT::Common::KVTUtil::OpenAppNotificationsPage();
    };
}

// The streak tracker on every layout of the XP bar, from its template.
void AddTrackerToBar(KVT::Progression::KVTProgressionController& bar) {
    auto& world = bar.GetWorld();
    // Loaded once and shared by all the layouts below. On failure the bar keeps its layouts
    // without trackers.
    const auto tracker =
        world.GetResources().Load<Engine::ObjectTemplate>("streak/KVTDailyStreakUITracker");
    if (!tracker) {
        KVT::Common::KVTLogger::LogError("The streak tracker's template does not load");
        return;
    }
    for (auto* layout : bar.GetInstancedLayouts()) {
        // A layout that already has a tracker is skipped, so decorating the same bar again adds no
        // second one: with three layouts of which one is filled, two are instantiated.
        if (layout->dailyStreakContainer) continue;
        auto* object = world.Instantiate(*tracker, &layout->GetObject());
        layout->dailyStreakContainer =
            object ? object->Find<KVT::UI::KVTIDailyStreakUITracker>() : nullptr;
    }
    // Runs after the loop, when the containers are set, so the update sees the new trackers.
    bar.UpdateDailyStreakUITracker();
}

}  // namespace

// Members are destroyed in reverse order, so the bar decoration is released before the streak it
// shows.
struct RummyPlayStreak::Impl {
    explicit Impl(RummyGameManager& m) : manager(m) {}
    RummyGameManager& manager;
    DailyStreak::RummyDailyStreakManager streak;
    // The tracker on every XP bar the UI manager builds.
    std::unique_ptr<RummyPlayProgressionBar::BarDecoration> tracker;
};

RummyPlayStreak::RummyPlayStreak(RummyGameManager& manager)
    : impl_(std::make_unique<Impl>(manager)) {}

RummyPlayStreak::~RummyPlayStreak() {
    // Has to run in the destructor's body, while impl_ still holds the streak the game manager was
    // given. It also runs when Attach gives up early, at which point nothing has been attached
    // under this name.
    impl_->manager.managers.Detach("KVTDailyStreakManager");
}

std::unique_ptr<RummyPlayStreak> RummyPlayStreak::Attach(RummyGameManager& manager,
                                                         RummyPlayShell& shell,
                                                         RummyPlayTable& table,
                                                         const Folders& folders) {
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<RummyPlayStreak> self(new RummyPlayStreak(manager));
    auto& streak = self->impl_->streak;
    if (!KVT::DailyStreak::LoadDailyStreakSceneData(streak, folders.assets / "streak"))
        return nullptr;
    auto& hooks = streak.hooks;
    auto& logic = table.logic();
    auto& ui = shell.ui();
    hooks.isFreshInstall = [&manager] { return manager.isFreshInstall(); };
    hooks.hasGameBeenWon = [&logic] { return logic.HasGameBeenWon(); };
    hooks.isDoingWinningSequence = [&logic] { return logic.IsDoingWinningSequence(); };
    // Between deals there may be no current deal; that counts as not daily.
    hooks.isDailyDeal = [&logic] {
        const auto* deal = logic.currentDeal();
        return deal && deal->type == KVT::Common::KVTDealBase::Type::Daily;
    };
    hooks.showDailyStreakHub = [&ui](KVTDailyStreakManager::DailyStreakHubEntryPoint entry) {
        ui.ShowDailyStreakHub(entry, nullptr);
    };
    WireScreens(streak, manager, ui);
    WirePrompt(streak, ui);
    // A play menu that exists but is inactive, itself or through a parent, counts as not visible.
    hooks.isPlayMenuVisible = [&ui] {
        return ui.playMenu && ui.playMenu->gameObject().IsActiveInHierarchy();
    };
    hooks.isGameResultsShowing = [&ui] { return ui.IsResultsUIShowing(); };
    hooks.isLevelUpViewShowing = [&ui] { return ui.IsLevelUpViewShowing(); };
    // The callback's argument is dropped, as the streak only needs the moment. Without a remote
    // config nothing is registered, and this hook will not call back.
    hooks.setOnRemoteConfigManagerInitialized = [&manager](std::function<void()> callback) {
        if (auto* remote = manager.firebaseRemoteConfig.get())
            remote->SetOnRemoteConfigManagerInitialized(
                [callback = std::move(callback)](const auto&) { callback(); });
    };
    hooks.appTitleForNotifications = [&manager] { return manager.GetAppTitleForNotifications(); };
    hooks.appName = [&manager] { return manager.GetAppTitle(); };
    // Level 1 stands in until the progression manager exists and is initialized, so a level 12
    // player reads as 1 before that.
    hooks.userLevel = [] {
        auto* p = KVT::Progression::KVTProgressionManager::instance();
        return p && p->IsInitialized() ? p->GetPlayerLevel() : 1u;
    };
    // The paths are copied into the closures because folders is the caller's object and may be
    // gone once Attach returns.
    hooks.persistentDataPath = [files = folders.files] { return files.string(); };
    hooks.resourcesPath = [art = folders.art] { return art.string(); };
    hooks.playAudioHook = [&ui](const char* hook) {
        if (ui.playAudioHook) ui.playAudioHook(hook);
    };
    // Attached after the hooks are filled, so the game manager's calls into the streak find them
    // set.
    manager.managers.Attach("KVTDailyStreakManager", streak);
    // Applies to the app's own bar view; with another kind of controller, or none, the streak runs
    // without this decoration. The callback skips a view whose bar is not there.
    if (auto* view = dynamic_cast<RummyPlayProgressionBar*>(ui.progressionBarController))
        self->impl_->tracker = view->DecorateEveryBar([](RummyPlayProgressionBar& b) {
            if (auto* bar = b.bar()) AddTrackerToBar(*bar);
        });
    return self;
}

}  // namespace Rummy::App
