#pragma once
// The drawn parts of a saga map's node button, shared by the weekly map and
// the events map: sprites with a tint, the level label, the clips of an
// animation component played on the map's clock, and the current level's
// effect. A part's state lives here; the map's scene view makes its object.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleEmitter.h"

namespace KVT::SagaMap {

// A transform of a button's scene object, held by its object's handle so it
// may die first; none without a scene view.
using KVTSagaMapTransform = Engine::Handle<Engine::Object>;

// The particle effect that marks the current level, and how far through
// its pass it has played. Its particles are the emitter the scene view
// makes for it: shown, the emitter's object is active and playing; hidden,
// it is stopped and cleared.
struct KVTSagaMapHighestLevelEffect {
    bool exists = true;
    bool loops = true;
    bool active = false;
    float duration = 1.0f;
    float playTime = 0.0f;
    Engine::Handle<Engine::ParticleEmitter> particles;
    // Counts the requests to show or hide it: a hide that waits for the end
    // of the pass goes only when nothing was asked of the effect since.
    unsigned requests = 0;
    // Plays on while active: a looping effect starts each pass again, a
    // single one holds at its end.
    void Advance(float seconds);
    // Gives the emitter the effect's state (when it changed).
    void Apply();
};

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

using KVTSagaMapClip = std::shared_ptr<const Engine::Anim::AnimationClip>;
// A button's animation component (the lock's, the shop's), made and bound
// by the map's scene view; none without a view.
using KVTSagaMapAnimation = Engine::Handle<Engine::Anim::ClipAnimationComponent>;

// Plays the clips of an animation component one at a time on the map's
// clock, as a clip tween does: once or looping, with a callback at the end
// of a clip played once. Each step writes the clip's time into the
// component's state of that clip and samples the component, so the pose is
// the component's own. The component itself is not stepped by the world
// (the scene view makes it disabled), or its clips would run twice.
class KVTSagaMapClipTween {
public:
    // Plays the component's clip of that name from its start; `done` runs
    // when a clip played once reaches its end (a loop never ends). False,
    // with `done` left to the caller, when the component (or its clip) is
    // missing.
    bool Play(Engine::Anim::ClipAnimationComponent* on, std::string_view name, bool loop,
              std::function<void()> done);
    // Plays that clip, added to the component when it lacks it; without a
    // component the clip's time still runs (there is nothing to pose).
    void Play(Engine::Anim::ClipAnimationComponent* on, const KVTSagaMapClip& clip, bool loop,
              std::function<void()> done);
    // Poses the clip at that time and holds it there, not playing.
    void Pose(Engine::Anim::ClipAnimationComponent* on, const KVTSagaMapClip& clip, float time);
    // Stops the clip playing: it is no longer current; its objects hold
    // their last pose. A clip cut off before its end, by this or by another
    // clip played or posed, runs its callback then, so that nothing waiting
    // for it waits for ever.
    void Stop(Engine::Anim::ClipAnimationComponent* on);
    // Moves the playing clip's time on and poses it; at the end of a clip
    // played once, it holds there and its callback runs (an error in it is
    // logged).
    void Advance(Engine::Anim::ClipAnimationComponent* on, float seconds);

    const KVTSagaMapClip& current() const { return current_; }
    bool IsCurrent(std::string_view name) const;
    float time() const { return time_; }
    bool playing() const { return playing_; }
    bool looping() const { return looping_; }

private:
    // Writes the time into the component's state of the current clip and
    // samples it; the state stays enabled only while the clip plays.
    void Apply(Engine::Anim::ClipAnimationComponent* on) const;
    // Runs the pending callback of the clip being cut off.
    void CutOff();

    KVTSagaMapClip current_;
    float time_ = 0.0f;
    bool playing_ = false, looping_ = false;
    std::function<void()> done_;
};

// The parts of a circular node button, shared by the weekly map's buttons
// and the holiday map's: where the marker stands, the level number, the
// disc's layers, the lock (its group, whether it shows, its animation and
// opening clip as it plays on the map's clock, and its parts' colours), the
// achieved mark and the current level's effect. The scene view makes their
// objects and binds the handles.
struct KVTSagaMapDiscButtonParts {
    KVTSagaMapTransform markerPosition;
    KVTSagaMapLabelPart levelNumberText;
    KVTSagaMapSpritePart outlineSprite, shadowSprite, baseSprite, ringSprite, centerSprite;
    KVTSagaMapTransform lockParent;
    bool lockShown = true;
    KVTSagaMapAnimation lockAnimation;
    KVTSagaMapClip lockAnimationClip;
    KVTSagaMapClipTween lockTween;
    std::vector<KVTSagaMapSpritePart> lockSprites{KVTSagaMapSpritePart{}};
    KVTSagaMapSpritePart achievedMarker;
    KVTSagaMapHighestLevelEffect highestUnlockLevelEffect;
};

// How far through its clip a component's pose is, 0 to 1 (0 without one).
float ClipProgress(const Engine::Anim::ClipAnimationComponent* on, const KVTSagaMapClip& clip);

// The lock's opening plays: the animation's default clip, or `clip` for a
// component without one (or no component). Returns the clip played, whose
// length the opening lasts.
KVTSagaMapClip PlayLockOpening(KVTSagaMapClipTween& lock, const KVTSagaMapAnimation& animation,
                               const KVTSagaMapClip& clip);
// The lock posed at its clip's last frame when open, at its first otherwise.
void PoseLock(KVTSagaMapClipTween& lock, const KVTSagaMapAnimation& animation,
              const KVTSagaMapClip& clip, bool open);

// Runs a clip's callback; an error in it is logged, not thrown into the clip.
void RunClipCallback(const std::function<void()>& done);

// Shows or hides a part: its object when there is one, and the flag that
// keeps the state without one.
void ShowPart(const KVTSagaMapTransform& object, bool& shown, bool show);

// The "N0" form of a level number: digits grouped by commas.
std::string FormatLevelNumber(std::int64_t value);

// Shows, hides now, or hides once the running effect's pass ends.
void ToggleEffect(KVTSagaMapHighestLevelEffect& effect, bool show, bool hideImmediately,
                  const std::function<void(float, std::function<void()>)>& after);

}  // namespace KVT::SagaMap
