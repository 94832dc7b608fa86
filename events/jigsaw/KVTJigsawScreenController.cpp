// The jigsaw board screen: texts, thumbnails, taps, completion and
// collection, the counted input lock and the closing analytics.
#include "events/jigsaw/KVTJigsawScreenController.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "events/framework/KVTEventTexts.h"
#include "events/jigsaw/KVTJigsawEventProgressView.h"
#include "events/jigsaw/KVTJigsawEventsManager.h"

namespace KVT::Events::Jigsaw {

namespace {

KVTJigsawEventsManager* Manager() {
    return KVTJigsawEventsManager::instance();
}

}  // namespace

// ---------------------------------------------------------------------------
// Elements

void KVTJigsawScreenElements::DescribeFields(Engine::FieldTable<KVTJigsawScreenElements>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    using E = KVTJigsawScreenElements;
    t.Field("headerText", &E::headerText)
        .Field("textCountdownTimer", &E::textCountdownTimer)
        .Field("playLabel", &E::playLabel)
        .Field("puzzleCompleteLabel", &E::puzzleCompleteLabel)
        .Field("jigsawScreenCanvasGroup", &E::jigsawScreenCanvasGroup)
        .Field("buttonPlay", &E::buttonPlay)
        .Field("buttonHome", &E::buttonHome)
        .Field("badgeButton", &E::badgeButton)
        .Field("thumbnails", &E::thumbnails);
}

void KVTJigsawScreenElements::Configure(const std::string& name) {
    if (auto* l = headerText.Get()) l->SetText(name);
}

void KVTJigsawScreenElements::SetTimeLeftString(const std::string& text) {
    if (auto* l = textCountdownTimer.Get()) l->SetText(text);
}

void KVTJigsawScreenElements::SetPlayButtonText(const std::string& text) {
    if (auto* l = playLabel.Get()) l->SetText(text);
}

void KVTJigsawScreenElements::EnablePuzzleCompleteLabel(bool shown) {
    if (auto* o = puzzleCompleteLabel.Get()) o->SetActive(shown);
}

void KVTJigsawScreenElements::SetCanvasGroupInteractable(bool on) {
    if (auto* g = jigsawScreenCanvasGroup.Get()) g->SetInteractable(on);
}

void KVTJigsawScreenElements::UpdatePuzzleToggleProgress(std::int32_t index, bool completed,
                                                         bool inProgress, float progress) {
    if (index < 0 || index >= static_cast<std::int32_t>(thumbnails.size())) return;
    auto* toggle = thumbnails[static_cast<std::size_t>(index)].Get();
    if (!toggle) return;
    auto* m = Manager();
    auto a = m ? m->activeEvent() : nullptr;
    if (!a || index >= a->MAX_TIER()) {
        toggle->GetObject().SetActive(false);
        return;
    }
    toggle->SetProgress(completed, inProgress, progress);
}

// ---------------------------------------------------------------------------
// Controller

void KVTJigsawScreenController::DescribeFields(Engine::FieldTable<KVTJigsawScreenController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTJigsawScreenElements>>());
}

void KVTJigsawScreenController::DisableUIInput() {
    if (inputLocks_++ == 0)
        if (auto* m = Manager(); m && m->jigsawServices.setUIInputEnabled)
            m->jigsawServices.setUIInputEnabled(false);
}

void KVTJigsawScreenController::EnableUIInput() {
    if (inputLocks_ == 0) return;
    if (--inputLocks_ == 0)
        if (auto* m = Manager(); m && m->jigsawServices.setUIInputEnabled)
            m->jigsawServices.setUIInputEnabled(true);
}

void KVTJigsawScreenController::Configure(const std::string& eventName,
                                          const std::string& playButtonText,
                                          std::function<void()> dismissCallback) {
    viewDismissCallback = std::move(dismissCallback);
    ForEachLayout([&](KVTJigsawScreenElements& e) {
        e.Configure(eventName);
        e.SetPlayButtonText(playButtonText);
        if (hasBeenConfigured) return;
        if (auto* b = e.buttonPlay.Get()) b->onClick.AddListener([this] { OnPlayButtonClicked(); });
        if (auto* b = e.buttonHome.Get()) b->onClick.AddListener([this] { HomeButtonPressed(); });
        if (auto* b = e.badgeButton.Get())
            b->onClick.AddListener([this] { OnBadgeButtonPressed(); });
    });
    hasBeenConfigured = true;
}

