#include "content/audio/KVTAudioPlayback.h"

#include "content/audio/KVTAudioManager.h"
#include "content/audio/KVTAudioRequest.h"

namespace KVT::Audio {

std::shared_ptr<KVTAudioPlayback> KVTAudioPlayback::Of(KVTAudioRequest* request) {
    if (request == nullptr) return nullptr;
    return std::shared_ptr<KVTAudioPlayback>(new KVTAudioPlayback(request, request->generation));
}

KVTAudioRequest* KVTAudioPlayback::Live() const {
    if (request_ == nullptr || request_->generation != generation_ ||
        request_->requestedHook == nullptr || request_->scheduledForRemoval)
        return nullptr;
    return request_;
}

float KVTAudioPlayback::remainingDelay() const {
    const KVTAudioRequest* r = Live();
    return r && !r->started ? r->remainingDelay : 0.0f;
}

void KVTAudioPlayback::StopRequest(bool callCompletion) {
    if (KVTAudioRequest* r = Live())
        if (auto* manager = KVTAudioManager::instance()) manager->StopRequest(r, callCompletion);
}

bool KVTAudioPlayback::IsPlaying() const {
    return Live() != nullptr;
}

void KVTAudioPlayback::SetVolume(float volume) {
    if (KVTAudioRequest* r = Live())
        if (auto* manager = KVTAudioManager::instance()) manager->SetRequestVolume(r, volume);
}

}  // namespace KVT::Audio
