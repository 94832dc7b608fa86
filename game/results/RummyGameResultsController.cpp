/*
 * Creates the results screen from a template and passes the game's content, display flags and page
 * turns on to each instanced layout. The content must be in place before Init, because the number
 * of players decides which layouts are built. The layouts are kept in step with one another, but
 * only the displayed one plays the opening animation and gets frame updates. Showing, page turns
 * and size changes also recentre the screen in the room left by the XP bar and the tray.
 */
#include "game/results/RummyGameResultsController.h"

#include "game/results/RummyResultsTrayRoom.h"

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace Rummy::Results {

void RummyGameResultsController::DescribeFields(Engine::FieldTable<RummyGameResultsController>& t) {
    KVTMultiLayoutUI<RummyGameResultsElements>::DescribeFields(
        t.As<KVTMultiLayoutUI<RummyGameResultsElements>>());
}

RummyGameResultsController* RummyGameResultsController::Create(
    KVT::UI::KVTUIManagerBaseCore& manager, Engine::World& world, const std::string& path,
    const RummyGameResultsContent& content) {
    auto screenTemplate = world.GetResources().Load<Engine::ObjectTemplate>(path);
    if (!screenTemplate) return nullptr;
    Engine::Object* parent = nullptr;
    if (auto* canvas = manager.GetUIRootCanvas()) parent = &canvas->GetObject();
    Engine::Object* object = world.Instantiate(*screenTemplate, parent);
    auto* screen = object ? object->Find<RummyGameResultsController>() : nullptr;
    // Null covers a missing template, a failed instantiation and an object without this component.
    if (!screen) return nullptr;
    // CreateLayoutInstance reads the player count from the content, so it is set before Init.
    screen->content = content;
    screen->manager_ = &manager;
    screen->Init(KVT::UI::KVTUIManagerBaseCore::currentLayout(), manager.supportedLayouts());
    return screen;
}

void RummyGameResultsController::CreateLayoutInstance(const TemplatePtr& elementTemplate) {
    // Only the layouts of the kind that fits the number of players.
    const bool two = content.players.size() == 2;
    // The kind is read from the template's data, so an unfitting layout is never instantiated.
    // Only the first object's components are checked. With two players the "34Players" type is
    // turned away, with any other count the "2Players" type; a template naming neither goes
    // through.
    const nlohmann::json doc = elementTemplate->Document();
    const auto objects = doc.find("objects");
    if (objects != doc.end() && objects->is_array() && !objects->empty()) {
        for (const auto& component : (*objects)[0].value("components", nlohmann::json::array())) {
            const std::string type = component.value("type", "");
            if ((two && type == "RummyGameResultsElements34Players") ||
                (!two && type == "RummyGameResultsElements2Players"))
                return;
        }
    }
    KVTMultiLayoutUI<RummyGameResultsElements>::CreateLayoutInstance(elementTemplate);
}

void RummyGameResultsController::SetDisplayContext(bool isDisplayingInEndGameFlow,
                                                   bool isDisplayingAtGameLaunch) {
    // The flags are kept here as well, since ViewWillBeShown hands them to the layouts again.
    displayedInEndGameFlow = isDisplayingInEndGameFlow;
    displayedAtGameLaunch = isDisplayingAtGameLaunch;
    for (RummyGameResultsElements* e : instancedLayouts) {
        e->displayedInEndGameFlow = isDisplayingInEndGameFlow;
        e->displayedAtGameLaunch = isDisplayingAtGameLaunch;
    }
}

void RummyGameResultsController::SetOnAnimationCompleteAction(Action action) {
    // The action is copied into the layouts that exist now and not kept here, so it has to be set
    // after the screen is created.
    for (RummyGameResultsElements* e : instancedLayouts) e->onAnimationCompleteAction = action;
}

void RummyGameResultsController::OnPageButtonDown(bool isLeftButtonPressed, bool isManualPress) {
    // Every layout is stopped before any of them changes page. The second stop, after the page is
    // shown, keeps the new page from being left in mid-animation.
    for (RummyGameResultsElements* e : instancedLayouts) e->StopAllAnimations(false);
    for (RummyGameResultsElements* e : instancedLayouts) {
        if (content.leagues.awardsLeaguesPoints) e->ForceUpdateLeaguesPoints();
        e->ShowPage(isLeftButtonPressed);
        if (isManualPress) e->RelayoutContent();
        e->StopAllAnimations(false);
    }
    // An inactive screen is not recentred here; ViewWillBeShown does it when the screen is shown.
    if (GetObject().IsActiveInHierarchy()) Recenter();
}

void RummyGameResultsController::ViewWillBeShown() {
    for (RummyGameResultsElements* e : instancedLayouts) {
        e->Init(*this, displayedInEndGameFlow, content);
        e->displayedAtGameLaunch = displayedAtGameLaunch;
    }
    // All layouts are filled before the animation starts. It plays only in the end-game flow and
    // not at game launch.
    if (displayedInEndGameFlow && !displayedAtGameLaunch && currentlyDisplayedElement)
        currentlyDisplayedElement->PlayAnimation();
    Recenter();
}

void RummyGameResultsController::ViewWasShown() {
    auto* tray = resultsScreenCrossPromoTray;
    if (!tray) return;
    // The tray is attached even when it is not to be opened, so that a later size change, which
    // looks only at an attached tray, can still show it.
    tray->Attach();
    if (ShouldShowTray()) {
        tray->UpdateOpenPosition();
        tray->Open(false);
    }
}

bool RummyGameResultsController::ShouldShowTray() const {
    // Without a trayScreen callback a default screen description is used.
    return KVT::UI::ShouldShowResultsTray(
        resultsScreenCrossPromoTray, trayScreen ? trayScreen() : KVT::UI::KVTResultsTrayScreen{},
        GAME_RESULTS_TRAY_SMALL_PHONE_CUTOFF);
}

void RummyGameResultsController::Recenter() {
    auto* rect = Engine::UI::RectTransform::Of(GetObject());
    if (!rect) return;
    const float h = visibleXpBarHeight ? visibleXpBarHeight() : 0.0f;
    // The tray is used here without a null check, so ShouldShowTray must give false when there is
    // none. A hidden tray or a missing bar callback counts as height 0.
    const float t = ShouldShowTray() ? resultsScreenCrossPromoTray->TrayHeight() : 0.0f;
    LeaveResultsRoom(*rect, h, t);
}

void RummyGameResultsController::ViewWillBeDismissed() {
    for (RummyGameResultsElements* e : instancedLayouts) {
        // The button is disabled first, so Next cannot be pressed while the screen is on its way
        // out.
        e->SetNextButtonInteractable(false);
        e->StopAllAnimations(true);
        e->StopPlacementSound();
        e->RemoveFrameRateBlocker();
    }
}

void RummyGameResultsController::DoUpdate(KVT::Common::KVTTimeVals timeVals) {
    KVTMultiLayoutUI<RummyGameResultsElements>::DoUpdate(timeVals);
    if (currentlyDisplayedElement) currentlyDisplayedElement->DoUpdate(timeVals);
}

void RummyGameResultsController::ViewWasDismissed() {
    // The dimmer is cleared before the screen that holds its handle is destroyed.
    if (auto* dim = bgDim.Get()) dim->Clear(false);
    Engine::Destroy(GetObject());
}

void RummyGameResultsController::SetDimmer(KVT::UI::KVTBackgroundDimmer* dimmer, bool dimNow) {
    // The dimmer is remembered even when it is not dimmed now, so dismissal clears it either way;
    // null leaves nothing to clear.
    bgDim = dimmer;
    if (dimmer && dimNow) dimmer->Dim(false);
}

void RummyGameResultsController::Dismiss(bool animate) {
    // Tweened only when asked; whatever state the view is in.
    if (manager_) manager_->DismissView(this, nullptr, {}, animate, true, true);
}

bool RummyGameResultsController::IsShowing() const {
    return manager_ && manager_->IsViewDisplayed(this);
}

void RummyGameResultsController::HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) {
    KVTMultiLayoutUI<RummyGameResultsElements>::HandleScreenSizeChanged(layout);
    // The tray is settled before Recenter, which takes its height into account, and its open
    // position is updated before it is made visible.
    if (auto* tray = resultsScreenCrossPromoTray; tray && tray->IsAttached()) {
        const bool show = ShouldShowTray();
        if (show) tray->UpdateOpenPosition();
        tray->SetVisibility(show);
    }
    for (RummyGameResultsElements* e : instancedLayouts) {
        if (content.leagues.awardsLeaguesPoints) e->ForceUpdateLeaguesPoints();
        e->StopAllAnimations(false);
    }
    if (GetObject().IsActiveInHierarchy()) Recenter();
    // The layouts adapt last, once their animations have stopped and the screen has its new place.
    for (RummyGameResultsElements* e : instancedLayouts) e->HandleLayoutScreenSizeChanged(layout);
}

}  // namespace Rummy::Results
