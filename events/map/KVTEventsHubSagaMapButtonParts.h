#pragma once
// The drawn parts of a node button: sprites with a tint, the level label,
// the lock with its opening clip, the clips of an animation component, and
// the current-level effect.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/math/Color.h"
#include "events/map/KVTEventsHubSagaMapNodeButtonBase.h"

namespace KVT::Events {

struct KVTSagaMapSpritePart {
    bool active = true;
    Engine::Color color = Engine::Color::White();
    std::string sprite;
};

struct KVTSagaMapLabelPart {
    bool exists = true;
    bool active = true;
    std::string text;
    float maxFontSize = 12.0f;
};

// A clip posed at a time or playing from the start.
struct KVTSagaMapClipPart {
    bool exists = true;
    float length = 0.5f;
    float time = 0.0f;
    bool playing = false;
    void Pose(float at) {
        time = at;
        playing = false;
    }
    // A playing clip runs on to its end, where it holds.
    void Advance(float seconds) {
        if (playing) time = time + seconds < length ? time + seconds : length;
    }
    // How far through the clip its pose is, 0 to 1.
    float Progress() const { return length > 0.0f ? time / length : 1.0f; }
};

// A button's animation component: its clips, played by name on the map's
// clock, one at a time. The clip playing (or held where it stopped or
// ended) and its time are what the button's scene objects are posed by.
class KVTSagaMapClipPlayer {
public:
    using ClipPtr = std::shared_ptr<const Engine::Anim::AnimationClip>;

    std::vector<ClipPtr> clips;
    const ClipPtr* Find(std::string_view name) const;
    // Plays that clip from its start, once or looping; `done` runs when a
    // clip played once reaches its end (a loop never ends). False, with
    // `done` left to the caller, when there is no clip of that name.
    bool Play(std::string_view name, bool loop, std::function<void()> done);
    // Stops the clip playing: it is no longer current and its callback
    // never runs; its objects hold their last pose.
    void Stop();
    // Moves the playing clip's time on; at the end of a clip played once,
    // it holds there and its callback runs (an error in it is logged).
    void Advance(float seconds);

    const ClipPtr& current() const { return current_; }
    bool IsCurrent(std::string_view name) const { return current_ && current_->Name() == name; }
    float time() const { return time_; }
    bool playing() const { return playing_; }
    bool looping() const { return looping_; }

private:
    ClipPtr current_;
    float time_ = 0.0f;
    bool playing_ = false, looping_ = false;
    std::function<void()> done_;
};

// The "N0" form of a level number: digits grouped by commas.
std::string FormatLevelNumber(std::int64_t value);

// Shows, hides now, or hides once the running effect's pass ends.
void ToggleEffect(KVTSagaMapHighestLevelEffect& effect, bool show, bool hideImmediately,
                  const std::function<void(float, std::function<void()>)>& after);

}  // namespace KVT::Events
