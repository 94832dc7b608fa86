#include "events/jigsaw/KVTJigsawDelayedSound.h"

#include <memory>
#include <utility>
#include <vector>

#include "events/jigsaw/KVTJigsawEventsManager.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace KVT::Events::Jigsaw {

KVT::UI::KVTTweenerPtr PlaySoundAfter(std::string hook, float delay) {
    auto step = std::make_shared<KVT::UI::KVTGenericTweener>(
        [](float, bool) {}, 0.0f, delay, KVT::UI::KVTTweenerBase::TweenEasing::Linear,
        [hook = std::move(hook)] {
            if (auto* m = KVTJigsawEventsManager::instance()) m->jigsawServices.PlaySound(hook);
        });
    step->Start();
    return step;
}

void StopSounds(std::vector<KVT::UI::KVTTweenerPtr>& steps) {
    for (auto& step : std::exchange(steps, {}))
        if (step && !step->tweenCompleted()) step->Remove(false, false);
}

}  // namespace KVT::Events::Jigsaw
