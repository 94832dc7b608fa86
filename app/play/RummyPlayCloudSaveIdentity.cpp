/*
 * Builds the identity manager from the app's settings and joins it to the running game for as long
 * as this object lives. The constructor runs the manager's creation hook, and a manager that
 * refuses is dropped at once. One that stays gets its hooks first, and only then is it attached to
 * the game under its name with two named actions. The destructor takes those registrations back
 * before the manager is freed.
 */
#include "app/play/RummyPlayCloudSaveIdentity.h"

#include "app/RummyGameManager.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "platform/config/KVTAppConfiguration.h"
#include "services/privacy/KVTUserDataRightsManager.h"

namespace Rummy::App {

using KVT::Common::KVTAuthenticationManager;

// An unset setting becomes an empty string, so the manager is returned even with nothing
// configured. The creation hook is not run here: the constructor does that, once all these fields
// are filled.
std::unique_ptr<KVTAuthenticationManager> RummyPlayIdentity::MakeManager() {
    const auto& config = KVT::Platform::KVTAppConfiguration::Current();
    auto manager = std::make_unique<KVTAuthenticationManager>();
    manager->quorvantServerAppIdSetting = config.GetString(APP_ID_SETTING).value_or("");
    manager->quorvantLoginURL = config.GetString(LOGIN_URL_SETTING).value_or("");
    manager->quorvantLinkURL = config.GetString(LINK_URL_SETTING).value_or("");
    manager->quorvantUnlinkURL = config.GetString(UNLINK_URL_SETTING).value_or("");
    manager->googleSignInWebClientID = config.GetString(GOOGLE_WEB_CLIENT_ID_SETTING).value_or("");
    manager->appleSignInAndroidClientID = config.GetString(APPLE_CLIENT_ID_SETTING).value_or("");
    manager->appleSignInRedirectURL = config.GetString(APPLE_REDIRECT_URL_SETTING).value_or("");
    return manager;
}

RummyPlayIdentity::RummyPlayIdentity(RummyGameManager& game,
                                     std::unique_ptr<KVTAuthenticationManager> manager)
    : game_(game), manager_(std::move(manager)) {
    // A null manager and one whose OnCreated returns false end the same way: manager() gives null,
    // nothing is registered and the destructor has nothing to undo.
    if (!manager_ || !manager_->OnCreated()) {
        manager_.reset();
        return;
    }
    KVTAuthenticationManager& m = *manager_;
    m.filesFolder = game.storageFolder;
    // The ads manager is looked up at each call, so it may appear or go after this wiring; without
    // one the id is empty.
    m.hooks.qvxid = [] {
        auto* ads = KVT::Common::KVTIAdManager::instance();
        return ads ? ads->GetQVXID() : std::string();
    };
    // These hooks hold the game by reference, so the game must outlive the manager.
    m.hooks.deleteGameDataWithoutSaving = [&game] { game.DeleteGameData(false); };
    m.hooks.showDeleteMyDataFinal = [] {
        if (auto* dataRights = KVT::Common::KVTUserDataRightsManager::instance())
            dataRights->ShowDeleteMyDataFinal();
    };
    m.hooks.resetPlayerAccountData = [&game] { game.ResetPlayerAccountData(); };
    m.hooks.clearCurrDeal = [&game] { game.ClearCurrDeal(); };
    m.hooks.showPlayMenu = [] {
        if (auto* ui = KVT::Common::KVTIUIManagerBase::instance()) ui->ShowPlayMenu(nullptr);
    };
    game.managers.Attach("KVTAuthenticationManager", m,
                         [] { return KVTAuthenticationManager::IsFeatureAvailable(); });
    // The actions refer to the manager itself, not to the owning pointer, so they must be gone
    // before manager_ is released.
    game.SetAction("KVTAuthenticationManager.OnResume", [&m] { m.CheckPendingLoginState(); });
    game.SetAction("KVTAuthenticationManager.ResetAccountData", [&m] { m.ResetAccountData(); });
}

RummyPlayIdentity::~RummyPlayIdentity() {
    if (!manager_) return;
    // Members are destroyed after this body, so the manager is still alive while its name and
    // actions are removed. An empty function replaces each action.
    game_.managers.Detach("KVTAuthenticationManager");
    game_.SetAction("KVTAuthenticationManager.OnResume", {});
    game_.SetAction("KVTAuthenticationManager.ResetAccountData", {});
}

}  // namespace Rummy::App
