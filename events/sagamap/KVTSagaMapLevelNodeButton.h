#pragma once
// The weekly map's node buttons. The normal button is a disc of layers
// (shadow, outline, base, ring, centre) with the level number, a padlock
// that opens on its clip, an achieved mark and the current level's glow;
// the badge button shows the badge its level gives; the decoration button
// is the disc with its card beside the path. A button's state lives here;
// the map's scene view makes its objects and binds their handles.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "events/sagamap/KVTSagaMapCountdowns.h"
#include "events/sagamap/KVTSagaMapDecorationCard.h"
#include "events/sagamap/KVTSagaMapLevelMarker.h"
#include "events/sagamap/KVTSagaMapNodeButtonParts.h"
#include "events/sagamap/layout/KVTSagaMapNodeRules.h"
#include "events/sagamap/layout/KVTSagaMapScrollerWindow.h"
#include "events/weekly/KVTWeeklyEventTypes.h"

namespace KVT::Events {
class KVTEventMapTheme;
}

namespace KVT::SagaMap {

struct KVTSagaMapDefinitionsAsset;

// What a badge button shows for the badge it gives: the badge picture and
// its tint, the path-fill outline, the border (the achieved mark) with its
// tint, the shadow and the locked picture with the padlock's tint. A
// picture is a resource path or the name of one the map draws itself; the
// defaults are the map's own.
struct KVTSagaMapBadgeNodeLook {
    std::string badge = "badge_star", outline = "badge_fill", border = "badge_border",
                shadow = "badge_shadow", locked = "badge_locked";
    Engine::Color badgeColor = Engine::Color::White();
    Engine::Color lockedColor = Engine::Color(0.25f, 0.25f, 0.3f, 1.0f);
    Engine::Color borderColor = Engine::Color::White();
};

// What a node reads from the map's owner.
struct KVTSagaMapNodeContext {
    std::int64_t currentLevel = 1;
    bool unlockTransitionInProgress = false;
    std::vector<std::int32_t> badgeLevels;
    std::vector<std::int32_t> decorationLevels;
};

// What the nodes and their buttons read from their map; each may be left
// empty.
struct KVTSagaMapNodeButtonHost {
    // The map owner's current level, unlock transition and special levels.
    std::function<const KVTSagaMapNodeContext&()> context;
    // The map's clock for the buttons' waits; without it a wait is skipped.
    KVTSagaMapCountdowns* countdowns = nullptr;
    std::function<void(const char*)> playAudioHook;
    // The event's map theme; none keeps a button's colours.
    std::function<const Events::KVTEventMapTheme*()> mapTheme;
    // The badge a level gives (1 first .. 5 fifth; 0 none) and its look.
    std::function<std::int32_t(std::int64_t levelNumber)> badgeStatusForLevel;
    std::function<KVTSagaMapBadgeNodeLook(std::int32_t status)> badgeLook;
    // Where a level's node and its decoration spot stand; none while the
    // node is not live.
    std::function<std::optional<KVTSagaMapNodeSpot>(std::int64_t level)> nodeForLevel;
    std::function<std::optional<KVTSagaMapDecorationCard::Spot>(std::int64_t level)>
        decorationSpotForLevel;
    // The week's decoration picture of a level; none keeps the card's art.
    std::function<std::shared_ptr<const Engine::Texture>(std::int64_t level)> decorationPicture;
    const KVTSagaMapDefinitionsAsset* definitions = nullptr;
};

class KVTSagaMapLevelNodeButton : public KVTSagaMapDiscButtonParts {
public:
    using NodeType = KVTNodeType;
    using NodeState = KVTNodeState;
    KVTSagaMapLevelNodeButton();
    virtual ~KVTSagaMapLevelNodeButton() = default;

