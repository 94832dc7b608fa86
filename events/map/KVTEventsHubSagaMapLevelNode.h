#pragma once
// One place on the events map's path, showing one level at a time: it keeps
// one button per node kind (made on first need, then reused), shows the one
// the special-node table asks for in the state the map's current level
// gives, grows the current level's button with its effect, plays the unlock
// animation and reports clicks with its level.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "engine/render/SpriteRenderer.h"
#include "events/map/KVTEventsHubSagaMapButtonParts.h"
#include "events/sagamap/KVTSagaMapCountdowns.h"
#include "events/sagamap/layout/KVTSagaMapNodeRules.h"
#include "events/sagamap/layout/KVTSagaMapScrollerWindow.h"

namespace KVT::UI {
class KVTScaleTweener;
}

namespace KVT::Events {

class KVTEventsHubSagaMapDefinitions;

// Makes the button a template names, or none for a template it does not know.
using KVTEventsHubSagaMapButtonFactory =
    std::function<std::unique_ptr<KVTEventsHubSagaMapNodeButtonBase>(const std::string&)>;
// The factory of the shipped templates: each names its button class.
std::unique_ptr<KVTEventsHubSagaMapNodeButtonBase> MakeNodeButtonFromTemplate(
    const std::string& templateName);

class KVTEventsHubSagaMapLevelNode {
public:
    using PointerCallback = std::function<void(SagaMap::KVTScreenPoint)>;
    using NodeType = KVTEventsHubSagaMapNodeType;
    using NodeState = KVTEventsHubSagaMapNodeState;
    static constexpr float TWO_STAR_DISTANCE = SagaMap::TWO_STAR_DISTANCE;
    static constexpr float THREE_STAR_DISTANCE = SagaMap::THREE_STAR_DISTANCE;
    static constexpr float NODE_SCALE_DURATION = 0.2f;

    KVTEventsHubSagaMapLevelNode() = default;
    KVTEventsHubSagaMapLevelNode(KVTEventsHubSagaMapLevelNode&&) = default;
    KVTEventsHubSagaMapLevelNode& operator=(KVTEventsHubSagaMapLevelNode&&) = default;
    // The current level's scale tween stops with the node: it calls back
    // into it.
    ~KVTEventsHubSagaMapLevelNode();

    void Init(const KVTEventsHubSagaMapConfigData* config, KVTEventsHubSagaMapButtonHost host,
              KVTEventsHubSagaMapButtonFactory factory = MakeNodeButtonFromTemplate);
    void SetSagaMapConfigData(const KVTEventsHubSagaMapConfigData* config);
    void UpdateLeveNodeWithCurrentConfig();
    void SetLevelData(std::int32_t levelIndex);
    void UpdateNodeButtonType(bool sagaMapShown, bool forceNormal);
    void UpdateActiveNodeButton(bool unlockTransitionInProgress, bool animate, bool sagaMapShown);
    void PlayUnlockAnimation(std::function<void()> onComplete);
    // The map's scroll input and its click handler: they reach every
    // button's world-space button, those made later too.
    void HookIntoPointerEvents(PointerCallback onPointerDown, PointerCallback onPointerUp,
                               PointerCallback onDrag,
                               std::function<void(std::int32_t)> onNodeClicked);
    // Gives the button of a type its world-space button and attaches the
    // node's callbacks to it: pointer down and up (also while not
    // interactable) and drag to the map's scroll input, a click to the map's
    // click handler with the node's level.
    void AttachWorldButton(NodeType type, Common::KVTWorldSpaceButton2D& worldButton);
    // The transform the level marker stands at: the active button's, or
    // the node's own without one.
    KVTSagaMapTransform GetMarkerPosition() const;
    // The world position of that transform; where the node stands while
    // the scene view has made no transform for it.
    SagaMap::KVTMapPoint MarkerPoint() const;
    void ToggleHighestLevelEffect(bool show, bool hideImmediately);
    bool DoesHighestLevelEffectRepeat() const;
    void ToggleStarsVisibility(bool show);
    void SetStarsRewardedCount(std::int32_t count) { starsRewarded = count; }
    void SetNumStarsVisible(std::int32_t count);
    // Binds the star group and its three stars (made by the scene view) and
    // shows them as the node's stars stand.
    void BindStars(KVTSagaMapTransform group, Engine::Handle<Engine::SpriteRenderer> left,
                   Engine::Handle<Engine::SpriteRenderer> center,
                   Engine::Handle<Engine::SpriteRenderer> right);
    // A tap on the node: the active button's click.
    void Click();
    void CancelButtonClick();
    void Update(float seconds);

