#pragma once
// Asks the player to accept changed terms when the remote terms version
// differs from the one accepted. A fresh install adopts the current terms
// silently.
#include <functional>
#include <map>
#include <string>

#include "app/prompts/KVTAdParamLookup.h"
#include "app/prompts/KVTPromptServices.h"
#include "foundations/core/KVTISaveable.h"

namespace KVT::Common {

class KVTTermsOfServiceUpdatePrompt : public KVTISaveable {
public:
    static constexpr const char* AD_PARAMS_TOS_UPDATE_PROMPT_VERSION_KEY =
        "TermsOfServiceUpdatePromptVersion";
    static constexpr const char* DEFAULT_UPDATE_PROMPT_VERSION = "CCPA_2020";
    static constexpr const char* FRESH_INSTALL_UPDATE_PROMPT_VERSION = "FreshInstall";
    static constexpr const char* AD_PARAMS_TOS_UPDATE_PROMPT_MAIN_TEXT =
        "TermsOfServiceUpdatePromptMainText";
    static constexpr const char* DEFAULT_UPDATE_PROMPT_MAIN_TEXT =
        "We've updated our {1} and {2} for {0}! Please review and \"Accept\" to continue";
    static constexpr const char* TEXT_LINK_TOS = "TOS";
    static constexpr const char* TEXT_LINK_PP = "PP";
    static constexpr const char* TEXT_LINK_TOS_STRING =
        "<link=\"TOS\"><color=blue><u>Terms of Service</u></color></link>";
    static constexpr const char* TEXT_LINK_PP_STRING =
        "<link=\"PP\"><color=blue><u>Privacy Policy</u></color></link>";
    static constexpr const char* CURRENT_UPDATE_PROMPT_VERSION = "CurrentUpdatePromptVersion";

    explicit KVTTermsOfServiceUpdatePrompt(KVTAdParamLookup adParams)
        : adParams_(std::move(adParams)) {}

    bool ShouldShow();
    // Shows the box when due; true when shown. Accept logs "privacy_ok" and
    // adopts the remote version.
    bool AttemptToShow(const KVTPromptServices& services, const std::string& appTitle);
    void OnFreshInstall();
    void OnAdParamsReady(bool isFreshInstall);
    // The remote text (it may be anything) goes through the safe formatter.
    std::string GetMainText(const std::string& appTitle) const;
    // The text's links: the terms of service and the privacy policy.
    std::map<std::string, std::function<void()>, std::less<>> GetTextLinkActions();
    void OnTermsOfServiceClicked();
    void OnPrivacyPolicyClicked();
    // Where the links open the maker's pages (the game manager's).
    std::function<void()> showTermsOfService;
    std::function<void()> showPrivacyPolicy;
    // The player pressed Accept.
    void Accept() { currentUpdatePromptVersion = latestUpdatePromptVersion; }

    void SaveMyData(KVTIStorageWriter& writer) override;
    void LoadMyData(KVTIStorageReader& reader) override;

    std::string currentUpdatePromptVersion = DEFAULT_UPDATE_PROMPT_VERSION;
    std::string latestUpdatePromptVersion;

private:
    std::string Param(const char* key, const char* fallback) const;
    KVTAdParamLookup adParams_;
};

}  // namespace KVT::Common
