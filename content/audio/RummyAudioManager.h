#pragma once
// The game's sound hooks (every layer, the scoring flow included) and the
// manager that plays them.
#include <memory>

#include "content/audio/KVTAudioManager.h"
#include "content/audio/TBXCoreAudioHooks.h"

namespace Rummy::Audio {

class RummyAudioHooks : public KVT::Audio::TBXCoreAudioHooks {
protected:
    std::vector<std::string_view> Layers() const override {
        return {"framework", "cardGame", "game", "scoring"};
    }
};

class RummyAudioManager : public KVT::Audio::KVTAudioManager {
public:
    RummyAudioManager(std::unique_ptr<Engine::Audio::AudioBackend> backend,
                      std::unique_ptr<RummyAudioHooks> hooks);
    ~RummyAudioManager() override;

    static RummyAudioManager* gameInstance() { return gameInstance_; }

    KVT::Audio::KVTCoreAudioHooks* coreAudioHooks() override { return _audioHooks.get(); }
    RummyAudioHooks* audioHooks() { return _audioHooks.get(); }

    // Null for no hooks; the first for a negative index, the last for one at
    // or past the end.
    static KVT::Audio::KVTAudioHook* GetAudioHookWithIndex(
        int index, const std::vector<KVT::Audio::KVTAudioHook*>& hooks);

private:
    std::unique_ptr<RummyAudioHooks> _audioHooks;
    static inline RummyAudioManager* gameInstance_ = nullptr;
};

}  // namespace Rummy::Audio