void KVTJigsawScreenController::UpdateTimeLeftLabel(std::int32_t seconds, const std::string& text) {
    if (seconds == prevTimeLeftSeconds) return;
    prevTimeLeftSeconds = seconds;
    ForEachLayout([&](KVTJigsawScreenElements& e) { e.SetTimeLeftString(text); });
}

void KVTJigsawScreenController::RefreshAwardedPiecesNotifications() {
    auto* m = Manager();
    if (auto a = m ? m->activeEvent() : nullptr)
        awardedPiecesCount = a->GetTotalPendingAwardedPieces();
}

void KVTJigsawScreenController::SetPlayButtonText(const std::string& text) {
    ForEachLayout([&](KVTJigsawScreenElements& e) { e.SetPlayButtonText(text); });
}

void KVTJigsawScreenController::UpdatePuzzleToggleProgress() {
    auto* m = Manager();
    auto a = m ? m->activeEvent() : nullptr;
    if (!a) return;
    ForEachLayout([&](KVTJigsawScreenElements& e) {
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(e.thumbnails.size()); ++i) {
            if (i < a->currentPuzzleIndex) {
                e.UpdatePuzzleToggleProgress(i, true, false, 1);
            } else if (i == a->currentPuzzleIndex && a->GetCurrentPuzzleData()) {
                const auto* p = a->GetCurrentPuzzleData();
                e.UpdatePuzzleToggleProgress(i, p->IsPuzzleCompleted(), !p->IsPuzzleCompleted(),
                                             p->GetPuzzleProgress());
            } else {
                e.UpdatePuzzleToggleProgress(i, false, false, 0);
            }
        }
    });
}

void KVTJigsawScreenController::OnPuzzleChanged(std::int32_t index) {
    if (index == currentPuzzleIndexShowing) return;
    currentPuzzleIndexShowing = index;
    auto* m = Manager();
    if (!m) return;
    if (auto* view = m->jigsawProgressView) view->DisplayPuzzleForIndex(index, false);
    m->jigsawServices.PlaySound("defaultButtonTapSound");
}

void KVTJigsawScreenController::OnPieceTapped(std::int32_t puzzle, std::int32_t) {
    auto* m = Manager();
    auto a = m ? m->activeEvent() : nullptr;
    if (!a) return;
    puzzlePieceTapped = true;
    if (auto* view = m->jigsawProgressView) view->DisplayPuzzleForIndex(puzzle, false);
    const auto* p = a->GetPuzzleDataForIndex(puzzle);
    if (p && p->IsPuzzleCompleted()) {
        // Input stays off until the finished puzzle shows.
        DisableUIInput();
        After(COMPLETED_PUZZLE_DELAY, [this] { OnPuzzleCompleted(); });
        return;
    }
    OnPuzzleChanged(puzzle);
    if (a->holdingAreaPieceCount == 0 && !m->IsAutoPlacementEnabled())
        a->TransferPiecesToHoldingArea(true, {});
    UpdatePuzzleToggleProgress();
}

void KVTJigsawScreenController::OnPuzzleCompleted() {
    EnableUIInput();
    ForEachLayout([](KVTJigsawScreenElements& e) {
        e.SetCanvasGroupInteractable(true);
        e.EnablePuzzleCompleteLabel(true);
        e.SetPlayButtonText(KVTEventTexts::Get("PUZZLE_EVENTS_COLLECT"));
    });
    if (auto* m = Manager()) m->jigsawServices.PlaySound("jigsawPuzzleComplete");
}

bool KVTJigsawScreenController::AttemptToCompleteCurrentPuzzle() {
    auto* m = Manager();
    auto a = m ? m->activeEvent() : nullptr;
    const auto* p = a ? a->GetCurrentPuzzleData() : nullptr;
    if (!p || !p->IsPuzzleCompleted() || p->rewardCollected) return false;
    const bool eventCompleted = a->IsEventCompleted();
    if (eventCompleted)
        m->LogAnalytics("ClickedCompletedPuzzleCollect", m->CreateJigsawAnalyticsParams());
    DisableUIInput();
    ForEachLayout([](KVTJigsawScreenElements& e) {
        e.SetCanvasGroupInteractable(false);
        e.EnablePuzzleCompleteLabel(false);
    });
    a->HandleRewardCollected();
    // Every layout runs its own earned-puzzle animation; the screen-wide
    // completion runs once, when the last of them has ended.
    const float animation = m->jigsawEventsData.appearDuration + m->jigsawEventsData.holdDuration +
                            m->jigsawEventsData.moveToTabDuration +
                            m->jigsawEventsData.fadeOutDuration;
    After(animation, [this, eventCompleted] { FinishCollection(eventCompleted); });
    return true;
}

