// The results headers' leagues contents, the tier and season badges and the
// travelling badge that flies itself: which content a leagues game shows and
// what it fills, what each tier and season draws on the hub's badge, and a
// flight from the badge's own place to a destination.
#include <algorithm>
#include <string>
#include <type_traits>

#include "competition/leagues/TBXLeaguesSeasonsMonthArchive.h"
#include "competition/leagues/screens/TBXLeaguesBadge.h"
#include "competition/leagues/screens/TBXLeaguesGenericTravelAnimationBadge.h"
#include "competition/leagues/screens/TBXLeaguesHubElements.h"
#include "competition/leagues/screens/TBXLeaguesHubPlayerTierView.h"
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

// The index of the one shown entry of a list (-1 for none, -2 for several).
template <typename T>
int ShownIndex(const std::vector<Engine::Handle<T>>& items) {
    int shown = -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Engine::Object* o = nullptr;
        if constexpr (std::is_same_v<T, Engine::Object>)
            o = items[i].Get();
        else
            o = items[i] ? &items[i]->GetObject() : nullptr;
        if (o && o->IsActiveSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
    }
    return shown;
}

// The hub's tier badge on the "AAABBBCCC" ladder (C the final category):
// the base of the tier's category; in the final category a crown and the
// sparkles from its second step on; the laurel only for a tier with a
// laurel picture; the prize hidden without a prize picture; an index past
// the ladder leaves the badge as it was.
TEST(LeaguesTierBadge, EachTierDrawsItsCategoryStepLaurelAndPrize) {
    ScreensFixture f;
    auto& tiers = f.leagues->leaguesConfiguration._baseTierDefinitions;
    tiers[4]->laurelSprite = "leagues_laurel";
    tiers[4]->prizeSprite = "leagues_prize_i";
    f.screens->ShowLeaguesHubUI();
    f.Run(0.5f);
    auto& badge = *f.Shown().playerTier->tierBadge;
    struct Case {
        int tier, base, crown;
        bool sparkles;
        int laurel;
        bool prize;
    };
    const Case cases[] = {
        {0, 0, -1, false, -1, false},
        {4, 1, -1, false, 1, true},
        {6, 2, -1, false, -1, false},
        {7, 2, 1, true, -1, false},
        {8, 2, 2, true, -1, false},
        // Past the ladder: as tier 8 left it.
        {9, 2, 2, true, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tier);
        badge.SetUpLeagueBadgeIcon(f.leagues.get(), c.tier, 1, true);
        EXPECT_EQ(ShownIndex(badge.leagueTierBadgeBases), c.base);
        EXPECT_EQ(ShownIndex(badge.finalGemCrownContainers), c.crown);
        EXPECT_EQ(badge.sparkles->IsActiveSelf(), c.sparkles);
        EXPECT_EQ(ShownIndex(badge.leagueTierBadgeLaurels), c.laurel);
        auto* prize =
            c.tier >= 6 ? badge.finalGemBadgePrize.Get() : badge.leagueTierBadgePrize.Get();
        EXPECT_EQ(prize->GetObject().IsActiveSelf(), c.prize);
    }
}

// A season badge: the tier reached, clamped to the ladder without a
// champions series; the final category's crown with the month's points in
// its holder; elsewhere the category's laurel.
TEST(LeaguesTierBadge, ASeasonBadgeClampsItsTierAndShowsTheMonthsPoints) {
    ScreensFixture f;
    f.screens->ShowLeaguesHubUI();
    f.Run(0.5f);
    auto& badge = *f.Shown().playerTier->tierBadge;
    using TBX::Leagues::TBXLeaguesSeasonsMonth;
    const TBX::Leagues::TBXLeaguesSeasonsMonthArchive beyond(TBXLeaguesSeasonsMonth::MAR, 12, 345,
                                                             0, -1, -1);
    badge.SetUpLeagueBadgeIconForMonth(f.leagues.get(), &beyond);
    EXPECT_EQ(ShownIndex(badge.leagueTierBadgeBases), 2) << "the last tier's category";
    EXPECT_EQ(ShownIndex(badge.finalGemCrownContainers), 2);
    EXPECT_TRUE(badge.sparkles->IsActiveSelf());
    EXPECT_EQ(ShownIndex(badge.leagueTierBadgeLaurels), -1);
    if (badge.pointsTextLabels.size() > 2) {
        EXPECT_EQ(badge.pointsTextLabels[2]->GetText(), "345");
    }

    const TBX::Leagues::TBXLeaguesSeasonsMonthArchive early(TBXLeaguesSeasonsMonth::MAR, 1, 20, 0,
                                                            -1, -1);
    badge.SetUpLeagueBadgeIconForMonth(f.leagues.get(), &early);
    EXPECT_EQ(ShownIndex(badge.leagueTierBadgeBases), 0);
    EXPECT_EQ(ShownIndex(badge.finalGemCrownContainers), -1);
    EXPECT_FALSE(badge.sparkles->IsActiveSelf());
    EXPECT_EQ(ShownIndex(badge.leagueTierBadgeLaurels), 0)
        << "a season badge always has its laurel";
}

