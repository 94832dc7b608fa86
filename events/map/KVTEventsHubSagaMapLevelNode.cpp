/*
 * Drives one place on the map: it picks a button kind for the level, makes or reuses that button,
 * and gives it its state, scale and effect. SetLevelData leads to UpdateNodeButtonType when the
 * index changes, and both end in UpdateActiveNodeButton, which compares the node's level with the
 * map's current one. Init comes first, since it supplies the config, host and factory the others
 * read. Pointer input arrives through listeners that hold a weak reference to the node, while the
 * scale tween and the delayed effect are tied to the state that started them.
 */
#include "events/map/KVTEventsHubSagaMapLevelNode.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include "events/map/KVTEventsHubSagaMapConfigData.h"
#include "events/map/KVTEventsHubSagaMapDefinitions.h"
#include "events/map/KVTEventsHubSagaMapServices.h"
#include "events/map/KVTEventsHubSagaMapTravelNodeButtons.h"
#include "events/map/KVTEventsHubSagaMapWorldSpaceController.h"
#include "events/map/KVTHolidayEventsSagaMapNodeButtons.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/KVTWorldSpaceButton2D.h"
#include "ui/framework/tween/KVTTweenManager.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace KVT::Events {

// Names must match exactly. An unknown one gives null, and UpdateNodeButtonType then leaves the
// button it was showing in place.
std::unique_ptr<KVTEventsHubSagaMapNodeButtonBase> MakeNodeButtonFromTemplate(
    const std::string& name) {
    if (name == "HolidayLevelNode")
        return std::make_unique<KVTHolidayEventsSagaMapLevelNodeButton>();
    if (name == "HolidayChallengeNode")
        return std::make_unique<KVTHolidayEventsSagaMapLevelNodeButtonChallenge>();
    if (name == "DecorationNode")
        return std::make_unique<KVTEventsHubSagaMapLevelNodeButtonDecoration>();
    if (name == "BadgeNode") return std::make_unique<KVTEventsHubSagaMapLevelNodeButtonBadge>();
    if (name == "TravelLevelNode") return std::make_unique<KVTTravelEventsSagaMapBaseLevelNode>();
    if (name == "SouvenirLevelNode")
        return std::make_unique<KVTTravelSouvenirEventsSagaMapBaseLevelNode>();
    if (name == "SouvenirShopNode")
        return std::make_unique<KVTEventsHubSagaMapLevelNodeButtonTravelSouvenirBadge>();
    return nullptr;
}

void KVTEventsHubSagaMapLevelNode::Init(const KVTEventsHubSagaMapConfigData* config,
                                        KVTEventsHubSagaMapButtonHost host,
                                        KVTEventsHubSagaMapButtonFactory factory) {
    // The buttons go: so does the scale-up that calls back into one.
    KillScaleTween();
    config_ = config;
    host_ = host;
    factory_ = std::move(factory);
    buttons_.clear();
    // This points into buttons_, so it has to be reset together with the map.
    activeButton_ = nullptr;
    // With -1 the next SetLevelData, even for index 0, counts as a change and so makes a button.
    levelIndex = -1;
    starsShown = false;
    ApplyStars();
}

// Hidden buttons get the new config too, as they may be shown again without another Init. This
// neither picks another button kind nor applies a state; UpdateLeveNodeWithCurrentConfig refreshes
// the states.
void KVTEventsHubSagaMapLevelNode::SetSagaMapConfigData(
    const KVTEventsHubSagaMapConfigData* config) {
    config_ = config;
    for (auto& [type, button] : buttons_) button->SetSagaMapConfigData(config);
}

// Without a controller the current level is 1, so the node of index 0 is treated as the current
// one.
std::int32_t KVTEventsHubSagaMapLevelNode::CurrentDisplayedLevel() const {
    const auto* c = config_ ? config_->sagaMapController : nullptr;
    return c ? c->currentDisplayedLevel() : 1;
}

bool KVTEventsHubSagaMapLevelNode::TransitionInProgress() const {
    const auto* c = config_ ? config_->sagaMapController : nullptr;
    return c && c->isUnlockNextLevelTransitionInProgress();
}

