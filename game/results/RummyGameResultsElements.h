#pragma once
// One layout of the game results. Page two, shown first, presents the final
// result (the two-seat trophy or the three- and four-seat podium); page one
// is the table of final scores with the rounds played and the target score.
// The subclasses fill and animate page two.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/results/RummyResultsContent.h"
#include "game/results/RummyResultsSound.h"
#include "game/results/RummyScoreBox.h"
#include "game/results/TBXISpecialOpponentProgressionContentView.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/tween/KVTTweenerBase.h"
#include "ui/shell/widgets/results/TBXResultsHeaderView.h"

namespace Rummy::Results {

class RummyGameResultsController;

class RummyGameResultsElements : public KVT::UI::KVTMultiLayoutElementBase {
public:
    using Action = std::function<void()>;

    static void DescribeFields(Engine::FieldTable<RummyGameResultsElements> t);
    ~RummyGameResultsElements() override;

    void Init(RummyGameResultsController& owner, bool inEndGameFlow,
              const RummyGameResultsContent& content);
    // Page one (left) or page two (right).
    void ShowPage(bool pageOneShown);
    // The content's vertical layout group is switched off and on again one
    // frame later, so that the turned page is laid out afresh.
    void RelayoutContent();
    bool IsPageOneActive() const;
    void SetNextButtonInteractable(bool interactable);

    virtual void PlayAnimation() {}
    // The leagues points badge of the person's placement, where the points
    // tally badge starts its flight (none in the base).
    virtual Engine::UI::Image* LeaguesPointsBadgeToAnimate() const { return nullptr; }
    virtual void StopAllAnimations(bool isDismissing);
    // The leagues points at their end state (deals that award them).
    virtual void ForceUpdateLeaguesPoints() {}

    void OnNextButtonPressed();
    void OnRematchButtonPressed();
    void CloseGameResultsScreen();
    // The seat of the box at a result place is the special opponent's.
    bool IsSpecialOpponentSeat(int seat) const;
    // While page two shows, the podium and trophy run at the full frame
    // rate; the blocker goes with the screen.
    void RemoveFrameRateBlocker();
    // The placement sound stops with the screen.
    void StopPlacementSound() { resultsPlacementAudio.Stop(); }
    void DoUpdate(KVT::Common::KVTTimeVals timeVals);
    void HandleLayoutScreenSizeChanged(const KVT::UI::KVTLayout& layout);

    Engine::Handle<Engine::UI::Label> headerLabel;
    // The header strip with its page arrows; a template without it shows
    // its title on headerLabel and has no arrows.
    Engine::Handle<TBX::TBXResultsHeaderView> headerView;
    Engine::Handle<KVT::UI::KVTTMPButton> backButton;
    Engine::Handle<KVT::UI::KVTTMPButton> nextButton;
    Engine::Handle<KVT::UI::KVTTMPButton> rematchButton;
    Engine::Handle<Engine::Object> rematchRVIcon;
    Engine::Handle<Engine::UI::Label> rematchSubtitleLabel;
    // The content; a vertical layout group on it is laid out afresh after a
    // manual page turn.
    Engine::Handle<Engine::Object> contentView;
    Engine::Handle<Engine::Object> pageOne;
    Engine::Handle<Engine::Object> pageTwo;
    std::vector<Engine::Handle<RummyScoreBox>> pageOneBoxes;
    // The row under page one's header (the round count); the template places
    // it, no code moves it.
    Engine::Handle<Engine::UI::RectTransform> pageOneSubheader;
    Engine::Handle<Engine::UI::Label> pageOneMessage;
    Engine::Handle<Engine::UI::Label> pageOneRoundNumberLabel;
    // The progress bar of a special opponent's reward (optional).
    Engine::Handle<TBXISpecialOpponentProgressionContentView> specialOpponentProgressionWidget;

    // Called when the page-two animations finish (none allowed).
    Action onAnimationCompleteAction;
    bool displayedInEndGameFlow = false;
    bool displayedAtGameLaunch = false;
    bool alreadyPressedNextButton = false;
    bool willOfferRematch = false;
    RummyGameResultsContent content;
    // The placement sound, kept so that it can be stopped.
    RummyResultsSound resultsPlacementAudio;

protected:
    virtual void SetupPageTwo() = 0;
    // Page two's part common to both kinds: the special opponent's bar.
    void SetupPageTwoCommon();
    // The bar drawn as it stood before this win, when shown in the
    // end-game flow after beating the special opponent.
    void DrawSpecialOpponentBarBeforeWin();
    // The bar fills up to this win when the special opponent was beaten,
    // then the animations finish; otherwise they finish at once.
    void FinishAfterSpecialOpponentProgress();
    // After the tally badge's first scale step the end-game flow finishes.
    void FlyPointsTallyBadge();
    void OnAnimationsFinished();
    // A pure delay on game time that reaches this layout only while it lives.
    void After(float seconds, Action action);
    void SetHeaderForPage(bool pageOneShown);
    // The delay before page two animates: the layout's own presentation.
    float PresentDuration() const;

    RummyGameResultsController* controller = nullptr;
    std::vector<KVT::UI::KVTTweenerPtr> timers;
};

}  // namespace Rummy::Results
