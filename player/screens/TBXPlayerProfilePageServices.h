#pragma once
// What the profile page asks of the rest of the app. Each entry may be left
// empty: the page then skips that step (no statistics list, no nickname box,
// the progression fallbacks, and so on).
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Texture;
}

namespace KVT::Progression {
class KVTIProgressionTitlesSource;
}

namespace TBX::Profile {

// The XP figures of the player; absent while progression is not set up.
struct TBXProfileProgressionSource {
    std::function<std::string()> titleWithLevel;
    std::function<std::int32_t()> xpSinceLevel;
    std::function<std::int32_t()> displayedLevel;
    std::function<std::int32_t(std::int32_t)> xpThresholdForLevel;
};

struct TBXPlayerProfilePageServices {
    std::function<void()> showStatisticsMenu;
    // The nickname box: title, body, initial text and the submit action.
    // Empty when there is no avatar manager.
    std::function<void(const std::string&, const std::string&, const std::string&,
                       std::function<void(const std::string&)>)>
        showNicknameInput;
    std::function<std::string()> playerName;
    // Stores the new name for the avatar manager and the leagues.
    std::function<void(const std::string&)> setPlayerName;
    std::function<void()> refreshLeaguesHub;
    std::function<std::optional<std::chrono::year_month_day>()> freshInstallDate;
    std::function<bool()> isTablet;
    std::function<void()> showSettingsMenu;
    std::function<void()> playDoneSound;
    // Opens the customizations page from the page's own avatar button.
    std::function<void()> showCustomizations;
    std::function<std::shared_ptr<Engine::Texture>()> avatarTexture;
    // Picture avatars, hats or emotes still to be seen: the avatar nudges.
    std::function<bool()> hasNewlyUnlockedCosmetics;
    // The titles the XP bar's list shows and picks from; none: it stays shut.
    KVT::Progression::KVTIProgressionTitlesSource* titlesSource = nullptr;
    // Text keys of the statistic cards become texts through this.
    std::function<std::string(const std::string&)> lookUpText;
    std::optional<TBXProfileProgressionSource> progression;
};

}  // namespace TBX::Profile
