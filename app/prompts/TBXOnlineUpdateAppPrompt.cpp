/*
 * Compares the installed version code with two ad param targets and shows at most one message box
 * for the first target it is behind. ShowIfNeeded drives the rest: each target is read afresh from
 * the ad param lookup, and its answer tells the caller whether a box went up. A missing or
 * malformed target counts as 0, which blocks no installed code of 0 or above.
 */
#include "app/prompts/TBXOnlineUpdateAppPrompt.h"

#include <charconv>

namespace TBX::Online {

namespace {

constexpr const char* APP_ICON_IMAGE = "Message Box Images/Img_Popup_Icon_MessageBox_AppIcon_";
using KVT::Common::KVTMessageBoxButton;
using KVT::Common::KVTMessageBoxConfig;

}  // namespace

bool TBXOnlineUpdateAppPrompt::ShowIfNeeded() {
    // The update target is tested first, so a version behind both targets gets the box that offers
    // the store page.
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
    // Pairs compare by first part, then second; the second is 0 on both sides, so the version code
    // decides. Installed 118 is behind target 120, while 120 is not.
    return GetCurrentVersion() < GetAdParamsVersion(adParamKey);
}

TBXOnlineUpdateAppPrompt::Version TBXOnlineUpdateAppPrompt::GetAdParamsVersion(
    std::string_view adParamKey) const {
    std::int64_t target = 0;
    if (adParams_) {
        if (const auto text = adParams_(adParamKey)) {
            std::int64_t v = 0;
            const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), v);
            // The number must fill the whole text: "120" gives 120, but "120b" leaves 120 in v and
            // the target stays 0.
            if (error == std::errc() && end == text->data() + text->size()) target = v;
        }
    }
    return {target, 0};
}

void TBXOnlineUpdateAppPrompt::ShowUpdatePrompt() {
    KVTMessageBoxConfig box;
    box.title = "TBX_ONLINE_UPDATE_REQUIRED_TITLE";
    box.message = "TBX_ONLINE_UPDATE_REQUIRED_BODY";
    box.image = APP_ICON_IMAGE;
    box.button1 = {"UPDATE_APP_PROMPT_NO_BUTTON", {}, KVTMessageBoxButton::ButtonColor::Blue};
    box.button2 = {"UPDATE_APP_PROMPT_YES_BUTTON",
                   [open = launchAppStorePage_] {
                       if (open) open();
                   },
                   KVTMessageBoxButton::ButtonColor::Green};
    services_.Show(std::move(box));
}

void TBXOnlineUpdateAppPrompt::ShowTemporarilyUnavailablePrompt() {
    KVTMessageBoxConfig box;
    box.title = "TBX_ONLINE_TEMPORARILY_UNAVAILABLE_TITLE";
    box.message = "TBX_ONLINE_TEMPORARILY_UNAVAILABLE_BODY";
    box.image = APP_ICON_IMAGE;
    box.button1 = {"OK", {}, KVTMessageBoxButton::ButtonColor::Blue};
    box.button2Hidden = true;
    services_.Show(std::move(box));
}

}  // namespace TBX::Online
