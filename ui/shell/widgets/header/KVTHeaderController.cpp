/*
 * Spreads header calls over the instanced layout elements and answers queries from the one on
 * display. Setters loop through ForEach, and objective setters narrow that loop to elements that
 * have objective content. Queries, button access and objective animations use
 * currentlyDisplayedElement, which may be null, so they fall back to zero, false, null or doing
 * nothing. Init must run before the setters, since they reach only elements that already exist.
 * The controller itself keeps little state: the content mode, the dimmer handle and an event for a
 * repositioned floating button.
 */
#include "ui/shell/widgets/header/KVTHeaderController.h"

#include <memory>
#include <string>
#include <utility>

#include "ui/framework/layout/KVTOrientationContainers.h"
#include "ui/shell/widgets/KVTShellWidgetsHost.h"
#include "ui/shell/widgets/header/KVTIObjectiveHeaderElements.h"

namespace KVT::UI {

void KVTHeaderController::DescribeFields(Engine::FieldTable<KVTHeaderController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTHeaderElements>>());
    t.Field("dimmer", &KVTHeaderController::_dimmer);
}

void KVTHeaderController::Init(const KVTLayout& currentLayout, const KVTLayout& supportedLayouts) {
    // The base Init comes first, because the loops below work on the elements in instancedLayouts.
    KVTMultiLayoutUI::Init(currentLayout, supportedLayouts);
    // Arranges the labels from the active state their parents already have, before a visibility
    // setter has been called.
    ForEach([](KVTHeaderElements& e) { e.CheckLabelLayout(); });
    // Stats start hidden without animation. Elements with a stats container also record this state
    // and apply it again when the screen size changes.
    SetStatsContainerVisiblity(false, false);
    SetHeaderContentMode(HeaderContentMode::Stats);
}

void KVTHeaderController::HandleScreenSizeChanged(const KVTLayout& layout) {
    KVTMultiLayoutUI::HandleScreenSizeChanged(layout);
    // Passes the address of the layout, so the elements can forward it to their objective content.
    // They also accept null, which they use themselves when only the sizes need refreshing.
    ForEach([&layout](KVTHeaderElements& e) { e.HandleScreenSizeChanged(&layout); });
}

bool KVTHeaderController::ShouldShowBannerAd() {
    // Both conditions are needed: a header in the Floating configuration gets no banner even where
    // banner ads are supported.
    return currentlyDisplayedElement && currentlyDisplayedElement->areBannerAdsSupported() &&
           currentlyDisplayedElement->configuration() == KVTHeaderElements::Configuration::TopBar;
}
int KVTHeaderController::GetBannerAdPosition() {
    // The cast to const selects the other overload. A plain call would pick this same method again
    // and recurse without end.
    return std::as_const(*this).GetBannerAdPosition();
}
int KVTHeaderController::GetBannerAdPosition() const {
    return currentlyDisplayedElement ? currentlyDisplayedElement->bannerAdPosition()
                                     : KVTHeaderElements::BANNER_TOP_CENTER;
}
void KVTHeaderController::HandleHandednessChanged(KVTHandedness handedness) {
    ForEach([handedness](KVTHeaderElements& e) { e.HandleHandednessChanged(handedness); });
}

// [SECTION] setters

