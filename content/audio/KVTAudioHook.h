#pragma once
// A named sound: a clip, an optional quieter clip for the reduced-audio
// setting, and whether the clip's data stays in memory after playing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/audio/KVTAudioClip.h"

namespace KVT::Audio {

class KVTAudioRequest;

class KVTAudioHook {
public:
    using Completion = std::function<void()>;

    KVTAudioHook() = default;
    KVTAudioHook(std::shared_ptr<KVTAudioClip> clip, bool keepInMemory)
        : _clip(std::move(clip)), _keepInMemory(keepInMemory) {}
    KVTAudioHook(std::shared_ptr<KVTAudioClip> clip, std::shared_ptr<KVTAudioClip> reduced,
                 bool keepInMemory)
        : _clip(std::move(clip)),
          _reducedAudioClip(std::move(reduced)),
          _keepInMemory(keepInMemory) {}
    // A hook that goes while it plays or waits to unload is first forgotten
    // by the manager, so no request or wait is left pointing at it.
    ~KVTAudioHook();
    KVTAudioHook(const KVTAudioHook&) = delete;
    KVTAudioHook& operator=(const KVTAudioHook&) = delete;

    // The clip for the current reduced-audio setting; null means silent.
    KVTAudioClip* clip() const;
    KVTAudioClip* normalClip() const { return _clip.get(); }
    KVTAudioClip* reducedAudioClip() const { return _reducedAudioClip.get(); }
    bool keepInMemory() const { return _keepInMemory; }
    void setKeepInMemory(bool keep) { _keepInMemory = keep; }
    // The name the hook data gives it (every variant of a named list shares
    // it); empty for a hook made in code.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    bool IsClipLoaded() const;
    void LoadClip();
    void UnloadClip();

    KVTAudioRequest* Play(Completion onPlayed = {}, float delay = 0.0f, int timesToPlay = 1,
                          float pitch = 1.0f);
    void Preload(bool loadEvenWhenSoundIsOff = false);

private:
    friend class KVTAudioManager;
    std::shared_ptr<KVTAudioClip> _clip;
    std::shared_ptr<KVTAudioClip> _reducedAudioClip;
    bool _keepInMemory = false;
    std::string name_;
    // The hook's unfinished requests (kept here rather than in a map of the
    // manager so that playing allocates nothing once the list has grown).
    std::vector<KVTAudioRequest*> requests_;
    // Seconds waited since the last request ended; negative while not waiting.
    float unloadWait_ = -1.0f;
};

struct KVTAudioHookExtensions {
    // Plays a hook that exists; a missing hook returns null without the completion.
    static KVTAudioRequest* PlayNullCheck(KVTAudioHook* hook,
                                          KVTAudioHook::Completion onPlayed = {},
                                          float delay = 0.0f, int timesToPlay = 1,
                                          float pitch = 1.0f) {
        return hook != nullptr ? hook->Play(std::move(onPlayed), delay, timesToPlay, pitch)
                               : nullptr;
    }
};

}  // namespace KVT::Audio
