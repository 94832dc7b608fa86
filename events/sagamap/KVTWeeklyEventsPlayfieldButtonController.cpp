/*
 * Keeps one weekly-event button per layout in step with the event manager, the toolbar and the
 * playing hand. The controller holds the shared state (host callbacks, handedness, toolbar state,
 * last timer text) and passes it to each instanced layout, whose elements place and animate
 * themselves. Visibility requests meet in SetButtonVisible, which asks the manager whether the
 * button may show. Timer text is polled on each update and sent on only when it changes. The host
 * has to be set before Init, which reads handedness and registers the watchers.
 */
#include "events/sagamap/KVTWeeklyEventsPlayfieldButtonController.h"

#include "engine/core/World.h"
#include "events/framework/KVTEventTexts.h"
#include "events/sagamap/layout/KVTPlayfieldButtonLayout.h"
#include "events/weekly/KVTWeeklyEventDefinition.h"
#include "events/weekly/KVTWeeklyEventsManager.h"
#include "foundations/engine_bound/KVTUtilScreen.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace KVT::SagaMap {

namespace {

using Elements = KVTWeeklyEventsPlayfieldButtonElements;
using Controller = KVTWeeklyEventsPlayfieldButtonController;
using Easing = UI::KVTTweenerBase::TweenEasing;

// Looked up afresh at each use. The callers check for null and then fall back to a hidden button,
// no added height and an unchanged badge.
Events::KVTWeeklyEventsManager* Weekly() {
    return Events::KVTWeeklyEventsManager::instance();
}

bool IsLandscape(const UI::KVTLayout& layout) {
    return layout.orientation == UI::KVTLayout::LayoutOrientations::Landscape;
}

}  // namespace

// [SECTION] the elements

void Elements::DescribeFields(Engine::FieldTable<Elements>& t) {
    UI::KVTMultiLayoutElementBase::DescribeFields(t.As<UI::KVTMultiLayoutElementBase>());
    t.Field("buttonRoot", &Elements::buttonRoot)
        .Field("groupContainer", &Elements::groupContainer)
        .Field("heightReference", &Elements::heightReference)
        .Field("leftButtonContainer", &Elements::leftButtonContainer)
        .Field("rightButtonContainer", &Elements::rightButtonContainer)
        .Field("badgeWidget", &Elements::badgeWidget)
        .Field("playfieldButton", &Elements::playfieldButton);
}

// Replaces the earlier listeners rather than adding to them, so setting a callback twice still
// gives one call per press. An empty action leaves the button with no listener.
void Elements::SetOnEventButtonPressedCallback(std::function<void()> action) {
    auto* b = playfieldButton.Get();
    if (!b) return;
    b->onClick.RemoveAllListeners();
    if (action) b->onClick.AddListener(std::move(action));
}

void Elements::SetBadgeTimerText(const std::string& text, bool showTimer) {
    auto* widget = badgeWidget.Get();
    if (!widget) return;
    widget->SetTimerText(text);
    widget->DisplayTimerContainer(showTimer);
}

void Elements::SetButtonInteractable(bool interactable) {
    if (auto* b = playfieldButton.Get()) b->SetInteractable(interactable);
}

void Elements::SetButtonVisible(bool visible) {
    if (auto* root = buttonRoot.Get()) root->GetObject().SetActive(visible);
}

// Decided per layout from its orientation. Without a manager the answer is false, so the group is
// not raised and adds no height.
bool Elements::MatchesToolbarHeight() const {
    const auto* weekly = Weekly();
    return weekly && weekly->ShouldPlayfieldButtonMatchToolbarHeight(IsLandscape(layoutType()));
}

// Places the button at once, without a tween; AnimateToolbarToggled is the gradual way to the same
// height. A layout that does not match the toolbar keeps its group position.
void Elements::UpdateLayout(bool toolbarShowing, bool rightHandMode) {
    if (MatchesToolbarHeight())
        if (auto* group = GetGroupContainerRectTransform())
            group->SetAnchoredPosition({0, GetTargetHeightWithToolbar(toolbarShowing)});
    const auto* weekly = Weekly();
    const bool left =
        weekly ? weekly->ShouldShowPlayfieldButtonOnRight(IsLandscape(layoutType()), rightHandMode)
               : PlayfieldButtonContainer(rightHandMode) == KVTButtonContainer::Left;
    currentButtonContainer =
        left ? GetLeftButtonContainerRectTransform() : GetRightButtonContainerRectTransform();
    auto* root = buttonRoot.Get();
    auto* container = currentButtonContainer.Get();
    if (!root || !container) return;
    root->GetObject().SetParent(&container->GetObject(), false);
    // The offset from the former container would otherwise carry over into the new one.
    root->SetAnchoredPosition({0, 0});
}

