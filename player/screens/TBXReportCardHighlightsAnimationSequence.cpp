/*
 * Runs the highlights popup as one step of a queue: StartSequence creates, fills and shows it, and
 * OnAnimationComplete ends the step, whether the popup's closing, a failed creation or a cancel
 * gets there first. The completed flag lets the end run once per start.
 */
#include "player/screens/TBXReportCardHighlightsAnimationSequence.h"

#include "platform/analytics/KVTIAnalyticsManager.h"

namespace TBX::ReportCard {

void TBXReportCardHighlightsAnimationSequence::StartSequence(std::function<void()> argOnComplete) {
    onSequenceComplete = std::move(argOnComplete);
    completed = false;
    auto* popup = KVT::UI::InstantiateMultiLayoutUI<TBXReportCardHighlightsController>(
        manager, world, templatePath);
    if (!popup) {
        OnAnimationComplete();
        return;
    }
    reportCardController = Engine::Handle<TBXReportCardHighlightsController>(popup);
    popup->dismissIntoAvatar = dismissIntoAvatar;
    popup->PopulateWithStatistics(
        manager, statsToBeShown, [this] { OnAnimationComplete(); }, services);
    if (services.playSound) services.playSound("reportCardPopupShown");
    manager.ShowView(popup, nullptr, {}, false, true);
    if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance())
        analytics->FirePopupShownEvent(POPUP_NAME);
}

void TBXReportCardHighlightsAnimationSequence::OnAnimationComplete() {
    // Closing the popup calls back here; the step completes once.
    if (completed) return;
    completed = true;
    if (auto* popup = reportCardController.Get()) {
        // Cleared first, so Popup() is already null while the popup closes. If the popup began the
        // closing, its own dismissing flag makes this call return at once; after a cancel, its
        // callback stops at completed instead.
        reportCardController = {};
        popup->DismissView();
    }
    // Completing hands the queue on, which may free this step: nothing of it
    // is read after the call.
    auto complete = std::move(onSequenceComplete);
    onSequenceComplete = nullptr;
    std::function<void()> hideBar;
    // Copied out now, since the step may be gone by the time it runs.
    if (shouldHideProgressionBarOnComplete) hideBar = hideProgressionUI;
    if (complete) complete();
    if (hideBar) hideBar();
}

}  // namespace TBX::ReportCard
