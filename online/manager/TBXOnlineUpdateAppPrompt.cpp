/*
 * Decides, from the installed version code and two remote numbers, whether an online game may
 * start, and shows at most one box saying why not. ShowIfNeeded drives the rest: both versions are
 * read afresh for each check, the first check that finds the build behind picks the box, and the
 * result tells the caller to stop. A box is built as a value and moved into the UI manager
 * registered at that moment; with none registered nothing is shown, though ShowIfNeeded still
 * returns true.
 */
#include "online/manager/TBXOnlineUpdateAppPrompt.h"

#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "game/base/services/KVTMessageBoxConfig.h"
#include "online/manager/TBXOnlineGameManager.h"

namespace TBX::Online {

namespace {

constexpr const char* APP_ICON_IMAGE = "Message Box Images/Img_Popup_Icon_MessageBox_AppIcon_";
using KVT::Common::KVTMessageBoxButton;
using KVT::Common::KVTMessageBoxConfig;

void Show(KVTMessageBoxConfig box) {
    if (auto* ui = KVT::Common::KVTIUIManagerBase::instance()) ui->ShowMessageBox(std::move(box));
}

}  // namespace

bool TBXOnlineUpdateAppPrompt::ShowIfNeeded() {
    // The update target is checked first, so a build behind both is offered the update. Version 50
    // with targets 60 and 55 gets the update box; with targets 40 and 55 it gets the unavailable
    // notice.
    if (IsBehindTargetVersion(AD_PARAMS_UPDATE_ONLINE_PROMPT_VERSION_KEY)) {
        ShowUpdatePrompt();
        return true;
    }
    if (IsBehindTargetVersion(AD_PARAMS_ONLINE_UNAVAILABLE_PROMPT_VERSION_KEY)) {
        ShowTemporarilyUnavailablePrompt();
        return true;
    }
    return false;
}

bool TBXOnlineUpdateAppPrompt::IsBehindTargetVersion(std::string_view adParamKey) const {
    // Pairs compare by their first number, as the second is 0 on both sides. The test is strict:
    // version 50 passes a target of 50, and an absent target of 0 holds back no positive version
    // code.
    return GetCurrentVersion() < GetAdParamsVersion(adParamKey);
}

TBXOnlineUpdateAppPrompt::Version TBXOnlineUpdateAppPrompt::GetCurrentVersion() const {
    return {KVT::Common::KVTUtil::AndroidGetVersionCode(), 0};
}

TBXOnlineUpdateAppPrompt::Version TBXOnlineUpdateAppPrompt::GetAdParamsVersion(
    std::string_view adParamKey) const {
    const auto* ads = KVT::Common::KVTIAdManager::instance();
    return {ads ? ads->GetAdParamInt(adParamKey, 0) : 0, 0};
}

void TBXOnlineUpdateAppPrompt::ShowUpdatePrompt() {
    KVTMessageBoxConfig box;
    box.title = "TBX_ONLINE_UPDATE_REQUIRED_TITLE";
    box.message = "TBX_ONLINE_UPDATE_REQUIRED_BODY";
    box.image = APP_ICON_IMAGE;
    box.button1 = {"UPDATE_APP_PROMPT_NO_BUTTON", {}, KVTMessageBoxButton::ButtonColor::Blue};
    // The box may outlive the manager: the store opens only while it is the
    // registered one.
    box.button2 = {"UPDATE_APP_PROMPT_YES_BUTTON",
                   [&manager = manager_] {
                       // Compares addresses before anything is called through the reference.
                       if (TBXIOnlineGameManager::instance() == &manager)
                           manager.LaunchAppStorePage();
                   },
                   KVTMessageBoxButton::ButtonColor::Green};
    Show(std::move(box));
}

void TBXOnlineUpdateAppPrompt::ShowTemporarilyUnavailablePrompt() {
    KVTMessageBoxConfig box;
    box.title = "TBX_ONLINE_TEMPORARILY_UNAVAILABLE_TITLE";
    box.message = "TBX_ONLINE_TEMPORARILY_UNAVAILABLE_BODY";
    box.image = APP_ICON_IMAGE;
    box.button1 = {"OK", {}, KVTMessageBoxButton::ButtonColor::Blue};
    box.button2Hidden = true;
    Show(std::move(box));
}

}  // namespace TBX::Online
