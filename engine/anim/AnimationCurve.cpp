/*
 * Keeps keys sorted by time and evaluates the cubic between the two keys around a given time. Keys
 * enter through AddKey, which keeps their times finite and strictly increasing; the search and the
 * divisions by key distance rest on that. Evaluate first brings an outside time back between the
 * first and last key by the wrap mode, then picks the segment.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::Anim {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// `time` brought into [start, start + length] by the wrap mode.
float Wrap(float time, float start, float length, CurveWrap wrap) {
    // A zero length would make the fmod below NaN.
    if (wrap == CurveWrap::Clamp || length <= 0.0f) {
        return std::clamp(time, start, start + length);
    }
    if (wrap == CurveWrap::Loop) {
        // With start 1 and length 2, time 6 has phase 1 and gives 2.
        float phase = std::fmod(time - start, length);
        if (phase < 0.0f) phase += length;
        return start + phase;
    }
    // With start 1 and length 2, time 4 has phase 3, which turns back to 4 - 3 = 1 and gives 2.
    float phase = std::fmod(time - start, 2.0f * length);
    if (phase < 0.0f) phase += 2.0f * length;
    return start + (phase > length ? 2.0f * length - phase : phase);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    keys_.reserve(keys.size());
    for (const Keyframe& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    AnimationCurve c({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
    c.SetLinearTangents();
    return c;
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    // Equal values with zero slopes make the cubic flat.
    return AnimationCurve({{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}});
}

void AnimationCurve::AddKey(Keyframe key) {
    if (!std::isfinite(key.time)) return;  // would break the order of the keys
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == key.time) {
        *it = key;
    } else {
        keys_.insert(it, key);
    }
}

// Works from the keys as they are now, so call it again after adding one. The first key's incoming
// and the last key's outgoing slope stay as they were; Evaluate does not read them.
void AnimationCurve::SetLinearTangents() {
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (i > 0) {
            const Keyframe& p = keys_[i - 1];
            keys_[i].inTangent = (keys_[i].value - p.value) / (keys_[i].time - p.time);
        }
        if (i + 1 < keys_.size()) {
            const Keyframe& n = keys_[i + 1];
            keys_[i].outTangent = (n.value - keys_[i].value) / (n.time - keys_[i].time);
        }
    }
}

void AnimationCurve::SetConstantTangents() {
    for (Keyframe& k : keys_) k.inTangent = k.outTangent = kInfinity;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1 || std::isnan(time)) return keys_.front().value;
    const float start = keys_.front().time;
    const float length = keys_.back().time - start;
    if (std::isinf(time)) return time < 0.0f ? keys_.front().value : keys_.back().value;
    if (time < start) time = Wrap(time, start, length, preWrap);
    // The last key's own time is not wrapped, so a looping curve still reaches its last value
    // there.
    if (time > start + length) time = Wrap(time, start, length, postWrap);

    // The segment [k0, k1] holding `time`.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    // Reached when the time is exactly the last key's, where no later key exists to close a
    // segment.
    if (next == keys_.end()) return keys_.back().value;
    if (next == keys_.begin()) return keys_.front().value;
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    // Must come before the cubic, where an infinite slope times a zero weight would give NaN.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;

    const float dt = k1.time - k0.time;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Slopes are per second, so dt scales them to the segment. Keys (0, 0) and (2, 4) with slopes
    // 2 give 0 + 0.5 + 2 - 0.5 = 2 at time 1.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace Engine::Anim
