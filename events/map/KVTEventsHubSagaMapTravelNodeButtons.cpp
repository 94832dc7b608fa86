/*
 * Draws and animates map nodes of four kinds: badge, travel, souvenir and souvenir shop.
 * UpdateState takes the level number and the state; outside the shop it goes on to
 * UpdateVisualState, which picks sprites and colours from the map's configuration.
 * PlayUnlockAnimation then runs the node's opening and calls back so that the map's walk can go
 * on. The shop shows itself through named clips instead, and holds a click listener that must be
 * released with it. Since nodes are recycled, the same button is relabelled and redrawn for many
 * levels.
 */
#include "events/map/KVTEventsHubSagaMapTravelNodeButtons.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "events/map/KVTEventsHubSagaMapDefinitions.h"
#include "events/map/KVTEventsHubSagaMapKindConfigs.h"
#include "events/map/KVTEventsHubSagaMapServices.h"
#include "events/map/KVTEventsHubSagaMapWorldSpaceController.h"
#include "foundations/util/KVTRandom.h"
#include "game/base/KVTWorldSpaceButton2D.h"

namespace KVT::Events {
// Badge node.

void KVTEventsHubSagaMapLevelNodeButtonBadge::UpdateState(std::int32_t levelNumber, NodeState state,
                                                          bool) {
    // The badge ignores the force flag and redraws on each call: its art belongs to the level, so
    // a button moved to another level needs new sprites even when its state stays the same. The
    // number comes first because UpdateVisualState looks the badge up by displayedLevelNumber.
    TakeLevelNumber(levelNumber);
    currentState = state;
    UpdateVisualState(state);
}

void KVTEventsHubSagaMapLevelNodeButtonBadge::UpdateVisualState(NodeState state) {
    // With no configuration, or no badge entry for this level, the button keeps the sprites,
    // colours and lock it had.
    const auto* r = sagaMapConfigData
                        ? sagaMapConfigData->GetBadgeNodeConfigIfAny(displayedLevelNumber)
                        : nullptr;
    if (!r) return;
    if (state == NodeState::Achieved) {
        ShowPart(lockParent, lockShown, false);
        baseSprite.active = outlineSprite.active = true;
        baseSprite.sprite = r->badgeSprite;
        baseSprite.color = r->badgeUnlockedColor;
        outlineSprite.sprite = r->badgeFillSprite;
    } else {
        // Locked and Unlocked share this look and differ only in the lock's pose. An unlocked
        // badge still shows its lock, which PlayUnlockAnimation opens later.
        baseSprite.active = outlineSprite.active = false;
        ShowPart(lockParent, lockShown, true);
        for (auto& lock : lockSprites) lock.color = r->badgeLockedColor;
        lockedBadgeSprite.sprite = r->badgeLockedSprite;
        PoseLock(lockTween, lockAnimation, lockAnimationClip, state == NodeState::Unlocked);
    }
    achievedMarker.sprite = r->borderSprite;
    achievedMarker.color = r->borderColor;
    shadowSprite.sprite = r->shadowSprite;
}

void KVTEventsHubSagaMapLevelNodeButtonBadge::PlayUnlockAnimation(float delay,
                                                                  std::function<void()> done) {
    // The opening runs on lockTween, the same tween PoseLock posed, and Update advances it. A
    // button that gets no Update calls makes no progress here.
    OpenLock(lockTween, lockAnimation, lockAnimationClip, delay, std::move(done));
}

void KVTEventsHubSagaMapLevelNodeButtonBadge::ToggleHighestLevelEffect(bool show, bool now) {
    ToggleEffect(highestUnlockLevelEffect, show, now,
                 [this](float s, std::function<void()> d) { AfterDelay(s, std::move(d)); });
}

bool KVTEventsHubSagaMapLevelNodeButtonBadge::DoesHighestLevelEffectRepeat() const {
    return highestUnlockLevelEffect.exists && highestUnlockLevelEffect.loops;
}

// Travel and souvenir normal nodes.

template <bool kSouvenir>
void KVTTravelMapBaseLevelNode<kSouvenir>::UpdateState(std::int32_t levelNumber, NodeState state,
                                                       bool force) {
    // The number is taken before the early return, so a recycled node is relabelled even when its
    // state has not changed and nothing else is redrawn.
    this->TakeLevelNumber(levelNumber);
    if (state == this->currentState && !force) return;
    this->currentState = state;
    UpdateVisualState(state);
}

template <bool kSouvenir>
void KVTTravelMapBaseLevelNode<kSouvenir>::UpdateVisualState(NodeState state) {
    using Config = std::conditional_t<kSouvenir, KVTTravelSouvenirEventsSagaMapConfigData,
                                      KVTTravelEventsSagaMapConfigData>;
    // The cast gives null for a missing configuration and for one of another map's kind; the node
    // then keeps its colours and its label's visibility.
    const auto* config = dynamic_cast<const Config*>(this->sagaMapConfigData);
    if (!config) return;
    const bool locked = state == NodeState::Locked;
    baseSprite.color = locked ? config->baseNodeConfigData.nodeBaseLockedColor
                              : config->baseNodeConfigData.nodeBaseUnlockedColor;
    levelNumberText.active = !locked;
}

template <bool kSouvenir>
void KVTTravelMapBaseLevelNode<kSouvenir>::PlayUnlockAnimation(float delay,
                                                               std::function<void()> done) {
    this->Play("travelSagaMapArriveNextNode");
    // The souvenir node calls back within this same call and ignores the delay, so a caller must
    // be ready for done to run before PlayUnlockAnimation returns.
    if (kSouvenir) {
        if (done) done();
        return;
    }
    this->AfterDelay(delay, std::move(done));
}

template <bool kSouvenir>
void KVTTravelMapBaseLevelNode<kSouvenir>::UpdateLevelNumberText(std::int32_t levelNumber) {
    if (!levelNumberText.exists) return;
    levelNumberText.text = FormatLevelNumber(levelNumber);
    // The size limit depends on the level number, so it is set again on each relabelling; without
    // definitions the label keeps its former limit.
    if (this->sagaMapConfigData && this->sagaMapConfigData->sagaMapDefinitions)
        levelNumberText.maxFontSize =
            this->sagaMapConfigData->sagaMapDefinitions->FontSizeForLevel(levelNumber);
}

template <bool kSouvenir>
void KVTTravelMapBaseLevelNode<kSouvenir>::ToggleHighestLevelEffect(bool show, bool now) {
    ToggleEffect(highestUnlockLevelEffect, show, now,
                 [this](float s, std::function<void()> d) { this->AfterDelay(s, std::move(d)); });
}

template <bool kSouvenir>
bool KVTTravelMapBaseLevelNode<kSouvenir>::DoesHighestLevelEffectRepeat() const {
    return highestUnlockLevelEffect.exists && highestUnlockLevelEffect.loops;
}

// The member bodies stand in this source file, so both variants must be instantiated here for the
// classes that derive from them in the header to link.
template class KVTTravelMapBaseLevelNode<false>;
template class KVTTravelMapBaseLevelNode<true>;

// Souvenir shop node.

void KVTEventsHubSagaMapLevelNodeButtonTravelSouvenirBadge::Init(
    const KVTEventsHubSagaMapConfigData* config) {
    // Init and SetBadgeButton both bind, so they may come in either order or be repeated;
    // BindBadgeButton keeps it to one listener.
    KVTEventsHubSagaMapNodeButtonBase::Init(config);
    BindBadgeButton();
}

KVTEventsHubSagaMapLevelNodeButtonTravelSouvenirBadge::
    ~KVTEventsHubSagaMapLevelNodeButtonTravelSouvenirBadge() {
    UnbindBadgeButton();
}

void KVTEventsHubSagaMapLevelNodeButtonTravelSouvenirBadge::SetBadgeButton(
    Engine::Handle<::KVT::UI::KVTButton> button) {
    badgeButton = button;
    BindBadgeButton();
}

void KVTEventsHubSagaMapLevelNodeButtonTravelSouvenirBadge::BindBadgeButton() {
    // Nothing to do when this button already carries the listener, or when there is neither an old
    // nor a new button. A changed button passes this test, and the old one is released before the
    // new one is bound.
    if (boundButton_.Get() == badgeButton.Get() && (tapListener_ || !badgeButton)) return;
    UnbindBadgeButton();
    auto* button = badgeButton.Get();
    if (!button) return;
    boundButton_ = badgeButton;
    // A press the map turned into a drag is no tap.
    tapListener_ = button->onClick.AddListener([this] {
        if (!clickCancelled) OnBadgeTapped();
    });
}

void KVTEventsHubSagaMapLevelNodeButtonTravelSouvenirBadge::UnbindBadgeButton() {
    // The button's object may outlive the shop: the handler goes with it.
    if (auto* button = boundButton_.Get(); button && tapListener_)
        button->onClick.RemoveListener(tapListener_);
    // Both fields are cleared together, since BindBadgeButton reads a zero tapListener_ as not
    // bound.
    boundButton_ = nullptr;
    tapListener_ = 0;
}

void KVTEventsHubSagaMapLevelNodeButtonTravelSouvenirBadge::UpdateState(std::int32_t levelNumber,
                                                                        NodeState state, bool) {
    auto* controller = sagaMapConfigData ? sagaMapConfigData->sagaMapController : nullptr;
    if (controller) {
        const auto where = controller->GetNodeLocation(levelNumber);
        if (where == SagaMap::KVTSagaMapNodeLocation::CenterRight ||
            where == SagaMap::KVTSagaMapNodeLocation::Right) {
            // The angle is stored even when there is no world button to turn.
            yRotation = 180.0f;
            if (auto* own = worldButton.Get())
                own->GetObject().GetTransform().SetLocalEulerAngles({0, yRotation, 0});
        }
    }
    TakeLevelNumber(levelNumber);
    // The shop just passed keeps its look until the walk away from it ends.
    const bool leaving = state == NodeState::Achieved && controller &&
                         controller->isUnlockNextLevelTransitionInProgress() && services() &&
                         services()->souvenirHighestUnlockedLevel &&
                         services()->souvenirHighestUnlockedLevel() == levelNumber + 1;
    // Example: while the walk from level 14 to 15 runs, the highest unlocked level is 15, so the
    // shop on 14 is told Achieved but keeps its former currentState. An update after the walk
    // records Achieved.
    if (!leaving) currentState = state;
}

void KVTEventsHubSagaMapLevelNodeButtonTravelSouvenirBadge::SetAnimation(
    KVTSagaMapAnimation component) {
    animation = component;
    // Taps need this loop: OnBadgeTapped reacts only while SHOP_IDLE is the current clip.
    PlayClip(SHOP_IDLE, true, nullptr);
}

void KVTEventsHubSagaMapLevelNodeButtonTravelSouvenirBadge::PlayClip(const char* name, bool loop,
                                                                     std::function<void()> done) {
    // A clip the shop lacks ends at once.
    if (!animationTween.Play(animation.Get(), name, loop, done) && done) done();
}

void KVTEventsHubSagaMapLevelNodeButtonTravelSouvenirBadge::PlayUnlockAnimation(
    float, std::function<void()> done) {
    if (animationTween.playing()) animationTween.Stop();
    Play("travelSouvenirSagamapShopUnlock");
    // The idle loop starts again before done is called, so the callback finds the shop already
    // waiting for taps.
    PlayClip(SHOP_OPENING, false, [this, done = std::move(done)]() mutable {
        PlayClip(SHOP_IDLE, true, nullptr);
        if (done) done();
    });
}

void KVTEventsHubSagaMapLevelNodeButtonTravelSouvenirBadge::OnBadgeTapped() {
    // A tap during the opening, the coins or an earlier tap's clip is dropped, so that clip runs
    // to its end and its callback is kept.
    if (!animationTween.IsCurrent(SHOP_IDLE) || currentState == NodeState::Achieved) return;
    animationTween.Stop();
    PlayClip(SHOP_TAP, false, [this] { PlayClip(SHOP_IDLE, true, nullptr); });
    if (!tapSounds.empty()) {
        // The seed changes with each tap and differs between neighbouring shops: on level 12 the
        // first tap seeds with 13, the second with 14. Next is given the list's size, hence the
        // check for an empty list above.
        Common::KVTRandom pick(static_cast<std::int32_t>(++tapDraws_ + displayedLevelNumber));
        Play(tapSounds[static_cast<std::size_t>(
                           pick.Next(static_cast<std::int32_t>(tapSounds.size())))]
                 .c_str());
    }
}

void KVTEventsHubSagaMapLevelNodeButtonTravelSouvenirBadge::PlayBadgeTokenAnimation(
    std::function<void()> done) {
    animationTween.Stop();
    Play("travelSouvenirSagamapTokens");
    // No idle loop follows the coins here, so taps stay ignored until another call starts
    // SHOP_IDLE.
    PlayClip(SHOP_COINS, false, std::move(done));
}

void KVTEventsHubSagaMapLevelNodeButtonTravelSouvenirBadge::ToggleHighestLevelEffect(bool show,
                                                                                     bool now) {
    ToggleEffect(highestUnlockLevelEffect, show, now,
                 [this](float s, std::function<void()> d) { AfterDelay(s, std::move(d)); });
}

bool KVTEventsHubSagaMapLevelNodeButtonTravelSouvenirBadge::DoesHighestLevelEffectRepeat() const {
    return highestUnlockLevelEffect.exists && highestUnlockLevelEffect.loops;
}

}  // namespace KVT::Events