void KVTJigsawScreenController::FinishCollection(bool eventCompleted) {
    auto* m = Manager();
    if (!m) return;
    ++completionSteps;
    auto done = [this] {
        EnableUIInput();
        ForEachLayout([](KVTJigsawScreenElements& e) { e.SetCanvasGroupInteractable(true); });
    };
    if (eventCompleted) {
        done();
        m->DismissPuzzleUI();
        if (auto* hub = Common::KVTIEventsHubManager::instance()) hub->ShowEventsHub(true, {});
        m->HandleEventCompleted();
        return;
    }
    After(m->animationParameters.nextPuzzleUpdateDelay, [this, done] {
        auto* mm = Manager();
        if (!isShowing || !mm) return;
        done();
        SetPlayButtonText(mm->GetPuzzleUIPlayButtonText());
        UpdatePuzzleToggleProgress();
        mm->HandleEventPuzzleViewed();
    });
}

void KVTJigsawScreenController::OnPlayButtonClicked() {
    auto* m = Manager();
    if (!m || !m->activeEvent()) {
        if (m) m->DismissPuzzleUI();
        if (auto* hub = Common::KVTIEventsHubManager::instance()) hub->ShowEventsHub(true, {});
        return;
    }
    if (AttemptToCompleteCurrentPuzzle()) return;
    m->OnDealPlayNow();
}

void KVTJigsawScreenController::HomeButtonPressed() {
    if (AttemptToCompleteCurrentPuzzle()) return;
    auto* m = Manager();
    if (!m) return;
    m->jigsawServices.PlaySound("sagaMapHomeButton");
    m->DismissPuzzleUI();
    if (auto* hub = Common::KVTIEventsHubManager::instance()) hub->ShowEventsHub(true, {});
}

void KVTJigsawScreenController::OnBadgeButtonPressed() {
    AttemptToCompleteCurrentPuzzle();
}

void KVTJigsawScreenController::DoUpdate(Common::KVTTimeVals timeVals) {
    const float dt = timeVals.deltaRealTime();
    std::vector<std::function<void()>> due;
    for (auto& c : countdowns) {
        c.left -= dt;
        if (c.left <= 0 && c.action) due.push_back(std::exchange(c.action, nullptr));
    }
    std::erase_if(countdowns, [](const Countdown& c) { return !c.action; });
    for (auto& action : due) action();
}

void KVTJigsawScreenController::ViewWillBeShown() {
    isShowing = true;
    puzzlePieceTapped = false;
    puzzlePiecesAutoPlacedCounter = 0;
    auto* m = Manager();
    auto a = m ? m->activeEvent() : nullptr;
    currentPuzzleIndexShowing = a ? a->currentPuzzleIndex : 0;
    if (m && m->jigsawProgressView)
        m->jigsawProgressView->ConfigurePuzzlePieceTapped(
            [this](std::int32_t p, std::int32_t k) { OnPieceTapped(p, k); });
    UpdatePuzzleToggleProgress();
    RefreshAwardedPiecesNotifications();
    if (onPuzzleEventPuzzleBoardViewed) onPuzzleEventPuzzleBoardViewed();
}

void KVTJigsawScreenController::ViewWillBeDismissed() {
    countdowns.clear();
    // Every flow's lock goes with the screen.
    if (inputLocks_ > 0) {
        inputLocks_ = 1;
        EnableUIInput();
    }
    ForEachLayout([](KVTJigsawScreenElements& e) { e.SetCanvasGroupInteractable(true); });
}

void KVTJigsawScreenController::ViewWasDismissed() {
    isShowing = false;
    auto* m = Manager();
    if (m && m->jigsawProgressView) m->jigsawProgressView->HidePuzzle();
    if (auto callback = std::exchange(viewDismissCallback, nullptr)) callback();
    if (m) {
        auto params = m->CreateJigsawAnalyticsParams();
        if (std::exchange(puzzlePieceTapped, false))
            m->LogAnalytics("ClickedPuzzlePieceBox", params);
        params["parameter_auto_place_puzzle_pieces"] =
            std::to_string(puzzlePiecesAutoPlacedCounter);
        m->LogAnalytics("ClosedJigsawBoard", params);
    }
    GetWorld().Destroy(GetObject());
}

const KVT::UI::KVTPresentationParams* KVTJigsawScreenController::GetPresentationParams() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams() : nullptr;
}

Engine::Object* KVTJigsawScreenController::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget() : nullptr;
}

}  // namespace KVT::Events::Jigsaw