    virtual NodeType type() const { return NodeType::Normal; }
    // Shows the level number when it changed, then draws the state when it
    // changed (or when forced).
    virtual void UpdateState(std::int64_t levelNumber, NodeState state, bool argForceUpdateState);
    // Draws a state.
    virtual void UpdateState(NodeState state);
    // The padlock opens with its sound; onComplete runs after the clip and
    // the delay.
    virtual void PlayUnlockAnimation(float onCompleteDelay, std::function<void()> onComplete);
    virtual void UpdateLevelNumber(std::int64_t levelNumber);
    // Shows, hides at once, or hides once the running glow's pass ends.
    virtual void ToggleHighestLevelEffect(bool argShowEffect, bool argHideImmediately);
    bool DoesHighestLevelEffectRepeat() const;
    KVTSagaMapTransform GetMarkerPosition() const { return markerPosition; }
    // The scale the current level's scale-up runs on, and sets: the
    // button's own.
    float GetNodeButtonLocalScale() const { return localScale; }
    float& GetNodeButtonScaleTweenTransform() { return localScale; }
    virtual void SetNodeButtonLocalScale(float argScale) { localScale = argScale; }
    // The padlock's clip and the glow run on by the map's frame.
    virtual void Update(float seconds);
    void SetHost(const KVTSagaMapNodeButtonHost* host) { host_ = host; }
    // The pointer reaching the button: down, up and drag go on whether or
    // not a tap follows; a tap clicks.
    void PointerDown(KVTScreenPoint p) const {
        if (onPointerDown) onPointerDown(p);
    }
    void PointerUp(KVTScreenPoint p) const {
        if (onPointerUp) onPointerUp(p);
    }
    void Drag(KVTScreenPoint p) const {
        if (onDrag) onDrag(p);
    }
    void Click() const {
        if (onClick) onClick();
    }

    // Given by the node that shows the button.
    std::function<void(KVTScreenPoint)> onPointerDown, onPointerUp, onDrag;
    std::function<void()> onClick;

    NodeState currentState = NodeState::Default;
    std::int64_t displayedLevelNumber = -1;
    // Shown: a node shows one of its buttons at a time.
    bool active = true;
    float localScale = 1.0f;

protected:
    void ShowLevelNumber(std::int64_t levelNumber);
    // Theme colours shared by the normal and decoration buttons.
    void ApplyThemeColours(NodeState state);
    void AfterDelay(float seconds, std::function<void()> done) const;
    void Play(const char* hook) const;
    const Events::KVTEventMapTheme* Theme() const;

    const KVTSagaMapNodeButtonHost* host_ = nullptr;
};

class KVTSagaMapLevelNodeButtonBadged : public KVTSagaMapLevelNodeButton {
public:
    NodeType type() const override { return NodeType::Badge; }
    // Shows the level number, then always draws the state.
    void UpdateState(std::int64_t levelNumber, NodeState state, bool argForceUpdateState) override;
    void UpdateState(NodeState state) override;

    Events::KVTWeeklyEventBadgeStatus nodeBadgeStatus = Events::KVTWeeklyEventBadgeStatus::NONE;
    KVTSagaMapSpritePart lockedBadgeSprite;
};

class KVTSagaMapLevelNodeButtonDecoration : public KVTSagaMapLevelNodeButton {
public:
    NodeType type() const override { return NodeType::Decoration; }
    void UpdateState(std::int64_t levelNumber, NodeState state, bool argForceUpdateState) override;
    void UpdateState(NodeState state) override;
    // The card's reveal: it flies out of the node onto its spot.
    void PlayUnlockAnimation(float onCompleteDelay, std::function<void()> onComplete) override;
    void Update(float seconds) override;

    // The decoration icon while locked, and once reached.
    KVTSagaMapSpritePart nodeIncompleteSprite, nodeCompletedSprite;
    KVTSagaMapSpritePart cardBackSprite, cardBackOutlineSprite;
    KVTSagaMapDecorationCard card;
};

}  // namespace KVT::SagaMap
