#pragma once
// The sounds of emotes in the emote layer of the hook data: an emote's set
// of sounds (one of which plays) or its single sound, the text lines' sound,
// and the menu's page turn.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace KVT::Audio {
class KVTAudioHook;
class TBXEmoteAudioHooks;
}  // namespace KVT::Audio

namespace TBX::Emotes {

struct TBXEmoteDefinition;

// The hook of an emote's single sound; empty when it has none.
std::string_view GetHookName(std::int32_t emoteId);
// The hook of an emote's set of sounds; empty when it has none.
std::string_view GetHookArrayName(std::int32_t emoteId);
// The emote's single sound and its set of sounds in the hook data; none
// (empty) when it has none.
// An emote definition's own sounds come first: its single sound when it
// names a clip, its set when not empty; otherwise the hook data's by id.
KVT::Audio::KVTAudioHook* GetHook(const KVT::Audio::TBXEmoteAudioHooks& hooks, std::int32_t emoteId,
                                  const TBXEmoteDefinition* definition = nullptr);
std::vector<KVT::Audio::KVTAudioHook*> GetHookArray(const KVT::Audio::TBXEmoteAudioHooks& hooks,
                                                    std::int32_t emoteId,
                                                    const TBXEmoteDefinition* definition = nullptr);
// The sound of one clip file of a definition (made once, then kept).
KVT::Audio::KVTAudioHook& DefinitionSound(const std::string& clipFile);
// Plays the emote's set (the next of its shuffled sounds) or its single
// sound; nothing without an audio manager or for an emote without a sound.
void PlayDefaultSoundForEmote(std::int32_t emoteId, const TBXEmoteDefinition* definition = nullptr);
void PlayEmoteMenuPageSound();

}  // namespace TBX::Emotes
