/*
 * Fades a playing sound linearly from its current volume to silence.
 */
#include "events/sagamap/KVTSagaMapSoundFade.h"

#include <algorithm>

#include "ui/framework/tween/KVTGenericTweener.h"

namespace KVT::SagaMap {

void FadeOutSound(Audio::KVTAudioPlayback sound, float seconds) {
    if (!sound.IsPlaying()) return;
    // Read once, since every step overwrites the volume: from 0.8, t = 0.25 gives 0.6.
    const float from = sound.GetVolume();
    UI::KVTGenericTweener::WithAction(
        [sound, from](float t) mutable {
            sound.SetVolume(from * (1.0f - std::clamp(t, 0.0f, 1.0f)));
        },
        seconds, 0, UI::KVTTweenerBase::TweenEasing::Linear)
        ->Start();
}

}  // namespace KVT::SagaMap