// Each held button is refreshed in the state it already has, then the active one gets the state
// that follows from the current level. The button kind stays as it is, and the transition flag is
// passed as false whatever the controller reports.
void KVTEventsHubSagaMapLevelNode::UpdateLeveNodeWithCurrentConfig() {
    for (auto& [type, button] : buttons_)
        button->UpdateState(levelNumber(), button->currentState, true);
    UpdateActiveNodeButton(false, false, false);
}

// The index counts from zero and the level number from one, so index 4 shows level 5. Calling this
// again with the same index is useful: label and button kind are left alone, but the state is
// worked out again.
void KVTEventsHubSagaMapLevelNode::SetLevelData(std::int32_t index) {
    const std::int32_t old = levelIndex;
    levelIndex = index;
    if (index != old) {
        if (numberText && numberText->exists) numberText->text = FormatLevelNumber(levelNumber());
        UpdateNodeButtonType(false, false);
    }
    if (numberText && config_ && config_->sagaMapDefinitions)
        numberText->maxFontSize = config_->sagaMapDefinitions->FontSizeForLevel(levelNumber());
    // Runs for an unchanged index as well, because the map's current level may have moved since
    // the last call.
    UpdateActiveNodeButton(TransitionInProgress(), false, false);
}

// Keeps at most one button active; the button must not be null. The position is copied here
// because SetPosition reaches only the buttons that exist when it is called.
void KVTEventsHubSagaMapLevelNode::Show(KVTEventsHubSagaMapNodeButtonBase* button) {
    if (activeButton_ && activeButton_ != button) activeButton_->active = false;
    activeButton_ = button;
    button->active = true;
    button->position = position;
}

// Chooses the kind in steps: the config's table, then forceNormal, then the achieved shop rule,
// with Normal when there is no config. A button of the right kind stays, one made earlier is shown
// again, and otherwise the factory makes one from the kind's template.
void KVTEventsHubSagaMapLevelNode::UpdateNodeButtonType(bool sagaMapShown, bool forceNormal) {
    const std::int32_t n = levelNumber();
    NodeType type = config_ ? config_->NodeTypeForLevel(n) : NodeType::Normal;
    if (forceNormal) type = NodeType::Normal;
    // A shop the player has passed becomes a plain node once it shows as
    // achieved.
    const auto* services = host_.services;
    // The active button handed over here is the one from before this call, and it is null on the
    // first one.
    if (services && services->souvenirShopAchieved &&
        services->souvenirShopAchieved(type, activeButton_, n))
        type = NodeType::Normal;

    if (!activeButton_ || activeButton_->type() != type) {
        if (const auto it = buttons_.find(type); it != buttons_.end()) {
            Show(it->second.get());
        } else {
            const auto* definitions = config_ ? config_->sagaMapDefinitions : nullptr;
            const std::string* templateName =
                definitions ? definitions->TemplateForNodeType(type) : nullptr;
            if (!templateName) {
                Common::KVTLogger::LogErrorFormat(
                    "Unable to instantiate new button: type {0} is not set up",
                    std::string(NodeTypeName(type)));
                // Leaves before any state is applied, so the previous button, if there is one,
                // stays as it was.
                return;
            }
            auto made = factory_ ? factory_(*templateName) : nullptr;
            if (made) {
                // Kept under the type it reports; a template that makes a
                // kind this node already holds shows the one it has, which
                // may be the active one and must not be replaced.
                const auto [at, added] = buttons_.try_emplace(made->type());
                if (added) {
                    // The raw pointer is taken first because made is empty once it has been moved
                    // into the map.
                    auto* button = made.get();
                    button->SetHost(host_);
                    // definitions cannot be null here, since the template name came from it.
                    button->SetSelectedNodeScale(definitions->scroller.selectedNodeScale);
                    button->Init(config_);
                    at->second = std::move(made);
                }
                Show(at->second.get());
            }
        }
    }
    // Also reached when the factory made nothing; the old button then still gets the state of the
    // new level.
    UpdateActiveNodeButton(TransitionInProgress(), false, sagaMapShown);
}