    std::int32_t levelIndex = -1;
    std::int32_t levelNumber() const { return levelIndex + 1; }
    bool active = true;
    SagaMap::KVTMapPoint position;  // world
    // The node's own scene object, bound by the scene view; none without one.
    KVTSagaMapTransform sceneObject;
    void SetPosition(SagaMap::KVTMapPoint at);
    // The node's own level number label, when its template has one, and
    // where it stands from the node.
    std::optional<KVTSagaMapLabelPart> numberText;
    SagaMap::KVTMapPoint numberTextOffset;
    // The parent of the three stars and the stars, scene objects of the
    // node's; none without a scene view. The values below say how they
    // stand.
    KVTSagaMapTransform starGroupContainer;
    Engine::Handle<Engine::SpriteRenderer> leftStarSpriteContainer, centerStarSpriteContainer,
        rightStarSpriteContainer;
    bool starsShown = false;
    SagaMap::KVTStarLayout stars;
    float starDistance = THREE_STAR_DISTANCE;
    std::int32_t starsRewarded = 0;
    std::string name;

    const KVTEventsHubSagaMapConfigData* sagaMapConfigData() const { return config_; }
    const KVTEventsHubSagaMapDefinitions* sagaMapDefinitions() const;
    KVTEventsHubSagaMapNodeButtonBase* activeButton() const { return activeButton_; }
    const std::map<NodeType, std::unique_ptr<KVTEventsHubSagaMapNodeButtonBase>>& buttons() const {
        return buttons_;
    }
    // The current level's scale-up while it runs, else none.
    const ::KVT::UI::KVTScaleTweener* scaleTween() const { return scaleTween_.get(); }

private:
    std::int32_t CurrentDisplayedLevel() const;
    bool TransitionInProgress() const;
    void Show(KVTEventsHubSagaMapNodeButtonBase* button);
    // Puts the star objects where the star values say.
    void ApplyStars();

    const KVTEventsHubSagaMapConfigData* config_ = nullptr;
    KVTEventsHubSagaMapButtonHost host_;
    KVTEventsHubSagaMapButtonFactory factory_;
    std::map<NodeType, std::unique_ptr<KVTEventsHubSagaMapNodeButtonBase>> buttons_;
    KVTEventsHubSagaMapNodeButtonBase* activeButton_ = nullptr;
    std::function<void(std::int32_t)> buttonClickedCallback;
    PointerCallback onPointerDown, onPointerUp, onDrag;
    // Where the node lives, for the world buttons' listeners: they outlive
    // nothing of the node's and go quiet when it is gone.
    std::shared_ptr<KVTEventsHubSagaMapLevelNode*> self_ =
        std::make_shared<KVTEventsHubSagaMapLevelNode*>(nullptr);
    // The current level's scale-up, a pooled tween of the tween engine on
    // the active button's scale tween transform; none when it is not
    // running.
    std::shared_ptr<::KVT::UI::KVTScaleTweener> scaleTween_;
    void KillScaleTween();
    // Counts the states applied: the effect's delay after the map shows
    // goes only while no other state was applied since (a node given another
    // level, or the current level moved on, keeps its effect hidden).
    unsigned applied_ = 0;
};

}  // namespace KVT::Events
