/*
 * Opens SDL2_mixer at run time and fills a table of pointers to its functions, through which
 * callers reach the mixer. One shared loader stands behind the static methods, so they speak of
 * the same load.
 */
#include "engine/audio/MixerLibrary.h"

#include "engine/core/LoadedOnce.h"
#include "engine/core/SharedLibrary.h"

namespace Engine::Audio {
namespace {

// The run-time name of the library the headers belong to.
constexpr const char* kLibraryName = "libSDL2_mixer-2.0.so.0";

// The chain stops at the first step that fails, so `error` tells of that step and later pointers
// stay null. The library must be open before anything is bound, and a single missing function
// makes the whole load fail.
bool OpenAll(SharedLibrary& library, MixerLibrary& f, std::string& error) {
    return library.Open(kLibraryName, &error) &&
           library.Bind(f.OpenAudio, "Mix_OpenAudio", &error) &&
           library.Bind(f.CloseAudio, "Mix_CloseAudio", &error) &&
           library.Bind(f.QuerySpec, "Mix_QuerySpec", &error) &&
           library.Bind(f.AllocateChannels, "Mix_AllocateChannels", &error) &&
           library.Bind(f.LoadWAV, "Mix_LoadWAV", &error) &&
           library.Bind(f.FreeChunk, "Mix_FreeChunk", &error) &&
           library.Bind(f.GetChunk, "Mix_GetChunk", &error) &&
           library.Bind(f.GroupAvailable, "Mix_GroupAvailable", &error) &&
           library.Bind(f.Volume, "Mix_Volume", &error) &&
           library.Bind(f.PlayChannel, "Mix_PlayChannel", &error) &&
           library.Bind(f.Playing, "Mix_Playing", &error) &&
           library.Bind(f.HaltChannel, "Mix_HaltChannel", &error) &&
           library.Bind(f.SetPostMix, "Mix_SetPostMix", &error);
}

LoadedOnce<MixerLibrary, SharedLibrary> mixer(kLibraryName, OpenAll);

}  // namespace

const MixerLibrary* MixerLibrary::Get(std::string& error) {
    return mixer.Get(error);
}

bool MixerLibrary::IsLoaded() {
    return mixer.IsLoaded();
}

}  // namespace Engine::Audio
