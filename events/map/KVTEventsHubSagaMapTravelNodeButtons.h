#pragma once
// The badge node (holiday and travel maps), the travel and souvenir maps'
// normal nodes, and the souvenir shop node with its shop clips.
#include <string>
#include <vector>

#include "events/map/KVTEventsHubSagaMapButtonParts.h"
#include "ui/controls/buttons/KVTButton.h"

namespace KVT::Events {

class KVTEventsHubSagaMapLevelNodeButtonBadge : public KVTEventsHubSagaMapNodeButtonBase {
public:
    // Where the level marker stands on the button, made by the scene view.
    KVTSagaMapTransform markerPosition;
    KVTSagaMapSpritePart outlineSprite, shadowSprite, baseSprite;
    // The object holding the lock, made by the scene view, and whether the
    // lock shows (kept without a scene object).
    KVTSagaMapTransform lockParent;
    bool lockShown = true;
    KVTSagaMapAnimation lockAnimation;
    KVTSagaMapClip lockAnimationClip;
    std::vector<KVTSagaMapSpritePart> lockSprites{KVTSagaMapSpritePart{}};
    KVTSagaMapSpritePart achievedMarker, lockedBadgeSprite;
    KVTSagaMapHighestLevelEffect highestUnlockLevelEffect;
    const KVTSagaMapHighestLevelEffect* GetHighestLevelEffect() const override {
        return &highestUnlockLevelEffect;
    }

    NodeType GetNodeButtonType() const override { return NodeType::Badge; }
    void UpdateState(std::int32_t levelNumber, NodeState state, bool force) override;
    void UpdateVisualState(NodeState state) override;
    void PlayUnlockAnimation(float delay, std::function<void()> onTimerComplete) override;
    void ToggleHighestLevelEffect(bool show, bool hideImmediately) override;
    bool DoesHighestLevelEffectRepeat() const override;
    KVTSagaMapTransform GetMarkerPosition() const override { return markerPosition; }
    // The lock's clip runs on while it plays, the effect while it shows.
    void Update(float seconds) override {
        lockTween.Advance(lockAnimation.Get(), seconds);
        highestUnlockLevelEffect.Advance(seconds);
    }
    // The lock's clip as it plays or is posed on lockAnimation.
    KVTSagaMapClipTween lockTween;
};

// The travel map's normal node, and with kSouvenir the souvenir map's,
// which reads its own configuration and calls back without a pause.
template <bool kSouvenir>
class KVTTravelMapBaseLevelNode : public KVTEventsHubSagaMapNodeButtonBase {
public:
    // Where the level marker stands on the button, made by the scene view.
    KVTSagaMapTransform markerPosition;
    KVTSagaMapLabelPart levelNumberText;
    KVTSagaMapSpritePart baseSprite;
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
    KVTSagaMapTransform GetMarkerPosition() const override { return markerPosition; }
    const KVTSagaMapLabelPart* GetLevelNumberLabel() const override { return &levelNumberText; }
    void Update(float seconds) override { highestUnlockLevelEffect.Advance(seconds); }
};

class KVTTravelEventsSagaMapBaseLevelNode : public KVTTravelMapBaseLevelNode<false> {};
class KVTTravelSouvenirEventsSagaMapBaseLevelNode : public KVTTravelMapBaseLevelNode<true> {};

// The souvenir shop: it faces the path, plays its clips by name, and reacts
// to a tap while it waits idle.
class KVTEventsHubSagaMapLevelNodeButtonTravelSouvenirBadge
    : public KVTEventsHubSagaMapNodeButtonBase {
public:
    static constexpr const char* SHOP_IDLE = "anim_shop_idle";
    static constexpr const char* SHOP_OPENING = "anim_shop_opening";
    static constexpr const char* SHOP_TAP = "anim_shop_open_tap_action";
    static constexpr const char* SHOP_COINS = "anim_shop_award_coins";

    // Where the level marker stands on the button, made by the scene view.
    KVTSagaMapTransform markerPosition;
    // The animation component holding the shop's clips, on the shop's
    // scene object; its clips play through animationTween.
    KVTSagaMapAnimation animation;
    // Binds the template's component: the shop starts its idle loop on it.
    void SetAnimation(KVTSagaMapAnimation component);
    // The clip playing on `animation` as a clip tween of the tween engine
    // (or held where it stopped or ended).
    KVTSagaMapClipTweenPlayer animationTween;
    // The shop's screen button, on the shop's scene object: its click is
    // the shop's tap.
    Engine::Handle<::KVT::UI::KVTButton> badgeButton;
    // Binds the template's button, its click to the tap handler.
    void SetBadgeButton(Engine::Handle<::KVT::UI::KVTButton> button);
    ~KVTEventsHubSagaMapLevelNodeButtonTravelSouvenirBadge() override;
    float yRotation = 0.0f;  // 180 faces the path from the right
    KVTSagaMapHighestLevelEffect highestUnlockLevelEffect;
    const KVTSagaMapHighestLevelEffect* GetHighestLevelEffect() const override {
        return &highestUnlockLevelEffect;
    }
    // One of them is played, uniformly at random, on a tap.
    std::vector<std::string> tapSounds{"travelSouvenirSagamapShopTap"};

    NodeType GetNodeButtonType() const override { return NodeType::TravelSouvenirBadge; }
    void Init(const KVTEventsHubSagaMapConfigData* config) override;
    void UpdateState(std::int32_t levelNumber, NodeState state, bool force) override;
    void UpdateVisualState(NodeState) override {}
    void PlayUnlockAnimation(float delay, std::function<void()> onTimerComplete) override;
    void ToggleHighestLevelEffect(bool show, bool hideImmediately) override;
    bool DoesHighestLevelEffectRepeat() const override;
    KVTSagaMapTransform GetMarkerPosition() const override { return markerPosition; }

    void OnBadgeTapped();
    void PlayBadgeTokenAnimation(std::function<void()> onComplete);
    // The effect plays on while it shows (the clips run on the tween engine).
    void Update(float seconds) override { highestUnlockLevelEffect.Advance(seconds); }

private:
    void PlayClip(const char* name, bool loop, std::function<void()> onDone);
    // Binds the tap handler to badgeButton's click, once per button.
    void BindBadgeButton();
    void UnbindBadgeButton();
    unsigned tapDraws_ = 0;
    Engine::Handle<::KVT::UI::KVTButton> boundButton_;
    std::uint32_t tapListener_ = 0;
};

}  // namespace KVT::Events
