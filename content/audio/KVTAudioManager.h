#pragma once
// Plays sound hooks through pooled sources: requests with a delay, a number of
// repetitions and a pitch, a completion callback when a request ends, and the
// audio data of a hook unloaded five seconds of real time after its last
// request ended (unless the hook keeps it). Silent while sound is switched
// off or the loading screen shows. Updated once a frame by the game manager.
// After the first plays have grown the lists, playing a loaded hook without a
// completion (or with a small one) allocates nothing. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "content/audio/KVTAudioHook.h"
#include "content/audio/KVTAudioPlayback.h"
#include "content/audio/KVTAudioRequest.h"
#include "engine/audio/AudioBackend.h"
#include "foundations/core/KVTSingletonManagerBehaviour.h"

namespace KVT::Audio {

class KVTCoreAudioHooks;

class KVTAudioManager : public Common::KVTSingletonManagerBehaviour<KVTAudioManager> {
public:
    using Completion = KVTAudioHook::Completion;

    explicit KVTAudioManager(std::unique_ptr<Engine::Audio::AudioBackend> backend);
    ~KVTAudioManager() override;

    float audioUnloadTimeoutDuration = 5.0f;
    // Told of each hook as its sound starts (a run's report of the sounds it
    // played); none: nobody is told.
    std::function<void(const KVTAudioHook& hook)> onHookStarted;

    // The user settings the manager reads (kept in step by the settings screen).
    void SetAudioSetting(bool on) { audioSetting_ = on; }
    void SetReducedAudioSetting(bool on) { reducedAudio_ = on; }
    bool isReducedAudioEnabled() const { return reducedAudio_; }
    bool isAudioEnabled() const;

    virtual KVTCoreAudioHooks* coreAudioHooks() = 0;

    KVTAudioRequest* PlayAudioHook(KVTAudioHook* hook, Completion onPlayed = {}, float delay = 0.0f,
                                   int timesToPlay = 1, float pitch = 1.0f);
    KVTAudioRequest* PlayNextRandomAudioHook(const std::vector<KVTAudioHook*>& hooks,
                                             bool reshuffleOnRestart, Completion onPlayed = {},
                                             float delay = 0.0f, int timesToPlay = 1);
    // A handle on the request's playback that stays safe once the request is
    // over and its pooled object plays something else; empty for none.
    KVTAudioPlayback PlaybackOf(const KVTAudioRequest* request);
    void PreloadAudioHook(KVTAudioHook* hook, bool loadEvenWhenSoundIsOff = false);
    void UnloadAudioHook(KVTAudioHook* hook);

    virtual void StopRequest(KVTAudioRequest* request, bool callCompletion);
    virtual void StopRequestsForAudioHook(KVTAudioHook* hook, bool callCompletion);
    virtual void StopAllAudio(bool callCompletion);

    void DoFirstUpdate() override {}
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void LoadMyData(Common::KVTIStorageReader&) override {}
    void SaveMyData(Common::KVTIStorageWriter&) override {}

    Engine::Audio::AudioBackend& backend() { return *backend_; }
    std::size_t activeRequestCount() const { return activeRequests.size(); }
    bool IsWaitingToUnload(const KVTAudioHook* hook) const;
    // Silences the hook's requests without their completions and drops its
    // unload wait; called when a hook is destroyed.
    void ForgetAudioHook(KVTAudioHook* hook);

protected:
    virtual void DoPlayRequest(KVTAudioRequest& request);
    virtual void OnRequestCompleted(KVTAudioRequest* request, bool callCompletion);

private:
    friend class KVTAudioPlayback;
    // The request a handle names, while that use of it lasts.
    KVTAudioRequest* LiveRequest(const KVTAudioRequest* request, std::uint64_t serial) const;
    KVTAudioSource* TakeSource();
    void ReturnSource(KVTAudioSource* source);
    KVTAudioRequest* TakeRequest();
    void CleanSource(KVTAudioSource& source);
    void StartUnloadWait(KVTAudioHook* hook);
    void CancelUnloadWait(KVTAudioHook* hook);
    void UpdateRequest(KVTAudioRequest& request, float step);

    std::unique_ptr<Engine::Audio::AudioBackend> backend_;
    std::uint64_t nextPlaybackSerial_ = 0;
    bool audioSetting_ = true;
    bool reducedAudio_ = false;

    // Sources and requests are made on demand and reused, never freed while
    // the manager lives; the free lists point into them.
    std::vector<std::unique_ptr<KVTAudioSource>> sources_;
    std::vector<KVTAudioSource*> freeSources_;
    std::vector<std::unique_ptr<KVTAudioRequest>> requests_;
    std::vector<KVTAudioRequest*> freeRequests_;

    std::vector<KVTAudioRequest*> requestsToAdd;
    std::vector<KVTAudioRequest*> activeRequests;
    std::vector<KVTAudioRequest*> requestsToRemove;
    // Hooks waiting to unload; each keeps its own time waited.
    std::vector<KVTAudioHook*> pendingTimeoutKeys;
};

}  // namespace KVT::Audio
