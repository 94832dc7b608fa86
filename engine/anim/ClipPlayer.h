#pragma once
// Plays clips by name on one target: each added clip gets a named state with
// its own time, speed, weight and enabled flag. Playing a clip by name rewinds
// it and stops the others; Update advances the enabled states, writes their
// pose and raises the events they pass. Main thread only.
//
// There is no blending: every enabled state with a weight above zero writes
// its pose, in the order the clips were added.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace Engine::Anim {

class ClipPlayer {
public:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        // Playing time in seconds; not clamped (the clip's wrap maps it).
        float time = 0.0f;
        float speed = 1.0f;
        float weight = 1.0f;
        bool enabled = false;

        float Length() const { return clip ? clip->Length() : 0.0f; }
        // Time in clip lengths; not clamped. 0 for a clip of no length.
        float NormalizedTime() const;
        void SetNormalizedTime(float normalized) { time = normalized * Length(); }
    };

    using EventHandler = std::function<void(const AnimationEvent&)>;

    // Adds the clip under `name` (its own name when empty), replacing a clip
    // of that name. A null clip is ignored.
    void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
    void RemoveClip(std::string_view name);
    std::size_t ClipCount() const { return states_.size(); }
    State* FindState(std::string_view name);
    const State* FindState(std::string_view name) const;

    // The clip that Play() without a name plays; added under its name if needed.
    void SetDefaultClip(std::shared_ptr<const AnimationClip> clip);
    const std::shared_ptr<const AnimationClip>& DefaultClip() const { return defaultClip_; }

    // Rewinds and enables that state and stops every other; false for an unknown name.
    bool Play(std::string_view name);
    bool Play();
    void Stop();
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    // Writes the pose of the enabled states at their current times, at once.
    void Sample(AnimationTarget& target) const;
    // Advances the enabled states by `seconds` times their speed, writes the
    // pose and then raises the events passed (playing forwards). A clip that
    // plays once stops at its end, holding its last pose.
    void Update(float seconds, AnimationTarget& target);

    // Receives the events; one that throws is logged and the others go on.
    void SetEventHandler(EventHandler handler) { onEvent_ = std::move(handler); }

private:
    struct Passed {
        std::shared_ptr<const AnimationClip> clip;  // keeps the event alive
        const AnimationEvent* event;
    };

    std::vector<std::unique_ptr<State>> states_;
    // States rewound by Play, whose events at their start time are still due.
    std::vector<const State*> fresh_;
    std::shared_ptr<const AnimationClip> defaultClip_;
    EventHandler onEvent_;
    std::vector<Passed> passed_;
};

}  // namespace Engine::Anim
