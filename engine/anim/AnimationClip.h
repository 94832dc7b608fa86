#pragma once
// A clip: curves on the properties of an object and its children, and events
// at times in the clip. Sampling a clip at a time writes the pose of that time
// into a target; the clip itself keeps no playing state, so one clip serves
// any number of players.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimationTarget.h"

namespace Engine::Anim {

// What a player does at the clip's end.
enum class ClipWrap {
    Once,          // stops at the end, holding the last pose
    Loop,          // starts over
    PingPong,      // runs backwards, then forwards again
    ClampForever,  // keeps playing, holding the last pose
};

struct AnimationEvent {
    float time = 0.0f;
    std::string name = {};
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string stringParameter = {};
};

struct AnimationTrack {
    std::string path;
    AnimProperty property = AnimProperty::LocalPosition;
    // Exactly CurveCount(property) curves, one per component.
    std::vector<AnimationCurve> curves;
};

class AnimationClip {
public:
    explicit AnimationClip(std::string name, ClipWrap wrap = ClipWrap::Once)
        : name_(std::move(name)), wrap_(wrap) {}

    const std::string& Name() const { return name_; }
    ClipWrap Wrap() const { return wrap_; }
    void SetWrap(ClipWrap wrap) { wrap_ = wrap; }
    bool IsLooping() const { return wrap_ == ClipWrap::Loop || wrap_ == ClipWrap::PingPong; }

    // False, adding nothing, when the number of curves does not fit the property.
    bool AddTrack(std::string path, AnimProperty property, std::vector<AnimationCurve> curves);
    void AddEvent(AnimationEvent event);

    // The last key or event time, unless set; never negative.
    float Length() const;
    void SetLength(float seconds) { explicitLength_ = seconds < 0.0f ? 0.0f : seconds; }

    const std::vector<AnimationTrack>& Tracks() const { return tracks_; }
    const std::vector<AnimationEvent>& Events() const { return events_; }

    // The time within the clip that playing time `time` shows, by the wrap mode.
    float LocalTime(float time) const;
    // Writes the pose at playing time `time` into `root` and the targets below it.
    void Sample(float time, AnimationTarget& root) const;
    // Calls `fn` for each event passed when playing time moves from `from` to
    // `to` (from < to), in the order they are passed: times in (from, to], or
    // [from, to] when `includeFrom`. Loops and ping-pong pass events again.
    void ForEachEventBetween(float from, float to, bool includeFrom,
                             const std::function<void(const AnimationEvent&)>& fn) const;

private:
    std::string name_;
    ClipWrap wrap_;
    float explicitLength_ = -1.0f;
    std::vector<AnimationTrack> tracks_;
    std::vector<AnimationEvent> events_;  // by time
};

}  // namespace Engine::Anim
