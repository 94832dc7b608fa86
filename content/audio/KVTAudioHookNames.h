#pragma once
// The hook names of each layer of sound hooks, as the code asks for them:
// the framework's, the card-game layer's, the game's and the game's scoring
// flow, the framework's souvenir event set and the card-game layer's feature
// sub-sets. The hook data
// ("audio/hooks.json") gives every name its sounds.
#include <span>
#include <string_view>

namespace KVT::Audio {

struct KVTAudioHookNames {
    static std::span<const std::string_view> Framework();
    static std::span<const std::string_view> CardGame();
    static std::span<const std::string_view> Game();
    static std::span<const std::string_view> Scoring();
    // The card-game layer's feature sub-sets.
    static std::span<const std::string_view> Leagues();
    static std::span<const std::string_view> Emote();
    static std::span<const std::string_view> Online();
    static std::span<const std::string_view> SpecialOpponent();
    static std::span<const std::string_view> PlayerProfile();
    static std::span<const std::string_view> DailyChallenger();
    // The framework's souvenir event set.
    static std::span<const std::string_view> TravelSouvenir();
};

}  // namespace KVT::Audio