void KVTHeaderController::SetScoreText(std::string_view text) {
    // The element setters take a std::string, so the view is converted once here and the same
    // string serves all elements.
    const std::string value(text);
    ForEach([&](KVTHeaderElements& e) { e.SetScoreText(value); });
}
void KVTHeaderController::SetTimeText(std::string_view text) {
    const std::string value(text);
    ForEach([&](KVTHeaderElements& e) { e.SetTimeText(value); });
}
void KVTHeaderController::SetTimeTextSB(std::string_view buffer) {
    ForEach([buffer](KVTHeaderElements& e) { e.SetTimeTimeSB(buffer); });
}
void KVTHeaderController::SetMovesText(std::string_view text) {
    const std::string value(text);
    ForEach([&](KVTHeaderElements& e) { e.SetMovesText(value); });
}
void KVTHeaderController::SetScoreVisibility(bool v) {
    ForEach([v](KVTHeaderElements& e) { e.SetScoreVisibility(v); });
}
void KVTHeaderController::SetTimeVisibility(bool v) {
    ForEach([v](KVTHeaderElements& e) { e.SetTimeVisibility(v); });
}
void KVTHeaderController::SetMovesVisibility(bool v) {
    ForEach([v](KVTHeaderElements& e) { e.SetMovesVisibility(v); });
}
void KVTHeaderController::SetBannerGradientVisibility(bool v) {
    ForEach([v](KVTHeaderElements& e) { e.SetBannerGradientVisibility(v); });
}
void KVTHeaderController::SetBannerOpaqueVisibility(bool v) {
    ForEach([v](KVTHeaderElements& e) { e.SetBannerOpaqueVisibility(v); });
}
void KVTHeaderController::SetSettingsButtonVisible(bool v) {
    ForEach([v](KVTHeaderElements& e) { e.SetSettingsButtonVisible(v); });
}
bool KVTHeaderController::HasSettingsButton() const {
    // Tells whether the displayed element has a settings button at all, even a hidden one.
    // IsSettingsButtonVisible answers whether it is shown.
    return currentlyDisplayedElement && currentlyDisplayedElement->buttonSettings;
}
void KVTHeaderController::SetSettingsButtonCallback(std::function<void()> action) {
    // Each element gets the same action, and the element's setter replaces the previous listener,
    // so setting a callback twice does not make it run twice.
    ForEach([&](KVTHeaderElements& e) { e.SetSettingsButtonCallback(action); });
}
void KVTHeaderController::SetDealTypeButtonVisible(bool v) {
    ForEach([v](KVTHeaderElements& e) { e.SetDealTypeButtonVisible(v); });
}
void KVTHeaderController::SetDealTypeButtonCallback(std::function<void()> action) {
    ForEach([&](KVTHeaderElements& e) { e.SetDealTypeButtonCallback(action); });
}
void KVTHeaderController::SetDealTypeButtonInteraction(bool v) {
    ForEach([v](KVTHeaderElements& e) { e.SetDealTypeButtonInteraction(v); });
}
void KVTHeaderController::SetButtonsInteraction(bool v) {
    ForEach([v](KVTHeaderElements& e) { e.SetButtonsInteraction(v); });
}
void KVTHeaderController::SetDealTypeButtonImage(Assets::WinningDealImages image) {
    ForEach([image](KVTHeaderElements& e) { e.SetRightButtonImage(image); });
}
void KVTHeaderController::SetBadgeVisibleForSettingsButton(bool v) {
    ForEach([v](KVTHeaderElements& e) {
        if (v)
            e.AttachBadgeToSettingsButton();
        else
            e.RemoveBadgeFromSettingsButton();
    });
}
void KVTHeaderController::SetBadgeVisibleForDealTypeButton(bool v) {
    ForEach([v](KVTHeaderElements& e) {
        if (v)
            e.AttachBadgeToDealType();
        else
            e.RemoveBadgeFromDealTypeButton();
    });
}
void KVTHeaderController::SetStatsContainerVisiblity(bool shouldShow, bool animate) {
    ForEach([=](KVTHeaderElements& e) { e.SetStatsVisible(shouldShow, animate); });
}

// Counts the reports down to zero. With two elements the counter starts at 2, the first report
// brings it to 1 and returns, and the second brings it to 0 and runs onDone.
void KVTHeaderController::SetHeaderVisibility(bool shouldShow, bool animated,
                                              std::function<void()> onDone) {
    // Every element reports its end; the completion runs once, after the last.
    auto pending = std::make_shared<std::size_t>(instancedLayouts.size());
    // Counter and completion are shared by the element callbacks, which may run after this method
    // has returned when the change is animated. References to locals would dangle by then.
    auto done = std::make_shared<std::function<void()>>(std::move(onDone));
    // With no elements nobody would report, so the caller is answered here.
    if (*pending == 0) {
        if (*done) (*done)();
        return;
    }
    // The counter holds its full value before this loop, because an element without a toggle
    // container reports immediately. Counting up inside the loop would let that first report
    // finish the whole sequence.
    ForEach([&](KVTHeaderElements& e) {
        e.SetHeaderVisibility(shouldShow, animated, [pending, done] {
            // The zero test guards the unsigned counter: a surplus report is ignored and cannot
            // wrap it around to a huge number.
            if (*pending == 0 || --*pending > 0) return;
            if (*done) (*done)();
        });
    });
}

