/*
 * Holds curve tracks and timed events, and turns a playing time into a pose or into the events
 * passed on the way. Sample folds the playing time into the clip through LocalTime and writes each
 * track's values to the target found by its path. ForEachEventBetween takes playing time that has
 * not been folded, since it counts passes through the clip itself. Both depend on AddTrack and
 * AddEvent, which keep the curve counts right and the events in time order.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace Engine::Anim {
namespace {

// Passes of one clip length that a single event walk goes through at most; a
// frame far longer than a short looping clip does not fire events for ever.
constexpr int kMaxPasses = 64;

}  // namespace

bool AnimationClip::AddTrack(std::string path, AnimProperty property,
                             std::vector<AnimationCurve> curves) {
    // Sample indexes the curves by property without checking the count, so a track with too few
    // must not get in.
    if (static_cast<int>(curves.size()) != CurveCount(property)) return false;
    tracks_.push_back({std::move(path), property, std::move(curves)});
    return true;
}

void AnimationClip::AddEvent(AnimationEvent event) {
    if (!std::isfinite(event.time)) return;
    // Events at equal times stay in the order they were added. The search needs sorted times,
    // which a NaN among them would break.
    auto it = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(it, std::move(event));
}

float AnimationClip::Length() const {
    if (explicitLength_ >= 0.0f) return explicitLength_;
    // Starting from 0 keeps the result from going negative when every key lies before 0. Curves
    // ending at 0.25 and 1 with a last event at 1.5 give 1.5.
    float length = 0.0f;
    for (const AnimationTrack& t : tracks_) {
        for (const AnimationCurve& c : t.curves) length = std::max(length, c.EndTime());
    }
    if (!events_.empty()) length = std::max(length, events_.back().time);
    return length;
}

float AnimationClip::LocalTime(float time) const {
    const float length = Length();
    if (length <= 0.0f || std::isnan(time)) return 0.0f;
    switch (wrap_) {
        case ClipWrap::Loop: {
            // fmod of an infinite time is NaN, so an end of the clip is given instead.
            if (std::isinf(time)) return time < 0 ? 0.0f : length;
            // With length 2, time 5 gives 1 and -0.5 gives 1.5. Time 2 gives 0, the first pose
            // rather than the last.
            float phase = std::fmod(time, length);
            return phase < 0.0f ? phase + length : phase;
        }
        case ClipWrap::PingPong: {
            if (std::isinf(time)) return time < 0 ? 0.0f : length;
            // The period is there and back: with length 2, time 3 gives 4 - 3 = 1 on the way back.
            float phase = std::fmod(time, 2.0f * length);
            if (phase < 0.0f) phase += 2.0f * length;
            return phase > length ? 2.0f * length - phase : phase;
        }
        case ClipWrap::Once:
        case ClipWrap::ClampForever:
            break;
    }
    return std::clamp(time, 0.0f, length);
}

void AnimationClip::Sample(float time, AnimationTarget& root) const {
    const float t = LocalTime(time);
    for (const AnimationTrack& track : tracks_) {
        AnimationTarget* target = root.FindTarget(track.path);
        if (!target) continue;
        const auto& c = track.curves;
        switch (track.property) {
            case AnimProperty::LocalPosition:
            case AnimProperty::LocalEulerAngles:
            case AnimProperty::LocalScale:
                target->SetVector(track.property,
                                  {c[0].Evaluate(t), c[1].Evaluate(t), c[2].Evaluate(t)});
                break;
            case AnimProperty::AnchoredPosition:
            case AnimProperty::SizeDelta:
                target->SetVector(track.property, {c[0].Evaluate(t), c[1].Evaluate(t), 0.0f});
                break;
            case AnimProperty::Color:
                target->SetColor(track.property, {c[0].Evaluate(t), c[1].Evaluate(t),
                                                  c[2].Evaluate(t), c[3].Evaluate(t)});
                break;
            case AnimProperty::Alpha:
                target->SetFloat(track.property, c[0].Evaluate(t));
                break;
        }
    }
}

void AnimationClip::ForEachEventBetween(
    float from, float to, bool includeFrom,
    const std::function<void(const AnimationEvent&)>& fn) const {
    // The negated comparison also turns away NaN. Equal ends get through, so with includeFrom the
    // events at that very instant fire.
    if (events_.empty() || !(from <= to) || !std::isfinite(from) || !std::isfinite(to)) return;
    const float length = Length();
    // An event at playing time `at` is passed when it lies in the interval.
    auto passed = [&](float at) { return (at > from || (includeFrom && at == from)) && at <= to; };

    if (!IsLooping() || length <= 0.0f) {
        for (const AnimationEvent& e : events_) {
            if (passed(e.time)) fn(e);
        }
        return;
    }
    // One pass is a run through the clip: forwards for a loop, forwards then
    // backwards (a pass each) for ping-pong.
    const bool pingPong = wrap_ == ClipWrap::PingPong;
    int first = static_cast<int>(std::floor(from / length));
    const int last = static_cast<int>(std::floor(to / length));
    // The cap keeps the latest passes: going from 0 to 100 with length 1 starts at pass 37, and
    // events of earlier passes are dropped. Times before 0 belong to no pass.
    first = std::max({first, last - kMaxPasses + 1, 0});
    for (int pass = first; pass <= last; ++pass) {
        const float base = static_cast<float>(pass) * length;
        const bool backwards = pingPong && (pass % 2 != 0);
        // A ping-pong turns at the ends: an event there is passed once, not
        // once by each of the two passes that meet there.
        if (!backwards) {
            for (const AnimationEvent& e : events_) {
                if (pingPong && pass > 0 && e.time <= 0.0f) continue;
                if (passed(base + e.time)) fn(e);
            }
        } else {
            for (auto it = events_.rbegin(); it != events_.rend(); ++it) {
                if (it->time >= length) continue;
                // Mirrored within the pass: with length 1, an event at 0.25 is passed at 0.25,
                // then at 1 + 0.75 = 1.75, then at 2.25.
                if (passed(base + (length - it->time))) fn(*it);
            }
        }
    }
}

}  // namespace Engine::Anim
