#pragma once
// Blocks online play on an installed version older than one of two remote
// targets: "OnlineUpdatePromptVersionNumber" asks for an update, else
// "OnlineUnavailablePromptVersionNumber" says online play is unavailable for
// now. No state; made by the online game manager, which this game does not run.
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "app/prompts/KVTAdParamLookup.h"
#include "app/prompts/KVTPromptServices.h"

namespace TBX::Online {

class TBXOnlineUpdateAppPrompt {
public:
    static constexpr const char* AD_PARAMS_UPDATE_ONLINE_PROMPT_VERSION_KEY =
        "OnlineUpdatePromptVersionNumber";
    static constexpr const char* AD_PARAMS_ONLINE_UNAVAILABLE_PROMPT_VERSION_KEY =
        "OnlineUnavailablePromptVersionNumber";
    using Version = std::pair<std::int64_t, std::int64_t>;

    TBXOnlineUpdateAppPrompt(KVT::Common::KVTAdParamLookup adParams,
                             const KVT::Common::KVTPromptServices& services,
                             std::int64_t installedVersionCode,
                             std::function<void()> launchAppStorePage)
        : adParams_(std::move(adParams)),
          services_(services),
          installedVersionCode_(installedVersionCode),
          launchAppStorePage_(std::move(launchAppStorePage)) {}

    // True when an online game must not start (a prompt was shown).
    bool ShowIfNeeded();
    bool IsBehindTargetVersion(std::string_view adParamKey) const;
    void ShowUpdatePrompt();
    void ShowTemporarilyUnavailablePrompt();
    Version GetCurrentVersion() const { return {installedVersionCode_, 0}; }
    // The ad param's integer target (0 when absent or not a number).
    Version GetAdParamsVersion(std::string_view adParamKey) const;

private:
    KVT::Common::KVTAdParamLookup adParams_;
    const KVT::Common::KVTPromptServices& services_;
    std::int64_t installedVersionCode_;
    std::function<void()> launchAppStorePage_;
};

}  // namespace TBX::Online