void KVTHeaderController::SetHeaderContentMode(HeaderContentMode mode) {
    // The mode is remembered here, while the elements receive it as a plain int and compare it
    // with 0 and 1.
    currentHeaderContentMode = mode;
    ForEach([mode](KVTHeaderElements& e) { e.SetHeaderContentMode(static_cast<int>(mode)); });
}
void KVTHeaderController::SwapButtonPositions(KVTLayout::LayoutOrientations orientations) {
    ForEach([orientations](KVTHeaderElements& e) {
        // Asks for a match, so an element made for several orientations can take part. No record
        // of the swap is kept, and a further call runs the swap again.
        if (e.layoutType().IsOrientationMatch(orientations)) e.SwapHeaderButtonLocations();
    });
}
void KVTHeaderController::SwapPortraitButtonPositions() {
    ForEach([](KVTHeaderElements& e) {
        // Compares for equality, unlike SwapButtonPositions, so only elements whose orientation is
        // exactly Portrait are swapped.
        if (e.layoutType().orientation == KVTLayout::LayoutOrientations::Portrait)
            e.SwapHeaderButtonLocations();
    });
}
void KVTHeaderController::ToggleBannerAdGameObject(bool active) {
    ForEach([active](KVTHeaderElements& e) { e.ToggleBannerAdGameObject(active); });
}
void KVTHeaderController::ShowEmptyBannerSpace() {
    ForEach([](KVTHeaderElements& e) { e.ShowEmptyBannerSpace(); });
}
bool KVTHeaderController::IsBannerAdGameObjectActive() const {
    // Looks through all the elements, not only the displayed one. A slot counts only if its
    // parents are active too, so one switched on under an inactive parent is passed over.
    for (auto* e : instancedLayouts)
        if (e->bannerAd() && e->bannerAd()->IsActiveInHierarchy()) return true;
    return false;
}

// [SECTION] the displayed element

void KVTHeaderController::SetFloatingButtonPosition(Engine::Vector3 worldPosition,
                                                    int pivotPreset) {
    // With no element on display the position is dropped and onFloatingButtonRepositioned does not
    // fire.
    if (!currentlyDisplayedElement) return;
    currentlyDisplayedElement->SetFloatingButtonPosition(
        worldPosition, static_cast<Extensions::PivotPreset>(pivotPreset),
        [this] { onFloatingButtonRepositioned.Trigger(); });
}
// Applies the shown state again, without animation, to a header that is already showing. It does
// not hide a visible header or bring back a hidden one.
void KVTHeaderController::ToggleHeaderIfVisible() {
    KVTHeaderElements* e = currentlyDisplayedElement;
    if (e && e->headerToggleContainer && e->headerToggleContainer->isShowing)
        e->SetHeaderVisibility(true, false, nullptr);
}
bool KVTHeaderController::IsSettingsButtonVisible() const {
    // Reads the flag recorded by the element's SetSettingsButtonVisible, not the active state of
    // the button's object.
    return currentlyDisplayedElement && currentlyDisplayedElement->settingsButtonVisible;
}
bool KVTHeaderController::GetCurrentBannerGradientVisibility() const {
    return currentlyDisplayedElement &&
           currentlyDisplayedElement->GetCurrentBannerGradientVisibility();
}
bool KVTHeaderController::GetCurrentBannerOpaqueVisibility() const {
    return currentlyDisplayedElement &&
           currentlyDisplayedElement->GetCurrentBannerOpaqueVisibility();
}
float KVTHeaderController::GetHeight() const {
    // Zero before an element is displayed means the header takes up no room. The other size
    // queries below follow the same rule.
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetHeight() : 0.0f;
}
float KVTHeaderController::GetButtonContainerHeight() const {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetButtonContainerHeight() : 0.0f;
}
float KVTHeaderController::GetWidth() const {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetWidth() : 0.0f;
}
float KVTHeaderController::GetHeaderButtonWidth() const {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetHeaderButtonWidth() : 0.0f;
}
float KVTHeaderController::GetTopPanelSize() const {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetTopPanelSize() : 0.0f;
}
float KVTHeaderController::GetLeftPanelSize() const {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetLeftPanelSize() : 0.0f;
}
float KVTHeaderController::GetRightPanelSize() const {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetRightPanelSize() : 0.0f;
}
bool KVTHeaderController::BlocksScreenPoint(Engine::Vector2 screenPoint,
                                            const Engine::Camera* uiCamera) const {
    // With no displayed element nothing blocks, so the point counts as free.
    return currentlyDisplayedElement &&
           currentlyDisplayedElement->BlocksScreenPoint(screenPoint, uiCamera);
}
Engine::UI::Button* KVTHeaderController::GetSettingsButton() const {
    // The button belongs to the layout on display, so a kept pointer may refer to a hidden layout
    // after a rotation. Ask again when the layout changes.
    return currentlyDisplayedElement ? currentlyDisplayedElement->buttonSettings.Get() : nullptr;
}
Engine::UI::Button* KVTHeaderController::GetWinningDealButton() const {
    return currentlyDisplayedElement ? currentlyDisplayedElement->buttonDealType.Get() : nullptr;
}
void KVTHeaderController::PlayObjectiveIntroAnimation(float reduceSpeedByPercentage) {
    auto* e = currentlyDisplayedElement;
    // Only the displayed element plays the intro. Hidden layouts would otherwise run the same
    // animation and share the one dimmer.
    if (e && e->objectiveHeaderElements)
        e->objectiveHeaderElements->PlayIntroAnimation(dimmer(), reduceSpeedByPercentage);
}
void KVTHeaderController::PrepareForObjectiveIntroAnimation() {
    auto* e = currentlyDisplayedElement;
    if (e && e->objectiveHeaderElements) e->objectiveHeaderElements->PrepareForIntroAnimation();
}
bool KVTHeaderController::IsObjectiveHeaderAnimationPlaying() const {
    auto* e = currentlyDisplayedElement;
    return e && e->objectiveHeaderElements && e->objectiveHeaderElements->IsTweenSequencePlaying();
}

