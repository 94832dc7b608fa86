/*
 * Decides whether the player must accept new terms and shows a box whose single button records the
 * acceptance. ShouldShow compares the remote version with the stored one and keeps the remote one
 * in latestUpdatePromptVersion, which Accept copies over the stored one. ShouldShow must therefore
 * run before Accept, as AttemptToShow arranges. The accepted version is the one value saved.
 */
#include "app/prompts/KVTTermsOfServiceUpdatePrompt.h"

#include "foundations/extensions/StringExtensions.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace KVT::Common {

std::string KVTTermsOfServiceUpdatePrompt::Param(const char* key, const char* fallback) const {
    if (adParams_)
        if (auto value = adParams_(key)) return *value;
    return fallback;
}

bool KVTTermsOfServiceUpdatePrompt::ShouldShow() {
    const std::string remote =
        Param(AD_PARAMS_TOS_UPDATE_PROMPT_VERSION_KEY, DEFAULT_UPDATE_PROMPT_VERSION);
    // The marker left by OnFreshInstall while no remote version was known gives way here to the
    // remote or default version, so a new player is not asked.
    if (currentUpdatePromptVersion == FRESH_INSTALL_UPDATE_PROMPT_VERSION) {
        currentUpdatePromptVersion = remote;
        return false;
    }
    latestUpdatePromptVersion = remote;
    // With "A" stored and no remote version, remote is "CCPA_2020": it differs from "A", but the
    // second test still keeps the box away.
    return remote != currentUpdatePromptVersion && remote != DEFAULT_UPDATE_PROMPT_VERSION;
}

bool KVTTermsOfServiceUpdatePrompt::AttemptToShow(const KVTPromptServices& services,
                                                  const std::string& appTitle) {
    // CanShow goes first, so ShouldShow changes no version while no box can be shown.
    if (!services.CanShow() || !ShouldShow()) return false;
    KVTMessageBoxConfig box;
    box.title = appTitle;
    box.message = GetMainText(appTitle);
    box.image = "Message Box Images/img_messagebox_happy_king";
    box.cancelable = false;
    box.button2Hidden = true;
    box.button1 = {"ACCEPT",
                   [this] {
                       KVTPromptServices::Log("privacy_ok");
                       Accept();
                   },
                   KVTMessageBoxButton::ButtonColor::Blue};
    box.textLinkActions = GetTextLinkActions();
    services.Show(std::move(box));
    KVTPromptServices::Log("privacy_imp");
    return true;
}

std::map<std::string, std::function<void()>, std::less<>>
KVTTermsOfServiceUpdatePrompt::GetTextLinkActions() {
    // The keys must equal the link ids inside TEXT_LINK_TOS_STRING and TEXT_LINK_PP_STRING. The
    // handlers capture this, so the prompt must outlive its box.
    return {{TEXT_LINK_TOS, [this] { OnTermsOfServiceClicked(); }},
            {TEXT_LINK_PP, [this] { OnPrivacyPolicyClicked(); }}};
}

void KVTTermsOfServiceUpdatePrompt::OnTermsOfServiceClicked() {
    if (showTermsOfService) showTermsOfService();
}

void KVTTermsOfServiceUpdatePrompt::OnPrivacyPolicyClicked() {
    if (showPrivacyPolicy) showPrivacyPolicy();
}

void KVTTermsOfServiceUpdatePrompt::OnFreshInstall() {
    currentUpdatePromptVersion =
        Param(AD_PARAMS_TOS_UPDATE_PROMPT_VERSION_KEY, FRESH_INSTALL_UPDATE_PROMPT_VERSION);
}

void KVTTermsOfServiceUpdatePrompt::OnAdParamsReady(bool isFreshInstall) {
    if (isFreshInstall)
        currentUpdatePromptVersion =
            Param(AD_PARAMS_TOS_UPDATE_PROMPT_VERSION_KEY, DEFAULT_UPDATE_PROMPT_VERSION);
}

std::string KVTTermsOfServiceUpdatePrompt::GetMainText(const std::string& appTitle) const {
    // The argument order is a contract with the remote text: {0} is the title, {1} the terms link,
    // {2} the privacy link.
    return Extensions::SafeFormat(
        Param(AD_PARAMS_TOS_UPDATE_PROMPT_MAIN_TEXT, DEFAULT_UPDATE_PROMPT_MAIN_TEXT), appTitle,
        std::string(TEXT_LINK_TOS_STRING), std::string(TEXT_LINK_PP_STRING));
}

void KVTTermsOfServiceUpdatePrompt::SaveMyData(KVTIStorageWriter& w) {
    w.SetString(CURRENT_UPDATE_PROMPT_VERSION, currentUpdatePromptVersion);
}

void KVTTermsOfServiceUpdatePrompt::LoadMyData(KVTIStorageReader& r) {
    currentUpdatePromptVersion =
        r.GetString(CURRENT_UPDATE_PROMPT_VERSION, std::string(DEFAULT_UPDATE_PROMPT_VERSION))
            .value_or(DEFAULT_UPDATE_PROMPT_VERSION);
}

}  // namespace KVT::Common
