/*
 * Every call looks its request up again by pointer and serial before touching the source, so a
 * handle whose sound is over falls through to false, 0 or no change.
 */
#include "content/audio/KVTAudioPlayback.h"

#include <algorithm>

#include "content/audio/KVTAudioManager.h"

namespace KVT::Audio {

// The manager pointer is compared with the current instance before it is followed, because the
// handle does not keep the manager alive.
KVTAudioRequest* KVTAudioPlayback::Live() const {
    if (!manager_ || KVTAudioManager::instance() != manager_) return nullptr;
    return manager_->LiveRequest(request_, serial_);
}

bool KVTAudioPlayback::IsPlaying() const {
    const KVTAudioRequest* request = Live();
    const KVTAudioSource* source = request ? request->usedAudioSource : nullptr;
    return source && request->started && manager_->backend().IsPlaying(source->voice);
}

float KVTAudioPlayback::GetVolume() const {
    const KVTAudioRequest* request = Live();
    return request && request->usedAudioSource ? request->usedAudioSource->volume : 0.0f;
}

void KVTAudioPlayback::SetVolume(float volume) {
    KVTAudioRequest* request = Live();
    KVTAudioSource* source = request ? request->usedAudioSource : nullptr;
    if (!source) return;
    source->volume = std::clamp(volume, 0.0f, 1.0f);
    if (source->voice != Engine::Audio::kNoVoice)
        manager_->backend().SetVolume(source->voice, source->volume);
}

}  // namespace KVT::Audio
