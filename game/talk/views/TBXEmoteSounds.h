#pragma once
// The sounds of emotes in the emote layer of the hook data: an emote's set
// of sounds (one of which plays) or its single sound, the text lines' sound,
// and the menu's page turn.
#include <cstdint>
#include <string_view>

namespace TBX::Emotes {

// The hook of an emote's single sound; empty when it has none.
std::string_view GetHookName(std::int32_t emoteId);
// The hook of an emote's set of sounds; empty when it has none.
std::string_view GetHookArrayName(std::int32_t emoteId);
// Plays the emote's set (the next of its shuffled sounds) or its single
// sound; nothing without an audio manager or for an emote without a sound.
void PlayDefaultSoundForEmote(std::int32_t emoteId);
void PlayEmoteMenuPageSound();

}  // namespace TBX::Emotes
