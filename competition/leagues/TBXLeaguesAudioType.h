#pragma once
// The sounds the leagues manager plays for the hub, by type. Single hooks
// (types 1, 2, 7, 8, 9, 10, 12) and hook arrays played by index (3, 4, 5, 6,
// 11) come from the leagues set of the game's sound hooks; a missing hook or
// array is logged and nothing plays.
#include <cstdint>
#include <string_view>
#include <vector>

namespace KVT::Audio {
class KVTAudioHook;
class KVTCoreAudioHooks;
}  // namespace KVT::Audio

namespace TBX::Leagues {

enum class TBXLeaguesAudioType : std::int32_t {
    None = 0,
    NextButtonPressed = 1,
    HubWindowAppear = 2,
    GainPointsSounds = 3,
    LosePointsSounds = 4,
    PlayerPassSounds = 5,
    LossPlayerPassSounds = 6,
    OpponentsReadySound = 7,
    ResultsScreenPointsSound = 8,
    NewTierPopupSound = 9,
    NewTierClosePopupSound = 10,
    VsAnimPlayersSounds = 11,
    VsAnimPlayersShrink = 12,
};

// The hook data's name of a type; empty for None and unknown values.
std::string_view LeaguesAudioHookName(TBXLeaguesAudioType type);

// The leagues sub-set of the current sound hooks; none without them.
KVT::Audio::KVTCoreAudioHooks* LeaguesAudioHooks();

// The single hook of types 1, 2, 7, 8, 9, 10, 12; none otherwise, with the
// warning "Leagues | Audio hook undefined.".
KVT::Audio::KVTAudioHook* GetAudio(TBXLeaguesAudioType type);
// The array of types 3, 4, 5, 6, 11; empty otherwise.
std::vector<KVT::Audio::KVTAudioHook*> GetHookArray(TBXLeaguesAudioType type);
// A named hook of the leagues set that has no type ("rulesetClose").
KVT::Audio::KVTAudioHook* GetNamedHook(std::string_view name);
// A special-opponent sound by its hook name; none (logged when played) when
// the bank lacks it.
KVT::Audio::KVTAudioHook* GetSpecialOpponentHook(std::string_view name);
void PlaySpecialOpponentHook(std::string_view name);

// Plays the type's hook; logs "Leagues | Audio hook undefined." without one.
void PlayAudio(TBXLeaguesAudioType type);
// Nothing for a negative index; element `index`, or the last one past the
// end when `repeatLastElement` is set; logs "Leagues | Audio hook array
// undefined." when the array is missing or empty.
void PlayAudioIndex(TBXLeaguesAudioType type, int index, bool repeatLastElement);
// Plays a named hook of the leagues set when it exists.
void PlayNamedAudio(std::string_view name);

}  // namespace TBX::Leagues
