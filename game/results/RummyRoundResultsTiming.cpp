/*
 * Reads the count-up's timing from JSON and splits a round score into the steps the count-up
 * shows. The two parts meet in the pulse size, which is read here and later passed to
 * CountUpSteps.
 */
#include "game/results/RummyRoundResultsTiming.h"

#include <algorithm>
#include <cstdlib>

#include "foundations/json/KVTJson.h"
#include "game/results/RummyEasingNames.h"

namespace Rummy::Results {

RummyRoundResultsTimingParameters RummyRoundResultsTimingParameters::FromJson(
    std::string_view text, const std::string& fileName, std::string* error) {
    // Starts from the defaults, and each reader below overwrites a field only with a usable value.
    RummyRoundResultsTimingParameters p;
    std::string parseError;
    auto doc = KVT::Common::ParseJsonSafely(text, &parseError);
    if (!doc || !doc->is_object()) {
        // error may be null. It is written only on a problem and never cleared, so pass an empty
        // string to tell success from failure.
        if (error) *error = fileName + ": /: " + (doc ? "not an object" : parseError);
        return p;
    }
    auto readFloat = [&](const char* key, float& field) {
        // A value of the wrong type is skipped without an error, and the default stays.
        if (doc->contains(key) && (*doc)[key].is_number()) field = (*doc)[key].get<float>();
    };
    if (doc->contains("pointsPerAnimationPulse") &&
        (*doc)["pointsPerAnimationPulse"].is_number_integer())
        p.pointsPerAnimationPulse = (*doc)["pointsPerAnimationPulse"].get<std::int32_t>();
    readFloat("delayBeforeFirstScoreMove", p.delayBeforeFirstScoreMove);
    readFloat("scoreMoveDuration", p.scoreMoveDuration);
    readFloat("scorePulseDuration", p.scorePulseDuration);
    readFloat("scorePulseScaleFactor", p.scorePulseScaleFactor);
    auto readEasing = [&](const char* key, KVT::UI::KVTTweenerBase::TweenEasing& field) {
        if (!doc->contains(key)) return;
        const auto& v = (*doc)[key];
        const auto easing = v.is_string() ? EasingFromName(v.get<std::string>()) : std::nullopt;
        if (easing) {
            field = *easing;
        } else if (error) {
            *error = fileName + ": /" + key + ": not an easing name";
        }
    };
    readEasing("scorePulseEaseType", p.scorePulseEaseType);
    readEasing("scoreMoveEaseType", p.scoreMoveEaseType);
    readEasing("scoreMoveColorChangeEaseType", p.scoreMoveColorChangeEaseType);
    return p;
}

// Works on the absolute value and puts the sign back in each step. A round score of -25 with a
// final total of 75 and a pulse of 10 starts from 100 and gives (-10, -15, 90), (-10, -5, 80) and
// (-5, 0, 75). A round score of 0 gives no steps.
std::vector<RummyCountUpStep> CountUpSteps(std::int32_t roundScore, std::int32_t finalTotal,
                                           std::int32_t pointsPerPulse) {
    std::vector<RummyCountUpStep> steps;
    const std::int32_t sign = roundScore < 0 ? -1 : 1;
    std::int32_t left = std::abs(roundScore);
    const std::int32_t pulse = pointsPerPulse > 0 ? pointsPerPulse : std::max(left, 1);
    const std::int32_t startTotal = finalTotal - roundScore;
    while (left > 0) {
        const std::int32_t step = std::min(pulse, left);
        left -= step;
        const std::int32_t moved = std::abs(roundScore) - left;
        steps.push_back({sign * step, sign * left, startTotal + sign * moved});
    }
    return steps;
}

}  // namespace Rummy::Results
