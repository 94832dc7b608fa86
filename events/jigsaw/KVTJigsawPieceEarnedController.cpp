/*
 * Drives the popup from the events manager's pending pieces to the final callback. Configure reads
 * the counts and pictures, ViewWillBeShown starts the transition and queues the collection, and
 * StartCollection chooses a single or a doubled round of flights in the displayed layout. Delays
 * are entries in countdowns that advance only in DoUpdate, so nothing timed happens without
 * updates. Every ending goes through Finish, which stops the layouts and queues HandBack;
 * finished_ and handedBack_ keep those two steps from happening twice.
 */
#include "events/jigsaw/KVTJigsawPieceEarnedController.h"

#include "engine/core/World.h"
#include "events/jigsaw/KVTJigsawEventsManager.h"

namespace KVT::Events::Jigsaw {

namespace {

KVTJigsawEventsManager* Manager() {
    return KVTJigsawEventsManager::instance();
}
bool HasActiveEvent() {
    auto* m = Manager();
    return m && m->activeEvent();
}

}  // namespace

void KVTJigsawPieceEarnedController::DescribeFields(
    Engine::FieldTable<KVTJigsawPieceEarnedController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTJigsawPieceEarnedElements>>());
    t.Field("dimmer", &KVTJigsawPieceEarnedController::bgDim);
}

KVTJigsawPieceEarnedElements* KVTJigsawPieceEarnedController::Displayed() {
    return currentlyDisplayedElement;
}

std::function<void()> KVTJigsawPieceEarnedController::Finisher() {
    Engine::Handle<KVTJigsawPieceEarnedController> self(this);
    return [self] {
        if (auto* c = self.Get()) c->Finish();
    };
}

void KVTJigsawPieceEarnedController::Configure(std::function<void()> onViewDismiss) {
    auto* m = Manager();
    // Without an active event the callback runs at once and is not stored, so no later step can
    // call it a second time.
    if (!m || !m->activeEvent()) {
        if (onViewDismiss) onViewDismiss();
        return;
    }
    viewDismissCallback = std::move(onViewDismiss);
    isTransitioning_ = true;
    numberOfAwardedPieces = m->NumberOfAwardedPuzzlePiecePending();
    numberOfExtraPieces = m->GetNumExtraPiecesToAward();
    const std::int32_t perGame = m->activeEvent()->numPiecesToAward;
    const auto pictures = m->GetAllPendingAwardedPieceImages();
    // With no pictures Finish only queues the hand-back, so the callback still comes later, from
    // DoUpdate; a StartCollection reached meanwhile sees finished_ and does nothing.
    if (pictures.empty()) {
        Finish();
        return;
    }
    ForEachLayout([&](KVTJigsawPieceEarnedElements& e) {
        e.onButtonMissing = Finisher();
        e.Configure(pictures, perGame);
    });
}

void KVTJigsawPieceEarnedController::ViewWillBeShown() {
    if (auto* m = Manager()) {
        const auto& s = m->jigsawServices;
        S::Run(s.showHud);
        S::Run(s.bringBackgroundCameraToFront);
        S::Run(s.dismissWinAnimationPopup);
    }
    Engine::Handle<KVTJigsawPieceEarnedController> self(this);
    ForEachLayout([&](KVTJigsawPieceEarnedElements& e) {
        e.AnimateShowView([self] {
            if (auto* c = self.Get()) c->OnShowTransitionDone();
        });
    });
    After(COLLECTION_START_DELAY, [this] { StartCollection(); });
}

void KVTJigsawPieceEarnedController::OnShowTransitionDone() {
    isTransitioning_ = false;
    auto* m = Manager();
    if (!m || !Common::KVTIEventsHubManager::IsFeatureAvailable() ||
        !S::Ask(m->jigsawServices.hubShouldShowPlayfieldButton) ||
        !S::Ask(m->jigsawServices.hubHasPlayfieldButton))
        return;
    S::Run(m->jigsawServices.showPlayfieldButton);
    // With 2 awarded and 2 extra pieces the offset is -4: the button first hides all four, and
    // LandPiece then raises the offset towards 0.
    m->SetBadgeNumberOffset(-(numberOfAwardedPieces + numberOfExtraPieces));
}

void KVTJigsawPieceEarnedController::ViewWasShown() {
    auto* m = Manager();
    if (!m) return;
    m->jigsawServices.PlaySound("winningSequencePuzzlePieceEarned");
    m->hasSeenEarnedPieceAnimation = true;
}

bool KVTJigsawPieceEarnedController::CanFly() const {
    auto* m = Manager();
    return m && m->activeEvent() && Common::KVTIEventsHubManager::IsFeatureAvailable() &&
           S::Ask(m->jigsawServices.hubShouldShowPlayfieldButton) &&
           S::Ask(m->jigsawServices.hubHasPlayfieldButton);
}

