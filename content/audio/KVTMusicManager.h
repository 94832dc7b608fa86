#pragma once
// Background music on two sources, so one song can cross-fade into the next,
// with linear volume fades for play, pause and stop and a short preview for a
// music picker. A provider chooses the songs and their volumes. Whoever
// provides the manager drives its first update and its per-frame update.
#include <functional>
#include <memory>
#include <optional>

#include "content/audio/KVTMusicSource.h"
#include "foundations/core/KVTSingletonManagerBehaviour.h"

namespace KVT::Audio {

class KVTMusicProviderBaseSO {
public:
    virtual ~KVTMusicProviderBaseSO() = default;
    // The song to play next; asking twice for one song must not advance.
    virtual std::shared_ptr<KVTMusicClip> GetNextSong() = 0;
    virtual float GetNextVolume() { return 1.0f; }
    virtual bool NoSongsLeftBeforeLooping() = 0;
    virtual void UnloadAllMusicClips() = 0;
};

class KVTMusicManager : public Common::KVTSingletonManagerBehaviour<KVTMusicManager> {
public:
    enum class MusicState {
        Stopped = 0,
        FadingIn = 1,
        Playing = 2,
        FadingOut = 3,
        Paused = 4,
        Previewing = 5
    };

    // Without a backend the sources keep time but make no sound (tests).
    explicit KVTMusicManager(std::shared_ptr<KVTMusicProviderBaseSO> provider,
                             Engine::Audio::AudioBackend* backend = nullptr);

    float fadeTime = 0.5f;
    float previewFadeTime = 0.25f;
    float crossFadeTime = 0.0f;
    bool loop = true;

    MusicState currentState() const { return currentState_; }
    bool isPlaying() const {
        return currentState_ == MusicState::FadingIn || currentState_ == MusicState::Playing ||
               currentState_ == MusicState::Previewing;
    }
    float musicVolume() const { return _musicVolume; }
    void setMusicVolume(float value);
    const std::shared_ptr<KVTMusicClip>& currentSong() const { return currentSong_; }
    KVTMusicSource& musicSourceA() { return *musicSourceA_; }
    KVTMusicSource& musicSourceB() { return *musicSourceB_; }
    KVTMusicSource& activeMusicSource() { return *activeMusicSource_; }

    void LoadMusicProvider(std::shared_ptr<KVTMusicProviderBaseSO> provider) {
        musicProvider = std::move(provider);
    }
    virtual void HandleNextSongSetup();

    void PlayMusic(bool fadeIn = true, bool fromBeginning = false);
    void PauseMusic(bool fadeOut = true);
    void StopMusic(bool fadeOut = true);
    void PreviewMusic(float seconds);

    void DoFirstUpdate() override { HandleNextSongSetup(); }
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void LoadMyData(Common::KVTIStorageReader&) override {}
    void SaveMyData(Common::KVTIStorageWriter&) override {}

private:
    // A linear volume tween of one source, after an optional delay.
    struct Fade {
        KVTMusicSource* source;
        float from, to, duration, delay;
        std::function<void()> onComplete;
        float elapsed = 0.0f;
        float Value() const;
        bool Advance(float step);  // true when it reached its end
    };
    struct Countdown {
        double left;
        std::function<void()> onDone;
    };

    float TargetVolume() const { return currentSongVolume_ * _musicVolume; }
    KVTMusicSource* OtherSource() {
        return activeMusicSource_ == musicSourceA_.get() ? musicSourceB_.get()
                                                         : musicSourceA_.get();
    }
    static void Finish(std::optional<Fade>& fade);
    static void StopWithCompletion(std::optional<Fade>& fade);
    static void AdvanceFade(std::optional<Fade>& fade, float step);
    void StartFade(KVTMusicSource& source, float from, float to, float duration,
                   std::function<void()> done);
    void StopAll();
    void UpdateSongTransition();

    std::shared_ptr<KVTMusicProviderBaseSO> musicProvider;
    MusicState currentState_ = MusicState::Stopped;
    std::shared_ptr<KVTMusicClip> currentSong_;
    float currentSongVolume_ = 1.0f;
    float _musicVolume = 1.0f;
    std::unique_ptr<KVTMusicSource> musicSourceA_, musicSourceB_;
    KVTMusicSource* activeMusicSource_;
    bool musicSourceTransitionScheduled = false;
    std::optional<Fade> fadeTweener, crossFadeInTweener, crossFadeOutTweener;
    std::optional<Countdown> previewFadeoutTimer, transitionTimer_;
};

}  // namespace KVT::Audio
