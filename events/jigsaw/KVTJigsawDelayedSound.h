#pragma once
// A sound hook played after a delay, as a timed step the tween manager runs;
// removing the step before it ends keeps the sound from playing.
#include <string>
#include <vector>

#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::Events::Jigsaw {

KVT::UI::KVTTweenerPtr PlaySoundAfter(std::string hook, float delay);
// Removes the steps that have not played yet and empties the list.
void StopSounds(std::vector<KVT::UI::KVTTweenerPtr>& steps);

}  // namespace KVT::Events::Jigsaw
