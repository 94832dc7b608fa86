#pragma once
// A keyframed curve: cubic Hermite segments between keys, each key with an
// incoming and an outgoing slope (value per second). An infinite slope on
// either side of a segment makes it a step: the segment holds its first
// key's value. Outside its keys the curve clamps, loops or ping-pongs.
#include <span>
#include <vector>

namespace Engine::Anim {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

enum class CurveWrap { Clamp, Loop, PingPong };

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; of two keys at the same time the later one is kept.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // The same value from timeStart to timeEnd.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // Adds a key, replacing one at the same time; a key at a time that is not
    // a finite number is ignored.
    void AddKey(Keyframe key);
    // Sets every slope so that the curve runs in straight lines through its keys.
    void SetLinearTangents();
    // Sets every slope infinite, so the curve steps from key to key.
    void SetConstantTangents();

    std::span<const Keyframe> Keys() const { return keys_; }
    // Times of the first and last key; 0 without keys.
    float StartTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
    float EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    // 0 without keys, the key's value with one key. Infinite times give the
    // first or last key's value whatever the wrap.
    float Evaluate(float time) const;

    CurveWrap preWrap = CurveWrap::Clamp;
    CurveWrap postWrap = CurveWrap::Clamp;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace Engine::Anim
