#pragma once
// The game results screen closing a finished game: one layout per template
// of the kind that fits the number of players (two, or three and four),
// each filled from the game's content. Shown in the end-game flow, the
// displayed layout animates page two and then runs the completion action.
#include <functional>

#include "engine/core/Handle.h"
#include "game/results/RummyGameResultsElements.h"
#include "game/results/RummyResultsSound.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"
#include "ui/shell/rummy/RummyIGameResultsView.h"
#include "ui/shell/widgets/interfaces/KVTICrossPromoResultScreenTray.h"

namespace Rummy::Results {

class TBXILeaguesPointsTallyBadge;

class RummyGameResultsController
    : public KVT::UI::KVTPresentedMultiLayoutUI<RummyGameResultsElements>,
      public virtual KVT::UI::KVTIPresentableUIView,
      public virtual Rummy::UI::RummyIGameResultsView {
public:
    using Action = std::function<void()>;

    static void DescribeFields(Engine::FieldTable<RummyGameResultsController>& t);

    // Instantiates the screen's template under the root canvas for a game of
    // that many players and initialises it; none when the template is missing.
    static RummyGameResultsController* Create(KVT::UI::KVTUIManagerBaseCore& manager,
                                              Engine::World& world, const std::string& path,
                                              const RummyGameResultsContent& content);

    void SetDisplayContext(bool isDisplayingInEndGameFlow, bool isDisplayingAtGameLaunch) override;
    void SetOnAnimationCompleteAction(Action action);
    void OnPageButtonDown(bool isLeftButtonPressed, bool isManualPress);

    // As the Rummy UI manager shows the screen: the dimmer behind it (dimmed
    // now when asked, cleared once the screen has gone), the podium's
    // completion action, its own dismissal, an automatic or manual page turn
    // to the left, and whether it is on the view stack.
    void SetDimmer(KVT::UI::KVTBackgroundDimmer* dimmer, bool dimNow) override;
    void SetPodiumAnimationCompleteAction(std::function<void()> action) override {
        SetOnAnimationCompleteAction(std::move(action));
    }
    void Dismiss(bool animate) override;
    void TurnPageLeft(bool manual) override { OnPageButtonDown(true, manual); }
    bool IsShowing() const override;

    void ViewWillBeShown() override;
    void ViewWasShown() override;
    void ViewWillBeDismissed() override;
    // The screen exists only while shown: dismissal destroys it.
    void ViewWasDismissed() override;
    // The back key is not taken by this screen.
    bool HandleBackButtonPressed() override { return false; }
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& currentLayout) override;

    // What Next and Close lead to, set by whoever shows the screen: Next in
    // the end-game flow finishes it; Next outside it closes the screen and
    // deals a new game; Close only closes.
    Action onEndGameFlowFinished;
    Action onNewGame;
    Action onClose;
    // Next outside the end-game flow of a deal awarding leagues points; a
    // rematch after a lost leagues game.
    Action onOpenLeaguesHub;
    Action onRematch;
    // Asks the special opponent's manager to show the rewards just earned
    // (in the end-game flow or not).
    std::function<void(bool inEndGameFlow)> onShowSpecialOpponentRewards;
    // The leagues' points tally badge, looked up when Next sends it (none:
    // no flight).
    std::function<TBXILeaguesPointsTallyBadge*()> leaguesPointsTallyBadge;
    // Plays the screen's sounds: the game's audio manager unless replaced.
    RummyResultsSounds::Player playSound = RummyResultsSounds::AudioManagerPlayer();
    RummyResultsSound PlaySound(std::string_view hook, int index) const {
        return playSound ? playSound(hook, index) : RummyResultsSound{};
    }
    // The displayed layout's special-opponent bar follows the frame.
    void DoUpdate(KVT::Common::KVTTimeVals timeVals) override;

    bool displayedInEndGameFlow = false;
    bool displayedAtGameLaunch = false;
    RummyGameResultsContent content;

    // The smallest height-to-width ratio of a portrait phone screen that
    // shows the cross-promotion tray.
    static constexpr float GAME_RESULTS_TRAY_SMALL_PHONE_CUTOFF = 1.732f;
    // The UI manager's results tray (none: no tray) and the screen it shows
    // on; the height of the XP bar while it shows (none: no bar).
    KVT::UI::KVTICrossPromoResultScreenTray* resultsScreenCrossPromoTray = nullptr;
    std::function<KVT::UI::KVTResultsTrayScreen()> trayScreen;
    std::function<float()> visibleXpBarHeight;
    bool ShouldShowTray() const;
    // Centres the screen between the XP bar above and the tray below.
    void Recenter();

protected:
    void CreateLayoutInstance(const TemplatePtr& elementTemplate) override;

private:
    KVT::UI::KVTUIManagerBaseCore* manager_ = nullptr;
    Engine::Handle<KVT::UI::KVTBackgroundDimmer> bgDim;
};

}  // namespace Rummy::Results
