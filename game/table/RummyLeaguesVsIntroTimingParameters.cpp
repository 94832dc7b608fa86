/*
 * Turns a JSON text or file into the intro's timing values, and refuses the whole input at the
 * first thing it does not accept. LoadFile() reads the file and hands its text to FromJson(),
 * which sends each known key to ReadStep() or ReadPoints(). A failure comes back as an empty
 * optional, with the reason in error if the caller gave one.
 */
#include "game/table/RummyLeaguesVsIntroTimingParameters.h"

#include <cmath>

#include "foundations/json/KVTJson.h"
#include "platform/prefs/KVTFileIO.h"

namespace Rummy::Table {

namespace {

using Json = KVT::Common::KVTJsonValue;

// Returns false in every case, so a reader can report and leave in one statement; error may be
// null.
bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

// The type is tested before the conversion. A number too large for a float, such as 1e39, becomes
// infinite and is refused.
bool Finite(const Json& v) {
    return v.is_number() && std::isfinite(v.get<float>());
}

// Fields that are absent keep the value already in out: {"duration": 0.4} leaves delay and easing
// alone. On failure out may be partly changed, which is harmless because FromJson() then drops its
// result.
bool ReadStep(const Json& v, RummyAnimationStep& out, const std::string& key, std::string* error) {
    if (!v.is_object()) return Fail(error, key + ": expected an object");
    for (const auto& [k, field] : v.items()) {
        if (k == "easing") {
            // Anything but an integer becomes -1 and fails the range test below, so 2.5 is refused
            // rather than rounded. The cast to the enum comes only after that test.
            const int e = field.is_number_integer() ? field.get<int>() : -1;
            if (e < 0 || e > static_cast<int>(KVT::UI::KVTTweenerBase::TweenEasing::QuarticInOut))
                return Fail(error, key + ".easing: expected an easing number");
            out.tweenEasing = static_cast<KVT::UI::KVTTweenerBase::TweenEasing>(e);
        } else if (k == "duration" || k == "delay") {
            // Zero is accepted, negative times are not.
            if (!Finite(field) || field.get<float>() < 0)
                return Fail(error, key + "." + k + ": expected seconds");
            (k == "duration" ? out.duration : out.delay) = field.get<float>();
        } else {
            return Fail(error, key + ": unknown field " + k);
        }
    }
    return true;
}

bool ReadPoints(const Json& v, std::array<Engine::Vector2, 4>& out, const std::string& key,
                std::string* error) {
    // Unlike a step, a point list cannot be given in part: all four points are needed.
    if (!v.is_array() || v.size() != 4) return Fail(error, key + ": expected four [x, y] points");
    for (std::size_t i = 0; i < 4; ++i) {
        const Json& p = v[i];
        if (!p.is_array() || p.size() != 2 || !Finite(p[0]) || !Finite(p[1]))
            return Fail(error, key + ": expected four [x, y] points");
        out[i] = {p[0].get<float>(), p[1].get<float>()};
    }
    return true;
}

}  // namespace

std::optional<RummyLeaguesVsIntroTimingParameters> RummyLeaguesVsIntroTimingParameters::FromJson(
    std::string_view text, std::string* error) {
    std::optional<Json> doc = KVT::Common::ParseJsonSafely(text, error);
    if (!doc) return std::nullopt;
    if (!doc->is_object()) {
        Fail(error, "the intro timing must be a JSON object");
        return std::nullopt;
    }
    // Starts from the default values, so an empty object yields the defaults and a file need name
    // only what it changes.
    RummyLeaguesVsIntroTimingParameters t;
    for (const auto& [key, value] : doc->items()) {
        bool ok = true;
        if (key == "cardsFadeIn") {
            ok = ReadStep(value, t.cardsFadeIn, key, error);
        } else if (key == "preFadeOut") {
            ok = ReadStep(value, t.preFadeOut, key, error);
        } else if (key == "emptyDelay") {
            ok = ReadStep(value, t.emptyDelay, key, error);
        } else if (key == "fadeAndSlide") {
            ok = ReadStep(value, t.fadeAndSlide, key, error);
        } else if (key == "avatarFadeInPositions") {
            ok = ReadPoints(value, t.avatarFadeInPositions, key, error);
        } else if (key == "avatarControlPositions") {
            // A "comment" key may hold any value and is ignored; any other unknown key fails, so a
            // misspelt name does not pass unnoticed.
            ok = ReadPoints(value, t.avatarControlPositions, key, error);
        } else if (key != "comment") {
            ok = Fail(error, "unknown intro timing field: " + key);
        }
        if (!ok) return std::nullopt;
    }
    return t;
}

std::optional<RummyLeaguesVsIntroTimingParameters> RummyLeaguesVsIntroTimingParameters::LoadFile(
    const std::string& path, std::string* error) {
    std::string text;
    if (!KVT::Platform::ReadWholeFile(path, text).ok()) {
        Fail(error, "cannot read " + path);
        return std::nullopt;
    }
    return FromJson(text, error);
}

}  // namespace Rummy::Table
