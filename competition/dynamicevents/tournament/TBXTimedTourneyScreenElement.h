#pragma once
// One layout of the tournament screen: the bracket with its play, done,
// replay, statistics, tooltip and close buttons, the description and the
// countdown. On opening it replays the last result (or the entrance of a
// fresh tournament), then shows the current state; a tournament that ends
// while the screen is open brings the expiration message box once and the
// screen over to the current tournament.
//
// Data fields: the screen element's, "trophyRectTransform" (RectTransform
// id), "delayBeforeStartingAnimations", "delayAfterMiniLeaguesPanel",
// "descriptionLabel", "timerLabel" (Label ids), "playButton", "doneButton",
// "closeButton", "replayButton", "statsButton" (KVTTMPButton ids),
// "watchAdIcon" (object id), "tooltipButton", "debugNextDayButton",
// "debugTrashDayButton" (Button ids), "tooltipView" (TBXTooltipView id),
// "tooltipBounds" (RectTransform id), "sharedTooltipDimmer"
// (KVTBackgroundDimmer id), "bracketView" (TBXTimedTourneyZoomedBracketView
// id).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "competition/dynamicevents/screens/TBXDynamicEventScreenElementBase.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyZoomedBracketView.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"
#include "ui/shell/widgets/tooltip/TBXTooltipView.h"

namespace KVT::Timer {
class KVTTimerBase;
}

namespace TBX::DynamicEvent::TimedTourney {

class TBXTimedTourneyEventInstance;
class TBXTimedTourneyManager;
class TBXTimedTourneyProgressArchive;
class TBXTimedTourneyScreenController;

class TBXTimedTourneyScreenElement : public TBXDynamicEventScreenElementBase {
public:
    using Action = std::function<void()>;

    static void DescribeFields(Engine::FieldTable<TBXTimedTourneyScreenElement>& t);

    void Init(TBXIDynamicEventManager* manager, std::shared_ptr<TBXIDynamicEventInstance> instance,
              const std::string& argEntryPoint,
              TBXIDynamicEventScreenController* argController) override;
    void DoUpdate(KVT::Common::KVTTimeVals timeVals) override;
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) override;
    void ViewWillBeShown() override;
    void ViewWasShown() override {}
    void Dismiss() override;

    // Called by the bracket at the end of its result animations.
    void PlayLeaguesMiniHubAnimationFlow(Action onCompletion, float delayBeforeStartLeagues,
                                         bool isTournamentWinner, Action onWillClose);
    void PopulateWithArchive(const TBXTimedTourneyProgressArchive& archive);
    void ClearAndSuspendAllAnimations();
    Engine::UI::RectTransform* GetTrophyRectTransform() const { return trophyRectTransform.Get(); }
    void RefreshButtonsVisibilityWithCanShow(bool canShow);
    void UpdateDescriptionLabel(bool preventCompletionState);

    void OnClickPlay();
    void OnClickClose(bool suppressAudio);
    void OnClickReplay();

    Engine::Handle<Engine::UI::RectTransform> trophyRectTransform;
    float delayBeforeStartingAnimations = 0.75f;
    float delayAfterMiniLeaguesPanel = 1.0f;
    Engine::Handle<Engine::UI::Label> descriptionLabel;
    Engine::Handle<Engine::UI::Label> timerLabel;
    Engine::Handle<KVT::UI::KVTTMPButton> playButton;
    Engine::Handle<KVT::UI::KVTTMPButton> doneButton;
    Engine::Handle<KVT::UI::KVTTMPButton> closeButton;
    Engine::Handle<KVT::UI::KVTTMPButton> replayButton;
    Engine::Handle<Engine::Object> watchAdIcon;
    Engine::Handle<Engine::UI::Button> tooltipButton;
    Engine::Handle<TBX::TBXTooltipView> tooltipView;
    Engine::Handle<Engine::UI::RectTransform> tooltipBounds;
    Engine::Handle<KVT::UI::KVTBackgroundDimmer> sharedTooltipDimmer;
    Engine::Handle<Engine::UI::Button> debugNextDayButton;
    Engine::Handle<Engine::UI::Button> debugTrashDayButton;
    Engine::Handle<KVT::UI::KVTTMPButton> statsButton;
    Engine::Handle<TBXTimedTourneyZoomedBracketView> bracketView;
    bool isInFlowOfTournamentGameplay = false;
    TBXTimedTourneyManager* tourneyManager = nullptr;
    std::shared_ptr<TBXTimedTourneyEventInstance> tourneyInstance;
    TBXTimedTourneyScreenController* tourneyController = nullptr;
    bool isInReplayAnimations = false;
    std::vector<std::shared_ptr<KVT::Timer::KVTTimerBase>> activeTimers;
    std::int32_t doUpdate_RemainingMinutesLastTimerUpdate = -1;
    bool doUpdate_DidUpdateTimerToAllZeros = false;

protected:
    void OnCreated() override;

private:
    const TBXTimedTourneyProgressArchive* archive() const;
    bool CanPlayOrResumeGame() const;
    bool IsTournamentGameActiveOrStored() const;
    void SetUpButtons();
    void ShowTooltip();
    void ShowStats();
    void OnInFlowAnimationsEndedOrNotNeeded();
    void PlayWithDelay(float seconds, Action action);
    void CloseScreensForGame();
    void ReturnToLeaguesHubOrDismissIt();
    void WriteCountdown(std::int64_t remainingSeconds);
    bool IsTooltipShown() const;
    void RegisterFrameRateBlocker();
    void RemoveFrameRateBlocker();
};

}  // namespace TBX::DynamicEvent::TimedTourney
