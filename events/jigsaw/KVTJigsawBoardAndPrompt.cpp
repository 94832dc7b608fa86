// What the jigsaw manager shows: the board screen and deals started from it,
// the new-event prompt, the events-button badge offset and the direct
// placement that no screen calls.
#include "events/framework/KVTEventTexts.h"
#include "events/jigsaw/KVTJigsawEventProgressView.h"
#include "events/jigsaw/KVTJigsawEventsManager.h"
#include "events/jigsaw/KVTJigsawScreenController.h"
#include "foundations/util/KVTTextFormat.h"
#include "game/base/data/KVTDealBase.h"

namespace KVT::Events::Jigsaw {

using Hub = Common::KVTIEventsHubManager;

// Gives the event its three ways back to the manager: move a piece to the holding area, get ready
// for such moves, and report a changed count. The callbacks hold a plain this, so the manager has
// to outlive its use by the event. A null event changes nothing.
void KVTJigsawEventsManager::ConfigureActiveEvent(const InstanceRef& e) {
    if (!e) return;
    e->Configure(
        [this](std::int32_t piece, std::int32_t slot, std::int32_t pending,
               std::function<void()> done) {
            HandleTransferPiecesToHoldingAnimation(piece, slot, pending, std::move(done));
        },
        [this] { HandleTransferPiecesToHoldingReadyToStart(); },
        [this] { HandleAwardedPieceCountChanged(); });
    // The board drawing follows the event the callbacks were given for.
    if (jigsawProgressView) jigsawProgressView->InitializePuzzle(e);
}

// `done` must be run exactly once per move, as the caller is waiting for it. With a board screen
// the callback is handed over to the animation; otherwise it is run here.
void KVTJigsawEventsManager::HandleTransferPiecesToHoldingAnimation(std::int32_t piece,
                                                                    std::int32_t slot,
                                                                    std::int32_t pendingAtStart,
                                                                    std::function<void()> done) {
    if (auto* screen = jigsawController.Get())
        screen->AnimateJigsawPiecesFromFooterBoxToHolding(piece, slot, pendingAtStart,
                                                          std::move(done));
    else if (done)
        done();  // no board screen: the move ends at once
}

void KVTJigsawEventsManager::HandleTransferPiecesToHoldingReadyToStart() {
    auto* view = jigsawProgressView;
    auto* sequence = view ? view->puzzlePiecesFlyingToHoldingAreaSequenceController.get() : nullptr;
    if (!sequence) return;
    uiInputLock.Acquire(TRANSFER_INPUT_FLOW);
    // The handler is set and the lock taken before the sequence starts, so a sequence that ends
    // immediately still releases the input. When there is no sequence the method has already
    // returned, and no lock is left behind.
    sequence->onSequenceCompleted = [this](bool, bool) {
        uiInputLock.Release(TRANSFER_INPUT_FLOW);
    };
    sequence->StartSequence();
}

void KVTJigsawEventsManager::HandleAwardedPieceCountChanged() {
    if (auto* screen = jigsawController.Get()) screen->RefreshAwardedPiecesNotifications();
}

bool KVTJigsawEventsManager::IsPuzzleUIShowing() const {
    return jigsawController.Get() != nullptr;
}

// Opens the board for the active event. An existing screen is reused but configured again, since
// the event name and the button text may have changed since it was last shown. The play menu or
// the events hub is closed before the board is presented, and the entry point is added to the
// analytics.
void KVTJigsawEventsManager::ShowPuzzleUI(const std::string& entryPoint) {
    auto a = activeEvent();
    if (!a) return;
    if (!jigsawController && jigsawServices.makeBoardScreen) {
        if (auto* screen = jigsawServices.makeBoardScreen(
                jigsawServices.PathOf("jigsawUIScreenPath", "jigsaw/KVTJigsawScreen")))
            ConfigureBoardScreen(*screen);
    } else if (auto* screen = jigsawController.Get()) {
        ConfigureBoardScreen(*screen);
    }
    if (S::Ask(jigsawServices.isPlayMenuDisplayed)) {
        if (services.dismissPlayMenu) services.dismissPlayMenu();
    } else if (auto* hub = Hub::instance(); hub && hub->IsEventsHubDisplayed()) {
        hub->DismissEventsHub(false);
    }
    jigsawServices.PlaySound("jigsawBoardAppears");
    S::Run(jigsawServices.hideHud);
    if (auto* screen = jigsawController.Get(); screen && jigsawServices.presentBoardScreen)
        jigsawServices.presentBoardScreen(*screen);
    Params params = CreateJigsawAnalyticsParams();
    params["parameter_jigsaw_board_entry_point"] = entryPoint;
    LogAnalytics("OpenedJigsawBoard", params);
}

void KVTJigsawEventsManager::ConfigureBoardScreen(KVTJigsawScreenController& screen) {
    jigsawController = &screen;
    screen.Configure(ActiveEventName(), GetPuzzleUIPlayButtonText(), {});
    // The listener is removed before it is added. The same screen is configured on each opening,
    // and without the removal one viewing would be reported several times.
    screen.onPuzzleEventPuzzleBoardViewed -= boardViewedListener_;
    screen.onPuzzleEventPuzzleBoardViewed += boardViewedListener_;
}

void KVTJigsawEventsManager::DismissPuzzleUI() {
    auto* screen = jigsawController.Get();
    if (!screen) return;
    if (jigsawServices.dismissBoardScreen) jigsawServices.dismissBoardScreen(*screen);
    if (jigsawProgressView) jigsawProgressView->SetCameraEnabled(false);
}

// The order of the tests sets the priority. A finished puzzle with an uncollected reward asks to
// collect even if the whole event is complete; next comes "continue" for a completed event or a
// running event deal; otherwise the button offers a new deal.
std::string KVTJigsawEventsManager::GetPuzzleUIPlayButtonText() const {
    auto a = activeEvent();
    const auto* p = a ? a->GetCurrentPuzzleData() : nullptr;
    if (p && p->IsPuzzleCompleted() && !p->rewardCollected)
        return KVTEventTexts::Get("PUZZLE_EVENTS_COLLECT");
    if ((a && a->IsEventCompleted()) ||
        (IsPlayingEventDeal() && S::Ask(jigsawServices.isGameInProgress)))
        return KVTEventTexts::Get("CONTINUE");
    return KVTEventTexts::Get("NEW_DEAL");
}

void KVTJigsawEventsManager::OnDealPlayNow() {
    if (jigsawServices.setLastEntryPoint) jigsawServices.setLastEntryPoint("JigsawBoardPlay");
    PlayNextDealForPuzzleEvent();
}

// The board closes first on every path. A completed event leads to the events hub, and a running
// event deal is simply uncovered again. Only after those two cases is a deal started: the next
// game if the current deal is an event deal, a new winnable deal if not.
void KVTJigsawEventsManager::PlayNextDealForPuzzleEvent() {
    jigsawServices.PlaySound("sagaMapPlayButton");
    DismissPuzzleUI();
    auto a = activeEvent();
    if (a && a->IsEventCompleted()) {
        if (auto* hub = Hub::instance()) hub->ShowEventsHub(true, {});
        return;
    }
    if (S::Ask(jigsawServices.isGameInProgress) && IsPlayingEventDeal()) return;
    if (services.dismissPlayMenu) services.dismissPlayMenu();
    if (S::Ask(jigsawServices.isCurrentDealAnEventDeal))
        S::Run(jigsawServices.dealNextGame);
    else
        S::Run(jigsawServices.dealNewWinnableDeal);
}

// The first flag concerns the active event, the second any event so far. The second also lifts the
// lockout in ShouldShowJigsawWinningSequence.
void KVTJigsawEventsManager::HandleEventPuzzleViewed() {
    hasViewedActiveEventPuzzleMenu = true;
    hasViewedPuzzleMenu = true;
}

void KVTJigsawEventsManager::SetBadgeNumberOffset(std::int32_t offset) {
    // The offset is stored on the event before the hub redraws the badge, so the redraw can
    // already use it. Without an event only the redraw takes place.
    if (auto a = activeEvent()) a->SetBadgeNumberOffset(offset);
    if (auto* hub = Hub::instance()) hub->RefreshPlayfieldButtonBadge();
}

// Awards pieces and places them directly, without a screen. The event and its current puzzle are
// read anew on each pass because UpdateEventProgress may change them. The loop ends early when the
// event is complete or the current puzzle has nothing left to award, so a count of 10 with 4
// pieces left need not place 10.
void KVTJigsawEventsManager::ForceAddPiecesToPuzzle(std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) {
        auto a = activeEvent();
        if (!a || a->IsEventCompleted() || GetNumPiecesLeftForCurrentPuzzle() <= 0) return;
        auto* p = a->GetCurrentPuzzleData();
        const std::int32_t piece = a->AwardNewPiece(a->currentPuzzleIndex);
        if (piece < 0) return;
        // The piece is taken out of the pending list as it becomes placed; left in both, it would
        // be counted twice wherever the two figures are added, as in the analytics.
        std::erase(p->pending(), piece);
        p->placed().insert(piece);
        a->UpdateEventProgress();
    }
}

// ---------------------------------------------------------------------------
// The new-event prompt

bool KVTJigsawEventsManager::AttemptToShowNewEventPrompt() {
    // Only the texts and the popup name are set here; the other fields of the request keep their
    // defaults. The result is false when the prompt may not show now, otherwise whatever
    // ShowNewEventPrompt returns.
    if (!CanShowNewEventPrompt()) return false;
    KVTJigsawPromptRequest r;
    r.titleText =
        Common::FormatCompositeLenient(KVTEventTexts::Get("HOLIDAY_EVENTS_BEGIN_PROMPT_HEADER"),
                                       std::vector<std::string>{ActiveEventName()});
    r.mainText = KVTEventTexts::Get("PUZZLE_EVENTS_PROMPT_STARTED");
    r.button2Text = KVTEventTexts::Get("HOLIDAY_EVENTS_NOT_NOW_BUTTON");
    r.popupName = "JigsawEventFirstPrompt";
    return ShowNewEventPrompt(std::move(r), "jigsawNewEventPromptShown");
}

}  // namespace KVT::Events::Jigsaw