float Elements::GetTargetHeightWithToolbar(bool toolbarShowing) const {
    const float bottomInset = Common::KVTUtil::GetFullscreenSafeAreaOffsets().offsetMin.y;
    // A missing host or an empty callback counts as a height of zero, so the position can be
    // worked out before the host supplies its bars.
    const float toolbar =
        host && host->toolbarHeightForLayout ? host->toolbarHeightForLayout(layoutType()) : 0.0f;
    const float mini = host && host->miniBottomBarHeight ? host->miniBottomBarHeight() : 0.0f;
    return TargetHeightWithToolbar(toolbarShowing, toolbar, bottomInset, mini);
}

void Elements::AnimateToolbarToggled(bool toolbarShowing) {
    if (auto running = std::move(toggleAnimation)) running->EndTween(false, false);
    toggleAnimation.reset();
    auto* group = groupContainer.Get();
    if (!group) return;
    Engine::Handle<Elements> self(this);
    auto tween = UI::KVTAnchoredPositionTweener::GetPooledTween(
        group->AnchoredPosition(), {0, GetTargetHeightWithToolbar(toolbarShowing)}, group,
        TOOLBAR_TWEEN_SECONDS, 0.0f, Easing::IOSEaseInOut);
    // The raw pointer is only compared, never followed. It lets the callback clear toggleAnimation
    // only while that still holds this very tween, so an older tween that completes late cannot
    // drop its successor. The handle covers an element destroyed in the meantime.
    UI::KVTTweenerBase* raw = tween.get();
    tween->completeCallbacks.Add([self, raw] {
        if (auto* e = self.Get(); e && e->toggleAnimation.get() == raw) e->toggleAnimation.reset();
    });
    // Stored before Start, so that a tween completing during Start finds itself here and is
    // cleared.
    toggleAnimation = tween;
    tween->Start();
}

// Gives zero when there is no reference rectangle. Otherwise the reference's height is multiplied
// by its own local y scale, as its size alone does not include that scale.
float Elements::GetHeightAboveToolbar() const {
    const auto* weekly = Weekly();
    const auto* reference = heightReference.Get();
    if (!reference) return 0.0f;
    const bool overlap = weekly && weekly->ShouldAllowPlayfieldButtonOverlap(true);
    return HeightAboveToolbar(MatchesToolbarHeight(), overlap, reference->Size().y,
                              reference->GetObject().GetTransform().LocalScale().y);
}

// The running tween is taken off before the base class tears the element down, as it still moves
// this element's group.
void Elements::OnDestroyed() {
    if (auto running = std::move(toggleAnimation)) running->Remove(false, false);
    UI::KVTMultiLayoutElementBase::OnDestroyed();
}

// [SECTION] the controller

void Controller::DescribeFields(Engine::FieldTable<Controller>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<UI::KVTMultiLayoutUI<Elements>>());
}

// The base call comes first because the loop below works on the layouts it sets up. Handedness is
// read before that loop so the first placement already uses the right side.
void Controller::Init(const UI::KVTLayout& currentLayout, const UI::KVTLayout& supportedLayouts) {
    KVTMultiLayoutUI::Init(currentLayout, supportedLayouts);
    Engine::Handle<Controller> self(this);
    if (host_.isRightHandMode)
        handedness_ = host_.isRightHandMode() ? UI::KVTHandedness::Right : UI::KVTHandedness::Left;
    for (auto* e : instancedLayouts) {
        // Points at the controller's own member and comes before UpdateLayout, which reads the bar
        // heights through it. A later SetHost changes what the elements read, but registers no new
        // watchers.
        e->host = &host_;
        e->UpdateLayout(toolbarShowing_, handedness_ == UI::KVTHandedness::Right);
        e->SetOnEventButtonPressedCallback([self] {
            if (auto* c = self.Get()) c->OnEventButtonPressed();
        });
    }
    UpdateEventBadge();
    // The app outlives the button: its handlers hold the button's handle.
    if (host_.watchHandedness)
        host_.watchHandedness([self](bool rightHand) {
            if (auto* c = self.Get())
                c->HandleHandednessChanged(rightHand ? UI::KVTHandedness::Right
                                                     : UI::KVTHandedness::Left);
        });
    if (host_.watchCrossPromoTray)
        host_.watchCrossPromoTray([self] {
            // True is a request here, not a decision: the call makes the manager's rule be asked
            // again, which may just as well hide the button.
            if (auto* c = self.Get()) c->SetButtonVisible(true);
        });
    SetButtonVisible(true);
    if (Engine::Object* canvas = host_.uiBackgroundCanvas ? host_.uiBackgroundCanvas() : nullptr)
        SetUIBackgroundCanvasParent(*canvas);
}

