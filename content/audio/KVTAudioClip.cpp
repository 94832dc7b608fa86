#include "content/audio/KVTAudioClip.h"

namespace KVT::Audio {

bool KVTAudioClip::Load(Engine::Audio::AudioBackend& backend) {
    if (isLoaded()) return true;
    if (failed_) return false;
    // The backend logs why the file could not be read; only the first time.
    id_ = backend.LoadClip(path_);
    failed_ = !isLoaded();
    length_ = isLoaded() ? backend.ClipSeconds(id_) : 0.0;
    return isLoaded();
}

void KVTAudioClip::Unload(Engine::Audio::AudioBackend& backend) {
    if (!isLoaded()) return;
    backend.UnloadClip(id_);
    id_ = Engine::Audio::kNoClip;
}

}  // namespace KVT::Audio
