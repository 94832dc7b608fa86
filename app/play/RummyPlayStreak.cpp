#include "app/play/RummyPlayStreak.h"

#include "app/RummyGameManager.h"
#include "app/play/RummyPlayShell.h"
#include "app/play/RummyPlayTable.h"
#include "foundations/logging/KVTLogger.h"
#include "game/controller/RummyGameLogic.h"
#include "meta/progression/KVTProgressionManager.h"
#include "meta/streak/KVTDailyStreakSceneData.h"
#include "meta/streak/RummyDailyStreakManager.h"
#include "ui/shell/rummy/RummyUIManager.h"

namespace Rummy::App {

using KVT::DailyStreak::KVTDailyStreakManager;

struct RummyPlayStreak::Impl {
    explicit Impl(RummyGameManager& m) : manager(m) {}
    RummyGameManager& manager;
    DailyStreak::RummyDailyStreakManager streak;
};

RummyPlayStreak::RummyPlayStreak(RummyGameManager& manager)
    : impl_(std::make_unique<Impl>(manager)) {}

RummyPlayStreak::~RummyPlayStreak() {
    impl_->manager.managers.Detach("KVTDailyStreakManager");
}

std::unique_ptr<RummyPlayStreak> RummyPlayStreak::Attach(RummyGameManager& manager,
                                                         RummyPlayShell& shell,
                                                         RummyPlayTable& table,
                                                         const Folders& folders) {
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
    hooks.isDailyDeal = [&logic] {
        const auto* deal = logic.currentDeal();
        return deal && deal->type == KVT::Common::KVTDealBase::Type::Daily;
    };
    hooks.showDailyStreakHub = [&ui](KVTDailyStreakManager::DailyStreakHubEntryPoint entry) {
        using HubEntry = KVT::UI::KVTDailyStreakHubController::DailyStreakHubEntryPoint;
        ui.ShowDailyStreakHub(static_cast<HubEntry>(entry), nullptr);
    };
    hooks.isGameResultsShowing = [&ui] { return ui.IsResultsUIShowing(); };
    hooks.isLevelUpViewShowing = [&ui] { return ui.IsLevelUpViewShowing(); };
    hooks.setOnRemoteConfigManagerInitialized = [&manager](std::function<void()> callback) {
        if (auto* remote = manager.firebaseRemoteConfig.get())
            remote->SetOnRemoteConfigManagerInitialized(
                [callback = std::move(callback)](const auto&) { callback(); });
    };
    hooks.appTitleForNotifications = [&manager] { return manager.GetAppTitleForNotifications(); };
    hooks.appName = [&manager] { return manager.GetAppTitle(); };
    hooks.userLevel = [] {
        auto* p = KVT::Progression::KVTProgressionManager::instance();
        return p && p->IsInitialized() ? p->GetPlayerLevel() : 1u;
    };
    hooks.persistentDataPath = [files = folders.files] { return files.string(); };
    hooks.resourcesPath = [art = folders.art] { return art.string(); };
    hooks.playAudioHook = [&ui](const char* hook) {
        if (ui.playAudioHook) ui.playAudioHook(hook);
    };
    manager.managers.Attach("KVTDailyStreakManager", streak);
    return self;
}

}  // namespace Rummy::App