// The objective display: setters reach every element with objective
// content, so the element shown after a rotation is already current.
void KVTHeaderController::ForEachObjectiveHeader(
    const std::function<void(KVTIObjectiveHeaderElements&)>& action) {
    ForEach([&](KVTHeaderElements& e) {
        if (auto* objective = e.objectiveHeaderElements.Get()) action(*objective);
    });
}

KVTIObjectiveHeaderElements* KVTHeaderController::DisplayedObjectiveHeader() const {
    auto* e = currentlyDisplayedElement;
    return e ? e->objectiveHeaderElements.Get() : nullptr;
}

void KVTHeaderController::ConfigureObjectiveDisplay(const Goals::KVTGoalBase& goal,
                                                    KVTObjectiveHeaderType headerType,
                                                    bool achieved) {
    ForEachObjectiveHeader([&](KVTIObjectiveHeaderElements& o) {
        o.ConfigureObjectiveDisplay(goal, headerType, achieved);
    });
}
void KVTHeaderController::UpdateObjectiveProgressDisplay(const Goals::KVTGoalBase& goal) {
    ForEachObjectiveHeader(
        [&](KVTIObjectiveHeaderElements& o) { o.UpdateObjectiveProgressDisplay(goal); });
}
void KVTHeaderController::SetObjectiveDisplayAchievedState(bool achieved) {
    ForEachObjectiveHeader(
        [&](KVTIObjectiveHeaderElements& o) { o.SetObjectiveDisplayAchievedState(achieved); });
}
void KVTHeaderController::SetObjectiveDecorationImages(const std::string& left,
                                                       const std::string& right) {
    ForEachObjectiveHeader(
        [&](KVTIObjectiveHeaderElements& o) { o.SetObjectiveDecorationImages(left, right); });
}
void KVTHeaderController::SetObjectiveDecorationColors(Engine::Color left, Engine::Color right) {
    ForEachObjectiveHeader(
        [&](KVTIObjectiveHeaderElements& o) { o.SetObjectiveDecorationColors(left, right); });
}
void KVTHeaderController::ResetObjectiveContainerState() {
    ForEachObjectiveHeader(
        [](KVTIObjectiveHeaderElements& o) { o.ResetObjectiveContainerState(); });
}
void KVTHeaderController::SetObjectiveContainerVisibility(bool visible) {
    ForEachObjectiveHeader(
        [&](KVTIObjectiveHeaderElements& o) { o.SetObjectiveContainerVisibility(visible); });
}
void KVTHeaderController::CleanUpObjectiveCompleteAnimation() {
    // Goes to all elements although the animation plays on just one, because the layout may have
    // changed since it started. The sequence is ended before the containers are reset, so that a
    // running animation cannot alter the reset state.
    ForEachObjectiveHeader([](KVTIObjectiveHeaderElements& o) {
        o.CleanUpObjectiveAnimationSequence(false, false);
        o.ResetObjectiveContainerState();
    });
}
void KVTHeaderController::PlayObjectiveCompleteAnimation(std::function<void()> onComplete) {
    // The callback is moved only in the branch that plays the animation, so the other branch can
    // still call it. Either way responsibility for onComplete is settled here: the objective
    // content takes it over, or it runs before this method returns.
    if (auto* objective = DisplayedObjectiveHeader())
        objective->PlayObjectiveCompleteAnimation(dimmer(), std::move(onComplete));
    else if (onComplete)
        onComplete();  // nothing to play: the caller's sequence goes on
}
Engine::UI::RectTransform* KVTHeaderController::GetObjectiveProgressDisplayTransform() const {
    // Null when no element is displayed or the displayed one has no objective content, so callers
    // must check the result.
    auto* objective = DisplayedObjectiveHeader();
    return objective ? objective->GetActiveHeaderProgressDisplayTransform() : nullptr;
}

}  // namespace KVT::UI
