/*
 * Turns a leagues sound type into a hook name, looks that name up in the leagues sub-set of the
 * current sound hooks and plays what it finds. Single sounds and sound arrays take separate paths,
 * and IsArrayType decides which path a type belongs to. Special-opponent sounds follow the same
 * pattern on their own sub-set. Nothing is cached, so a change of the hooks instance shows on the
 * next call.
 */
#include "competition/leagues/TBXLeaguesAudioType.h"

#include <string>

#include "content/audio/KVTAudioHook.h"
#include "content/audio/KVTCoreAudioHooks.h"
#include "content/audio/TBXLeaguesAudioHooks.h"
#include "content/audio/TBXSpecialOpponentAudioHooks.h"
#include "foundations/logging/KVTLogger.h"

namespace TBX::Leagues {

namespace {

// Keeps GetAudio and GetHookArray apart: a type listed here is refused by the first, any other by
// the second. A new array type must be added here as well as to the name switch.
bool IsArrayType(TBXLeaguesAudioType type) {
    switch (type) {
        case TBXLeaguesAudioType::GainPointsSounds:
        case TBXLeaguesAudioType::LosePointsSounds:
        case TBXLeaguesAudioType::PlayerPassSounds:
        case TBXLeaguesAudioType::LossPlayerPassSounds:
        case TBXLeaguesAudioType::VsAnimPlayersSounds:
            return true;
        default:
            return false;
    }
}

}  // namespace

// The views point at string literals, so callers may keep them.
std::string_view LeaguesAudioHookName(TBXLeaguesAudioType type) {
    switch (type) {
        case TBXLeaguesAudioType::NextButtonPressed:
            return "nextButtonPressed";
        case TBXLeaguesAudioType::HubWindowAppear:
            return "hubWindowAppear";
        case TBXLeaguesAudioType::GainPointsSounds:
            return "gainPointsSounds";
        case TBXLeaguesAudioType::LosePointsSounds:
            return "losePointsSounds";
        case TBXLeaguesAudioType::PlayerPassSounds:
            return "playerPassSounds";
        case TBXLeaguesAudioType::LossPlayerPassSounds:
            return "lossPlayerPassSounds";
        case TBXLeaguesAudioType::OpponentsReadySound:
            return "opponentsReadySound";
        case TBXLeaguesAudioType::ResultsScreenPointsSound:
            return "resultsScreenPointsSound";
        case TBXLeaguesAudioType::NewTierPopupSound:
            return "newTierPopupSound";
        case TBXLeaguesAudioType::NewTierClosePopupSound:
            return "newTierClosePopupSound";
        case TBXLeaguesAudioType::VsAnimPlayersSounds:
            return "vsAnimPlayersSounds";
        case TBXLeaguesAudioType::VsAnimPlayersShrink:
            return "vsAnimPlayersShrink";
        default:
            return {};
    }
}

KVT::Audio::KVTCoreAudioHooks* LeaguesAudioHooks() {
    auto* all = KVT::Audio::KVTCoreAudioHooks::instance();
    return all ? all->GetSubHooks<KVT::Audio::TBXLeaguesAudioHooks>() : nullptr;
}

KVT::Audio::KVTAudioHook* GetAudio(TBXLeaguesAudioType type) {
    const std::string_view name = LeaguesAudioHookName(type);
    // None, unknown values and array types skip the lookup but still reach the warning below, so
    // asking for GainPointsSounds here logs and yields null.
    auto* hooks = name.empty() || IsArrayType(type) ? nullptr : LeaguesAudioHooks();
    auto* hook = hooks ? hooks->Hook(name) : nullptr;
    if (!hook) KVT::Common::KVTLogger::LogWarning("Leagues | Audio hook undefined.");
    return hook;
}

std::vector<KVT::Audio::KVTAudioHook*> GetHookArray(TBXLeaguesAudioType type) {
    if (!IsArrayType(type)) return {};
    auto* hooks = LeaguesAudioHooks();
    return hooks ? hooks->Hooks(LeaguesAudioHookName(type))
                 : std::vector<KVT::Audio::KVTAudioHook*>{};
}

KVT::Audio::KVTAudioHook* GetNamedHook(std::string_view name) {
    auto* hooks = LeaguesAudioHooks();
    return hooks ? hooks->Hook(name) : nullptr;
}

KVT::Audio::KVTAudioHook* GetSpecialOpponentHook(std::string_view name) {
    auto* all = KVT::Audio::KVTCoreAudioHooks::instance();
    auto* hooks = all ? all->GetSubHooks<KVT::Audio::TBXSpecialOpponentAudioHooks>() : nullptr;
    return hooks ? hooks->Hook(name) : nullptr;
}

void PlaySpecialOpponentHook(std::string_view name) {
    if (auto* hook = GetSpecialOpponentHook(name)) {
        hook->Play();
        return;
    }
    KVT::Common::KVTLogger::LogWarning("Special Opponent | Audio hook undefined: " +
                                       std::string(name));
}

void PlayAudio(TBXLeaguesAudioType type) {
    if (auto* hook = GetAudio(type)) hook->Play();
}

void PlayAudioIndex(TBXLeaguesAudioType type, int index, bool repeatLastElement) {
    // This must come before the cast to size_t: -1 would turn into a huge index and, with
    // repeatLastElement, play the last sound.
    if (index < 0) return;
    const auto hooks = GetHookArray(type);
    if (hooks.empty()) {
        KVT::Common::KVTLogger::LogWarning("Leagues | Audio hook array undefined.");
        return;
    }
    const auto at = static_cast<std::size_t>(index);
    // With three hooks, index 1 plays the second; index 5 plays the third if repeatLastElement is
    // set and nothing otherwise. A null element inside the array is passed over without a warning.
    if (at < hooks.size()) {
        if (hooks[at]) hooks[at]->Play();
    } else if (repeatLastElement && hooks.back()) {
        hooks.back()->Play();
    }
}

// Unlike PlayAudio, a missing name stays silent here.
void PlayNamedAudio(std::string_view name) {
    if (auto* hook = GetNamedHook(name)) hook->Play();
}

}  // namespace TBX::Leagues
