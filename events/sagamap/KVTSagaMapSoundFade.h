#pragma once
// Fades a playing sound away: from its volume now to silence, linearly, on
// the tween manager. The tween is nobody's: the screen that asks goes at
// once while the sound dies away after it, and the handle stays safe once
// the sound is over. Nothing for a sound that is not playing.
#include "content/audio/KVTAudioPlayback.h"

namespace KVT::SagaMap {

void FadeOutSound(Audio::KVTAudioPlayback sound, float seconds);

}  // namespace KVT::SagaMap
