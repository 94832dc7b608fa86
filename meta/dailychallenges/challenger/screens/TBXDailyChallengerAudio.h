#pragma once
// The daily challenger's sound table and the plays of its hooks.
#include <string_view>

namespace KVT::Audio {
class TBXDailyChallengerAudioHooks;
}

namespace TBX::DailyChallenges {

// The daily-challenger sound table taken from the core hooks; when the core
// hooks have none, logs "Daily Challenger | audio hooks are not defined." and
// answers none.
KVT::Audio::TBXDailyChallengerAudioHooks* GetAudioHooks();
// Plays a hook of the table; nothing without the table.
void PlayDailyChallengerSound(std::string_view hook);

}  // namespace TBX::DailyChallenges
