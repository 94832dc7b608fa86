#pragma once
// The holiday map's node buttons: the level node, the challenge node (the
// same look in the challenge colours, framed) and the decoration node with
// its card beside the path.
#include <memory>
#include <vector>

#include "engine/render/ParticleEmitter.h"
#include "events/map/KVTEventsHubSagaMapButtonParts.h"
#include "events/map/KVTEventsHubSagaMapNodeRecords.h"
#include "events/sagamap/KVTSagaMapDecorationCard.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"

namespace KVT::Events {

class KVTHolidayEventsSagaMapLevelNodeButton : public KVTEventsHubSagaMapNodeButtonBase,
                                               public SagaMap::KVTSagaMapDiscButtonParts {
public:
    const KVTSagaMapHighestLevelEffect* GetHighestLevelEffect() const override {
        return &highestUnlockLevelEffect;
    }

    void UpdateState(std::int32_t levelNumber, NodeState state, bool force) override;
    void UpdateVisualState(NodeState state) override;
    void PlayUnlockAnimation(float delay, std::function<void()> onTimerComplete) override;
    void UpdateLevelNumberText(std::int32_t levelNumber) override;
    void ToggleHighestLevelEffect(bool show, bool hideImmediately) override;
    bool DoesHighestLevelEffectRepeat() const override;
    KVTSagaMapTransform GetMarkerPosition() const override { return markerPosition; }
    const KVTSagaMapLabelPart* GetLevelNumberLabel() const override { return &levelNumberText; }
    // The lock's clip runs on while it plays, the effect while it shows.
    void Update(float seconds) override {
        lockTween.Advance(lockAnimation.Get(), seconds);
        highestUnlockLevelEffect.Advance(seconds);
    }

protected:
    // The colours this button wears; none outside a holiday configuration.
    virtual const HolidayEventBaseNodeConfigData* Record() const;
    void ApplyLook(const HolidayEventBaseNodeConfigData& record, NodeState state);
};

class KVTHolidayEventsSagaMapLevelNodeButtonChallenge
    : public KVTHolidayEventsSagaMapLevelNodeButton {
public:
    // The challenge frame's object, made by the scene view, and whether it
    // shows (kept without a scene object).
    KVTSagaMapTransform challengeLevelFrame;
    bool challengeLevelFrameShown = false;
    NodeType GetNodeButtonType() const override { return NodeType::Challenge; }
    void UpdateVisualState(NodeState state) override;

protected:
    const HolidayEventBaseNodeConfigData* Record() const override;
};

class KVTEventsHubSagaMapLevelNodeButtonDecoration : public KVTHolidayEventsSagaMapLevelNodeButton {
public:
    // The node disc's transform (its object's handle), made by the scene view.
    KVTSagaMapTransform nodeContainerTransform;
    KVTSagaMapSpritePart nodeIncompleteSprite, nodeCompletedSprite;
    // The card slot beside the path: the card's back in it until the level
    // opens. Hangs from the map's root, in the map's space.
    KVTSagaMapTransform cardBackContainerTransform;
    KVTSagaMapSpritePart cardBackSprite, cardBackOutlineSprite;
    // The decoration card's face, from the map's root: at rest in the slot
    // once the level is open, flying out of the node in the reveal.
    KVTSagaMapTransform cardFrontTransform;
    KVTSagaMapSpritePart cardFrontSprite;
    SagaMap::KVTDecorationRevealTuning tuning;
    SagaMap::KVTSagaMapDecorationCard::Easings easings;
    // Bursts where the face has grown out of its node.
    Engine::Handle<Engine::ParticleEmitter> decorationUnlockedParticleEffect;
    static constexpr int DECORATION_FRONT_DEFAULT_SORTING_LAYER =
        SagaMap::KVTSagaMapDecorationCard::DECORATION_FRONT_DEFAULT_SORTING_LAYER;
    static constexpr int DECORATION_FRONT_ANIMATION_SORTING_LAYER =
        SagaMap::KVTSagaMapDecorationCard::DECORATION_FRONT_ANIMATION_SORTING_LAYER;
    // The reveal running or last run; kept until the next reveal.
    std::unique_ptr<::KVT::UI::KVTTweenSequenceController> decorationRevealSequence;
    // The drawing order of the card face, which the scene view gives its
    // renderer.
    int cardFrontSortingOrder = DECORATION_FRONT_DEFAULT_SORTING_LAYER;
    // Depths in the map's space: the back and the face at rest behind the
    // nodes, the face in flight in front of them.
    static constexpr float CARD_BACK_Z = 0.6f, CARD_FRONT_Z = 0.55f, CARD_FLIGHT_Z = -0.8f;
    bool revealing() const {
        return decorationRevealSequence && decorationRevealSequence->isPlaying();
    }

    ~KVTEventsHubSagaMapLevelNodeButtonDecoration() override;
    NodeType GetNodeButtonType() const override { return NodeType::Decoration; }
    void UpdateState(std::int32_t levelNumber, NodeState state, bool force) override;
    void UpdateVisualState(NodeState state) override;
    void PlayUnlockAnimation(float delay, std::function<void()> onTimerComplete) override;
    // The current level's scale-up grows the node disc, not the card slot.
    Engine::Transform* GetNodeButtonScaleTweenTransform() const override;

private:
    // The decoration slot of this level's node and the node's place, from
    // the map; none while the node is not live.
    struct Placement {
        SagaMap::KVTSagaMapDecorationCard::Spot spot;
        SagaMap::KVTMapPoint node;
    };
    std::optional<Placement> FindPlacement() const;
    // The back in its slot, shown or not; the face at rest there, or hidden.
    void PlaceCardAtRest(const SagaMap::KVTSagaMapDecorationCard::Spot& slot, bool open);
};

}  // namespace KVT::Events