// Applies the state and then one of three looks. A node that is not the current level, or any node
// during the transition, goes to scale 1 with its effect hidden. The current level grows to the
// selected scale, either by a tween that shows the effect at its end or at once. Without a button
// nothing happens.
void KVTEventsHubSagaMapLevelNode::UpdateActiveNodeButton(bool transition, bool animate,
                                                          bool sagaMapShown) {
    if (!activeButton_) return;
    auto* button = activeButton_;
    const std::int32_t l = CurrentDisplayedLevel();
    const std::int32_t n = levelNumber();
    // The cast relies on the rule's result values and NodeState having the same numbering.
    const auto state = static_cast<NodeState>(SagaMap::NodeStateFor(n, l, transition));
    button->UpdateState(n, state, false);
    // A scale-up under way, or an effect delay, would undo what is set now.
    KillScaleTween();
    // Each applied state gets its own number, which the delayed effect below compares. If it was
    // started at 7 and another state makes the count 8, the delay ends without showing anything.
    const unsigned applied = ++applied_;
    // During the transition even the current level stays small; PlayUnlockAnimation grows it
    // afterwards by passing false for the transition.
    if (n != l || transition) {
        button->SetNodeButtonLocalScale({1, 1, 1});
        button->ToggleHighestLevelEffect(false, true);
        return;
    }
    const float selected = button->selectedNodeScale();
    const Engine::Vector3 target{selected, selected, selected};
    // Without the tween engine the button takes its scale at once.
    if (animate && ::KVT::UI::KVTTweenManager::instance()) {
        Engine::Transform* t = button->GetNodeButtonScaleTweenTransform();
        auto tween = ::KVT::UI::KVTScaleTweener::GetPooledTween(
            button->GetButtonLocalScale(), target, t ? &t->GetObject() : nullptr, false,
            NODE_SCALE_DURATION, 0.0f, ::KVT::UI::KVTTweenerBase::TweenEasing::Linear,
            [this, button, target] {
                // The tween has ended, so the node lets go of it before the effect starts, and a
                // later KillScaleTween finds nothing to remove.
                scaleTween_ = nullptr;
                // The scale a button without a scene object keeps.
                button->scale = target.x;
                button->ToggleHighestLevelEffect(true, false);
            });
        // Dropped by the tween engine (ended by another, or recycled), it
        // is no longer this node's to stop.
        *self_ = this;
        // The weak reference lets the tween outlive the node, as the lock fails once self_ is
        // gone.
        tween->cleanupCallbacks.Add([self = std::weak_ptr<KVTEventsHubSagaMapLevelNode*>(self_)](
                                        ::KVT::UI::KVTTweenerBase& t) {
            const auto node = self.lock();
            // The address is compared because the node may hold a newer tween by now, which the
            // cleanup of an older one must not clear.
            if (node && *node && (*node)->scaleTween_.get() == &t) (*node)->scaleTween_ = nullptr;
        });
        // Stored before Start, so a callback that ran during Start would clear the member instead
        // of having its result overwritten.
        scaleTween_ = tween;
        tween->Start();
        return;
    }
    button->SetNodeButtonLocalScale(target);
    // Reached with animate set only when there is no tween engine, so the effect follows the scale
    // without a wait.
    if (animate) {
        button->ToggleHighestLevelEffect(true, false);
        return;
    }
    if (sagaMapShown && host_.countdowns) {
        // The effect waits as long as a scale-up would take, 0.2 seconds. The button pointer is
        // compared with the active one before it is used, so a button dropped by Init in the
        // meantime is not touched.
        host_.countdowns->Start(NODE_SCALE_DURATION, [this, button, applied] {
            if (activeButton_ == button && applied_ == applied)
                button->ToggleHighestLevelEffect(true, false);
        });
    } else if (button->DoesHighestLevelEffectRepeat()) {
        // On a plain refresh a repeating effect is shown again, while one that does not repeat is
        // hidden so that it does not play a second time.
        button->ToggleHighestLevelEffect(true, false);
    } else {
        button->ToggleHighestLevelEffect(false, true);
    }
}

void KVTEventsHubSagaMapLevelNode::KillScaleTween() {
    if (!scaleTween_) return;
    // Moved to a local and cleared before Remove, so a cleanup callback raised by that call finds
    // no tween in the node, and the tween itself stays alive until the call returns.
    const auto tween = std::move(scaleTween_);
    scaleTween_ = nullptr;
    tween->Remove(false, false);
}

KVTEventsHubSagaMapLevelNode::~KVTEventsHubSagaMapLevelNode() {
    KillScaleTween();
}

