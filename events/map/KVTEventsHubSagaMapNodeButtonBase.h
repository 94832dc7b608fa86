#pragma once
// The contract of every node button of the events map: it shows a level in
// a state, plays the unlock animation when the player reaches the level,
// scales up for the current level with its highest-level effect, and tells
// the marker where to stand. A button's state lives here; its presence in
// the world is the world-space button on its scene object (made by the map's
// scene view), which takes the pointer through its collider and reports
// down, up, drag and click to the node.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleEmitter.h"
#include "events/map/KVTEventsHubSagaMapNodeKinds.h"
#include "events/sagamap/KVTSagaMapMapDefinitions.h"
#include "events/sagamap/KVTSagaMapNodeButtonParts.h"

namespace Engine {
class Transform;
}
namespace KVT::SagaMap {
class KVTSagaMapCountdowns;
}
namespace KVT::Common {
class KVTWorldSpaceButton2D;
}

namespace KVT::Events {

// The button parts' core, shared with the weekly map.
using SagaMap::ClipProgress;
using SagaMap::FormatLevelNumber;
using SagaMap::KVTSagaMapAnimation;
using SagaMap::KVTSagaMapClip;
using SagaMap::KVTSagaMapClipTween;
using SagaMap::KVTSagaMapHighestLevelEffect;
using SagaMap::KVTSagaMapLabelPart;
using SagaMap::KVTSagaMapSpritePart;
using SagaMap::KVTSagaMapTransform;
using SagaMap::ShowPart;
using SagaMap::ToggleEffect;

class KVTEventsHubSagaMapConfigData;
struct KVTEventsHubSagaMapServices;

// What a button needs from its map: the clock of its countdowns and the
// map's services.
struct KVTEventsHubSagaMapButtonHost {
    SagaMap::KVTSagaMapCountdowns* countdowns = nullptr;
    const KVTEventsHubSagaMapServices* services = nullptr;
};

class KVTEventsHubSagaMapNodeButtonBase {
public:
    using NodeType = KVTEventsHubSagaMapNodeType;
    using NodeState = KVTEventsHubSagaMapNodeState;
    static constexpr float UNLOCK_DELAY = 0.5f;

    virtual ~KVTEventsHubSagaMapNodeButtonBase() = default;

    NodeState currentState = NodeState::Default;
    std::int32_t displayedLevelNumber = -1;
    const KVTEventsHubSagaMapConfigData* sagaMapConfigData = nullptr;
    float selectedNodeScale() const { return selectedNodeScale_; }
    void SetSelectedNodeScale(float scale) { selectedNodeScale_ = scale; }
    NodeType type() const { return GetNodeButtonType(); }

    virtual NodeType GetNodeButtonType() const { return NodeType::Normal; }
    virtual void Init(const KVTEventsHubSagaMapConfigData* config) { sagaMapConfigData = config; }
    virtual void UpdateState(std::int32_t levelNumber, NodeState state, bool force) = 0;
    virtual void UpdateVisualState(NodeState state) = 0;
    virtual void PlayUnlockAnimation(float delay, std::function<void()> onTimerComplete);
    virtual void UpdateLevelNumberText(std::int32_t /*levelNumber*/) {}
    virtual void ToggleHighestLevelEffect(bool /*show*/, bool /*hideImmediately*/) {}
    virtual bool DoesHighestLevelEffectRepeat() const { return false; }
    // The transform the current-level scale tween runs on: the button's own
    // (its world button's object), or a part of it; none before the scene
    // view has made the button's object.
    virtual Engine::Transform* GetNodeButtonScaleTweenTransform() const;
    // Sets the local scale of that transform (and `scale`, which keeps it
    // for a button without a scene object).
    virtual void SetNodeButtonLocalScale(Engine::Vector3 s);
    // The local scale of the button's own transform, where the current-level
    // tween starts.
    Engine::Vector3 GetButtonLocalScale() const;
    // The transform the level marker stands at: the button's own (its world
    // button's object); none before the scene view has made it.
    virtual KVTSagaMapTransform GetMarkerPosition() const;
    // The button's level number label, or none for a button without one.
    virtual const KVTSagaMapLabelPart* GetLevelNumberLabel() const { return nullptr; }
    // The effect that marks the current level; none for a button without one.
    virtual const KVTSagaMapHighestLevelEffect* GetHighestLevelEffect() const { return nullptr; }
    KVTSagaMapHighestLevelEffect* GetHighestLevelEffect() {
        return const_cast<KVTSagaMapHighestLevelEffect*>(
            std::as_const(*this).GetHighestLevelEffect());
    }
    // Advances the button's own animations by the map's frame.
    virtual void Update(float /*seconds*/) {}

    void SetSagaMapConfigData(const KVTEventsHubSagaMapConfigData* config) {
        sagaMapConfigData = config;
    }
    void SetHost(KVTEventsHubSagaMapButtonHost host) { host_ = host; }

    // The button object: shown or hidden, its place and scale, its clicks.
    bool active = true;
    float scale = 1.0f;  // the scale tween transform's, without a scene object
    // Where the node stands (world), set by the node: the marker's place
    // while the button has no transform for it.
    SagaMap::KVTMapPoint position;
    bool clickCancelled = false;
    // The click in progress does not count (a press that became a drag).
    void CancelButtonClick();
    std::function<void()> onClick;
    // The world-space button of the button's scene object, once made.
    Engine::Handle<Common::KVTWorldSpaceButton2D> worldButton;

protected:
    // Shared step of the state updates: the label follows a new level.
    void TakeLevelNumber(std::int32_t levelNumber);
    void AfterDelay(float seconds, std::function<void()> done) const;
    // The lock of the holiday and badge buttons, its clip on its animation
    // component. It opens: the clip plays with the opening sound (the
    // challenge one while the holiday event's highest level is a
    // challenge), and the callback runs after the clip and the delay, the
    // lock held open.
    void OpenLock(KVTSagaMapClipTween& lock,
                  const Engine::Handle<Engine::Anim::ClipAnimationComponent>& animation,
                  const std::shared_ptr<const Engine::Anim::AnimationClip>& clip, float delay,
                  std::function<void()> done);
    // Posed at the clip's last frame when open, at its first otherwise.
    static void PoseLock(KVTSagaMapClipTween& lock,
                         const Engine::Handle<Engine::Anim::ClipAnimationComponent>& animation,
                         const std::shared_ptr<const Engine::Anim::AnimationClip>& clip, bool open);
    const KVTEventsHubSagaMapServices* services() const { return host_.services; }
    void Play(const char* hook) const;

    KVTEventsHubSagaMapButtonHost host_;

private:
    float selectedNodeScale_ = 1.0f;
};

}  // namespace KVT::Events
