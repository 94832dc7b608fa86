#pragma once
// One level of the weekly map: it shows one node button at a time, of the
// kind its level asks for (made on first need, then kept), in the state the
// map's current level gives; the current level's button grows to its
// selected size and glows. It also routes its button's taps to the map.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "events/sagamap/KVTMapPoint.h"
#include "events/sagamap/KVTSagaMapCountdowns.h"
#include "events/sagamap/KVTSagaMapLevelNodeButton.h"

namespace KVT::SagaMap {

class KVTSagaMapLevelNode {
public:
    using NodeType = KVTNodeType;
    using NodeState = KVTNodeState;
    static constexpr float NODE_SCALE_DURATION = 0.2f;
    // The wait after the padlock's clip before the level opens.
    static constexpr float UNLOCK_DELAY = 0.5f;

    KVTSagaMapLevelNode();
    KVTSagaMapLevelNode(KVTSagaMapLevelNode&&) = default;
    KVTSagaMapLevelNode& operator=(KVTSagaMapLevelNode&&) = default;

    // The map the node and its buttons read; it must outlive the node.
    void Init(const KVTSagaMapNodeButtonHost* host, float selectedNodeScale);
    // Takes a level: its number shows on the button, the state follows.
    void SetLevelData(std::int64_t argLevelIndex);
    // Shows the button of that kind (made on first need), in its state.
    void SetNodeButton(NodeType type, bool sagaMapShown);
    void UpdateNodeButton(bool unlockTransitionInProgress, bool animate, bool sagaMapShown);
    // Redraws every button's colours (a theme change); the next
    // UpdateNodeButton restores the real state.
    void RefreshAllNodeButtonTypeStates();
    // The button's unlock, then the level opens with the scale-up and glow,
    // then `completed`.
    void PlayUnlockAnimation(std::function<void()> completed);
    void ToggleHighestLevelEffect(bool argShowEffect, bool argHideImmediately);
    bool DoesHighestLevelEffectRepeat() const;
    void Update(float seconds);

    KVTSagaMapLevelNodeButton* button() const { return button_; }
    const std::map<NodeType, std::unique_ptr<KVTSagaMapLevelNodeButton>>& buttons() const {
        return buttons_;
    }
    std::int64_t levelIndex = -1;
    std::int64_t levelNumber() const { return levelIndex + 1; }
    bool setLevelDataOnce = false;
    std::string name;
    bool active = true;
    KVTMapPoint localPosition;
    // A press on the node's button that may still end as a tap.
    bool pressed = false;
    // The current level's scale-up while it runs.
    const KVTSagaMapValueTween& scaleTween() const { return scaleTween_; }

private:
    const KVTSagaMapNodeContext& Context() const;

    const KVTSagaMapNodeButtonHost* host_ = nullptr;
    float selectedNodeScale_ = 1.0f;
    std::map<NodeType, std::unique_ptr<KVTSagaMapLevelNodeButton>> buttons_;
    KVTSagaMapLevelNodeButton* button_ = nullptr;
    KVTSagaMapValueTween scaleTween_;
    // Counts the states applied: the glow's delay after the map shows goes
    // only while no other state was applied since.
    unsigned applied_ = 0;
};

}  // namespace KVT::SagaMap
