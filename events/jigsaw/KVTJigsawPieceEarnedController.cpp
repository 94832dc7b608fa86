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

void KVTJigsawPieceEarnedController::PrepareLayout(KVTJigsawPieceEarnedElements& e) {
    auto* m = Manager();
    e.parameters = m ? &m->animationParameters : nullptr;
    e.playSound = [](std::string_view hook) {
        if (auto* mm = Manager()) mm->jigsawServices.PlaySound(hook);
    };
    e.target = []() -> std::optional<KVTJigsawPieceEarnedElements::Target> {
        auto* mm = Manager();
        KVTJigsawPieceEarnedElements::Target t;
        if (!mm || !mm->jigsawServices.playfieldButtonTarget ||
            !mm->jigsawServices.playfieldButtonTarget(t.centre, t.size))
            return std::nullopt;
        return t;
    };
    e.onLanded = [this, &e](std::int32_t landed) {
        auto* mm = Manager();
        if (!mm) return;
        const auto& sounds = mm->landingSounds;
        if (!sounds.empty())
            mm->jigsawServices.PlaySound(sounds[std::min<std::size_t>(
                static_cast<std::size_t>(landed - 1), sounds.size() - 1)]);
        mm->SetBadgeNumberOffset(landed - e.numberOfAwardedPieces);
    };
    e.onNoTarget = [this] { Finish(); };
}

void KVTJigsawPieceEarnedController::Configure(std::function<void()> onViewDismiss) {
    auto* m = Manager();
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
    if (pictures.empty()) {
        Finish();
        return;
    }
    ForEachLayout([&](KVTJigsawPieceEarnedElements& e) {
        PrepareLayout(e);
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
    // The transition: when it is done the button shows without the pieces
    // still to land.
    const float d = Manager() ? Manager()->animationParameters.transitionPuzzleScaleUp.duration : 0;
    After(d, [this] {
        isTransitioning_ = false;
        auto* m = Manager();
        if (!m || !Common::KVTIEventsHubManager::IsFeatureAvailable() ||
            !S::Ask(m->jigsawServices.hubShouldShowPlayfieldButton) ||
            !S::Ask(m->jigsawServices.hubHasPlayfieldButton))
            return;
        S::Run(m->jigsawServices.showPlayfieldButton);
        m->SetBadgeNumberOffset(-(numberOfAwardedPieces + numberOfExtraPieces));
    });
    After(COLLECTION_START_DELAY, [this] { StartCollection(); });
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
    e->PreparePuzzlePiecesAndAnimate([this] { Finish(); }, numberOfAwardedPieces, false, false);
    Manager()->jigsawServices.PlaySound("winningSequencePuzzlePieceCollect");
}

void KVTJigsawPieceEarnedController::DoubledCollection() {
    if (!CanFly() || !Displayed()) {
        Finish();
        return;
    }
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
            After(EXTRA_PIECES_DELAY, [this, lists] {
                auto* e = Displayed();
                if (!CanFly() || !e) {
                    Finish();
                    return;
                }
                std::int32_t added = 0;
                for (const auto& l : lists) added += static_cast<std::int32_t>(l.size());
                const std::int32_t count = numberOfAwardedPieces + added;
                e->PreparePuzzlePiecesAndAnimate(
                    [this, e, lists, count] {
                        auto* mm = Manager();
                        if (!mm || !mm->activeEvent()) {
                            Finish();
                            return;
                        }
                        std::vector<std::shared_ptr<Engine::Texture>> pictures;
                        const std::int32_t c = mm->activeEvent()->currentPuzzleIndex;
                        for (std::size_t k = 0; k < lists.size(); ++k)
                            for (std::int32_t piece : lists[k])
                                pictures.push_back(mm->RenderPiecePreview(
                                    c + static_cast<std::int32_t>(k), piece));
                        e->ShowPictures(pictures);
                        e->PreparePuzzlePiecesAndAnimate([this] { Finish(); }, count, true, true);
                    },
                    count, false, true);
            });
        },
        "DoublePuzzlePiecesEndGame");
}

void KVTJigsawPieceEarnedController::DoUpdate(Common::KVTTimeVals timeVals) {
    const float dt = timeVals.deltaRealTime();
    // Countdowns may add countdowns: run the due ones from a copy.
    std::vector<std::function<void()>> due;
    for (auto& c : countdowns) {
        c.left -= dt;
        if (c.left <= 0 && c.action) due.push_back(std::exchange(c.action, nullptr));
    }
    std::erase_if(countdowns, [](const Countdown& c) { return !c.action; });
    for (auto& action : due) action();
    ForEachLayout([dt](KVTJigsawPieceEarnedElements& e) { e.DoUpdate(dt); });
}

void KVTJigsawPieceEarnedController::HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) {
    KVTMultiLayoutUI::HandleScreenSizeChanged(layout);
    bool flying = false;
    ForEachLayout([&](KVTJigsawPieceEarnedElements& e) {
        flying = flying || e.IsCollectionAnimationPlaying();
    });
    if (flying) Finish();
}

void KVTJigsawPieceEarnedController::Finish() {
    ForEachLayout([](KVTJigsawPieceEarnedElements& e) {
        e.HidePuzzlePieces();
        e.HideTitle();
        e.CancelAnimationTweeners();
    });
    if (finished_) return;
    finished_ = true;
    After(FINISH_DELAY, [this] {
        if (auto* m = Manager()) {
            S::Run(m->jigsawServices.sendBackgroundCameraToBack);
            m->SetBadgeNumberOffset(0);
        }
        if (auto callback = std::exchange(viewDismissCallback, nullptr)) callback();
    });
}

void KVTJigsawPieceEarnedController::ViewWasDismissed() {
    ForEachLayout([](KVTJigsawPieceEarnedElements& e) { e.CancelAnimationTweeners(); });
    GetWorld().Destroy(GetObject());
}

const KVT::UI::KVTPresentationParams* KVTJigsawPieceEarnedController::GetPresentationParams() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams() : nullptr;
}

Engine::Object* KVTJigsawPieceEarnedController::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget() : nullptr;
}

}  // namespace KVT::Events::Jigsaw
