// The results headers' leagues contents and the travelling badge that flies
// itself: which content a leagues game shows and what it fills, and a
// flight from the badge's own place to a destination.
#include "competition/leagues/screens/TBXLeaguesBadge.h"
#include "competition/leagues/screens/TBXLeaguesGenericTravelAnimationBadge.h"
#include "competition/leagues/screens/TBXLeaguesResultsHeaderContentView.h"
#include "competition/leagues/screens/tests/LeaguesScreensFixture.h"
#include "engine/ui/RectTransform.h"
#include "ui/shell/widgets/results/TBXResultsHeaderView.h"

namespace LeaguesScreensTest {
namespace {

using TBX::Leagues::TBXLeaguesBadge;

Engine::UI::Label& AddLabel(Engine::World& world, Engine::Object& parent, const char* name) {
    Engine::Object& o = world.CreateObject(name, parent);
    o.Add<Engine::UI::RectTransform>();
    o.SetActive(false);
    return o.Add<Engine::UI::Label>();
}

// A badge with one base per gem category of the "AAABBBCCC" ladder.
TBXLeaguesBadge& AddBadge(Engine::World& world, Engine::Object& parent) {
    Engine::Object& o = world.CreateObject("Badge", parent);
    o.Add<Engine::UI::RectTransform>();
    o.SetActive(false);
    auto& badge = o.Add<TBXLeaguesBadge>();
    for (int i = 0; i < 3; ++i) {
        Engine::Object& base = world.CreateObject("Base", o);
        base.Add<Engine::UI::RectTransform>();
        badge.leagueTierBadgeBases.emplace_back(&base.Add<Engine::UI::Image>());
    }
    return badge;
}

TEST(LeaguesResultsHeader, ALeaguesGameShowsTheBadgeAndSeenTierAndTheSpecialGameItsOwn) {
    ScreensFixture f;
    Engine::Object& root = f.world.CreateObject("Header", *f.canvasObject);
    auto& view = root.Add<TBX::TBXResultsHeaderView>();
    Engine::Object& plain = f.world.CreateObject("Plain", root);
    view.defaultHeaderContent = &plain;
    view.headerLabel = &AddLabel(f.world, plain, "Title");

    Engine::Object& leaguesObject = f.world.CreateObject("Leagues", root);
    auto& leagues = leaguesObject.Add<TBX::Leagues::TBXLeaguesResultsHeaderContentView>();
    leagues.leaguesHeaderLabel = &AddLabel(f.world, leaguesObject, "Tier");
    leagues.leaguesSubHeaderLabel = &AddLabel(f.world, leaguesObject, "Sub");
    leagues.leaguesBadge = &AddBadge(f.world, leaguesObject);
    view.leaguesHeaderContent = &leagues;

    Engine::Object& specialObject = f.world.CreateObject("Special", root);
    auto& special =
        specialObject
            .Add<TBX::Leagues::SpecialOpponent::TBXSpecialOpponentResultsHeaderContentView>();
    special.leaguesBadgeTierName = &AddLabel(f.world, specialObject, "Tier");
    special.headerLabel = &AddLabel(f.world, specialObject, "Title");
    special.leaguesBadge = &AddBadge(f.world, specialObject);
    view.specialOpponentHeaderContent = &special;

    bool specialGame = false;
    view.game.isLeaguesGame = [] { return true; };
    view.game.isSpecialOpponentGame = [&] { return specialGame; };
    view.Populate(nullptr);
    view.SetHeaderLabel("Final Results");
    EXPECT_TRUE(leaguesObject.IsActiveSelf());
    EXPECT_FALSE(specialObject.IsActiveSelf());
    EXPECT_TRUE(leagues.leaguesHeaderLabel->GetObject().IsActiveSelf());
    EXPECT_EQ(leagues.leaguesHeaderLabel->GetText(), "Tier 0");
    EXPECT_EQ(leagues.leaguesSubHeaderLabel->GetText(), "Final Results");
    EXPECT_TRUE(leagues.leaguesBadge->GetObject().IsActiveSelf());
    EXPECT_TRUE(leagues.leaguesBadge->leagueTierBadgeBases[0]->GetObject().IsActiveSelf());
    EXPECT_FALSE(leagues.leaguesBadge->leagueTierBadgeBases[1]->GetObject().IsActiveSelf());

    specialGame = true;
    view.Populate(nullptr);
    view.SetHeaderLabel("You beat Rosa!");
    EXPECT_FALSE(leaguesObject.IsActiveSelf());
    EXPECT_TRUE(specialObject.IsActiveSelf());
    EXPECT_EQ(special.leaguesBadgeTierName->GetText(), "Tier 0");
    EXPECT_EQ(special.headerLabel->GetText(), "You beat Rosa!");
    EXPECT_EQ(leagues.leaguesSubHeaderLabel->GetText(), "Final Results");
}

TEST(LeaguesGenericTravelBadge, GrowsWhereItStandsThenFliesToItsDestinationAndCallsBackOnce) {
    ScreensFixture f;
    Engine::Object& o = f.world.CreateObject("Boost", *f.canvasObject);
    auto& rect = o.Add<Engine::UI::RectTransform>();
    rect.SetSizeDelta({100, 100});
    auto& badge = o.Add<TBX::Leagues::TBXLeaguesGenericTravelAnimationBadge>();
    Engine::Object& coinObject = f.world.CreateObject("Coin", *f.canvasObject);
    auto& coin = coinObject.Add<Engine::UI::RectTransform>();
    coin.SetAnchors({0.1f, 0.9f}, {0.1f, 0.9f});
    coin.SetSizeDelta({40, 40});
    int arrivals = 0;

    // Sent before it started, or with no destination: ignored.
    badge.SetBadgeToTravelToDestination(&coin, [&] { ++arrivals; });
    badge.InitiateBadgeTransition();
    badge.SetBadgeToTravelToDestination(nullptr, [&] { ++arrivals; });
    EXPECT_EQ(arrivals, 0);
    EXPECT_TRUE(badge.isTransitioning());
    f.Run(1.0f);
    EXPECT_NEAR(rect.SizeDelta().x, 150.0f, 0.5f) << "grown by the initial scale";

    badge.SetBadgeToTravelToDestination(&coin, [&] { ++arrivals; });
    f.Run(1.5f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(badge.isTransitioning());
    EXPECT_FALSE(o.IsActiveSelf()) << "hidden on arrival";
    const auto at = rect.GetWorldCorners(), to = coin.GetWorldCorners();
    EXPECT_NEAR((at[0].x + at[2].x) * 0.5f, (to[0].x + to[2].x) * 0.5f, 0.5f);
    EXPECT_NEAR(rect.SizeDelta().x, 40.0f, 0.5f);
}

}  // namespace
}  // namespace LeaguesScreensTest
