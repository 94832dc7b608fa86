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
        reportCardController = {};
        popup->DismissView();
    }
    auto complete = std::move(onSequenceComplete);
    onSequenceComplete = nullptr;
    if (complete) complete();
    if (shouldHideProgressionBarOnComplete && hideProgressionUI) hideProgressionUI();
}

}  // namespace TBX::ReportCard