void KVTJigsawPieceEarnedController::StartCollection() {
    // Cleared here too, because the transition reports only through the picture containers and a
    // layout without any would leave the flag set.
    isTransitioning_ = false;
    if (finished_) return;
    auto* m = Manager();
    if (m && m->GetTotalNumPiecesLeft() > 0)
        DoubledCollection();
    else
        NormalCollection();
}

void KVTJigsawPieceEarnedController::NormalCollection() {
    auto* e = Displayed();
    if (!CanFly() || !e) {
        Finish();
        return;
    }
    e->PreparePuzzlePiecesAndAnimate(Finisher(), numberOfAwardedPieces, false, false);
    Manager()->jigsawServices.PlaySound("winningSequencePuzzlePieceCollect");
}

void KVTJigsawPieceEarnedController::DoubledCollection() {
    if (!CanFly() || !Displayed()) {
        Finish();
        return;
    }
    // CanFly has just found the manager and its event, so the pointer needs no check of its own.
    auto* m = Manager();
    m->jigsawServices.PlaySound("winningSequencePuzzlePieceDoubleCollect");
    m->AwardExtraPieces(
        numberOfExtraPieces,
        [this](bool ok, const KVTJigsawEventsManager::PieceLists& lists) {
            // Nothing could be given: the popup ends rather than wait.
            if (!ok || !HasActiveEvent()) {
                Finish();
                return;
            }
            // The event, the button or the layout can go away during the wait, so everything is
            // looked up and checked again when the countdown runs.
            After(EXTRA_PIECES_DELAY, [this, lists] {
                auto* e = Displayed();
                if (!CanFly() || !e) {
                    Finish();
                    return;
                }
                // The total covers both rounds: 2 awarded pieces and lists of 1 and 1 give 4, the
                // number the button's offset is measured against.
                std::int32_t added = 0;
                for (const auto& l : lists) added += static_cast<std::int32_t>(l.size());
                e->OnCollectDoublePieces(Finisher(), numberOfAwardedPieces + added, lists);
            });
        },
        "DoublePuzzlePiecesEndGame");
}

void KVTJigsawPieceEarnedController::DoUpdate(Common::KVTTimeVals timeVals) {
    const float dt = timeVals.deltaRealTime();
    // Countdowns may add countdowns: run the due ones from a copy.
    std::vector<std::function<void()>> due;
    // Taking the action leaves a null one behind, which marks the entry for erase_if. The actions
    // run only after the erase, since a call to After may reallocate the vector; what they add
    // starts counting at the next update.
    for (auto& c : countdowns) {
        c.left -= dt;
        if (c.left <= 0 && c.action) due.push_back(std::exchange(c.action, nullptr));
    }
    std::erase_if(countdowns, [](const Countdown& c) { return !c.action; });
    for (auto& action : due) action();
}

void KVTJigsawPieceEarnedController::HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) {
    KVTMultiLayoutUI::HandleScreenSizeChanged(layout);
    bool flying = false;
    ForEachLayout([&](KVTJigsawPieceEarnedElements& e) {
        flying = flying || e.IsCollectionAnimationPlaying();
    });
    // A flight's start and target are world positions read when it began, so after a resize they
    // no longer fit the layout; the popup ends instead of aiming again.
    if (flying) Finish();
}

void KVTJigsawPieceEarnedController::Finish() {
    // Hiding and cancelling repeat on every call, while the countdown is queued once. Cancelling a
    // running transition can still set the button's negative offset through OnShowTransitionDone;
    // HandBack comes later and puts it back to 0.
    ForEachLayout([](KVTJigsawPieceEarnedElements& e) {
        e.HidePuzzlePieces();
        e.HideTitle();
        e.CancelAnimationTweeners();
    });
    if (finished_) return;
    finished_ = true;
    After(FINISH_DELAY, [this] { HandBack(); });
}

void KVTJigsawPieceEarnedController::HandBack() {
    if (handedBack_) return;
    handedBack_ = true;
    if (auto* m = Manager()) {
        S::Run(m->jigsawServices.sendBackgroundCameraToBack);
        m->SetBadgeNumberOffset(0);
    }
    // The member is emptied before the call, so a callback that reaches back into this popup finds
    // nothing left to run.
    if (auto callback = std::exchange(viewDismissCallback, nullptr)) callback();
}

void KVTJigsawPieceEarnedController::ViewWasDismissed() {
    ForEachLayout([](KVTJigsawPieceEarnedElements& e) { e.CancelAnimationTweeners(); });
    // Gone before the finishing countdown ran: its step runs now, or the
    // button's count would stay short of the landed pieces.
    if (finished_) HandBack();
    // Destruction comes last, because HandBack above still uses the members and the stored
    // callback.
    GetWorld().Destroy(GetObject());
}

const KVT::UI::KVTPresentationParams* KVTJigsawPieceEarnedController::GetPresentationParams() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams() : nullptr;
}

Engine::Object* KVTJigsawPieceEarnedController::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget() : nullptr;
}

}  // namespace KVT::Events::Jigsaw
