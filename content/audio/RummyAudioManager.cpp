/*
 * Registers the manager as the game's instance for its lifetime and picks hooks from a list by a
 * clamped index.
 */
#include "content/audio/RummyAudioManager.h"

namespace Rummy::Audio {

RummyAudioManager::RummyAudioManager(std::unique_ptr<Engine::Audio::AudioBackend> backend,
                                     std::unique_ptr<RummyAudioHooks> hooks)
    : KVTAudioManager(std::move(backend)), _audioHooks(std::move(hooks)) {
    // The manager built last becomes the instance.
    gameInstance_ = this;
}

RummyAudioManager::~RummyAudioManager() {
    // Requests point at hooks: silence them while the hooks still exist.
    StopAllAudio(false);
    // A newer manager may have taken the pointer, and then it must stay.
    if (gameInstance_ == this) gameInstance_ = nullptr;
}

KVT::Audio::KVTAudioHook* RummyAudioManager::GetAudioHookWithIndex(
    int index, const std::vector<KVT::Audio::KVTAudioHook*>& hooks) {
    if (hooks.empty()) return nullptr;
    if (index < 0) return hooks.front();
    if (static_cast<std::size_t>(index) >= hooks.size()) return hooks.back();
    return hooks[static_cast<std::size_t>(index)];
}

}  // namespace Rummy::Audio
