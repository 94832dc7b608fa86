#pragma once
// SDL2_mixer, opened the first time a mixer backend is opened: runs without
// sound (headless, tests, no device) never map it or the codec libraries it
// pulls in. One thread at a time: the one that opens the backend (a
// background thread in a window), then the one that plays through it.
#include <string>

#include <SDL_mixer.h>

namespace Engine::Audio {

struct MixerLibrary {
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_LoadWAV) LoadWAV = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_GetChunk) GetChunk = nullptr;
    decltype(&::Mix_GroupAvailable) GroupAvailable = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;
    decltype(&::Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_SetPostMix) SetPostMix = nullptr;

    // The library with every function bound, opened on the first call and
    // kept for the process; null with the reason in `error` when it cannot
    // be opened or lacks a function.
    static const MixerLibrary* Get(std::string& error);
    // Whether an earlier Get opened it (for checks that it stays unopened).
    static bool IsLoaded();
};

}  // namespace Engine::Audio
