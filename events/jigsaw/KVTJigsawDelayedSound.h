#pragma once
// A sound hook of the board's animations, played at once or after a delay
// (a timed step the tween manager runs), kept so that it can be stopped:
// stopping keeps a waiting sound from playing and ends a playing one.
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/tween/KVTTweenSequenceController.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::Events::Jigsaw {

struct KVTJigsawSound {
    // The wait before the sound; none for one started at once.
    KVT::UI::KVTTweenerPtr step;
    // The playing sound's request, once it has started (none without the
    // sound layer's request hook).
    std::shared_ptr<std::shared_ptr<KVT::UI::KVTISequenceAudioRequest>> playing =
        std::make_shared<std::shared_ptr<KVT::UI::KVTISequenceAudioRequest>>();
};

KVTJigsawSound PlaySoundNow(const std::string& hook);
KVTJigsawSound PlaySoundAfter(std::string hook, float delay);
// Stops every sound of the list, waiting or playing, and empties it.
void StopSounds(std::vector<KVTJigsawSound>& sounds);

}  // namespace KVT::Events::Jigsaw
