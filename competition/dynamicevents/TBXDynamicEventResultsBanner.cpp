/*
 * Runs the results banner as one controller over several layout elements, each wrapping a content
 * view. Populate stores the event in the controller and passes it to the elements, which hook up
 * their buttons and fill their content; later calls for avatars, showing and resizing take the
 * same path down. Whether the banner is visible depends on the stored event, its manager and the
 * screen, so nothing is supported before Populate. Dismissal ends in ViewWasDismissed, which tears
 * down the elements and then the controller's own object.
 */
#include "competition/dynamicevents/TBXDynamicEventResultsBanner.h"

#include "competition/dynamicevents/TBXIDynamicEventInstance.h"
#include "competition/dynamicevents/TBXIDynamicEventManager.h"
#include "competition/services/TBXILeaguesGameLogic.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "foundations/engine_bound/KVTUtilScreen.h"
#include "game/base/services/KVTIGameLogicBase.h"
#include "game/base/services/KVTIGameManagerBase.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace TBX::DynamicEvent {

using Element = TBXDynamicEventResultsBannerElement;
using Controller = TBXDynamicEventResultsBannerController;
using KVT::UI::KVTLayout;

namespace {

// The game is over (not only the round): the leagues' answer where the game
// logic has it, else no game in progress.
bool IsCurrentGameCompleted() {
    auto* manager = KVT::Common::KVTIGameManagerBase::instance();
    auto* logic = manager ? manager->gameLogicBase() : nullptr;
    // Without a game logic the game counts as over, so a tap is reported as LOCATION_GAME.
    if (!logic) return true;
    if (auto* leagues = dynamic_cast<const Leagues::TBXILeaguesGameLogic*>(logic))
        return leagues->IsGameCompleted();
    return !logic->IsGameInProgress();
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Element

void Element::DescribeFields(Engine::FieldTable<Element>& t) {
    KVT::UI::DescribeLayoutPresentationFields(t);
    t.Field("isRelaxedMode", &Element::isRelaxedMode)
        .Field("button", &Element::button)
        .Field("contentView", &Element::contentView);
}

void Element::Populate(const TBXBannerEventPtr& eventInstance) {
    eventData = eventInstance;
    if (auto* b = button.Get()) {
        // The previous listener goes first, so that populating the same element twice doesn't make
        // one tap call OnTouch twice.
        b->onClick.RemoveListener(touchListener);
        touchListener = b->onClick.AddListener([this] { OnTouch(); });
    }
    if (auto* content = contentView.Get()) content->Populate(eventInstance);
}

void Element::UpdateAvatars() {
    if (auto* content = contentView.Get()) content->UpdateAvatars();
}

void Element::ViewWasShown() {
    if (auto* content = contentView.Get()) content->ViewWasShown();
}

void Element::HandleScreenSizeChanged(const KVTLayout& layout) {
    if (auto* content = contentView.Get()) content->HandleScreenSizeChanged(layout);
}

void Element::SkipAnimations(const std::function<void()>& callback) {
    if (auto* content = contentView.Get()) content->SkipAnimations();
    if (callback) callback();
}

void Element::Dismiss() {
    if (auto* content = contentView.Get()) content->Dismiss();
    GetWorld().Destroy(GetObject());
}

void Element::OnTouch() {
    // Relaxed mode is handled before the event check because the play menu needs no event; such a
    // banner reacts to taps even with eventData empty.
    if (isRelaxedMode) {
        if (auto* ui = KVT::Common::KVTIUIManagerBase::instance()) ui->ShowPlayMenu(nullptr);
        return;
    }
    if (!eventData) return;
    eventData->OnActiveWidgetClicked(IsCurrentGameCompleted() ? LOCATION_GAME : LOCATION_ROUND);
}

// ---------------------------------------------------------------------------------------
// Controller

void Controller::DescribeFields(Engine::FieldTable<Controller>& t) {
    KVTMultiLayoutUI<Element>::DescribeFields(t.As<KVTMultiLayoutUI<Element>>());
}

void Controller::HandleScreenSizeChanged(const KVTLayout& layout) {
    KVTMultiLayoutUI::HandleScreenSizeChanged(layout);
    // Read after the base call, so a change of displayed element made there is taken into account.
    // The isBeingDismissed test keeps a resize during dismissal from switching the banner on
    // again.
    if (auto* shown = currentlyDisplayedElement)
        shown->GetObject().SetActive(!isBeingDismissed && IsSupportedInCurrentLayout(layout));
    for (auto* element : instancedLayouts) element->HandleScreenSizeChanged(layout);
}

void Controller::ViewWasShown() {
    for (auto* element : instancedLayouts) element->ViewWasShown();
}

void Controller::ViewWasDismissed() {
    // Each element destroys itself; the list is taken first.
    const auto elements = std::move(instancedLayouts);
    // A moved-from container is only sure to be valid, not empty, hence the explicit clear. With
    // the displayed element also reset, the presentation getters return null instead of a pointer
    // to a destroyed element.
    instancedLayouts.clear();
    currentlyDisplayedElement = nullptr;
    for (auto* element : elements) element->Dismiss();
    GetWorld().Destroy(GetObject());
}

const KVT::UI::KVTPresentationParams* Controller::GetPresentationParams() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams() : nullptr;
}

Engine::Object* Controller::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget() : nullptr;
}

void Controller::Populate(const TBXBannerEventPtr& eventInstance) {
    associatedEventInstance = eventInstance;
    for (auto* element : instancedLayouts) element->Populate(eventInstance);
}

void Controller::UpdateAvatars() {
    for (auto* element : instancedLayouts) element->UpdateAvatars();
}

bool Controller::IsSupportedInCurrentLayout(const KVTLayout& layout) const {
    if (!associatedEventInstance) return false;
    auto* manager = associatedEventInstance->GetAssociatedManager();
    if (!manager || !manager->IsResultsBannerAllowedToBeShown(associatedEventInstance.get()))
        return false;
    // Tablets pass in both orientations and at any aspect ratio. A phone needs both tests below:
    // 16:9 gives about 1.78 and passes in portrait, 3:2 gives 1.5 and fails, and exactly 1.75
    // passes.
    if (layout.device == KVTLayout::LayoutDevices::Tablet) return true;
    const float aspect =
        screenAspectRatio ? screenAspectRatio() : KVT::Common::KVTUtil::GetScreenAspectRatio();
    if (aspect < PHONE_MIN_ASPECT_RATIO) return false;
    return layout.orientation != KVTLayout::LayoutOrientations::Landscape;
}

TBXDynamicEventResultsBannerContent* Controller::GetCurrentlyDisplayedContentForAnimations() {
    if (!IsSupportedInCurrentLayout(KVT::UI::KVTUIManagerBaseCore::currentLayout())) return nullptr;
    auto* shown = currentlyDisplayedElement;
    auto* content = shown ? shown->GetContentView() : nullptr;
    // Only the displayed layout is left to play its animations; the others jump to their end
    // state. With no displayed element, all of them are skipped and the result is null. The empty
    // callback is fine because the element tests it before calling.
    for (auto* element : instancedLayouts)
        if (element != shown) element->SkipAnimations({});
    return content;
}

void Controller::Dismiss() {
    isBeingDismissed = true;
    const bool dismissed = uiManager && uiManager->DismissView(this, nullptr, {}, true, true, true);
    // Reached when uiManager is null or DismissView returns false; the teardown then runs
    // directly. As it destroys the controller's object, callers should not use the banner after
    // Dismiss.
    if (!dismissed) ViewWasDismissed();
}

}  // namespace TBX::DynamicEvent
