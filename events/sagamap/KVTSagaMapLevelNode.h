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
#include "events/sagamap/KVTSagaMapNodeUnlockAnimation.h"

namespace KVT::SagaMap {

// A star over a node: shown or not, at its x along the row of stars.
struct KVTSagaMapStarPart {
    bool active = false;
    float localX = 0.0f;
};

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

    // The map's pointer callbacks, kept and given to every button shown.
    void HookIntoPointerEvents(std::function<void(KVTScreenPoint)> argOnPointerDown,
                               std::function<void(KVTScreenPoint)> argOnPointerUp,
                               std::function<void(KVTScreenPoint)> argOnDrag,
                               std::function<void(std::int32_t)> argOnNodeClicked);
    // A tap on the button: the node's level number to the map.
    void OnButtonClicked() const;

    // The stars over the node: none on the weekly map, which sets none.
    void ToggleStarsVisibility(bool argShowStars);
    void SetStarsRewardedCount(std::int32_t argNumStarsToBeAwarded) {
        starsRewarded = argNumStarsToBeAwarded;
    }
    // Which stars show for that many of the rewarded ones, and how far apart.
    void SetNumStarsVisible(std::int32_t argNumVisibleStars);
    // The left and right stars at -d and +d.
    void SetLeftRightStarDistance(float argDistance);
    static void SetLocalPositionX(KVTSagaMapStarPart& argTransform, float argX) {
        argTransform.localX = argX;
    }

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
    // The node's own level label, when its template has one (the weekly
    // nodes' number is their button's).
    std::optional<KVTSagaMapLabelPart> numberText;
    // Cleared whenever the node takes another level.
    bool isChallengeLevel = false;
    bool starGroupContainerShown = false;
    KVTSagaMapStarPart leftStarSpriteContainer, centerStarSpriteContainer, rightStarSpriteContainer;
    std::int32_t starsRewarded = 1;
    // The bursts the node's unlock clip can set off.
    KVTSagaMapNodeUnlockAnimation unlockAnimation;
    std::function<void(std::int32_t)> buttonClickedCallback;
    std::function<void(KVTScreenPoint)> onPointerDown, onPointerUp, onDrag;
    // The current level's scale-up while it runs.
    const KVTSagaMapValueTween& scaleTween() const { return scaleTween_; }

private:
    const KVTSagaMapNodeContext& Context() const;
    // The button takes the node's callbacks.
    void AssignButtonCallbacks(KVTSagaMapLevelNodeButton& button);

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
