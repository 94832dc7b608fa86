/*
 * Starts a sound either at once or when a timed step ends, and returns a record through which
 * StopSounds can end it in either phase. The delayed callback and the record share one request
 * slot, so a request made after the record was handed out is still found through it.
 */
#include "events/jigsaw/KVTJigsawDelayedSound.h"

#include <memory>
#include <utility>
#include <vector>

#include "events/jigsaw/KVTJigsawEventsManager.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace KVT::Events::Jigsaw {

KVTJigsawSound PlaySoundNow(const std::string& hook) {
    KVTJigsawSound sound;
    if (auto* m = KVTJigsawEventsManager::instance())
        *sound.playing = m->jigsawServices.PlaySoundRequest(hook);
    return sound;
}

KVTJigsawSound PlaySoundAfter(std::string hook, float delay) {
    KVTJigsawSound sound;
    sound.step = std::make_shared<KVT::UI::KVTGenericTweener>(
        [](float, bool) {}, 0.0f, delay, KVT::UI::KVTTweenerBase::TweenEasing::Linear,
        [hook = std::move(hook), playing = sound.playing] {
            if (auto* m = KVTJigsawEventsManager::instance())
                *playing = m->jigsawServices.PlaySoundRequest(hook);
        });
    sound.step->Start();
    return sound;
}

void StopSounds(std::vector<KVTJigsawSound>& sounds) {
    // The list is emptied before the first stop, so code run by a stop can change it without
    // disturbing this loop.
    for (auto& sound : std::exchange(sounds, {})) {
        if (sound.step && !sound.step->tweenCompleted()) sound.step->Remove(false, false);
        if (auto request = *sound.playing; request && request->IsPlaying())
            request->StopRequest(false);
    }
}

}  // namespace KVT::Events::Jigsaw
