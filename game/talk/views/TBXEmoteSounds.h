#pragma once
// The sounds of emotes in the emote layer of the hook data: an emote's set
// of sounds (one of which plays) or its single sound, the text lines' sound,
// and the menu's page turn.
#include <cstdint>
#include <string_view>
#include <vector>

namespace KVT::Audio {
class KVTAudioHook;
class TBXEmoteAudioHooks;
}  // namespace KVT::Audio

namespace TBX::Emotes {

// The hook of an emote's single sound; empty when it has none.
std::string_view GetHookName(std::int32_t emoteId);
// The hook of an emote's set of sounds; empty when it has none.
std::string_view GetHookArrayName(std::int32_t emoteId);
// The emote's single sound and its set of sounds in the hook data; none
// (empty) when it has none.
KVT::Audio::KVTAudioHook* GetHook(const KVT::Audio::TBXEmoteAudioHooks& hooks,
                                  std::int32_t emoteId);
std::vector<KVT::Audio::KVTAudioHook*> GetHookArray(const KVT::Audio::TBXEmoteAudioHooks& hooks,
                                                    std::int32_t emoteId);
// Plays the emote's set (the next of its shuffled sounds) or its single
// sound; nothing without an audio manager or for an emote without a sound.
void PlayDefaultSoundForEmote(std::int32_t emoteId);
void PlayEmoteMenuPageSound();

}  // namespace TBX::Emotes
