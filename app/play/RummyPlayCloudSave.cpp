/*
 * Builds the cloud-save manager, decides by its creation hook whether it stays, and if so ties it
 * to the game manager through an entry, named actions and a save callback. MakeManager's result
 * goes to the constructor, and AttachScreens can then add the one hook that needs views. The
 * registered callbacks hold plain references to the manager, so the destructor takes them back
 * before the members are destroyed.
 */
#include "app/play/RummyPlayCloudSave.h"

#include "app/RummyGameManager.h"
#include "platform/config/KVTAppConfiguration.h"
#include "player/statistics/TBXStatistics.h"
#include "services/cloud/KVTCloudSaveClientAppleFreeContainer.h"
#include "services/cloud/KVTCloudSaveClientAppleGallionContainer.h"
#include "services/cloud/KVTCloudSaveClientQVCloud.h"
#include "services/cloud/KVTQVCloudSaveLoadingController.h"
#include "services/cloud/cardgame/TBXCloudSaveClientQVCloud.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace Rummy::App {

using KVT::Common::KVTCloudSaveManager;

std::unique_ptr<KVTCloudSaveManager> RummyPlayCloudSave::MakeManager() {
    const auto& config = KVT::Platform::KVTAppConfiguration::Current();
    auto server = std::make_unique<TBX::Cloud::TBXCloudSaveClientQVCloud>();
    server->cloudLoadURL = config.GetString(CLOUD_LOAD_URL_SETTING).value_or("");
    server->cloudSaveURL = config.GetString(CLOUD_SAVE_URL_SETTING).value_or("");
    KVTCloudSaveManager::Clients clients;
    clients.push_back(std::move(server));
    clients.push_back(std::make_unique<KVT::Common::KVTCloudSaveClientAppleGallionContainer>());
    clients.push_back(std::make_unique<KVT::Common::KVTCloudSaveClientAppleFreeContainer>());
    return std::make_unique<KVTCloudSaveManager>(std::move(clients));
}

RummyPlayCloudSave::RummyPlayCloudSave(RummyGameManager& game,
                                       std::unique_ptr<KVTCloudSaveManager> manager)
    : game_(game), manager_(std::move(manager)) {
    // A null manager and a failed creation hook end alike: manager_ and entry_ are both null, so
    // AttachScreens returns early and the destructor has nothing to undo.
    if (!manager_ || !manager_->OnCreated()) {
        manager_.reset();
        return;
    }
    KVTCloudSaveManager& m = *manager_;
    // These hooks capture the game by reference, so it must outlive the manager.
    if (auto* server = m.GetClient<KVT::Common::KVTCloudSaveClientQVCloud>()) {
        server->hooks.isFreshInstall = [&game] { return game.isFreshInstall(); };
        server->hooks.nonEventGamesEverWon = [&game] {
            const auto* statistics = game.GetStatistics();
            return statistics ? statistics->GetNonEventGamesEverWon() : 0;
        };
    }
    // A set entry_ also tells the destructor that the registrations below were made. It refers to
    // the manager, and being declared after manager_ it is destroyed first.
    entry_ = std::make_unique<Entry>(m);
    game.managers.Attach("KVTCloudSaveManager", *entry_,
                         [] { return KVTCloudSaveManager::IsFeatureAvailable(); });
    game.SetAction("KVTCloudSaveManager.OnResume", [&m] { m.OnAppResume(); });
    game.SetAction("KVTCloudSaveManager.LoadCachedCloudFiles", [&m] { m.LoadFilesFromDisk(); });
    game.SetAction("KVTCloudSaveManager.DeleteAllCloudData",
                   [&m] { m.DeleteAllCachedAndSubmittedDataOnDisk(); });
    game.cloudSaveLoadLatestAndSaveToCloud =
        [&m](KVT::Common::KVTGameManagerBase::CloudSaveType rules) {
            m.LoadLatestAndSaveToCloud(rules);
        };
}

void RummyPlayCloudSave::AttachScreens(KVT::UI::KVTUIManager& ui, Engine::World& world) {
    auto* server =
        manager_ ? manager_->GetClient<KVT::Common::KVTCloudSaveClientQVCloud>() : nullptr;
    if (server == nullptr) return;
    server->hooks.showLoadingNotice = [&ui, &world](std::function<void()> action) {
        // With an empty path the && stops before Show, so the action isn't moved and the hook
        // returns false. It returns true only when Show gives back a controller.
        const std::string& path = ui.prefabDefs().Path(LOADING_NOTICE_ENTRY);
        return !path.empty() && KVT::UI::KVTQVCloudSaveLoadingController::Show(
                                    ui, world, path, std::move(action)) != nullptr;
    };
}

RummyPlayCloudSave::~RummyPlayCloudSave() {
    // The names must match those used in the constructor, or the game would keep callbacks into a
    // destroyed manager.
    if (!entry_) return;
    game_.managers.Detach("KVTCloudSaveManager");
    game_.SetAction("KVTCloudSaveManager.OnResume", {});
    game_.SetAction("KVTCloudSaveManager.LoadCachedCloudFiles", {});
    game_.SetAction("KVTCloudSaveManager.DeleteAllCloudData", {});
    game_.cloudSaveLoadLatestAndSaveToCloud = nullptr;
}

}  // namespace Rummy::App
