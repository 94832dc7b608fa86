/*
 * Fills the popup's layouts, plays their timed reveal and closes the popup. The controller hands
 * each layout the same statistics and a callback to its DismissView; a visible layout then
 * schedules its cards on a tween sequence, while a hidden or cancelled one is filled straight to
 * the end state. Both ways finish in CleanupToEndOfAnimations, which swaps the skip button for the
 * next button. Layouts hold a pointer to the controller's services, so that member must be set
 * before they are populated.
 */
#include "player/screens/TBXReportCardHighlightsController.h"

#include "player/profile/TBXPlayerProfileManager.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace TBX::ReportCard {

void TBXReportCardHighlightsElement::DescribeFields(
    Engine::FieldTable<TBXReportCardHighlightsElement>& t) {
    using E = TBXReportCardHighlightsElement;
    KVT::UI::KVTMultiLayoutElementBase::DescribeFields(t.As<KVT::UI::KVTMultiLayoutElementBase>());
    t.Field("timeBetweenStartSeconds", &E::timeBetweenStartSeconds)
        .Field("timeBetweenAnimationsSeconds", &E::timeBetweenAnimationsSeconds)
        .Field("timeBeforeStatIconAnimation", &E::timeBeforeStatIconAnimation)
        .Field("statisticViews", &E::statisticViews)
        .Field("tapToSkipButton", &E::tapToSkipButton)
        .Field("nextButton", &E::nextButton);
}

void TBXReportCardHighlightsElement::PopulateWithStatistics(
    const StatisticList& stats, std::function<void()> onClick,
    const TBXReportCardHighlightsServices& argServices) {
    // A pointer, not a copy: the struct passed in must stay where it is for as long as this layout
    // can animate.
    services = &argServices;
    // Walked from the back so that erasing a dead entry does not shift the ones still to be
    // visited. Afterwards the list holds live cards only, so the count taken below matches what
    // can be shown.
    for (int i = static_cast<int>(statisticViews.size()) - 1; i >= 0; --i) {
        auto* view = statisticViews[static_cast<std::size_t>(i)].Get();
        if (!view) {
            statisticViews.erase(statisticViews.begin() + i);
            continue;
        }
        // Needed before AnimateStats, which may populate the cards immediately.
        view->lookUpText = argServices.lookUpText;
        view->GetObject().SetActive(false);
    }
    if (auto* b = tapToSkipButton.Get()) {
        b->GetObject().SetActive(true);
        // Old listeners go first, so populating again does not make one tap call back twice.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(onClick);
    }
    if (auto* b = nextButton.Get()) {
        b->GetObject().SetActive(false);
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(onClick);
    }
    // With three cards and five statistics, the first three statistics show; with one statistic,
    // the second and third cards stay hidden.
    numberAnimatingStats = static_cast<int>(std::min(statisticViews.size(), stats.size()));
    AnimateStats(stats);
}

void TBXReportCardHighlightsElement::AnimateStats(const StatisticList& stats) {
    shownStats = stats;
    const auto pick =
        services ? services->pickEmphasisText : std::function<std::optional<std::string>()>{};
    // No tween is made for a layout that is not active. The flag is not set back to false anywhere
    // in this class, so once cancelled, a later call also fills the cards at once.
    if (sequenceWasCancelled || !IsActiveAndEnabled()) {
        sequenceWasCancelled = true;
        for (int i = 0; i < numberAnimatingStats; ++i)
            if (auto* view = statisticViews[static_cast<std::size_t>(i)].Get()) {
                view->GetObject().SetActive(true);
                view->Populate(*stats[static_cast<std::size_t>(i)], true, pick);
            }
        CleanupToEndOfAnimations();
        return;
    }
    sequence = std::make_unique<KVT::UI::KVTTweenSequenceController>();
    // The first card has an empty name and slides in silently, as does a fourth or later card,
    // which is past the end of this table.
    static constexpr std::string_view kSlideIn[] = {"", "reportCardStatTwoSlideIn",
                                                    "reportCardStatThreeSlideIn"};
    const float s = timeBetweenStartSeconds, a = timeBetweenAnimationsSeconds,
                iconDelay = timeBeforeStatIconAnimation;
    // The callbacks hold handles and look them up when they run, so a layout or card destroyed in
    // the meantime is skipped.
    Engine::Handle<TBXReportCardHighlightsElement> self(this);
    for (int i = 0; i < numberAnimatingStats; ++i) {
        auto view = statisticViews[static_cast<std::size_t>(i)];
        if (auto* v = view.Get()) v->GetObject().SetActive(true);
        const std::string_view sound = i < 3 ? kSlideIn[i] : std::string_view();
        auto definition = stats[static_cast<std::size_t>(i)];
        // With the default timings (0, 1 and 2) and three cards, the cards are given the times 0,
        // 1 and 2, their icons 2, 3 and 4, and the final clean-up 5.
        sequence->AddTweener(KVT::UI::KVTGenericTweener::WithAction(
            {}, 0.0f, s + a * static_cast<float>(i), KVT::UI::KVTTweenerBase::TweenEasing::Linear,
            [self, view, definition, sound, pick] {
                auto* e = self.Get();
                auto* v = view.Get();
                if (!e || !v) return;
                v->Populate(*definition, true, pick);
                v->PlayIconAnimation(v->iconEmptyAnimation);
                // CancelSequence raises the flag before it ends the tweens, so cards filled by
                // that forced end do not play their slide-in sounds together.
                if (!sound.empty() && !e->sequenceWasCancelled && e->services &&
                    e->services->playSound)
                    e->services->playSound(sound);
                v->PlayAppearAnimation(0.0f);
            }));
        sequence->AddTweener(KVT::UI::KVTGenericTweener::WithAction(
            {}, 0.0f, s + a * static_cast<float>(i) + iconDelay,
            KVT::UI::KVTTweenerBase::TweenEasing::Linear, [view] {
                if (auto* v = view.Get()) v->PlayIconAnimation(v->iconShowAnimation);
            }));
    }
    sequence->AddTweener(KVT::UI::KVTGenericTweener::WithAction(
        {}, 0.0f, iconDelay + s + a * static_cast<float>(numberAnimatingStats),
        KVT::UI::KVTTweenerBase::TweenEasing::Linear, [self] {
            if (auto* e = self.Get()) e->CleanupToEndOfAnimations();
        }));
    sequence->StartSequence();
}

