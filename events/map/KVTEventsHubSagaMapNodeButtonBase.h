#pragma once
// The contract of every node button of the events map: it shows a level in
// a state, plays the unlock animation when the player reaches the level,
// scales up for the current level with its highest-level effect, and tells
// the marker where to stand. Buttons are plain objects drawn by the map's
// scene view; a click reports the node's level through the node.
#include <cstdint>
#include <functional>
#include <string>

#include "events/map/KVTEventsHubSagaMapNodeKinds.h"
#include "events/sagamap/KVTSagaMapMapDefinitions.h"

namespace KVT::SagaMap {
class KVTSagaMapCountdowns;
}

namespace KVT::Events {

class KVTEventsHubSagaMapConfigData;
struct KVTEventsHubSagaMapServices;

// The particle effect that marks the current level.
struct KVTSagaMapHighestLevelEffect {
    bool exists = true;
    bool loops = true;
    bool active = false;
    float duration = 1.0f;
};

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
    // The scale the current-level animation drives (the button's own, or a
    // part of it).
    virtual float GetNodeButtonScale() const { return scale; }
    virtual void SetNodeButtonLocalScale(float s) { scale = s; }
    virtual SagaMap::KVTMapPoint GetMarkerPosition() const { return position; }
    // Advances the button's own animations by the map's frame.
    virtual void Update(float /*seconds*/) {}

    void SetSagaMapConfigData(const KVTEventsHubSagaMapConfigData* config) {
        sagaMapConfigData = config;
    }
    void SetHost(KVTEventsHubSagaMapButtonHost host) { host_ = host; }

    // The button object: shown or hidden, its place and scale, its clicks.
    bool active = true;
    float scale = 1.0f;
    SagaMap::KVTMapPoint position;  // world, set by the node
    bool clickCancelled = false;
    void CancelButtonClick() { clickCancelled = true; }
    std::function<void()> onClick;

protected:
    // Shared step of the state updates: the label follows a new level.
    void TakeLevelNumber(std::int32_t levelNumber);
    void AfterDelay(float seconds, std::function<void()> done) const;
    // The lock opens: its clip plays with the opening sound (the challenge
    // one while the holiday event's highest level is a challenge), and the
    // callback runs after the clip and the delay.
    void OpenLock(float& clipTime, bool& clipPlaying, float clipLength, float delay,
                  std::function<void()> done);
    const KVTEventsHubSagaMapServices* services() const { return host_.services; }
    void Play(const char* hook) const;

    KVTEventsHubSagaMapButtonHost host_;

private:
    float selectedNodeScale_ = 1.0f;
};

}  // namespace KVT::Events