// The season badge's prize takes its material: the grandmaster one in the
// final category, else the one of the tier's step within its category; a
// step past the list leaves the material as it was.
TEST(LeaguesTierBadge, ASeasonBadgesPrizeTakesTheMaterialOfItsStepOrTheGrandmasters) {
    ScreensFixture f;
    f.screens->ShowLeaguesHubUI();
    f.Run(0.5f);
    auto& configuration = f.leagues->leaguesConfiguration;
    configuration.seasonBadgeMaterials = {"season_badge_step_1", "season_badge_step_2"};
    configuration.seasonBadgeGrandmasterMaterial = "season_badge_grandmaster";
    auto& badge = *f.Shown().playerTier->tierBadge;
    using TBX::Leagues::TBXLeaguesSeasonsMonth;
    const auto material = [](const Engine::UI::Image* prize) {
        return prize && prize->GetMaterial() ? prize->GetMaterial()->Name() : std::string();
    };
    struct Case {
        std::int32_t tier;
        const char* material;
    } cases[] = {{0, "leagues/art/season_badge_step_1.material"},
                 {4, "leagues/art/season_badge_step_2.material"},
                 {7, "leagues/art/season_badge_grandmaster.material"}};
    for (const auto& c : cases) {
        const TBX::Leagues::TBXLeaguesSeasonsMonthArchive month(TBXLeaguesSeasonsMonth::MAR, c.tier,
                                                                10, 0, -1, -1);
        badge.SetUpLeagueBadgeIconForMonth(f.leagues.get(), &month);
        const auto* prize =
            c.tier >= 6 ? badge.finalGemBadgePrize.Get() : badge.leagueTierBadgePrize.Get();
        EXPECT_EQ(material(prize), c.material) << "tier " << c.tier;
    }
    // Step 2 of a category: past the two materials, the prize keeps its own.
    const TBX::Leagues::TBXLeaguesSeasonsMonthArchive third(TBXLeaguesSeasonsMonth::MAR, 5, 10, 0,
                                                            -1, -1);
    badge.SetUpLeagueBadgeIconForMonth(f.leagues.get(), &third);
    EXPECT_EQ(material(badge.leagueTierBadgePrize.Get()),
              "leagues/art/season_badge_step_2.material");
}

// A badge whose bases have no picture in the template (the results
// screens') loads only the base it shows, the tier's base art; a base the
// template gives a picture keeps it.
TEST(LeaguesTierBadge, ABaseWithoutAPictureLoadsTheTiersArtOnlyWhenShown) {
    ScreensFixture f;
    auto& tiers = f.leagues->leaguesConfiguration._baseTierDefinitions;
    const char* art[] = {"leagues_badge_bronze", "leagues_badge_silver", "leagues_badge_gold"};
    for (std::size_t t = 0; t < tiers.size(); ++t)
        tiers[t]->baseSprite = art[std::min<std::size_t>(t / 3, 2)];
    Engine::Object& root = f.world.CreateObject("Results", *f.canvasObject);
    TBXLeaguesBadge& badge = AddBadge(f.world, root);
    auto picture = [&](int base) -> std::string {
        const auto& sprite =
            badge.leagueTierBadgeBases[static_cast<std::size_t>(base)]->GetSprite();
        return sprite && sprite->GetTexture() ? sprite->GetTexture()->Name() : std::string();
    };
    badge.SetUpLeagueBadgeIcon(f.leagues.get(), 4, 1, true);
    EXPECT_EQ(ShownIndex(badge.leagueTierBadgeBases), 1);
    EXPECT_NE(picture(1).find("leagues_badge_silver"), std::string::npos) << picture(1);
    EXPECT_EQ(picture(0), "") << "a base not shown loads nothing";
    EXPECT_EQ(picture(2), "");
    EXPECT_EQ(f.world.GetResources().ReferenceCount("leagues/art/leagues_badge_gold"), 0);
    // A picture already there stays.
    badge.leagueTierBadgeBases[2]->SetSprite(badge.leagueTierBadgeBases[1]->GetSprite());
    badge.SetUpLeagueBadgeIcon(f.leagues.get(), 7, 1, true);
    EXPECT_EQ(ShownIndex(badge.leagueTierBadgeBases), 2);
    EXPECT_NE(picture(2).find("leagues_badge_silver"), std::string::npos) << picture(2);
}

// The hub's badge on its template holds only the art it draws: a first tier
// shows no laurel and no crown and loads neither; a tier with a laurel draws
// the laurel's default decoration, a final-category step its crown.
TEST(LeaguesTierBadge, TheTemplatesLaurelAndCrownArtLoadsOnlyWhenShown) {
    ScreensFixture f;
    auto& tiers = f.leagues->leaguesConfiguration._baseTierDefinitions;
    tiers[4]->laurelSprite = "leagues_laurel";
    f.screens->ShowLeaguesHubUI();
    f.Run(0.5f);
    auto& badge = *f.Shown().playerTier->tierBadge;
    const auto held = [&](const char* path) { return f.world.GetResources().ReferenceCount(path); };
    const auto picture = [](const Engine::UI::Image* image) -> std::string {
        const auto& sprite = image ? image->GetSprite() : std::nullopt;
        return sprite && sprite->GetTexture() ? sprite->GetTexture()->Name() : std::string();
    };
    badge.SetUpLeagueBadgeIcon(f.leagues.get(), 0, 1, true);
    EXPECT_EQ(held("leagues/art/leagues_laurel"), 0);
    EXPECT_EQ(held("leagues/art/leagues_crown_1"), 0);
    EXPECT_EQ(held("leagues/art/leagues_crown_2"), 0);

    badge.SetUpLeagueBadgeIcon(f.leagues.get(), 4, 1, true);
    ASSERT_EQ(ShownIndex(badge.leagueTierBadgeLaurels), 1);
    EXPECT_NE(
        picture(badge.leagueTierBadgeLaurels[1]->decorationDefault.Get()).find("leagues_laurel"),
        std::string::npos);
    EXPECT_EQ(held("leagues/art/leagues_crown_2"), 0);

    badge.SetUpLeagueBadgeIcon(f.leagues.get(), 8, 1, true);
    ASSERT_EQ(ShownIndex(badge.finalGemCrownContainers), 2);
    EXPECT_NE(picture(badge.finalGemCrownContainers[2]->Find<Engine::UI::Image>())
                  .find("leagues_crown_2"),
              std::string::npos);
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
