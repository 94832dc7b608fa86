/*
 * Reads the timing of the scoring steps from JSON text over built-in defaults, and takes the text
 * whole or not at all. Steps() ties each step's JSON name to the field that holds it; FromJson
 * walks the document, finds the field by name and has ReadSeconds or ReadEasing check and store
 * each part. The values go into a working copy, so the first bad key or value discards everything
 * read before it.
 */
#include "game/results/RummyScoringLayoutTimingParameters.h"

#include "foundations/json/KVTJson.h"
#include "game/results/RummyEasingNames.h"

namespace Rummy::Results {

std::array<std::pair<std::string_view, RummyAnimationStep*>,
           RummyScoringLayoutTimingParameters::kStepCount>
RummyScoringLayoutTimingParameters::Steps() {
    // The pointers lead into this object, so they last only as long as it does, and a copy of the
    // struct needs its own Steps() call. A new field needs an entry here and a higher kStepCount:
    // surplus entries do not compile, while a count set too high leaves pairs with a null pointer.
    return {{{"rummyEntrance", &rummyEntrance},
             {"delayAfterRummyEntrance", &delayAfterRummyEntrance},
             {"goOutEntrance", &goOutEntrance},
             {"delayAfterGoOutEntrance", &delayAfterGoOutEntrance},
             {"fadeLoserHandStacks", &fadeLoserHandStacks},
             {"delayAfterFadingLoserHandStacks", &delayAfterFadingLoserHandStacks},
             {"moveDeckPiles", &moveDeckPiles},
             {"delayAfterClearingCards", &delayAfterClearingCards},
             {"enterSequenceTwoPlayer", &enterSequenceTwoPlayer},
             {"enterSequenceThreePlayer", &enterSequenceThreePlayer},
             {"enterSequenceFourPlayer", &enterSequenceFourPlayer},
             {"showNextLoser", &showNextLoser},
             {"showNextLoserAvatarAudio", &showNextLoserAvatarAudio},
             {"showNextLoserScoreAudio", &showNextLoserScoreAudio},
             {"delayAfterEachLoser", &delayAfterEachLoser},
             {"delayAfterEnterSequence", &delayAfterEnterSequence},
             {"pointSequence", &pointSequence},
             {"eachPointSequence", &eachPointSequence},
             {"delayAfterPointSequence", &delayAfterPointSequence},
             {"rummyPointShowSequence", &rummyPointShowSequence},
             {"rummyPointCollectionSequence", &rummyPointCollectionSequence},
             {"delayAfterRummyPointSequence", &delayAfterRummyPointSequence},
             {"fadeOutScoringSequence", &fadeOutScoringSequence},
             {"exitSequence", &exitSequence},
             {"delayAfterExitSequence", &delayAfterExitSequence}}};
}

namespace {

using Easing = KVT::UI::KVTTweenerBase::TweenEasing;

bool ReadEasing(const KVT::Common::KVTJsonValue& v, Easing& out) {
    if (!v.is_string()) return false;
    // An unknown name answers false and leaves out as it was.
    const auto easing = EasingFromName(v.get<std::string>());
    if (easing) out = *easing;
    return easing.has_value();
}

// A finite number of seconds below an hour; a delay may be negative (the
// step then overlaps the one before it), a duration may not.
bool ReadSeconds(const KVT::Common::KVTJsonValue& v, float& out, bool mayBeNegative) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    // The range test is negated so that NaN, which fails both comparisons, is refused as well.
    // With mayBeNegative, -0.2 passes while -3600 and 3600 themselves do not.
    if (!(d < 3600.0 && d > (mayBeNegative ? -3600.0 : -1e-9))) return false;
    out = static_cast<float>(d);
    return true;
}

}  // namespace

RummyScoringLayoutTimingParameters RummyScoringLayoutTimingParameters::FromJson(
    std::string_view text, const std::string& fileName, std::string* error) {
    RummyScoringLayoutTimingParameters defaults;
    RummyScoringLayoutTimingParameters p;
    // Hands back the untouched defaults, never the partly filled p; error may be null when the
    // caller wants no message.
    auto fail = [&](const std::string& path, const std::string& why) {
        if (error) *error = fileName + ": " + path + ": " + why;
        return defaults;
    };
    std::string parseError;
    auto doc = KVT::Common::ParseJsonSafely(text, &parseError);
    if (!doc) return fail("/", parseError);
    if (!doc->is_object()) return fail("/", "not an object");
    auto steps = p.Steps();
    for (const auto& [key, value] : doc->items()) {
        // With {"goOutEntrance": {"delay": -0.2}} only that delay changes: the step keeps its
        // duration of 1.2 and its easing. A key that matches no name leaves step null and refuses
        // the whole text.
        RummyAnimationStep* step = nullptr;
        for (auto& [name, s] : steps)
            if (name == key) step = s;
        const std::string path = "/" + key;
        if (!step) return fail(path, "unknown step");
        if (!value.is_object()) return fail(path, "not an object");
        for (const auto& [part, v] : value.items()) {
            if (part == "duration") {
                if (!ReadSeconds(v, step->duration, false))
                    return fail(path + "/duration", "not seconds");
            } else if (part == "delay") {
                if (!ReadSeconds(v, step->delay, true)) return fail(path + "/delay", "not seconds");
            } else if (part == "easing") {
                if (!ReadEasing(v, step->tweenEasing))
                    return fail(path + "/easing", "not an easing name");
            } else {
                return fail(path + "/" + part, "unknown part");
            }
        }
    }
    return p;
}

}  // namespace Rummy::Results