// Reached by the last tween, by a cancel and by the unanimated path, so it must stand being run
// more than once: filled cards are not populated again, and the rest only sets end states.
void TBXReportCardHighlightsElement::CleanupToEndOfAnimations() {
    const auto pick =
        services ? services->pickEmphasisText : std::function<std::optional<std::string>()>{};
    for (int i = 0; i < numberAnimatingStats && i < static_cast<int>(statisticViews.size()); ++i) {
        auto* view = statisticViews[static_cast<std::size_t>(i)].Get();
        if (!view) continue;
        // A reveal cut short leaves no card empty.
        if (!view->hasBeenPopulated && static_cast<std::size_t>(i) < shownStats.size())
            view->Populate(*shownStats[static_cast<std::size_t>(i)], true, pick);
        view->PlayAppearAnimation(1.0f);
        view->PlayIconAnimation(view->iconIdleAnimation);
    }
    if (auto* b = nextButton.Get()) b->GetObject().SetActive(true);
    if (auto* b = tapToSkipButton.Get()) b->GetObject().SetActive(false);
}

void TBXReportCardHighlightsElement::CancelSequence() {
    sequenceWasCancelled = true;
    if (sequence) {
        // Ended with their values at the ends, so every card is populated.
        if (sequence->isPlaying()) sequence->EndTweeners(true, false, true, false);
        sequence.reset();
    }
    // A hidden layout just loses its tweens and keeps the flag; its cards and buttons are left as
    // they are.
    if (IsActiveAndEnabled()) CleanupToEndOfAnimations();
}

void TBXReportCardHighlightsController::DescribeFields(
    Engine::FieldTable<TBXReportCardHighlightsController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<TBXReportCardHighlightsElement>>());
    t.Field("bgDim", &TBXReportCardHighlightsController::bgDim);
}

void TBXReportCardHighlightsController::PopulateWithStatistics(
    KVT::UI::KVTUIManagerBaseCore& argManager, const StatisticList& stats,
    std::function<void()> onClickCallback, TBXReportCardHighlightsServices argServices) {
    manager = &argManager;
    // Stored before the loop, because the layouts keep the address of this member.
    services = std::move(argServices);
    onDismiss = std::move(onClickCallback);
    Engine::Handle<TBXReportCardHighlightsController> self(this);
    for (TBXReportCardHighlightsElement* e : instancedLayouts)
        e->PopulateWithStatistics(
            stats,
            [self] {
                if (auto* c = self.Get()) c->DismissView();
            },
            services);
}

void TBXReportCardHighlightsController::DismissView() {
    // The buttons, the back key, the dimmer and the queue step can all arrive here, even from
    // inside onDismiss. The flag is never lowered, so one popup closes once.
    if (dismissing) return;
    dismissing = true;
    if (services.setProgressionBarInteractable) services.setProgressionBarInteractable(false);
    if (auto* profile = TBX::Profile::TBXPlayerProfileManager::instance())
        profile->MarkHighlightsSeen();
    // On true, the avatar dismissal has taken over onDismiss and calls it itself; only on false
    // does the plain dismissal below run and call it here.
    if (dismissIntoAvatar && dismissIntoAvatar(*this, onDismiss)) return;
    if (manager) manager->DismissView(this, nullptr, {}, true, true);
    if (onDismiss) onDismiss();
}

void TBXReportCardHighlightsController::ViewWillBeDismissed() {
    if (services.playSound) services.playSound("reportCardPopupClosed");
    // Ends a reveal still under way, so the cards are complete while the popup leaves.
    if (currentlyDisplayedElement) currentlyDisplayedElement->CancelSequence();
}

void TBXReportCardHighlightsController::HandleScreenSizeChanged(
    const KVT::UI::KVTLayout& currentLayout) {
    KVTMultiLayoutUI::HandleScreenSizeChanged(currentLayout);
    // Covers every instanced layout, not just the displayed one, so no hidden layout goes on
    // revealing cards or playing sounds.
    for (TBXReportCardHighlightsElement* e : instancedLayouts) e->CancelSequence();
}

}  // namespace TBX::ReportCard
