/*
 * Holds a level's buttons, one per kind, and keeps button_ on the one in use. Init must come first
 * to give the host, then SetLevelData gives the level; until then UpdateNodeButton does nothing.
 * UpdateNodeButton is where the level, the map's context and the selected scale meet: it sets the
 * button's state, then its size and glow. Update runs the scale-up, whose end starts the glow.
 */
#include "events/sagamap/KVTSagaMapLevelNode.h"

#include "events/sagamap/KVTSagaMapMapDefinitions.h"

namespace KVT::SagaMap {
namespace {

std::unique_ptr<KVTSagaMapLevelNodeButton> MakeButton(KVTNodeType type) {
    switch (type) {
        case KVTNodeType::Badge:
            return std::make_unique<KVTSagaMapLevelNodeButtonBadged>();
        case KVTNodeType::Decoration:
            return std::make_unique<KVTSagaMapLevelNodeButtonDecoration>();
        case KVTNodeType::Normal:
            break;
    }
    // Normal ends here, as would a value outside the three kinds, so the result is never null.
    return std::make_unique<KVTSagaMapLevelNodeButton>();
}

}  // namespace

KVTSagaMapLevelNode::KVTSagaMapLevelNode() {
    // Every node starts with its normal button.
    auto first = MakeButton(NodeType::Normal);
    // The map owns the buttons through pointers and no entry is erased, so this raw pointer stays
    // good when more kinds are added.
    button_ = first.get();
    buttons_.emplace(NodeType::Normal, std::move(first));
}

const KVTSagaMapNodeContext& KVTSagaMapLevelNode::Context() const {
    static const KVTSagaMapNodeContext none;
    return host_ && host_->context ? host_->context() : none;
}

void KVTSagaMapLevelNode::Init(const KVTSagaMapNodeButtonHost* host, float selectedNodeScale) {
    host_ = host;
    selectedNodeScale_ = selectedNodeScale;
    // No level yet: UpdateNodeButton returns early, and the next SetLevelData counts as a change
    // and rewrites the label.
    levelIndex = -1;
    for (auto& [type, b] : buttons_) b->SetHost(host_);
    ToggleStarsVisibility(false);
}

void KVTSagaMapLevelNode::SetLevelData(std::int64_t argLevelIndex) {
    setLevelDataOnce = true;
    if (argLevelIndex != levelIndex) {
        levelIndex = argLevelIndex;
        isChallengeLevel = false;
        if (numberText) numberText->text = FormatLevelNumber(levelNumber());
    }
    if (numberText) {
        if (const auto* d = host_ ? host_->definitions : nullptr)
            numberText->maxFontSize =
                NodeLabelFontSize(levelNumber(), d->defaultNodeFontSize, d->reducedNodeFontSize,
                                  d->reducedNodeFontSizeLevelStart);
    }
    UpdateNodeButton(Context().unlockTransitionInProgress, false, false);
}

void KVTSagaMapLevelNode::HookIntoPointerEvents(
    std::function<void(KVTScreenPoint)> argOnPointerDown,
    std::function<void(KVTScreenPoint)> argOnPointerUp,
    std::function<void(KVTScreenPoint)> argOnDrag,
    std::function<void(std::int32_t)> argOnNodeClicked) {
    onPointerDown = std::move(argOnPointerDown);
    onPointerUp = std::move(argOnPointerUp);
    onDrag = std::move(argOnDrag);
    buttonClickedCallback = std::move(argOnNodeClicked);
    AssignButtonCallbacks(*button_);
}

// The pointer callbacks are copied, but a click goes through the node, so it uses the callback and
// the level number held at the time of the tap.
void KVTSagaMapLevelNode::AssignButtonCallbacks(KVTSagaMapLevelNodeButton& button) {
    button.onPointerDown = onPointerDown;
    button.onPointerUp = onPointerUp;
    button.onDrag = onDrag;
    // Nodes live in their element's own buffer, which never moves once made.
    button.onClick = [this] { OnButtonClicked(); };
}

void KVTSagaMapLevelNode::OnButtonClicked() const {
    if (buttonClickedCallback) buttonClickedCallback(static_cast<std::int32_t>(levelNumber()));
}

void KVTSagaMapLevelNode::ToggleStarsVisibility(bool argShowStars) {
    starGroupContainerShown = argShowStars;
}

void KVTSagaMapLevelNode::SetNumStarsVisible(std::int32_t argNumVisibleStars) {
    const auto layout = StarLayoutFor(argNumVisibleStars, starsRewarded);
    // With no layout for this count the stars stay as they were.
    if (!layout) return;
    leftStarSpriteContainer.active = layout->left;
    centerStarSpriteContainer.active = layout->center;
    rightStarSpriteContainer.active = layout->right;
    if (layout->sideDistance) SetLeftRightStarDistance(*layout->sideDistance);
}

void KVTSagaMapLevelNode::SetLeftRightStarDistance(float argDistance) {
    SetLocalPositionX(leftStarSpriteContainer, -argDistance);
    SetLocalPositionX(rightStarSpriteContainer, argDistance);
}

void KVTSagaMapLevelNode::SetNodeButton(NodeType type, bool sagaMapShown) {
    if (button_->type() != type) {
        auto it = buttons_.find(type);
        if (it == buttons_.end()) {
            auto made = MakeButton(type);
            made->SetHost(host_);
            AssignButtonCallbacks(*made);
            it = buttons_.emplace(type, std::move(made)).first;
        }
        button_->active = false;
        button_ = it->second.get();
        button_->active = true;
    }
    // Runs even when the kind is unchanged, so the call also serves to refresh the state.
    UpdateNodeButton(Context().unlockTransitionInProgress, false, sagaMapShown);
}

void KVTSagaMapLevelNode::UpdateNodeButton(bool unlockTransitionInProgress, bool animate,
                                           bool sagaMapShown) {
    if (levelIndex < 0) return;
    // Each applied state gets its own number, which makes an older pending glow void. If a glow
    // waits with 7 and another update raises the count to 8, the wait ends without showing it,
    // even if the node has taken another level since.
    const unsigned applied = ++applied_;
    const std::int64_t current = Context().currentLevel;
    const std::int64_t level = levelNumber();
    button_->UpdateState(level, NodeStateFor(level, current, unlockTransitionInProgress), false);
    if (!IsSelectedNode(level, current, unlockTransitionInProgress)) {
        // Stopped first, or the next Update would write the tween's scale over the 1 set here.
        scaleTween_.Stop();
        button_->SetNodeButtonLocalScale(1.0f);
        button_->ToggleHighestLevelEffect(false, true);
        return;
    }
    if (animate) {
        // The unlocked level grows to its selected size, then glows. Nodes
        // live in their element's own buffer, which never moves once made.
        scaleTween_.Run(button_->GetNodeButtonScaleTweenTransform(), selectedNodeScale_,
                        NODE_SCALE_DURATION,
                        [this] { button_->ToggleHighestLevelEffect(true, false); });
        return;
    }
    // Setting the full size now would make the button jump; the tween's end starts the glow.
    if (scaleTween_.running) return;  // a running scale-up finishes first
    button_->SetNodeButtonLocalScale(selectedNodeScale_);
    if (sagaMapShown && host_ && host_->countdowns) {
        host_->countdowns->Start(NODE_SCALE_DURATION, [this, applied] {
            if (applied == applied_) button_->ToggleHighestLevelEffect(true, false);
        });
        return;
    }
    // A looping glow can be shown at rest, but a one-off burst is hidden so that a plain refresh
    // does not replay it.
    button_->ToggleHighestLevelEffect(button_->DoesHighestLevelEffectRepeat(), true);
}

void KVTSagaMapLevelNode::RefreshAllNodeButtonTypeStates() {
    // Forced, since a button already in Default would otherwise skip the redraw and keep its old
    // colours.
    for (auto& [type, b] : buttons_) b->UpdateState(levelNumber(), NodeState::Default, true);
}

void KVTSagaMapLevelNode::PlayUnlockAnimation(std::function<void()> completed) {
    button_->PlayUnlockAnimation(UNLOCK_DELAY, [this, completed = std::move(completed)] {
        // The transition is passed as over, whatever the context still says, so the level is
        // judged as open. The scale-up only starts here: `completed` runs right after that, not
        // when the button has reached its full size.
        UpdateNodeButton(false, true, false);
        if (completed) completed();
    });
}

void KVTSagaMapLevelNode::ToggleHighestLevelEffect(bool argShowEffect, bool argHideImmediately) {
    button_->ToggleHighestLevelEffect(argShowEffect, argHideImmediately);
}

bool KVTSagaMapLevelNode::DoesHighestLevelEffectRepeat() const {
    return button_->DoesHighestLevelEffectRepeat();
}

void KVTSagaMapLevelNode::Update(float seconds) {
    if (scaleTween_.running) button_->SetNodeButtonLocalScale(scaleTween_.Step(seconds));
    // Hidden buttons advance too, so an effect or padlock clip still running on one of them goes
    // on to its end.
    for (auto& [type, b] : buttons_) b->Update(seconds);
}

}  // namespace KVT::SagaMap
