/*
 * Fills every layout's element with the same round content but plays the count-up on the displayed
 * one alone. A caller stores the count-up with SetRoundResultsAnimation, and
 * StartRoundResultsAnimation later hands it to the element. Showing the view arms Next again and
 * attaches the tray. The tray's visibility and height then decide the room left below the content,
 * which is worked out again whenever the screen size changes.
 */
#include "game/results/RummyRoundResultsController.h"

#include "content/localization/KVTLocalization.h"
#include "game/results/RummyResultsTrayRoom.h"

namespace Rummy::Results {

using KVT::Content::KVTLocalization;
using KVT::Content::LocKey;

void RummyRoundResultsController::DescribeFields(
    Engine::FieldTable<RummyRoundResultsController>& t) {
    KVTMultiLayoutUI<RummyRoundResultsElement>::DescribeFields(
        t.As<KVTMultiLayoutUI<RummyRoundResultsElement>>());
}

// Each element's Init adds button listeners, so a second call would make one press fire twice. The
// listeners hold this controller and read onMenu and onNext at the press, so both may be assigned
// after Init.
void RummyRoundResultsController::Init(const KVT::UI::KVTLayout& currentLayout,
                                       const KVT::UI::KVTLayout& supportedLayouts) {
    KVTMultiLayoutUI<RummyRoundResultsElement>::Init(currentLayout, supportedLayouts);
    for (RummyRoundResultsElement* element : instancedLayouts)
        element->Init([this] { OnNextButton(); },
                      [this] {
                          if (onMenu) onMenu();
                      });
}

void RummyRoundResultsController::HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) {
    KVTMultiLayoutUI<RummyRoundResultsElement>::HandleScreenSizeChanged(layout);
    if (currentlyDisplayedElement) currentlyDisplayedElement->SetCanvasAlpha(1.0f);
    // A tray is left alone until ViewWillBeShown has attached it.
    if (auto* tray = resultsScreenCrossPromoTray; tray && tray->IsAttached()) {
        const bool show = ShouldShowTray();
        if (show) tray->UpdateOpenPosition();
        tray->SetVisibility(show);
    }
    Recenter();
}

void RummyRoundResultsController::Recenter() {
    if (auto* rect = Engine::UI::RectTransform::Of(GetObject()))
        LeaveResultsRoom(*rect, 0.0f,
                         ShouldShowTray() ? resultsScreenCrossPromoTray->TrayHeight() : 0.0f);
}

// Both callbacks are optional: without trayScreen a default screen is judged, and without
// isOnlineGameInProgress the game counts as not online.
bool RummyRoundResultsController::ShouldShowTray() const {
    return KVT::UI::ShouldShowResultsTray(
        resultsScreenCrossPromoTray, trayScreen ? trayScreen() : KVT::UI::KVTResultsTrayScreen{},
        ROUND_RESULTS_TRAY_SMALL_PHONE_CUTOFF, isOnlineGameInProgress && isOnlineGameInProgress());
}

void RummyRoundResultsController::Populate(const RummyResultsContent& content) {
    const std::string header =
        KVTLocalization::Get(LocKey::Game::ROUND_RESULTS_HEADER, content.roundNumber);
    const std::string round = KVTLocalization::Get(LocKey::Game::ROUND_NUMBER, content.roundNumber);
    // Only the tied key picks the tied line; any other key, an empty one included, gives the line
    // with the target score.
    const std::string ending =
        content.endingKey == "ROUND_RESULTS_TIED_GAME"
            ? KVTLocalization::Get(LocKey::Game::ROUND_RESULTS_TIED_GAME)
            : KVTLocalization::Get(LocKey::Game::FIRST_TO_BLANK_WINS, content.targetScore);
    for (RummyRoundResultsElement* element : instancedLayouts)
        element->PopulateResultScreenData(content, header, round, ending);
}

void RummyRoundResultsController::UpdateAvatars(
    const std::function<std::shared_ptr<Engine::Texture>(int seat)>& picture) {
    for (RummyRoundResultsElement* element : instancedLayouts) element->UpdateAvatars(picture);
}

void RummyRoundResultsController::PerformRoundResultsAnimation(
    const RummyRoundResultsTimingParameters& parameters, int winnerSeat, std::int32_t roundScore,
    std::int32_t total) {
    if (!currentlyDisplayedElement) return;
    // Handed over before the start because the element's clean-up calls it, also for a running
    // count-up that this start cancels.
    currentlyDisplayedElement->cancelHUDAnimations = cancelHUDAnimations;
    currentlyDisplayedElement->PerformRoundResultsTweenSequence(parameters, winnerSeat, roundScore,
                                                                total, {}, playSound);
}

void RummyRoundResultsController::SetRoundResultsAnimation(
    const RummyRoundResultsTimingParameters& parameters, int winnerSeat, std::int32_t roundScore,
    std::int32_t total) {
    // Only stores the values. A negative winnerSeat makes StartRoundResultsAnimation do nothing,
    // and the stored values stay, so starting again replays them.
    countUp_ = {parameters, winnerSeat, roundScore, total};
}

void RummyRoundResultsController::StartRoundResultsAnimation() {
    if (countUp_.winnerSeat >= 0)
        PerformRoundResultsAnimation(countUp_.parameters, countUp_.winnerSeat, countUp_.roundScore,
                                     countUp_.total);
}

void RummyRoundResultsController::ViewWillBeShown() {
    alreadyPressedNextButton = false;
    if (prepareToolbar) prepareToolbar();
    if (auto* tray = resultsScreenCrossPromoTray) {
        // Attached even when it is not to be shown now, since HandleScreenSizeChanged can only
        // bring up an attached tray after a resize.
        tray->Attach();
        if (ShouldShowTray()) {
            tray->UpdateOpenPosition();
            tray->Open(false);
        }
    }
    // Comes after the tray's set-up because it reads the tray's height.
    Recenter();
    if (currentlyDisplayedElement) currentlyDisplayedElement->SetCanvasAlpha(1.0f);
}

void RummyRoundResultsController::ViewWasDismissed() {
    // Every layout goes back to its origin, not just the displayed one, as another may be
    // displayed next time.
    for (RummyRoundResultsElement* element : instancedLayouts)
        if (auto* target = element->GetPresentationTarget())
            if (auto* rect = Engine::UI::RectTransform::Of(*target))
                rect->SetAnchoredPosition({0, 0});
}

void RummyRoundResultsController::OnNextButton() {
    if (alreadyPressedNextButton) return;
    // Set before the callbacks run, so a second press, even one arriving from inside onNext, is
    // dropped until the view is shown again.
    alreadyPressedNextButton = true;
    if (playSound) playSound("roundResultsButtonNext");
    if (onNext) onNext();
}

}  // namespace Rummy::Results
