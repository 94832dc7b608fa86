/*
 * Holds one layout's parts of the in-game events button and applies what the controller sends:
 * icon, countdown, badge, visibility and tap callback. Positions come from the hub, either set at
 * once by UpdateLayout or reached by a slide when the toolbar toggles. At most one slide is
 * tracked at a time, and it is cancelled before a new one starts or when the element is destroyed.
 * Parts are looked up at each use, and a missing one makes the step that needs it do nothing.
 */
#include "events/hub/KVTEventsPlayfieldButtonElements.h"

#include "engine/core/Object.h"
#include "events/framework/KVTEventTexts.h"
#include "events/framework/KVTIEventInstance.h"
#include "events/hub/KVTEventsHubManager.h"
#include "ui/framework/badges/KVTBadge.h"
#include "ui/framework/tween/KVTTweenManager.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace KVT::Events::UI {

using KVT::UI::KVTTweenerBase;

void KVTEventsPlayfieldButtonElements::DescribeFields(
    Engine::FieldTable<KVTEventsPlayfieldButtonElements>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    using E = KVTEventsPlayfieldButtonElements;
    // The quoted names are the keys under which the fields are described, so renaming a member
    // should leave its string unchanged.
    t.Field("buttonRoot", &E::buttonRoot)
        .Field("groupContainer", &E::groupContainer)
        .Field("heightReference", &E::heightReference)
        .Field("leftButtonContainer", &E::leftButtonContainer)
        .Field("rightButtonContainer", &E::rightButtonContainer)
        .Field("iconWidget", &E::iconWidget)
        .Field("playfieldButton", &E::playfieldButton);
}

KVTEventsHubManager* KVTEventsPlayfieldButtonElements::Hub() const {
    return KVTEventsHubManager::instance();
}

// Right-hand mode puts the button in the container named left: the hub's
// answer "on the right" selects it.
void KVTEventsPlayfieldButtonElements::UpdateLayout() {
    auto* hub = Hub();
    if (!hub) return;
    const bool toolbarShowing = KVTEventManagerServices::Ask(hub->services.isToolbarShowing);
    // The group and both side containers are placed before the button is attached, so it lands in
    // a container that already has its position.
    SetGroupContainerAnchoredPosition(
        hub->CalculatePlayfieldButtonGroupContainerAnchoredPosition(*this, toolbarShowing));
    hub->UpdatePlayfieldButtonLeftContainerAnchoredPosition(*this);
    hub->UpdatePlayfieldButtonRightContainerAnchoredPosition(*this);
    const bool right = hub->ShouldShowPlayfieldButtonOnRight(
        layoutType(), KVTEventManagerServices::Ask(hub->services.isRightHandMode));
    currentButtonContainer_ = right ? leftButtonContainer : rightButtonContainer;
    auto* root = buttonRoot.Get();
    auto* container = currentButtonContainer_.Get();
    if (!root || !container) return;
    root->GetObject().SetParent(&container->GetObject(), false);
    // Zero puts the button on its new container's anchor; an offset left from the other side would
    // otherwise carry over.
    root->SetAnchoredPosition({0, 0});
}

void KVTEventsPlayfieldButtonElements::SetTimerText(const std::string& text) {
    if (auto* w = iconWidget.Get()) {
        w->SetTimerText(text);
        // The out-of-time state is recognised by comparing with the localised text itself, so the
        // caller has to pass exactly that string for the label to hide. The text is written either
        // way.
        w->SetTimerTextVisible(text != KVTEventTexts::Get("EVENT_TIMER_OUT_OF_TIME"));
    }
}

void KVTEventsPlayfieldButtonElements::SetIcon(const KVTIEventInstance& instance) {
    if (auto* w = iconWidget.Get()) w->SetIcon(instance.GetPlayfieldButtonIcon());
}

void KVTEventsPlayfieldButtonElements::SetBadgeNumber(int number) {
    auto* root = buttonRoot.Get();
    if (!root) return;
    // Zero and negative counts take the badge away. A count of 3 reuses a badge already found
    // under the root, or attaches one if there is none, so repeated calls don't stack badges.
    if (number < 1) {
        KVT::UI::KVTBadge::Remove(&root->GetObject());
        return;
    }
    auto* badge = root->GetObject().FindInChildren<KVT::UI::KVTBadge>(true);
    if (!badge) badge = KVT::UI::KVTBadge::Attach(&root->GetObject());
    if (badge) badge->SetContent(std::to_string(number));
}

void KVTEventsPlayfieldButtonElements::SetButtonVisible(bool visible) {
    if (auto* root = buttonRoot.Get()) root->GetObject().SetActive(visible);
    // Placement is recomputed on each show, which picks up toolbar or handedness changes made
    // while the button was hidden.
    if (visible) UpdateLayout();
}

bool KVTEventsPlayfieldButtonElements::IsButtonVisible() const {
    auto* root = buttonRoot.Get();
    // An inactive parent also counts as not visible, even if the root itself was switched on.
    return root && root->GetObject().IsActiveInHierarchy();
}

void KVTEventsPlayfieldButtonElements::SetButtonInteractable(bool interactable) {
    if (auto* b = playfieldButton.Get()) b->SetInteractable(interactable);
}

