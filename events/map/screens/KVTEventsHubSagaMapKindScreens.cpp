/*
 * Specialises the saga map screen for its event kinds by overriding layout, music and scrapbook
 * steps around the base screen's show and dismiss calls. The souvenir screen reaches its
 * scrapbooks by casting layouts to KVTISouvenirScrapbookLayout, so other layouts are passed over.
 * Animations run on the layout being displayed, while the hidden ones are put straight into the
 * matching state. Teardown goes before the base call, since the base ViewWasDismissed may clean up
 * the map and destroys the screen's object.
 */
#include "events/map/screens/KVTEventsHubSagaMapKindScreens.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Events::UI {

namespace {

// Moves `object` under `parent` as its last child, where it stands on screen.
void BringToFrontOf(Engine::Object& object, Engine::Object& parent) {
    // The position is read before the move and written back after it, so a change of parent does
    // not shift the object on screen. An object already under this parent is just reordered.
    if (object.Parent() != &parent) {
        const Engine::Vector3 at = object.GetTransform().Position();
        object.SetParent(&parent, true);
        // The rectangle takes its new parent before it is placed again.
        if (const auto* rect = Engine::UI::RectTransform::Of(object)) rect->Validate();
        object.GetTransform().SetPosition(at);
    }
    object.SetAsLastSibling();
}

}  // namespace

void KVTKindEventsHubSagaMapScreenController::HandleScreenSizeChanged(
    const KVT::UI::KVTLayout& layout) {
    // Calls KVTMultiLayoutUI directly, because going through the immediate base class would also
    // run ApplySafeArea and inset the designed header and footer.
    KVTMultiLayoutUI::HandleScreenSizeChanged(layout);
    if (map_) map_->UpdateLayout();
    UpdateScrollAreaMask();
}

// ViewWasShown asks for the music as well, so playMapMusic can be called twice without a pause
// between and has to cope with that. Disabling pauses the music; only dismissal stops it.
void KVTTravelEventsHubSagaMapScreenController::OnEnabled() {
    if (services.playMapMusic) services.playMapMusic();
}

void KVTTravelEventsHubSagaMapScreenController::OnDisabled() {
    if (services.pauseMapMusic) services.pauseMapMusic();
}

void KVTTravelEventsHubSagaMapScreenController::ViewWasShown() {
    if (services.playMapMusic) services.playMapMusic();
    KVTKindEventsHubSagaMapScreenController::ViewWasShown();
}

void KVTTravelEventsHubSagaMapScreenController::ViewWasDismissed() {
    if (services.stopMapMusic) services.stopMapMusic();
    KVTKindEventsHubSagaMapScreenController::ViewWasDismissed();
}

void KVTTravelSouvenirEventsHubSagaMapScreenController::ForEachSouvenirLayout(
    const std::function<void(KVTEventsHubSagaMapScreenElements&, KVTISouvenirScrapbookLayout&)>&
        action) {
    ForEachLayout([&](KVTEventsHubSagaMapScreenElements& e) {
        if (auto* s = dynamic_cast<KVTISouvenirScrapbookLayout*>(&e)) action(e, *s);
    });
}

// Sizing comes after the base call so that it works on the layout chosen for the new screen size.
// Running scrapbook animations are cancelled because they were started for the old one.
void KVTTravelSouvenirEventsHubSagaMapScreenController::HandleScreenSizeChanged(
    const KVT::UI::KVTLayout& layout) {
    KVTKindEventsHubSagaMapScreenController::HandleScreenSizeChanged(layout);
    UpdateScrapbookSizing();
    CancelScrapbookAnimations();
}

void KVTTravelSouvenirEventsHubSagaMapScreenController::CreateScrapbook(int badgeStatus) {
    ForEachSouvenirLayout(
        [&](auto&, KVTISouvenirScrapbookLayout& s) { s.CreateScrapbook(badgeStatus); });
}

// Flies the badge of a just completed shop level into the scrapbook. When the node is not a
// souvenir badge, or the displayed layout has no scrapbook interface, done runs at once so the
// caller's sequence still goes on.
void KVTTravelSouvenirEventsHubSagaMapScreenController::StartShopBadgeToScrapbookAnimation(
    std::function<void()> done, std::int32_t highestLevel) {
    // Nodes are looked up by zero-based index: a highestLevel of 5 asks for node 4.
    auto* node = map_ ? map_->scroller().GetNodeForLevel(highestLevel - 1) : nullptr;
    const bool shop =
        node && node->activeButton() &&
        node->activeButton()->type() == KVTEventsHubSagaMapNodeType::TravelSouvenirBadge;
    auto* displayed = dynamic_cast<KVTISouvenirScrapbookLayout*>(currentlyDisplayedElement);
    if (!shop || !displayed) {
        if (done) done();
        return;
    }
    if (map_) map_->services().Play("travelSouvenirBadgeMovesUp");
    ForEachSouvenirLayout(
        [&](KVTEventsHubSagaMapScreenElements& e, KVTISouvenirScrapbookLayout& s) {
            // The other layouts show the filled slot without a flight, so a later change of layout
            // finds the badge already there.
            if (&e != currentlyDisplayedElement && s.HasScrapbook()) s.ShowNewBadgeSlot();
        });
    displayed->FlyBadgeToScrapbook(node->position, std::move(done));
}

