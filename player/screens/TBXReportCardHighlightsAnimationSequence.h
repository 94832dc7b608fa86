#pragma once
// The highlights popup as a step of the end-of-game queue: it opens the
// popup with the achieved statistics and completes when the player closes
// it, or at once when the popup's template cannot be loaded. It cannot be
// skipped and has no fixed length.
#include <functional>
#include <limits>
#include <string>

#include "engine/core/Handle.h"
#include "foundations/flow/KVTIWinningSequence.h"
#include "player/screens/TBXReportCardHighlightsController.h"

namespace TBX::ReportCard {

class TBXReportCardHighlightsAnimationSequence : public KVT::Common::KVTIWinningSequence {
public:
    static constexpr std::string_view POPUP_NAME = "Game_Highlight";

    // `manager` and `world` must outlive the step.
    TBXReportCardHighlightsAnimationSequence(KVT::UI::KVTUIManagerBaseCore& argManager,
                                             Engine::World& argWorld, std::string argTemplatePath,
                                             StatisticList stats,
                                             bool argShouldHideProgressionBarOnComplete,
                                             TBXReportCardHighlightsServices argServices)
        : manager(argManager),
          world(argWorld),
          templatePath(std::move(argTemplatePath)),
          statsToBeShown(std::move(stats)),
          shouldHideProgressionBarOnComplete(argShouldHideProgressionBarOnComplete),
          services(std::move(argServices)) {}

    bool canBeSkipped() const override { return false; }
    bool canBeAutoSkipped() const override { return false; }
    float GetDuration() const override { return std::numeric_limits<float>::max(); }
    void StartSequence(std::function<void()> argOnComplete) override;
    void CancelSequence(bool, bool) override { OnAnimationComplete(); }
    void SkipSequence() override {}
    void DoFirstUpdate() override {}
    void DoUpdate(KVT::Common::KVTTimeVals) override {}

    TBXReportCardHighlightsController* Popup() const { return reportCardController.Get(); }
    // Hides the app's XP bar when the step asks for it on completion.
    std::function<void()> hideProgressionUI;
    // The popup's closing into the XP bar's avatar (see the controller).
    std::function<bool(TBXReportCardHighlightsController&, std::function<void()>)>
        dismissIntoAvatar;

private:
    void OnAnimationComplete();

    KVT::UI::KVTUIManagerBaseCore& manager;
    Engine::World& world;
    std::string templatePath;
    StatisticList statsToBeShown;
    bool shouldHideProgressionBarOnComplete;
    TBXReportCardHighlightsServices services;
    std::function<void()> onSequenceComplete;
    bool completed = false;
    Engine::Handle<TBXReportCardHighlightsController> reportCardController;
};

}  // namespace TBX::ReportCard
