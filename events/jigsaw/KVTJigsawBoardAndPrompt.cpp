// What the jigsaw manager shows: the board screen and deals started from it,
// the new-event prompt, the events-button badge offset and the direct
// placement that no screen calls.
#include "events/framework/KVTEventTexts.h"
#include "events/jigsaw/KVTJigsawEventsManager.h"
#include "events/jigsaw/KVTJigsawScreenController.h"
#include "foundations/util/KVTTextFormat.h"
#include "game/base/data/KVTDealBase.h"

namespace KVT::Events::Jigsaw {

using Hub = Common::KVTIEventsHubManager;

void KVTJigsawEventsManager::ConfigureActiveEvent(const InstanceRef& e) {
    if (!e) return;
    e->Configure(
        [this](std::int32_t piece, std::int32_t slot, std::int32_t pending,
               std::function<void()> done) {
            HandleTransferPiecesToHoldingAnimation(piece, slot, pending, std::move(done));
        },
        [this] { HandleTransferPiecesToHoldingReadyToStart(); },
        [this] { HandleAwardedPieceCountChanged(); });
}

void KVTJigsawEventsManager::HandleTransferPiecesToHoldingAnimation(std::int32_t piece,
                                                                    std::int32_t slot,
                                                                    std::int32_t pendingAtStart,
                                                                    std::function<void()> done) {
    if (onAnimatePieceToHolding)
        onAnimatePieceToHolding(piece, slot, pendingAtStart, std::move(done));
    else if (done)
        done();  // no board screen: the move ends at once
}

void KVTJigsawEventsManager::HandleTransferPiecesToHoldingReadyToStart() {
    if (!startFlyingPiecesSequence) return;
    uiInputLock.Acquire(TRANSFER_INPUT_FLOW);
    const bool started =
        startFlyingPiecesSequence([this] { uiInputLock.Release(TRANSFER_INPUT_FLOW); });
    if (!started) uiInputLock.Release(TRANSFER_INPUT_FLOW);
}

void KVTJigsawEventsManager::HandleAwardedPieceCountChanged() {
    if (onAwardedPiecesChanged) onAwardedPiecesChanged();
}

void KVTJigsawEventsManager::ShowPuzzleUI(const std::string& entryPoint) {
    auto a = activeEvent();
    if (!a) return;
    if (S::Ask(jigsawServices.isPlayMenuDisplayed)) {
        if (services.dismissPlayMenu) services.dismissPlayMenu();
    } else if (auto* hub = Hub::instance(); hub && hub->IsEventsHubDisplayed()) {
        hub->DismissEventsHub(false);
    }
    jigsawServices.PlaySound("jigsawBoardAppears");
    S::Run(jigsawServices.hideHud);
    if (jigsawServices.showBoardScreen) jigsawServices.showBoardScreen(entryPoint);
    Params params = CreateJigsawAnalyticsParams();
    params["parameter_jigsaw_board_entry_point"] = entryPoint;
    LogAnalytics("OpenedJigsawBoard", params);
}

void KVTJigsawEventsManager::ConfigureBoardScreen(KVTJigsawScreenController& screen) {
    const std::string name = ActiveEventName();
    Engine::Handle<Engine::Component> handle(&screen);
    auto alive = [handle] { return static_cast<KVTJigsawScreenController*>(handle.Get()); };
    screen.Configure(name, GetPuzzleUIPlayButtonText(), [this] {
        onTimeLeft = nullptr;
        onAwardedPiecesChanged = nullptr;
        onAnimatePieceToHolding = nullptr;
        startFlyingPiecesSequence = nullptr;
        onPiecesSyncedMergedFromCloud = nullptr;
    });
    screen.onPuzzleEventPuzzleBoardViewed = [this] { HandleEventPuzzleViewed(); };
    onTimeLeft = [alive](std::int32_t seconds, const std::string& text) {
        if (auto* s = alive()) s->UpdateTimeLeftLabel(seconds, text);
    };
    onAwardedPiecesChanged = [alive] {
        if (auto* s = alive()) s->RefreshAwardedPiecesNotifications();
    };
    onAnimatePieceToHolding = [alive](std::int32_t piece, std::int32_t slot, std::int32_t pending,
                                      std::function<void()> done) {
        if (auto* s = alive())
            s->AnimateJigsawPiecesFromFooterBoxToHolding(piece, slot, pending, std::move(done));
        else if (done)
            done();
    };
    startFlyingPiecesSequence = [alive](std::function<void()> onAllEnded) {
        auto* s = alive();
        return s && s->StartFlyingToHoldingSequence(std::move(onAllEnded));
    };
    onPiecesSyncedMergedFromCloud = [alive] {
        if (auto* s = alive()) s->OnPiecesSyncedMergedFromCloud();
    };
}

void KVTJigsawEventsManager::DismissPuzzleUI() {
    if (IsPuzzleUIShowing()) S::Run(jigsawServices.dismissBoardScreen);
}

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

void KVTJigsawEventsManager::HandleEventPuzzleViewed() {
    hasViewedActiveEventPuzzleMenu = true;
    hasViewedPuzzleMenu = true;
}

void KVTJigsawEventsManager::SetBadgeNumberOffset(std::int32_t offset) {
    if (auto a = activeEvent()) a->SetBadgeNumberOffset(offset);
    if (auto* hub = Hub::instance()) hub->RefreshPlayfieldButtonBadge();
}

void KVTJigsawEventsManager::ForceAddPiecesToPuzzle(std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) {
        auto a = activeEvent();
        if (!a || a->IsEventCompleted() || GetNumPiecesLeftForCurrentPuzzle() <= 0) return;
        auto* p = a->GetCurrentPuzzleData();
        const std::int32_t piece = a->AwardNewPiece(a->currentPuzzleIndex);
        if (piece < 0) return;
        std::erase(p->pending(), piece);
        p->placed().insert(piece);
        a->UpdateEventProgress();
    }
}

// ---------------------------------------------------------------------------
// The new-event prompt

bool KVTJigsawEventsManager::AttemptToShowNewEventPrompt() {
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
