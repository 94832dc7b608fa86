#pragma once
// The after-game highlights popup: its layout element reveals the achieved
// statistics card after card (each populated with its awards, with its
// slide-in sound from the second card on), then shows the next button. The
// tap-to-skip button and the next button both close the popup; a cancel or
// a layout change jumps every card to its end state. Closing marks the
// highlights as seen.
//
// Element data fields: those of KVTMultiLayoutElementBase,
// "timeBetweenStartSeconds", "timeBetweenAnimationsSeconds",
// "timeBeforeStatIconAnimation", "statisticViews" (TBXReportCardStatisticView
// ids), "tapToSkipButton", "nextButton" (KVTButton ids). Controller data
// fields: "layoutPrefabs", "bgDim".
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "player/screens/TBXReportCardStatisticView.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace TBX::ReportCard {

using StatisticList = std::vector<std::shared_ptr<TBXReportCardStatisticDefinition>>;

// The profile's sounds the popup plays, by hook name; empty: silent.
struct TBXReportCardHighlightsServices {
    std::function<void(std::string_view)> playSound;
    std::function<std::string(const std::string&)> lookUpText;
    std::function<std::optional<std::string>()> pickEmphasisText;
    // The app's XP bar: shown in front of the popup, able to take touches,
    // once the popup is shown; no longer able to take touches as it closes.
    std::function<void()> showProgressionBarInFront;
    std::function<void(bool)> setProgressionBarInteractable;
};

class TBXReportCardHighlightsElement : public KVT::UI::KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<TBXReportCardHighlightsElement>& t);

    void PopulateWithStatistics(const StatisticList& stats, std::function<void()> onClick,
                                const TBXReportCardHighlightsServices& services);
    void AnimateStats(const StatisticList& stats);
    void CleanupToEndOfAnimations();
    void CancelSequence();
    bool SequenceWasCancelled() const { return sequenceWasCancelled; }
    int NumberAnimatingStats() const { return numberAnimatingStats; }

    float timeBetweenStartSeconds = 0.0f;
    float timeBetweenAnimationsSeconds = 1.0f;
    float timeBeforeStatIconAnimation = 2.0f;
    std::vector<Engine::Handle<TBXReportCardStatisticView>> statisticViews;
    Engine::Handle<KVT::UI::KVTButton> tapToSkipButton, nextButton;

private:
    bool IsActiveAndEnabled() const { return GetObject().IsActiveInHierarchy(); }

    std::unique_ptr<KVT::UI::KVTTweenSequenceController> sequence;
    StatisticList shownStats;
    bool sequenceWasCancelled = false;
    int numberAnimatingStats = 0;
    const TBXReportCardHighlightsServices* services = nullptr;
};

class TBXReportCardHighlightsController
    : public KVT::UI::KVTPresentedMultiLayoutUI<TBXReportCardHighlightsElement>,
      public virtual KVT::UI::KVTIDimmableView {
public:
    static void DescribeFields(Engine::FieldTable<TBXReportCardHighlightsController>& t);

    // `manager` presents and dismisses the popup; both must outlive it.
    void PopulateWithStatistics(KVT::UI::KVTUIManagerBaseCore& manager, const StatisticList& stats,
                                std::function<void()> onClickCallback,
                                TBXReportCardHighlightsServices services);
    void DismissView();
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& currentLayout) override;

    void ViewWillBeShown() override {}
    void ViewWasShown() override {
        if (services.showProgressionBarInFront) services.showProgressionBarInFront();
    }
    void ViewWillBeDismissed() override;
    void ViewWasDismissed() override { GetWorld().Destroy(GetObject()); }
    bool HandleBackButtonPressed() override {
        DismissView();
        return true;
    }
    KVT::UI::KVTBackgroundDimmer* dimmer() override { return bgDim.Get(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return true; }
    // The view stack only tells the popup of the tap: it leaves as the back
    // key makes it leave, so the game's highlights step completes.
    void ViewDismissedByClickingDimmer() override { DismissView(); }

    Engine::Handle<KVT::UI::KVTBackgroundDimmer> bgDim;
    std::function<void()> onDismiss;
    // Dismisses into the XP bar's avatar with the genie effect when the app
    // has such a bar; false when it does not, and the popup closes normally.
    std::function<bool(TBXReportCardHighlightsController&, std::function<void()>)>
        dismissIntoAvatar;

private:
    KVT::UI::KVTUIManagerBaseCore* manager = nullptr;
    TBXReportCardHighlightsServices services;
    bool dismissing = false;
};

}  // namespace TBX::ReportCard