void KVTEventsPlayfieldButtonElements::SetOnEventButtonPressedCallback(
    std::function<void()> action) {
    if (auto* b = playfieldButton.Get()) {
        // Setting a callback replaces the previous one; without the removal, one tap would run
        // every callback set so far.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(std::move(action));
    }
}

void KVTEventsPlayfieldButtonElements::OnToolbarToggled(bool toolbarShowing) {
    auto* hub = Hub();
    // The flag is true only when the toolbar is showing and this layout follows its height. A
    // layout that doesn't follow it slides to the same place whether the toolbar opens or closes.
    AnimateToolbarToggled(toolbarShowing && hub &&
                          hub->ShouldPlayfieldButtonMatchToolbarHeight(layoutType()));
}

// A running slide ends where it stands; the next starts from there. It goes
// where the hub places the group (as UpdateLayout does), so a hub that
// places it otherwise gets its own place at the end of a slide too.
void KVTEventsPlayfieldButtonElements::AnimateToolbarToggled(bool toolbarShowingAndFollowed) {
    if (toggleAnimation_) {
        // Moving the pointer out leaves the member empty, so the early returns below can't leave a
        // cancelled slide recorded as running. The completion callback is cleared before removal
        // so that the old slide can't reset the member once it holds the new one.
        auto running = std::move(toggleAnimation_);
        running->ClearOnTweenCompleted();
        if (auto* manager = KVT::UI::KVTTweenManager::instance())
            manager->RemoveTweener(running, false, false);
    }
    auto* group = groupContainer.Get();
    auto* hub = Hub();
    if (!group || !hub) return;
    const float y = hub->CalculatePlayfieldButtonGroupContainerAnchoredPosition(
                           *this, toolbarShowingAndFollowed)
                        .y;
    // Only the hub's y is used, and the target x is fixed at 0, so a group standing off centre at
    // x also slides back to 0.
    toggleAnimation_ = GetPlayfieldButtonAnchoredPositionAnimation(
        group->AnchoredPosition(), {0, y}, TOGGLE_ANIMATION_DURATION, 0,
        KVTTweenerBase::TweenEasing::IOSEaseInOut, nullptr);
    if (!toggleAnimation_) return;
    // Letting go of a finished slide keeps the next toggle from trying to cancel it.
    toggleAnimation_->SetOnTweenCompleted([this] { toggleAnimation_ = nullptr; });
    toggleAnimation_->Start();
}

std::shared_ptr<KVTTweenerBase>
KVTEventsPlayfieldButtonElements::GetPlayfieldButtonAnchoredPositionAnimation(
    Engine::Vector2 from, Engine::Vector2 to, float duration, float delay,
    KVTTweenerBase::TweenEasing easing, KVT::UI::KVTAnimationCurvePtr curve) {
    auto* group = groupContainer.Get();
    if (!group) return nullptr;
    return KVT::UI::KVTAnchoredPositionTweener::GetPooledTween(
        from, to, group, duration, delay, easing, {}, KVTTweenerBase::PlayStyle::Once,
        std::move(curve));
}

float KVTEventsPlayfieldButtonElements::GetTargetHeightWithToolbar(
    bool toolbarShowingAndFollowed) const {
    auto* hub = Hub();
    if (!hub) return 0;
    // With a toolbar height of 120 and a safe area offset of 34 the result is 86. When the toolbar
    // is hidden or not followed, the mini bottom bar's height is used instead. An absent hook
    // counts as 0.
    if (toolbarShowingAndFollowed)
        return hub->ToolbarHeightFor(layoutType()) -
               KVTEventsHubServices::Number(hub->services.bottomSafeAreaOffset);
    return KVTEventsHubServices::Number(hub->services.miniBottomBarHeight);
}

float KVTEventsPlayfieldButtonElements::GetHeightAboveToolbar() const {
    auto* hub = Hub();
    auto* reference = heightReference.Get();
    if (!hub || !reference) return 0;
    // The button adds height only in layouts that follow the toolbar and don't allow overlap;
    // otherwise the answer is 0.
    if (!hub->ShouldPlayfieldButtonMatchToolbarHeight(layoutType()) ||
        hub->ShouldAllowPlayfieldButtonOverlap(layoutType()))
        return 0;
    // Only the reference's own scale is applied, not its parents': a rect 200 high at scale 0.5
    // gives 100.
    return reference->GetObject().GetTransform().LocalScale().y * reference->GetRect().height;
}

void KVTEventsPlayfieldButtonElements::SetGroupContainerAnchoredPosition(Engine::Vector2 position) {
    if (auto* g = groupContainer.Get()) g->SetAnchoredPosition(position);
}

void KVTEventsPlayfieldButtonElements::OnDestroyed() {
    if (!toggleAnimation_) return;
    // The completion callback captures this element by raw pointer, so it must be cleared before
    // the element goes away.
    toggleAnimation_->ClearOnTweenCompleted();
    if (auto* manager = KVT::UI::KVTTweenManager::instance())
        manager->RemoveTweener(toggleAnimation_, false, false);
    toggleAnimation_ = nullptr;
}

}  // namespace KVT::Events::UI
