#pragma once
// Blocks online play on an installed version older than one of two remote
// targets: "OnlineUpdatePromptVersionNumber" asks for an update, else
// "OnlineUnavailablePromptVersionNumber" says online play is unavailable for
// now. No state of its own; the online game manager makes it with itself
// and opens the app's store page through it. The targets are ad params
// (integers, 0 when absent), the installed version is the build's version
// code, the boxes go through the UI manager.
#include <cstdint>
#include <string_view>
#include <utility>

namespace TBX::Online {

class TBXOnlineGameManager;

class TBXOnlineUpdateAppPrompt {
public:
    static constexpr const char* AD_PARAMS_UPDATE_ONLINE_PROMPT_VERSION_KEY =
        "OnlineUpdatePromptVersionNumber";
    static constexpr const char* AD_PARAMS_ONLINE_UNAVAILABLE_PROMPT_VERSION_KEY =
        "OnlineUnavailablePromptVersionNumber";
    using Version = std::pair<std::int64_t, std::int64_t>;

    explicit TBXOnlineUpdateAppPrompt(TBXOnlineGameManager& manager) : manager_(manager) {}

    // True when an online game must not start (a prompt was shown).
    bool ShowIfNeeded();
    bool IsBehindTargetVersion(std::string_view adParamKey) const;
    void ShowUpdatePrompt();
    void ShowTemporarilyUnavailablePrompt();
    Version GetCurrentVersion() const;
    Version GetAdParamsVersion(std::string_view adParamKey) const;

private:
    TBXOnlineGameManager& manager_;
};

}  // namespace TBX::Online