// The button plays first, then the node takes its current level look with the scale-up, and
// onComplete runs last. It does not wait for that scale-up, which has only been started by then.
void KVTEventsHubSagaMapLevelNode::PlayUnlockAnimation(std::function<void()> onComplete) {
    // Without a button nothing plays; the map's walk still goes on.
    if (!activeButton_) {
        if (onComplete) onComplete();
        return;
    }
    activeButton_->PlayUnlockAnimation(KVTEventsHubSagaMapNodeButtonBase::UNLOCK_DELAY,
                                       [this, done = std::move(onComplete)] {
                                           UpdateActiveNodeButton(false, true, false);
                                           if (done) done();
                                       });
}

// Replaces all four callbacks together. Any of them may be empty, since each is tested before it
// is called.
void KVTEventsHubSagaMapLevelNode::HookIntoPointerEvents(
    PointerCallback down, PointerCallback up, PointerCallback drag,
    std::function<void(std::int32_t)> onNodeClicked) {
    onPointerDown = std::move(down);
    onPointerUp = std::move(up);
    onDrag = std::move(drag);
    buttonClickedCallback = std::move(onNodeClicked);
}

void KVTEventsHubSagaMapLevelNode::AttachWorldButton(NodeType type,
                                                     Common::KVTWorldSpaceButton2D& world) {
    const auto it = buttons_.find(type);
    // The button must already exist for this type, otherwise nothing is attached. The same world
    // button given twice is ignored, because its listeners would be added again and a click would
    // be reported twice.
    if (it == buttons_.end() || it->second->worldButton.Get() == &world) return;
    it->second->worldButton = Engine::Handle<Common::KVTWorldSpaceButton2D>(&world);
    *self_ = this;
    // Listeners keep a weak reference to a small shared cell with the node's address and not the
    // node itself, so they do nothing after the node is destroyed.
    const std::weak_ptr<KVTEventsHubSagaMapLevelNode*> self = self_;
    // The callbacks are read when the pointer fires, so handlers hooked
    // after the button was made still reach it.
    auto forward = [self](PointerCallback KVTEventsHubSagaMapLevelNode::*callback) {
        // The member pointer picks which callback to read, so one helper serves down, up and drag,
        // and an unset callback is skipped.
        return [self, callback](Engine::Vector2 p) {
            const auto node = self.lock();
            if (node && *node && (*node)->*callback) ((*node)->*callback)({p.x, p.y});
        };
    };
    world.AddOnPointerDownListener(forward(&KVTEventsHubSagaMapLevelNode::onPointerDown));
    // A new press may click again: a button's own screen button (the shop's)
    // reads the flag the map's cancel sets.
    world.AddOnPointerDownListener([self](Engine::Vector2) {
        const auto node = self.lock();
        if (node && *node && (*node)->activeButton_) (*node)->activeButton_->clickCancelled = false;
    });
    world.AddOnPointerDownWhileNotInteractableListener(
        forward(&KVTEventsHubSagaMapLevelNode::onPointerDown));
    world.AddOnPointerUpListener(forward(&KVTEventsHubSagaMapLevelNode::onPointerUp));
    world.AddOnPointerUpWhileNotInteractableListener(
        forward(&KVTEventsHubSagaMapLevelNode::onPointerUp));
    world.AddDragListener(forward(&KVTEventsHubSagaMapLevelNode::onDrag));
    // The world button withholds a cancelled click itself.
    world.AddOnClickListener([self](Engine::Vector2) {
        const auto node = self.lock();
        if (!node || !*node) return;
        // CancelButtonClick sets this flag besides telling the world button. A click that gets
        // here was not withheld, so a flag left over from before must not make Click drop it.
        if (auto* active = (*node)->activeButton_) active->clickCancelled = false;
        (*node)->Click();
    });
}

// The button's own handler runs before the map's, which gets the level number. An inactive node
// ignores the tap.
void KVTEventsHubSagaMapLevelNode::Click() {
    if (!activeButton_ || !active) return;
    // A cancel uses up one click: the first call after it only clears the flag, and the next one
    // goes through.
    if (activeButton_->clickCancelled) {
        activeButton_->clickCancelled = false;
        return;
    }
    if (activeButton_->onClick) activeButton_->onClick();
    if (buttonClickedCallback) buttonClickedCallback(levelNumber());
}

