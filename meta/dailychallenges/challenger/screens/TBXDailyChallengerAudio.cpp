/*
 * Looks up the daily challenger's sound table and plays its hooks by name, with the table's
 * presence as the condition for a play.
 */
#include "meta/dailychallenges/challenger/screens/TBXDailyChallengerAudio.h"

#include "content/audio/KVTCoreAudioHooks.h"
#include "content/audio/TBXDailyChallengerAudioHooks.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/services/KVTIAudioManager.h"

namespace TBX::DailyChallenges {

KVT::Audio::TBXDailyChallengerAudioHooks* GetAudioHooks() {
    auto* all = KVT::Audio::KVTCoreAudioHooks::instance();
    auto* hooks = all ? all->GetSubHooks<KVT::Audio::TBXDailyChallengerAudioHooks>() : nullptr;
    if (hooks == nullptr)
        KVT::Common::KVTLogger::LogError("Daily Challenger | audio hooks are not defined.");
    return hooks;
}

void PlayDailyChallengerSound(std::string_view hook) {
    // The table is looked up for its presence only; without it each play logs the error again and
    // stays silent.
    if (!GetAudioHooks()) return;
    if (auto* audio = KVT::Common::KVTIAudioManager::instance())
        audio->PlayCoreSound(hook, {}, 0.0f, 1.0f);
}

}  // namespace TBX::DailyChallenges
