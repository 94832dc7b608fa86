// Opening the play menu ends the tournament's re-engagement badge and brings
// the leagues hub's next-game panel, when the hub is shown, to the play-menu
// badge of the card-game UI manager.
#include <gtest/gtest.h>

#include "competition/dynamicevents/tournament/tests/TimedTourneyTestKind.h"
#include "competition/leagues/screens/TBXLeaguesHubElements.h"
#include "competition/leagues/screens/TBXLeaguesHubNextGameView.h"
#include "competition/leagues/screens/tests/LeaguesScreensFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/badges/KVTBadge.h"
#include "ui/shell/tests/BareCardGameUIManager.h"

namespace TBX::DynamicEvent::TimedTourney::Testing {
namespace {

// The card-game UI manager only as the play menu's badge question.
using BadgeQuestion = ShellTest::BareCardGameUIManager;

TEST(TimedTourneyPlayMenuBadge, OpeningThePlayMenuRefreshesTheShownHubsPanelBadge) {
    LeaguesScreensTest::ScreensFixture fx;
    fx.leagues->showMenuButton = true;
    BadgeQuestion shell(fx.world);
    bool wantsBadge = false;
    shell.dynamicEventCollectionWantsPlayBadge = [&] { return wantsBadge; };
    ASSERT_EQ(TBX::UI::TBXUIManager::TBXInstance(), &shell);
    TestTourneyManager manager(MakeTourneySchedule());

    // Without a shown hub nothing is refreshed (and nothing fails).
    manager.isBadgingPlayMenuForReEngagement = true;
    manager.DidOpenPlayMenu();
    EXPECT_FALSE(manager.isBadgingPlayMenuForReEngagement);

    fx.screens->ShowLeaguesHubUI();
    fx.Run(0.5f);
    auto* panel = fx.Shown().GetLeaguesHubNextGameView();
    ASSERT_NE(panel, nullptr);
    // This game's panel has no menu button; a game that shows one gets its badge.
    auto& menu = fx.world.CreateObject("Menu", panel->GetObject());
    menu.Add<Engine::UI::RectTransform>().SetSizeDelta({80, 80});
    panel->optionalMenuButton = &menu.Add<Engine::UI::Button>();
    for (const bool badge : {true, false}) {
        SCOPED_TRACE(badge ? "badged" : "not badged");
        wantsBadge = badge;
        manager.DidOpenPlayMenu();
        auto* shown = panel->optionalMenuButtonBadge.Get();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->GetObject().IsActiveSelf(), badge);
    }
}

}  // namespace
}  // namespace TBX::DynamicEvent::TimedTourney::Testing
