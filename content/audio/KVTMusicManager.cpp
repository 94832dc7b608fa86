/*
 * Plays a provider's songs over two sources, one active and the other taking the next song, and
 * runs as a state machine. The play, pause, stop and preview calls change the state and start a
 * Fade or Countdown; the state a fade leads to is set by its completion, so nothing finishes
 * unless DoUpdate keeps running. fadeTweener serves those calls, while the two cross-fade fields
 * serve the change of songs. A new fade usually starts from the value of the one it replaces.
 */
#include "content/audio/KVTMusicManager.h"

#include <algorithm>

#include "foundations/logging/KVTLogger.h"

namespace KVT::Audio {

using Common::KVTLogger;

// Linear: from 0.2 to 0.8 over 2 seconds gives 0.35 after 0.5 seconds. A duration of zero gives
// the end value at once and avoids the division.
float KVTMusicManager::Fade::Value() const {
    const float t = duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
    return from + (to - from) * t;
}

// Returns true once the fade has run its full duration. The source's volume is left alone while
// the delay lasts.
bool KVTMusicManager::Fade::Advance(float step) {
    if (delay > 0.0f) {
        delay -= step;
        if (delay > 0.0f) return false;
        // The part of the step beyond the delay counts towards the fade: a delay of 0.1 and a step
        // of 0.25 leave 0.15.
        step = -delay;
        delay = 0.0f;
    }
    elapsed += step;
    source->SetVolume(Value());
    return elapsed >= duration;
}

// Each helper takes the fade out of its field before calling the completion,
// so a completion that starts a new fade in the same field keeps it.
void KVTMusicManager::Finish(std::optional<Fade>& fade) {
    if (!fade) return;
    Fade done = std::move(*fade);
    fade.reset();
    done.source->SetVolume(done.to);
    if (done.onComplete) done.onComplete();
}

// Unlike Finish, leaves the source at the volume the fade had reached.
void KVTMusicManager::StopWithCompletion(std::optional<Fade>& fade) {
    if (!fade) return;
    Fade done = std::move(*fade);
    fade.reset();
    if (done.onComplete) done.onComplete();
}

void KVTMusicManager::AdvanceFade(std::optional<Fade>& fade, float step) {
    if (fade && fade->Advance(step)) Finish(fade);
}

KVTMusicManager::KVTMusicManager(std::shared_ptr<KVTMusicProviderBaseSO> provider,
                                 Engine::Audio::AudioBackend* backend)
    : musicProvider(std::move(provider)),
      musicSourceA_(std::make_unique<KVTMusicSource>(backend)),
      musicSourceB_(std::make_unique<KVTMusicSource>(backend)),
      activeMusicSource_(musicSourceA_.get()) {
    if (!musicProvider)
        KVTLogger::LogError(
            "KVTMusicManager: No music provider set. You must set a music provider!");
}

void KVTMusicManager::setMusicVolume(float value) {
    _musicVolume = value;
    activeMusicSource_->SetVolume(TargetVolume());
}

// Only loads the active source; PlayMusic starts it. Without a next song the current one stays in
// place.
void KVTMusicManager::HandleNextSongSetup() {
    if (!musicProvider || !musicProvider->GetNextSong()) return;
    currentSong_ = musicProvider->GetNextSong();
    currentSongVolume_ = musicProvider->GetNextVolume();
    activeMusicSource_->SetClip(currentSong_);
    activeMusicSource_->SetVolume(TargetVolume());
}

// Overwrites a running fade without calling its completion, so a caller that wants to continue
// from its level reads Value first.
void KVTMusicManager::StartFade(KVTMusicSource& source, float from, float to, float duration,
                                std::function<void()> done) {
    source.SetVolume(from);
    fadeTweener = Fade{&source, from, to, duration, 0.0f, std::move(done)};
}

// Stops both sources, since during a cross-fade both may be sounding.
void KVTMusicManager::StopAll() {
    musicSourceA_->Stop();
    musicSourceB_->Stop();
    currentState_ = MusicState::Stopped;
    if (musicProvider) musicProvider->UnloadAllMusicClips();
}

void KVTMusicManager::PlayMusic(bool fadeIn, bool fromBeginning) {
    KVTMusicSource& source = *activeMusicSource_;
    if (!source.clip() || currentState_ == MusicState::Playing) return;
    if (fromBeginning) source.SetPosition(0.0);
    if (currentState_ == MusicState::Paused)
        source.UnPause();
    else if (!source.isPlaying())
        source.Play();
    // Finishing the fade-in runs its completion, which sets Playing.
    if (currentState_ == MusicState::FadingIn && !fadeIn) Finish(fadeTweener);
    // Otherwise the countdown of a preview would later fade out music that is now meant to go on.
    previewFadeoutTimer.reset();
    float start = 0.0f;
    // Dropping the fade without its completion cancels the pause or stop it would have ended in. A
    // fade-out caught at 0.4 makes the new fade-in rise from 0.4.
    if (fadeTweener) {
        start = fadeTweener->Value();
        fadeTweener.reset();
    }
    if (fadeIn) {
        StartFade(source, start, TargetVolume(), fadeTime,
                  [this] { currentState_ = MusicState::Playing; });
        // Even with a fadeTime of 0 the completion waits for the next DoUpdate, so it cannot be
        // overwritten by this line.
        currentState_ = MusicState::FadingIn;
    } else {
        source.SetVolume(TargetVolume());
        currentState_ = MusicState::Playing;
    }
}

void KVTMusicManager::PauseMusic(bool fadeOut) {
    if (currentState_ == MusicState::Stopped || currentState_ == MusicState::Paused) return;
    previewFadeoutTimer.reset();
    float start = TargetVolume();
    if (crossFadeInTweener || crossFadeOutTweener) {
        // The incoming song may be only partly faded in, so the fade-out starts from its present
        // level and not from the full target.
        if (crossFadeInTweener) start = crossFadeInTweener->Value();
        StopWithCompletion(crossFadeInTweener);
        if (!fadeOut) {
            Finish(crossFadeOutTweener);
            // The fade already running keeps its own ending: one begun by StopMusic ends stopped,
            // not paused.
            if (currentState_ == MusicState::FadingOut) {
                Finish(fadeTweener);
            } else {
                currentState_ = MusicState::Paused;
                activeMusicSource_->Pause();
            }
            return;
        }
        if (crossFadeOutTweener) {
            KVTMusicSource* old = crossFadeOutTweener->source;
            // The outgoing song gets a new fade from its present volume, without the delay the
            // cross-fade may still have had.
            crossFadeOutTweener = Fade{old, old->volume(), 0.0f, fadeTime, 0.0f, {}};
        }
        if (currentState_ == MusicState::FadingOut) return;
    } else {
        if (currentState_ == MusicState::FadingOut) {
            if (!fadeOut) Finish(fadeTweener);
            return;
        }
        if (!fadeOut) {
            currentState_ = MusicState::Paused;
            activeMusicSource_->Pause();
            return;
        }
    }
    if (fadeTweener) {
        start = fadeTweener->Value();
        fadeTweener.reset();
    }
    StartFade(*activeMusicSource_, start, 0.0f, fadeTime, [this] {
        currentState_ = MusicState::Paused;
        activeMusicSource_->Pause();
    });
    currentState_ = MusicState::FadingOut;
}

void KVTMusicManager::StopMusic(bool fadeOut) {
    if (currentState_ == MusicState::Stopped) return;
    // The fade's completion may pause or stop the music; the lines after it settle on Stopped
    // either way.
    if (currentState_ == MusicState::Paused ||
        (currentState_ == MusicState::FadingOut && !fadeOut)) {
        Finish(fadeTweener);
        activeMusicSource_->Stop();
        currentState_ = MusicState::Stopped;
        if (musicProvider) musicProvider->UnloadAllMusicClips();
        return;
    }
    previewFadeoutTimer.reset();
    float start = TargetVolume();
    if (crossFadeInTweener || crossFadeOutTweener) {
        if (crossFadeInTweener) start = crossFadeInTweener->Value();
        StopWithCompletion(crossFadeInTweener);
        if (!fadeOut) {
            Finish(crossFadeOutTweener);
            StopAll();
            return;
        }
        if (crossFadeOutTweener) {
            KVTMusicSource* old = crossFadeOutTweener->source;
            crossFadeOutTweener = Fade{old, old->volume(), 0.0f, fadeTime, 0.0f, {}};
        }
        if (currentState_ == MusicState::FadingOut) return;
    } else {
        // A pause fade that runs still ends in Paused.
        if (currentState_ == MusicState::FadingOut) return;
        if (!fadeOut) {
            StopAll();
            return;
        }
    }
    if (fadeTweener) {
        start = fadeTweener->Value();
        fadeTweener.reset();
    }
    // The clips are unloaded only in the completion, since they are still heard during the fade.
    StartFade(*activeMusicSource_, start, 0.0f, fadeTime, [this] {
        activeMusicSource_->Stop();
        currentState_ = MusicState::Stopped;
        if (musicProvider) musicProvider->UnloadAllMusicClips();
    });
    currentState_ = MusicState::FadingOut;
}

void KVTMusicManager::PreviewMusic(float seconds) {
    if (currentState_ != MusicState::Stopped && currentState_ != MusicState::FadingOut &&
        currentState_ != MusicState::Paused) {
        KVTLogger::LogError("Cannot preview music unless music has been stopped or paused");
        return;
    }
    if (!currentSong_) return;
    // Decides where the preview returns to: Stopped after a stop, Paused when it began from Paused
    // or FadingOut. It is captured because the state is Previewing by the time it is needed.
    const bool wasStopped = currentState_ == MusicState::Stopped;
    KVTMusicSource& source = *activeMusicSource_;
    if (wasStopped) {
        if (source.clip() != currentSong_) source.SetClip(currentSong_);
        source.SetPosition(0.0);
        source.Play();
    } else {
        source.UnPause();
    }
    currentState_ = MusicState::Previewing;
    float start = 0.0f;
    if (fadeTweener) {
        start = fadeTweener->Value();
        fadeTweener.reset();
    }
    StartFade(source, start, TargetVolume(), previewFadeTime, {});
    // The countdown includes the fade-in: with a previewFadeTime of 0.5 and 10 seconds asked for,
    // it runs 10.5 seconds, and the fade-out then takes another 0.5. The state stays Previewing
    // until that fade ends, which also keeps UpdateSongTransition from changing songs.
    previewFadeoutTimer = Countdown{previewFadeTime + seconds, [this, wasStopped] {
                                        StartFade(*activeMusicSource_, activeMusicSource_->volume(),
                                                  0.0f, previewFadeTime, [this, wasStopped] {
                                                      if (wasStopped) {
                                                          activeMusicSource_->Stop();
                                                          currentState_ = MusicState::Stopped;
                                                          if (musicProvider)
                                                              musicProvider->UnloadAllMusicClips();
                                                      } else {
                                                          activeMusicSource_->Pause();
                                                          currentState_ = MusicState::Paused;
                                                      }
                                                  });
                                    }};
}

void KVTMusicManager::UpdateSongTransition() {
    KVTMusicSource& active = *activeMusicSource_;
    const double timeLeft = active.clip() ? active.TimeLeft() : 0.0;
    if (currentState_ != MusicState::Playing || musicSourceTransitionScheduled || !musicProvider)
        return;
    // The 0.25 seconds of lead leave time to schedule the next song: with a crossFadeTime of 2 the
    // change is prepared once less than 2.25 seconds remain. A source that has already stopped
    // playing also sets it off.
    if (!(timeLeft < crossFadeTime + 0.25 || !active.isPlaying())) return;

    musicSourceTransitionScheduled = true;
    const bool finishingLast = !loop && musicProvider->NoSongsLeftBeforeLooping();
    currentSong_ = musicProvider->GetNextSong();
    currentSongVolume_ = musicProvider->GetNextVolume();
    // The reference is bound to the source itself, so it still names the outgoing one after the
    // active pointer switches.
    KVTMusicSource& old = active;
    activeMusicSource_ = OtherSource();
    KVTMusicSource& next = *activeMusicSource_;
    next.SetClip(currentSong_);
    next.SetPosition(0.0);
    // Runs until just after the old song's end, 2.25 seconds for a timeLeft of 2.2. Meanwhile the
    // flag keeps the new source, which may not be playing yet, from setting off another
    // transition.
    transitionTimer_ = Countdown{timeLeft + 0.05, [this, finishingLast] {
                                     musicSourceTransitionScheduled = false;
                                     if (finishingLast) currentState_ = MusicState::Stopped;
                                 }};
    // The last song plays out; the new source stays silent.
    if (finishingLast) return;
    // With 2.2 seconds left and a crossFadeTime of 2, both fades and the new song wait 0.2
    // seconds. If less than the cross-fade remains, they begin at once.
    const float delay = static_cast<float>(std::max(0.0, timeLeft - crossFadeTime));
    if (crossFadeTime > 0.0f) {
        Finish(crossFadeOutTweener);
        crossFadeOutTweener = Fade{&old, old.volume(), 0.0f, crossFadeTime, delay, {}};
        Finish(crossFadeInTweener);
        // Silenced by hand, because a delayed fade does not set the volume until its delay is
        // over.
        next.SetVolume(0.0f);
        crossFadeInTweener = Fade{&next, 0.0f, TargetVolume(), crossFadeTime, delay, {}};
    } else {
        // Without a cross-fade the delay equals the time left, so the new song enters at its
        // target volume as the old one ends.
        next.SetVolume(TargetVolume());
    }
    next.PlayScheduled(delay);
}

void KVTMusicManager::DoUpdate(Common::KVTTimeVals timeVals) {
    const float step = timeVals.deltaRealTime();
    musicSourceA_->Update(step);
    musicSourceB_->Update(step);
    // Fades advance before the timers, so a fade started by a timer gets its first step in the
    // next update.
    AdvanceFade(fadeTweener, step);
    AdvanceFade(crossFadeInTweener, step);
    AdvanceFade(crossFadeOutTweener, step);
    for (auto* timer : {&previewFadeoutTimer, &transitionTimer_}) {
        if (!*timer) continue;
        (*timer)->left -= step;
        if ((*timer)->left > 0.0) continue;
        // The callback is moved out and the timer cleared first, so a callback that sets the same
        // timer again would keep it.
        auto done = std::move((*timer)->onDone);
        timer->reset();
        if (done) done();
    }
    // Comes last so that it sees the states and the flag as this update's completions left them.
    UpdateSongTransition();
}

}  // namespace KVT::Audio