// Slides the scrapbook in on shown layouts and merely activates it on hidden ones. The completion
// is reached through a shown souvenir layout's slide, not through the hidden layouts.
void KVTTravelSouvenirEventsHubSagaMapScreenController::AnimateScrapbookSlideIn(
    std::function<void()> done) {
    // Shared because the action runs per layout and done, once moved from, could serve a single
    // callback.
    auto remaining = std::make_shared<std::function<void()>>(std::move(done));
    ForEachLayout([&](KVTEventsHubSagaMapScreenElements& e) {
        auto* s = dynamic_cast<KVTISouvenirScrapbookLayout*>(&e);
        const bool shown = e.GetObject().IsActiveInHierarchy();
        if (!s) {
            if (shown)
                Common::KVTLogger::LogError(
                    "KVTTravelSouvenirEventsHubSagaMapScreenController's layout is not "
                    "KVTTravelSouvenirEventsHubSagaMapScreenElements");
        } else if (shown) {
            s->SlideScrapbookIn([remaining] {
                if (*remaining) (*remaining)();
            });
        } else {
            s->ActivateScrapbook();
        }
        // Leaves this layout's action only; the loop goes on with the next layout. The button
        // reordering below is for landscape layouts.
        if (!e.layoutType().IsOrientationMatch(KVT::UI::KVTLayout::LayoutOrientations::Landscape))
            return;
        if (s) s->MoveHomeButtonToFront();
        // The home button draws above everything else of the layout.
        if (auto* home = e.buttonHome.Get()) BringToFrontOf(home->GetObject(), e.GetObject());
    });
}

// Every souvenir layout gets its own copy of done, hidden ones included, unlike DismissScrapbook.
void KVTTravelSouvenirEventsHubSagaMapScreenController::StartEventCompletedAnimation(
    std::function<void()> done) {
    ForEachSouvenirLayout(
        [&](auto&, KVTISouvenirScrapbookLayout& s) { s.PlayEventCompleted(done); });
}

void KVTTravelSouvenirEventsHubSagaMapScreenController::DismissScrapbook(
    std::function<void()> done) {
    if (map_) map_->services().Play("travelSouvenirSagamapScrapbookSlideOut");
    ForEachSouvenirLayout(
        [&](KVTEventsHubSagaMapScreenElements& e, KVTISouvenirScrapbookLayout& s) {
            // Hidden layouts drop their scrapbook without animation and get no callback, so done
            // is tied to the visible slide.
            if (e.GetObject().IsActiveInHierarchy())
                s.DismissScrapbook(true, done);
            else
                s.DismissScrapbook(false, nullptr);
        });
}

bool KVTTravelSouvenirEventsHubSagaMapScreenController::IsScrapbookShowing() {
    auto* s = dynamic_cast<KVTISouvenirScrapbookLayout*>(currentlyDisplayedElement);
    return s && s->IsScrapbookShowing();
}

void KVTTravelSouvenirEventsHubSagaMapScreenController::CancelScrapbookAnimations() {
    ForEachSouvenirLayout(
        [](auto&, KVTISouvenirScrapbookLayout& s) { s.CancelScrapbookAnimations(); });
}

void KVTTravelSouvenirEventsHubSagaMapScreenController::UpdateScrapbookSizing() {
    if (auto* s = dynamic_cast<KVTISouvenirScrapbookLayout*>(currentlyDisplayedElement))
        s->UpdateScrapbookSizing();
}

// Cancelled before the base starts fading the confetti and hides the map, so no scrapbook
// animation runs on into the dismissal.
void KVTTravelSouvenirEventsHubSagaMapScreenController::ViewWillBeDismissed() {
    CancelScrapbookAnimations();
    KVTTravelEventsHubSagaMapScreenController::ViewWillBeDismissed();
}

void KVTTravelSouvenirEventsHubSagaMapScreenController::ViewWasDismissed() {
    // The badge tweeners stop first, while the map is still there; the base call may clean it up.
    if (stopMapBadgeTweeners) stopMapBadgeTweeners();
    KVTTravelEventsHubSagaMapScreenController::ViewWasDismissed();
}

// Ignored while the scrapbook is open, as is ShowGoals, so no other screen opens over it.
void KVTTravelSouvenirEventsHubSagaMapScreenController::ShowSettings() {
    if (!IsScrapbookShowing()) KVTTravelEventsHubSagaMapScreenController::ShowSettings();
}

void KVTTravelSouvenirEventsHubSagaMapScreenController::ShowGoals() {
    if (!IsScrapbookShowing()) KVTTravelEventsHubSagaMapScreenController::ShowGoals();
}

// The rewards button doubles as the way out of an open scrapbook: it then asks the souvenir
// manager to dismiss it instead of opening the rewards.
void KVTTravelSouvenirEventsHubSagaMapScreenController::ShowRewardsScreen() {
    if (!IsScrapbookShowing()) {
        KVTTravelEventsHubSagaMapScreenController::ShowRewardsScreen();
        return;
    }
    if (dismissScrapbookByManager) dismissScrapbookByManager();
}

}  // namespace KVT::Events::UI
