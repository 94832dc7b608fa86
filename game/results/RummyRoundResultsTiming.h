#pragma once
// The timing of the round results' count-up, read from its data file; the
// code never writes it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/tween/KVTTweenerBase.h"

namespace Rummy::Results {

struct RummyRoundResultsTimingParameters {
    std::int32_t pointsPerAnimationPulse = 10;
    float delayBeforeFirstScoreMove = 0.5f;
    float scoreMoveDuration = 0.08f;
    float scorePulseDuration = 0.15f;
    float scorePulseScaleFactor = 1.25f;
    KVT::UI::KVTTweenerBase::TweenEasing scorePulseEaseType =
        KVT::UI::KVTTweenerBase::TweenEasing::QuadOut;
    KVT::UI::KVTTweenerBase::TweenEasing scoreMoveEaseType =
        KVT::UI::KVTTweenerBase::TweenEasing::QuadInOut;
    KVT::UI::KVTTweenerBase::TweenEasing scoreMoveColorChangeEaseType =
        KVT::UI::KVTTweenerBase::TweenEasing::QuadIn;

    // The values of the JSON text; fields it lacks keep their defaults. On a
    // text that does not read, answers the defaults and sets error.
    static RummyRoundResultsTimingParameters FromJson(std::string_view text,
                                                      const std::string& fileName,
                                                      std::string* error);
};

// One count step: the points it moves (the count label), the round points
// still shown beside the box, and the total.
struct RummyCountUpStep {
    std::int32_t moved;
    std::int32_t roundShown;
    std::int32_t totalShown;
};

// The steps that move the round's points into the total, pointsPerPulse at a
// time. A pulse of 0 or less would never finish: one step moves everything.
std::vector<RummyCountUpStep> CountUpSteps(std::int32_t roundScore, std::int32_t finalTotal,
                                           std::int32_t pointsPerPulse);

}  // namespace Rummy::Results
