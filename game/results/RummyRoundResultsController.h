#pragma once
// The round results screen between two rounds: one element per layout, each
// filled from the round's content; the displayed one plays the winner's
// count-up. Next works once per showing. The back key does nothing here.
#include <functional>

#include "game/results/RummyRoundResultsElement.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/shell/rummy/RummyIRoundResultsView.h"
#include "ui/shell/widgets/interfaces/KVTICrossPromoResultScreenTray.h"

namespace Rummy::Results {

class RummyRoundResultsController
    : public KVT::UI::KVTPresentedMultiLayoutUI<RummyRoundResultsElement>,
      public virtual KVT::UI::KVTIPresentableUIView,
      public virtual Rummy::UI::RummyIRoundResultsView {
public:
    using Action = std::function<void()>;

    static void DescribeFields(Engine::FieldTable<RummyRoundResultsController>& t);

    void Init(const KVT::UI::KVTLayout& currentLayout,
              const KVT::UI::KVTLayout& supportedLayouts) override;
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& currentLayout) override;

    // Fills every element; called before the screen is shown.
    void Populate(const RummyResultsContent& content);
    // The displayed element counts the winner's round points into the total.
    void PerformRoundResultsAnimation(const RummyRoundResultsTimingParameters& parameters,
                                      int winnerSeat, std::int32_t roundScore, std::int32_t total);
    // The count-up of the round it was last filled for (its winner, round
    // points and total, given with the content); none without a winner.
    void SetRoundResultsAnimation(const RummyRoundResultsTimingParameters& parameters,
                                  int winnerSeat, std::int32_t roundScore, std::int32_t total);
    void StartRoundResultsAnimation() override;

    // Every element's boxes take their seats' pictures again.
    void UpdateAvatars(const std::function<std::shared_ptr<Engine::Texture>(int seat)>& picture);

    void ViewWillBeShown() override;
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override { return true; }

    // Next deals the next round; Menu shows the play menu.
    Action onNext;
    Action onMenu;
    RummyRoundResultsElement::SoundPlayer playSound;
    // Stops the HUD's running animations (the count-up's clean-up asks).
    std::function<void(bool isUndoCancel)> cancelHUDAnimations;
    // The toolbar as the screen comes: the hint and more-games buttons not
    // interactive, the undo button's interaction refreshed for the game's
    // state, the bar hidden (none: no toolbar).
    Action prepareToolbar;
    bool alreadyPressedNextButton = false;

    // The smallest height-to-width ratio of a portrait phone screen that
    // shows the cross-promotion tray.
    static constexpr float ROUND_RESULTS_TRAY_SMALL_PHONE_CUTOFF = 1.313f;
    // The UI manager's results tray (none: no tray), the screen it is shown
    // on, and whether an online game is being played.
    KVT::UI::KVTICrossPromoResultScreenTray* resultsScreenCrossPromoTray = nullptr;
    std::function<KVT::UI::KVTResultsTrayScreen()> trayScreen;
    std::function<bool()> isOnlineGameInProgress;
    bool ShouldShowTray() const;
    // Leaves the shown tray's height free below the content.
    void Recenter();

    void OnNextButton();

private:
    struct CountUp {
        RummyRoundResultsTimingParameters parameters;
        int winnerSeat = -1;
        std::int32_t roundScore = 0;
        std::int32_t total = 0;
    };
    CountUp countUp_;
};

}  // namespace Rummy::Results