void KVTEventsHubSagaMapLevelNode::CancelButtonClick() {
    if (activeButton_) activeButton_->CancelButtonClick();
}

// An active button without a world button gives an empty transform here, not the node's scene
// object. MarkerPoint then falls back to the node's position.
KVTSagaMapTransform KVTEventsHubSagaMapLevelNode::GetMarkerPosition() const {
    return activeButton_ ? activeButton_->GetMarkerPosition() : sceneObject;
}

SagaMap::KVTMapPoint KVTEventsHubSagaMapLevelNode::MarkerPoint() const {
    const Engine::Object* at = GetMarkerPosition().Get();
    if (!at) return position;
    const Engine::Vector3 p = at->GetTransform().Position();
    return {p.x, p.y};
}

// Hidden buttons move as well, so the whole set stays at one place.
void KVTEventsHubSagaMapLevelNode::SetPosition(SagaMap::KVTMapPoint at) {
    position = at;
    for (auto& [type, button] : buttons_) button->position = at;
}

void KVTEventsHubSagaMapLevelNode::ToggleHighestLevelEffect(bool show, bool hideImmediately) {
    if (activeButton_) activeButton_->ToggleHighestLevelEffect(show, hideImmediately);
}

bool KVTEventsHubSagaMapLevelNode::DoesHighestLevelEffectRepeat() const {
    return activeButton_ && activeButton_->DoesHighestLevelEffectRepeat();
}

void KVTEventsHubSagaMapLevelNode::SetNumStarsVisible(std::int32_t count) {
    // The layout depends on starsRewarded, so SetStarsRewardedCount has to be called before this
    // for a new count to matter.
    const auto layout = SagaMap::StarLayoutFor(count, starsRewarded);
    // A count without a layout leaves the stars as they were. In the same way, a layout without a
    // side distance keeps the last distance.
    if (!layout) return;
    stars = *layout;
    if (layout->sideDistance) starDistance = *layout->sideDistance;
    ApplyStars();
}

void KVTEventsHubSagaMapLevelNode::ToggleStarsVisibility(bool show) {
    starsShown = show;
    ApplyStars();
}

void KVTEventsHubSagaMapLevelNode::BindStars(KVTSagaMapTransform group,
                                             Engine::Handle<Engine::SpriteRenderer> left,
                                             Engine::Handle<Engine::SpriteRenderer> center,
                                             Engine::Handle<Engine::SpriteRenderer> right) {
    starGroupContainer = group;
    leftStarSpriteContainer = left;
    centerStarSpriteContainer = center;
    rightStarSpriteContainer = right;
    ApplyStars();
}

// Can be called at any time, also before BindStars, since unbound handles are skipped. The group's
// flag hides or shows the stars together, while each star keeps its own flag from the layout.
void KVTEventsHubSagaMapLevelNode::ApplyStars() {
    if (auto* group = starGroupContainer.Get()) group->SetActive(starsShown);
    const struct {
        Engine::SpriteRenderer* star;
        bool shown;
        float x;  // only the side stars move
        bool side;
    } parts[] = {{leftStarSpriteContainer.Get(), stars.left, -starDistance, true},
                 {centerStarSpriteContainer.Get(), stars.center, 0.0f, false},
                 {rightStarSpriteContainer.Get(), stars.right, starDistance, true}};
    for (const auto& p : parts) {
        if (!p.star) continue;
        p.star->GetObject().SetActive(p.shown);
        if (!p.side) continue;
        auto& t = p.star->GetTransform();
        const Engine::Vector3 at = t.LocalPosition();
        // Only x is replaced: with a distance of 0.5 the left star goes to -0.5 and the right one
        // to 0.5, both at the height and depth they had.
        t.SetLocalPosition({p.x, at.y, at.z});
    }
}

const KVTEventsHubSagaMapDefinitions* KVTEventsHubSagaMapLevelNode::sagaMapDefinitions() const {
    return config_ ? config_->sagaMapDefinitions : nullptr;
}

// Hidden buttons are updated too, not just the active one.
void KVTEventsHubSagaMapLevelNode::Update(float seconds) {
    for (auto& [type, button] : buttons_) button->Update(seconds);
}

}  // namespace KVT::Events
