#pragma once
// The holiday map's node buttons: the level node, the challenge node (the
// same look in the challenge colours, framed) and the decoration node with
// its card beside the path.
#include <vector>

#include "events/map/KVTEventsHubSagaMapButtonParts.h"
#include "events/map/KVTEventsHubSagaMapNodeRecords.h"
#include "events/sagamap/KVTSagaMapDecorationCard.h"

namespace KVT::Events {

class KVTHolidayEventsSagaMapLevelNodeButton : public KVTEventsHubSagaMapNodeButtonBase {
public:
    SagaMap::KVTMapPoint markerPosition;  // offset from the button
    KVTSagaMapLabelPart levelNumberText;
    KVTSagaMapSpritePart outlineSprite, shadowSprite, baseSprite, ringSprite, centerSprite;
    bool lockParent = true;
    KVTSagaMapAnimation lockAnimation;
    KVTSagaMapClip lockAnimationClip;
    std::vector<KVTSagaMapSpritePart> lockSprites{KVTSagaMapSpritePart{}};
    KVTSagaMapSpritePart achievedMarker;
    KVTSagaMapHighestLevelEffect highestUnlockLevelEffect;
    const KVTSagaMapHighestLevelEffect* GetHighestLevelEffect() const override {
        return &highestUnlockLevelEffect;
    }

    void UpdateState(std::int32_t levelNumber, NodeState state, bool force) override;
    void UpdateVisualState(NodeState state) override;
    void PlayUnlockAnimation(float delay, std::function<void()> onTimerComplete) override;
    void UpdateLevelNumberText(std::int32_t levelNumber) override;
    void ToggleHighestLevelEffect(bool show, bool hideImmediately) override;
    bool DoesHighestLevelEffectRepeat() const override;
    SagaMap::KVTMapPoint GetMarkerPosition() const override;
    const KVTSagaMapLabelPart* GetLevelNumberLabel() const override { return &levelNumberText; }
    // The lock's clip runs on while it plays, the effect while it shows.
    void Update(float seconds) override {
        lockTween.Advance(lockAnimation.Get(), seconds);
        highestUnlockLevelEffect.Advance(seconds);
    }
    // The lock's clip as it plays or is posed on lockAnimation.
    KVTSagaMapClipTween lockTween;

protected:
    // The colours this button wears; none outside a holiday configuration.
    virtual const HolidayEventBaseNodeConfigData* Record() const;
    void ApplyLook(const HolidayEventBaseNodeConfigData& record, NodeState state);
};

class KVTHolidayEventsSagaMapLevelNodeButtonChallenge
    : public KVTHolidayEventsSagaMapLevelNodeButton {
public:
    bool challengeLevelFrame = false;
    NodeType GetNodeButtonType() const override { return NodeType::Challenge; }
    void UpdateVisualState(NodeState state) override;

protected:
    const HolidayEventBaseNodeConfigData* Record() const override;
};

class KVTEventsHubSagaMapLevelNodeButtonDecoration : public KVTHolidayEventsSagaMapLevelNodeButton {
public:
    float nodeContainerScale = 1.0f;
    KVTSagaMapSpritePart nodeIncompleteSprite, nodeCompletedSprite;
    bool cardBackContainer = true;
    SagaMap::KVTSagaMapDecorationCard::Spot cardBackSpot;
    KVTSagaMapSpritePart cardBackSprite, cardBackOutlineSprite, cardFrontSprite;
    SagaMap::KVTSagaMapDecorationCard card;  // the card front and its reveal

    NodeType GetNodeButtonType() const override { return NodeType::Decoration; }
    void UpdateState(std::int32_t levelNumber, NodeState state, bool force) override;
    void UpdateVisualState(NodeState state) override;
    void PlayUnlockAnimation(float delay, std::function<void()> onTimerComplete) override;
    // The current level's scale-up grows the node disc, not the card slot.
    float GetNodeButtonScale() const override { return nodeContainerScale; }
    void SetNodeButtonLocalScale(float s) override { nodeContainerScale = s; }
    void Update(float seconds) override {
        KVTHolidayEventsSagaMapLevelNodeButton::Update(seconds);
        card.Update(seconds);
    }

private:
    // The decoration slot of this level's node and the node's place, from
    // the map; none while the node is not live.
    struct Placement {
        SagaMap::KVTSagaMapDecorationCard::Spot spot;
        SagaMap::KVTMapPoint node;
    };
    std::optional<Placement> FindPlacement() const;
};

}  // namespace KVT::Events
