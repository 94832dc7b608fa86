#pragma once
// The timing of the round-end scoring presentation: one step record per
// step, in the order the presentation plays them. Read from its data file.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "game/results/RummyAnimationStep.h"

namespace Rummy::Results {

struct RummyScoringLayoutTimingParameters {
    RummyAnimationStep rummyEntrance{1.6f, 0.0f};
    RummyAnimationStep delayAfterRummyEntrance{0.0f, 0.2f};
    RummyAnimationStep goOutEntrance{1.2f, 0.0f};
    RummyAnimationStep delayAfterGoOutEntrance{0.0f, 0.2f};
    RummyAnimationStep fadeLoserHandStacks{0.3f, 0.0f};
    RummyAnimationStep delayAfterFadingLoserHandStacks{0.0f, 0.1f};
    RummyAnimationStep moveDeckPiles{0.45f, 0.0f, KVT::UI::KVTTweenerBase::TweenEasing::QuadIn};
    RummyAnimationStep delayAfterClearingCards{0.0f, 0.1f};
    RummyAnimationStep enterSequenceTwoPlayer{1.0f, 0.0f};
    RummyAnimationStep enterSequenceThreePlayer{1.3f, 0.0f};
    RummyAnimationStep enterSequenceFourPlayer{1.6f, 0.0f};
    RummyAnimationStep showNextLoser{0.3f, 0.3f};
    RummyAnimationStep showNextLoserAvatarAudio{0.0f, 0.0f};
    RummyAnimationStep showNextLoserScoreAudio{0.0f, 0.15f};
    RummyAnimationStep delayAfterEachLoser{0.3f, 0.0f};
    RummyAnimationStep delayAfterEnterSequence{0.0f, 0.2f};
    RummyAnimationStep pointSequence{0.0f, 0.0f, KVT::UI::KVTTweenerBase::TweenEasing::Linear};
    RummyAnimationStep eachPointSequence{0.5f, 0.15f,
                                         KVT::UI::KVTTweenerBase::TweenEasing::QuadInOut};
    RummyAnimationStep delayAfterPointSequence{0.0f, 0.3f};
    RummyAnimationStep rummyPointShowSequence{0.6f, 0.0f};
    RummyAnimationStep rummyPointCollectionSequence{
        0.5f, 0.0f, KVT::UI::KVTTweenerBase::TweenEasing::QuadInOut};
    RummyAnimationStep delayAfterRummyPointSequence{0.0f, 0.3f};
    RummyAnimationStep fadeOutScoringSequence{0.3f, 0.0f};
    RummyAnimationStep exitSequence{0.6f, 0.0f};
    RummyAnimationStep delayAfterExitSequence{0.0f, 0.1f};

    static constexpr std::size_t kStepCount = 25;
    // Every step with its field name, in field order.
    std::array<std::pair<std::string_view, RummyAnimationStep*>, kStepCount> Steps();

    // The values of the JSON text; steps and parts it lacks keep their
    // defaults. A text that does not read, or a part of the wrong kind, is
    // refused with an error naming the file and the JSON path, and the
    // defaults serve in its place.
    static RummyScoringLayoutTimingParameters FromJson(std::string_view text,
                                                       const std::string& fileName,
                                                       std::string* error);
};

}  // namespace Rummy::Results
