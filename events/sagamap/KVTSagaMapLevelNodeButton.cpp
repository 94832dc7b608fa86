/*
 * Draws a level's button in three kinds: plain, badge and decoration. A state update first stores
 * the level number, then the state, then sets colours, sprites and which parts show. That order
 * matters, because the badge and decoration buttons look up their art and spots by
 * displayedLevelNumber. Theme, look, pictures and clock come from the host, and each has a
 * fallback when it is absent. An unlock animation leaves currentState alone; its completion lets
 * the node apply the new state.
 */
#include "events/sagamap/KVTSagaMapLevelNodeButton.h"

#include "events/sagamap/KVTSagaMapHolidayChallenge.h"

#include "events/sagamap/KVTSagaMapLockObjects.h"
#include "events/sagamap/KVTSagaMapMapDefinitions.h"
#include "events/weekly/KVTWeeklyEventDefinition.h"

namespace KVT::SagaMap {

KVTSagaMapLevelNodeButton::KVTSagaMapLevelNodeButton() {
    lockAnimationClip = KVTSagaMapLockObjects::MakeOpeningClip();
    // The template's own colours, kept while the event gives no theme.
    shadowSprite.color = Engine::Color(0.1f, 0.12f, 0.2f, 0.45f);
    outlineSprite.color = Engine::Color(0.98f, 0.98f, 1.0f, 1.0f);
    baseSprite.color = Engine::Color(0.36f, 0.5f, 0.85f, 1.0f);
    ringSprite.color = Engine::Color(1.0f, 0.84f, 0.25f, 1.0f);
    centerSprite.color = Engine::Color(0.96f, 0.97f, 1.0f, 1.0f);
    // Only the first padlock part is coloured here; a theme colours them all.
    lockSprites.front().color = Engine::Color(0.25f, 0.25f, 0.3f, 1.0f);
}

// Asked for at each redraw and not kept, so a changed theme shows at the next one. Null means that
// the present colours stay.
const Events::KVTEventMapTheme* KVTSagaMapLevelNodeButton::Theme() const {
    return host_ && host_->mapTheme ? host_->mapTheme() : nullptr;
}

// Without a clock `done` runs inside this call, so an unlock can complete before
// PlayUnlockAnimation returns.
void KVTSagaMapLevelNodeButton::AfterDelay(float seconds, std::function<void()> done) const {
    // Without the map's clock the wait is skipped rather than lost.
    if (host_ && host_->countdowns)
        host_->countdowns->Start(seconds, std::move(done));
    else if (done)
        done();
}

void KVTSagaMapLevelNodeButton::Play(const char* hook) const {
    if (host_ && host_->playAudioHook) host_->playAudioHook(hook);
}

void KVTSagaMapLevelNodeButton::ShowLevelNumber(std::int64_t levelNumber) {
    if (levelNumber == displayedLevelNumber) return;
    // Stored even when the button has no number label, as it is also the key for the host's
    // lookups.
    displayedLevelNumber = levelNumber;
    UpdateLevelNumber(levelNumber);
}

void KVTSagaMapLevelNodeButton::UpdateLevelNumber(std::int64_t levelNumber) {
    if (!levelNumberText.exists) return;
    levelNumberText.text = FormatLevelNumber(levelNumber);
    if (const auto* d = host_ ? host_->definitions : nullptr)
        levelNumberText.maxFontSize =
            NodeLabelFontSize(levelNumber, d->defaultNodeFontSize, d->reducedNodeFontSize,
                              d->reducedNodeFontSizeLevelStart);
}

void KVTSagaMapLevelNodeButton::UpdateState(std::int64_t levelNumber, NodeState state,
                                            bool argForceUpdateState) {
    // Comes before the state check because a node can take another level in the same state: going
    // from level 5 to level 12, both locked, must still change the number.
    ShowLevelNumber(levelNumber);
    // A theme change alone does not get past this check; it needs the force flag.
    if (state == currentState && !argForceUpdateState) return;
    currentState = state;
    UpdateState(state);
}

void KVTSagaMapLevelNodeButton::ApplyThemeColours(NodeState state) {
    const auto* theme = Theme();
    if (!theme) return;
    shadowSprite.color = theme->nodeDarkColor;
    baseSprite.color = theme->nodeBaseColor;
    ringSprite.color = theme->nodeOuterCircleColor;
    for (auto& part : lockSprites) part.color = theme->nodeDarkColor;
    // Any state other than Achieved and Locked, Default included, takes StartColor.
    outlineSprite.color = state == NodeState::Achieved ? theme->nodeOutlineFilledColor
                          : state == NodeState::Locked ? theme->nodeOutlineColor
                                                       : theme->StartColor;
}

void KVTSagaMapLevelNodeButton::UpdateState(NodeState state) {
    ApplyThemeColours(state);
    if (state == NodeState::Locked) {
        ShowPart(lockParent, lockShown, true);
        ringSprite.active = centerSprite.active = levelNumberText.active = achievedMarker.active =
            false;
        // An earlier opening may have moved the padlock, so it is posed anew each time the locked
        // state is drawn.
        PoseLock(lockTween, lockAnimation, lockAnimationClip, false);
        return;
    }
    ShowPart(lockParent, lockShown, false);
    // The ring marks Unlocked alone; Default shows the centre and number with neither ring nor
    // achieved marker.
    ringSprite.active = state == NodeState::Unlocked;
    centerSprite.active = levelNumberText.active = true;
    achievedMarker.active = state == NodeState::Achieved;
}

void KVTSagaMapLevelNodeButton::PlayUnlockAnimation(float onCompleteDelay,
                                                    std::function<void()> onComplete) {
    // The padlock stays in sight while it opens.
    ShowPart(lockParent, lockShown, true);
    const auto playing = PlayLockOpening(lockTween, lockAnimation, lockAnimationClip);
    // The sound follows the event's highest unlocked level, not the number on this button.
    Play(HolidayChallengeLevelReached() ? "challengeLevelUnlockOpen" : "sagaMapUnlockOpen");
    const float length = playing ? playing->Length() : 0.0f;
    // The wait covers the clip and the extra delay: a clip of 1.2 seconds and a delay of 0.5
    // complete after 1.7. With no clip playing, only the delay is left. The padlock is not hidden
    // here; the state applied afterwards does that.
    AfterDelay(length + onCompleteDelay, std::move(onComplete));
}

void KVTSagaMapLevelNodeButton::ToggleHighestLevelEffect(bool argShowEffect,
                                                         bool argHideImmediately) {
    // AfterDelay serves as the effect's clock, so a wait it asks for is counted by the map.
    ToggleEffect(highestUnlockLevelEffect, argShowEffect, argHideImmediately,
                 [this](float s, std::function<void()> d) { AfterDelay(s, std::move(d)); });
}

bool KVTSagaMapLevelNodeButton::DoesHighestLevelEffectRepeat() const {
    // False also when the button has no such effect, so the node then keeps it hidden at rest.
    return highestUnlockLevelEffect.exists && highestUnlockLevelEffect.loops;
}

void KVTSagaMapLevelNodeButton::Update(float seconds) {
    lockTween.Advance(lockAnimation.Get(), seconds);
    highestUnlockLevelEffect.Advance(seconds);
}

// The badge button.

void KVTSagaMapLevelNodeButtonBadged::UpdateState(std::int64_t levelNumber, NodeState state,
                                                  bool /*argForceUpdateState*/) {
    // There is no check for an unchanged state: the badge status and look come from the host and
    // can differ while the state is the same.
    ShowLevelNumber(levelNumber);
    currentState = state;
    UpdateState(state);
}

void KVTSagaMapLevelNodeButtonBadged::UpdateState(NodeState state) {
    // Without a host the status is 0 and the look below is a default one.
    const std::int32_t status =
        host_ && host_->badgeStatusForLevel ? host_->badgeStatusForLevel(displayedLevelNumber) : 0;
    nodeBadgeStatus = static_cast<Events::KVTWeeklyEventBadgeStatus>(status);
    const KVTSagaMapBadgeNodeLook look =
        host_ && host_->badgeLook ? host_->badgeLook(status) : KVTSagaMapBadgeNodeLook{};
    if (state == NodeState::Achieved) {
        ShowPart(lockParent, lockShown, false);
        baseSprite.active = outlineSprite.active = true;
        baseSprite.sprite = look.badge;
        baseSprite.color = look.badgeColor;
        outlineSprite.sprite = look.outline;
    } else {
        // All states but Achieved show the padlock and the locked art. An unlocked badge keeps its
        // padlock in sight too, in a different pose from a locked one.
        baseSprite.active = outlineSprite.active = false;
        ShowPart(lockParent, lockShown, true);
        for (auto& part : lockSprites) part.color = look.lockedColor;
        lockedBadgeSprite.sprite = look.locked;
        PoseLock(lockTween, lockAnimation, lockAnimationClip, state == NodeState::Unlocked);
    }
    // On a badge this part carries the border, so it shows in every state, not just when achieved.
    achievedMarker.active = true;
    achievedMarker.sprite = look.border;
    achievedMarker.color = look.borderColor;
    shadowSprite.sprite = look.shadow;
    levelNumberText.active = false;
}

// The decoration button.

void KVTSagaMapLevelNodeButtonDecoration::UpdateState(std::int64_t levelNumber, NodeState state,
                                                      bool /*argForceUpdateState*/) {
    // Redraws on each call, so the card picks up the picture and spot that the host gives now,
    // even in an unchanged state.
    ShowLevelNumber(levelNumber);
    currentState = state;
    UpdateState(state);
}

void KVTSagaMapLevelNodeButtonDecoration::UpdateState(NodeState state) {
    ApplyThemeColours(state);
    if (const auto* theme = Theme()) {
        // Set after ApplyThemeColours, which leaves the centre and the card's parts alone.
        centerSprite.color = theme->decorationNodeCenterColor;
        nodeCompletedSprite.color = theme->decorationNodeIconUnlockedColor;
        nodeIncompleteSprite.color = theme->decorationNodeIconLockedColor;
        cardBackSprite.color = theme->decorationCardBackColor;
        cardBackOutlineSprite.color = theme->decorationCardBackOutlineColor;
    }
    // Copied again at each update, so the card follows the present host; without one it has no
    // sound hook.
    card.playAudioHook = host_ ? host_->playAudioHook : nullptr;
    card.SetPicture(host_ && host_->decorationPicture
                        ? host_->decorationPicture(displayedLevelNumber)
                        : nullptr);
    card.UpdateState(state, host_ && host_->decorationSpotForLevel
                                ? host_->decorationSpotForLevel(displayedLevelNumber)
                                : std::nullopt);
    const bool locked = state == NodeState::Locked;
    nodeIncompleteSprite.active = locked;
    // The completed icon stands for any state that is not locked, so an unlocked level shows it
    // before it is achieved.
    nodeCompletedSprite.active = centerSprite.active = levelNumberText.active = !locked;
    ringSprite.active = state == NodeState::Unlocked;
    achievedMarker.active = state == NodeState::Achieved;
    // A decoration node has no padlock: its icon stands for it.
    ShowPart(lockParent, lockShown, false);
}

// The card's reveal takes the place of the padlock opening, so the base version is not called. The
// delay and the completion go to the card, which then has the duty to call back.
void KVTSagaMapLevelNodeButtonDecoration::PlayUnlockAnimation(float onCompleteDelay,
                                                              std::function<void()> onComplete) {
    card.playAudioHook = host_ ? host_->playAudioHook : nullptr;
    const auto node =
        host_ && host_->nodeForLevel ? host_->nodeForLevel(displayedLevelNumber) : std::nullopt;
    card.PlayReveal(node ? std::optional<KVTMapPoint>(node->position) : std::nullopt,
                    host_ && host_->decorationSpotForLevel
                        ? host_->decorationSpotForLevel(displayedLevelNumber)
                        : std::nullopt,
                    onCompleteDelay, std::move(onComplete));
}

void KVTSagaMapLevelNodeButtonDecoration::Update(float seconds) {
    // Still needed for the highest-level effect, which the base button advances.
    KVTSagaMapLevelNodeButton::Update(seconds);
    card.Update(seconds);
}

}  // namespace KVT::SagaMap