// With no current or coming event of the expected type the badges keep the event they had, while
// visibility and timer are still refreshed.
void Controller::UpdateEventBadge() {
    auto* weekly = Weekly();
    const auto* definition = weekly ? dynamic_cast<const Events::KVTWeeklyEventDefinition*>(
                                          weekly->GetCurrentOrComingSoonEventDefinition())
                                    : nullptr;
    if (definition)
        for (auto* e : instancedLayouts)
            if (auto* widget = e->badgeWidget.Get())
                widget->SetEvent(const_cast<Events::KVTWeeklyEventDefinition&>(*definition));
    SetButtonVisible(true);
    UpdateBadgeTimerText();
}

// One cached string serves all layouts, so they change together. The container's visibility is
// worked out only when the text changes, since it depends on that text.
void Controller::UpdateBadgeTimerText() {
    const auto* weekly = Weekly();
    if (!weekly) return;
    std::string text = weekly->GetTimeLeftString(false, true);
    // Only a change reaches the labels: no per-frame text work.
    if (text == timerText_) return;
    timerText_ = std::move(text);
    const bool show =
        IsTimerContainerShown(timerText_, Events::KVTEventTexts::Get("EVENT_TIMER_OUT_OF_TIME"));
    for (auto* e : instancedLayouts) e->SetBadgeTimerText(timerText_, show);
}

void Controller::DoUpdate(Common::KVTTimeVals timeVals) {
    KVTMultiLayoutUI::DoUpdate(timeVals);
    UpdateBadgeTimerText();
}

void Controller::HandleScreenSizeChanged(const UI::KVTLayout& layout) {
    KVTMultiLayoutUI::HandleScreenSizeChanged(layout);
    SetButtonVisible(true);
}

// The side is stored as well as applied, because a button shown later is placed from the stored
// value.
void Controller::HandleHandednessChanged(UI::KVTHandedness handedness) {
    handedness_ = handedness;
    for (auto* e : instancedLayouts)
        e->UpdateLayout(toolbarShowing_, handedness_ == UI::KVTHandedness::Right);
}

void Controller::SetUIBackgroundCanvasParent(Engine::Object& canvas) {
    // Read before the parent changes and written back after, so the new canvas cannot alter the
    // local scale.
    const Engine::Vector3 scale = GetObject().GetTransform().LocalScale();
    GetObject().SetParent(&canvas, false);
    GetObject().GetTransform().SetLocalScale(scale);
}

void Controller::OnEventButtonPressed() {
    if (CardOnTheWay()) return;
    if (host_.logEvent) host_.logEvent("ObjectiveEventButtonInGameClick");
    // The callback is copied before the call, so it may replace or clear onPressed_ while it runs.
    if (auto pressed = onPressed_) pressed();
}

// False hides the button outright; true shows it only if the manager exists and agrees.
void Controller::SetButtonVisible(bool visible) {
    const auto* weekly = Weekly();
    const bool shown = visible && weekly && weekly->ShouldShowPlayfieldButton();
    for (auto* e : instancedLayouts) {
        // Read before the state changes, since only a step from hidden to shown places the button
        // anew. Repeated requests leave a visible button where it is, even halfway through a
        // toolbar tween.
        const bool was = e->buttonRoot.Get() && e->buttonRoot->GetObject().IsActiveSelf();
        e->SetButtonVisible(shown);
        if (shown && !was)
            e->UpdateLayout(toolbarShowing_, handedness_ == UI::KVTHandedness::Right);
    }
}

// Asks only the layout on display, and through the hierarchy: an inactive parent makes the answer
// false even when the button's own root is active.
bool Controller::IsButtonVisible() const {
    const auto* e = currentlyDisplayedElement;
    return e && e->buttonRoot.Get() && e->buttonRoot->GetObject().IsActiveInHierarchy();
}

void Controller::SetButtonInteractable(bool interactable) {
    for (auto* e : instancedLayouts) e->SetButtonInteractable(interactable);
}

// Layouts not on display are animated too, so a later switch of layout finds them at the right
// height. The state is kept for the next UpdateLayout.
void Controller::OnToolbarToggled(bool toolbarShowing) {
    toolbarShowing_ = toolbarShowing;
    for (auto* e : instancedLayouts)
        if (e->MatchesToolbarHeight()) e->AnimateToolbarToggled(toolbarShowing);
}

float Controller::GetHeightAboveToolbar() const {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetHeightAboveToolbar() : 0.0f;
}

}  // namespace KVT::SagaMap
