// The race screen behind the curtains of a real card-game UI manager: the
// manager opens it with the curtains closing, the screen appears while they
// are shut and its animations start only once they have opened again; its
// close button leaves the same way. Without curtains it shows plainly.
#include <gtest/gtest.h>

#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionScreenController.h"
#include "competition/dynamicevents/crownrace/tests/CrownRaceViewsFixture.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "ui/shell/tests/BareCardGameUIManager.h"
#include "ui/shell/widgets/cardgame/TBXCurtainTransitionView.h"
#include "ui/shell/widgets/cardgame/TBXShellWidgetsTypes.h"

namespace TBX::DynamicEvent::PodiumCompetition::Testing {
namespace {

using Screen = TBXPodiumCompetitionScreenController;

// The card-game UI manager with nothing but its view stack and its curtains.
using CardGameUI = ShellTest::BareCardGameUIManager;

struct CurtainedRace : CrownRaceViews {
    CardGameUI cardGame{world};
    TBX::UI::TBXCurtainTransitionView* curtains = nullptr;
    int animationsDone = 0;
    int closed = 0;

    CurtainedRace() {
        TBX::UI::RegisterCardGameShellWidgetsTypes(world);
        cardGame.uiRoot = ui->uiRoot;
        cardGame.uiRootCanvas = ui->uiRootCanvas;
        cardGame.eventSystem = ui->eventSystem;
        auto curtainTemplate =
            world.GetResources().Load<Engine::ObjectTemplate>("shell/widgets/TBXCurtainTransition");
        Engine::Object* root = world.Instantiate(*curtainTemplate, canvasObject);
        curtains = root->FindChild("curtain")->Find<TBX::UI::TBXCurtainTransitionView>();
        race.manager->uiManager = &cardGame;
        race.manager->GetPodiumEventDefinition()->eventScreenControllerAsset =
            "crownrace/TBXPodiumCompetitionScreen";
        Archive().hasShownStartPopup = true;
        SetStandings(4);
        for (const auto& p : Archive().GetSortedParticipants(true))
            p->UpdateLastScreenViewedValues();
        Human().lastScreenViewedRank = 6;
    }
    Screen* OpenThroughTheManager() {
        race.manager->CreateAndShowEventScreenAtPageType(
            TBXDynamicEventManagerCore::MAIN_PAGE_TYPE, race.manager->GetPodiumEventDefinition(),
            RacePtr(), "Test", [this] { ++closed; }, [this] { ++animationsDone; }, false, false);
        return world.FindComponent<Screen>(true);
    }
    void Frame() {
        Step();
        cardGame.DoUpdate({0.05f, 0.05f});
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
};

TEST(CrownRaceCurtains, TheScreenComesAndGoesBehindTheCurtainsAndAnimatesOnceTheyOpen) {
    CurtainedRace fx;
    ASSERT_NE(fx.curtains, nullptr);
    fx.cardGame.curtainsTransitionView = fx.curtains;
    Screen* screen = fx.OpenThroughTheManager();
    ASSERT_NE(screen, nullptr);
    Engine::Handle<Engine::Object> alive(&screen->GetObject());
    EXPECT_TRUE(screen->openedWithCurtainTransition);
    // The curtains have closed and the screen waits behind them, not yet
    // animating.
    EXPECT_EQ(fx.cardGame.curtainsShowingViews.count(screen), 1u) << "waiting behind the curtains";
    EXPECT_TRUE(fx.curtains->GetObject().IsActiveSelf());
    EXPECT_FALSE(fx.cardGame.IsViewDisplayed(screen));
    EXPECT_EQ(fx.animationsDone, 0) << "nothing plays while the curtains are shut";

    // After their hold the screen is shown, the curtains open and only then
    // does the race play its animations.
    for (int i = 0; i < 200 && fx.animationsDone == 0; ++i) fx.Frame();
    EXPECT_TRUE(fx.cardGame.IsViewDisplayed(screen));
    EXPECT_TRUE(fx.cardGame.curtainsShowingViews.empty());
    EXPECT_FALSE(fx.curtains->GetObject().IsActiveSelf()) << "the curtains are open";
    EXPECT_EQ(fx.animationsDone, 1);

    // Closing goes through the curtains as well.
    screen->DismissEventScreen();
    EXPECT_EQ(fx.cardGame.curtainsDismissingViews.count(screen), 1u);
    EXPECT_TRUE(fx.cardGame.IsViewDisplayed(screen)) << "still there while the curtains close";
    EXPECT_TRUE(fx.curtains->GetObject().IsActiveSelf());
    fx.Frames(120);
    EXPECT_FALSE(fx.curtains->GetObject().IsActiveSelf());
    EXPECT_TRUE(fx.cardGame.curtainsDismissingViews.empty());
    EXPECT_FALSE(alive.IsAlive() && fx.cardGame.IsViewDisplayed(screen));
}

TEST(CrownRaceCurtains, WithoutCurtainsTheCardGameUIShowsTheScreenPlainly) {
    CurtainedRace fx;
    Screen* screen = fx.OpenThroughTheManager();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->openedWithCurtainTransition);
    EXPECT_TRUE(fx.cardGame.curtainsShowingViews.empty());
    fx.Frames(200);
    EXPECT_TRUE(fx.cardGame.IsViewDisplayed(screen));
    EXPECT_EQ(fx.animationsDone, 1) << "the plain show is the end of the transition";
}

}  // namespace
}  // namespace TBX::DynamicEvent::PodiumCompetition::Testing
