// The season screens on the game's templates: the summary (tiles shown by
// what changed, points, the button that waits for the animations), the
// "season completed" text, the first-time popup, the badge-awarded popups
// with the travelling badge landing in the badge collection, and the
// collection's years.
#include "competition/leagues/TBXLeaguesSeasonsManager.h"
#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/leagues/champions/TBXChampionsTierDefinition.h"
#include "competition/leagues/screens/TBXLeaguesBadge.h"
#include "competition/leagues/screens/TBXLeaguesBadgeCollectionController.h"
#include "competition/leagues/screens/TBXLeaguesSeasonsPopups.h"
#include "competition/leagues/screens/TBXLeaguesSeasonsSummaryController.h"
#include "competition/leagues/screens/TBXLeaguesTravelAnimationLeaguesBadge.h"
#include "competition/leagues/screens/tests/LeaguesScreensFixture.h"
#include "content/localization/KVTLocalization.h"
#include "foundations/time/KVTDateTime.h"

namespace LeaguesScreensTest {
namespace {

using TBX::Leagues::TBXLeaguesBadgeCollectionController;
using TBX::Leagues::TBXLeaguesSeasonsMonth;
using TBX::Leagues::TBXLeaguesSeasonsMonthArchive;
using TBX::Leagues::TBXLeaguesSeasonsSummaryController;
using TBX::Leagues::TBXLeaguesSeasonsSummaryElements;

// Base of the season tests. It asks for a seasons manager, which seasons() dereferences without a
// check, and uses nine tiers in three groups: in the cases below tier 1 belongs to the first, 4 to
// the second and 7 to the last.
struct Seasons : ::testing::Test, ScreensFixture {
    Seasons(int w = 720, int h = 1280) : ScreensFixture(w, h, "AAABBBCCC", true) {}
    TBX::Leagues::TBXLeaguesSeasonsManager& seasons() { return *leagues->GetSeasonsManager(); }
    // A month whose season started at tier `start` with `startPoints`.
    static TBXLeaguesSeasonsMonthArchive Month(int month, int tier, int points, int start,
                                               int startPoints) {
        // The month number is cast straight to the enum, so 3 is MAR and 6 is JUN. The points
        // earned in a season come from the two point values: Month(3, 4, 900, 1, 300) earned 900 -
        // 300 = 600.
        TBXLeaguesSeasonsMonthArchive a(static_cast<TBXLeaguesSeasonsMonth>(month));
        a.tierReached = tier;
        a.points = points;
        a.leaguesTierAtSeasonStart = start;
        a.leaguesPointsAtSeasonStart = startPoints;
        return a;
    }
    template <typename T>
    T* Top() {
        // Takes the last component of the type that the world lists, which the tests treat as the
        // one just shown; null when there is none.
        std::vector<T*> all;
        world.CollectComponents(all);
        return all.empty() ? nullptr : all.back();
    }
    static void Click(const Engine::Handle<Engine::UI::Button>& b) {
        // A failed ASSERT leaves this helper only; the calling test goes on. The click is raised
        // on the event itself, with no pointer input, so it does not show that a player could
        // reach the button.
        ASSERT_TRUE(b.Get());
        b->onClick.Invoke();
    }
    static bool Shown(const Engine::Handle<Engine::Object>& o) {
        // Reads the object's own active flag, not its parents', and treats an empty handle as
        // hidden. The name hides the fixture's Shown(), which returns the hub's elements.
        return o.Get() && o->IsActiveSelf();
    }
};

TEST_F(Seasons, TheChainsSummaryWaitsForItsAnimationsAndClosesOnce) {
    int closed = 0;
    // Started in tier 1, reached tier 4 (the second category): all three tiles.
    screens->ShowSeasonsSummary(Month(3, 4, 900, 1, 300), 2026, false, [&closed] { ++closed; });
    auto* summary = Top<TBXLeaguesSeasonsSummaryController>();
    ASSERT_NE(summary, nullptr);
    auto& e = *summary->currentlyDisplayedElement;
    EXPECT_TRUE(Shown(e.tierStartedInSummaryTileObject));
    EXPECT_TRUE(Shown(e.tierReachedSummaryTileObject));
    EXPECT_TRUE(Shown(e.newMilestoneReachedTextObject));
    EXPECT_EQ(e.leaguesPointsYouEarnedAmount->GetText(), "600");
    EXPECT_FALSE(e.IsNextButtonEnabled());
    EXPECT_EQ(e.nextButtonLabel->GetText(), TBX::Leagues::LeaguesText("NEXT"));
    // Four frames are too few for the animations to finish, so this catches the button still
    // disabled halfway.
    Steps(4);
    Render("season_summary_chain_mid");
    EXPECT_FALSE(e.IsNextButtonEnabled());
    EXPECT_TRUE(RunUntil([&e] { return e.IsNextButtonEnabled(); }, 10.0f));
    EXPECT_TRUE(Shown(e.leaguesPointsSummaryContainer));
    Render("season_summary_chain_end");
    Click(e.nextButton);
    // The second click comes with no frame in between, while the summary is still there, and must
    // not run the callback again.
    Click(e.nextButton);
    EXPECT_EQ(closed, 1);
}

TEST_F(Seasons, TheSummaryShowsWhatTheSeasonChanged) {
    // One row per kind of season: the month to show, which parts must be visible, and the header
    // key and points text expected.
    struct Case {
        const char* what;
        TBXLeaguesSeasonsMonthArchive month;
        bool reached, milestoneText, topDividers;
        const char* header;
        const char* earned;
    };
    // Row one stays in tier 1 with 200 - 200 = 0. Row two climbs from tier 1 to 2 but ends at 100
    // - 300 = -200, which is shown as 0. Row three earns 5000 - 1000 = 4,000, and its tier 7 is in
    // the last category, so no further milestone is announced.
    const Case cases[] = {
        {"nothing changed", Month(5, 1, 200, 1, 200), false, false, false,
         "LEAGUES_SEASONS_SUMMARY_YOUR_CURRENT_TIER", "0"},
        {"ended below its start points", Month(5, 2, 100, 1, 300), true, true, true,
         "LEAGUES_SEASONS_SUMMARY_YOU_STARTED_IN", "0"},
        {"final category", Month(5, 7, 5000, 4, 1000), true, false, false,
         "LEAGUES_SEASONS_SUMMARY_YOU_STARTED_IN", "4,000"},
    };
    for (const Case& c : cases) {
        screens->ShowSeasonsSummary(c.month, 2026, true, nullptr);
        auto* summary = Top<TBXLeaguesSeasonsSummaryController>();
        ASSERT_NE(summary, nullptr) << c.what;
        auto& e = *summary->currentlyDisplayedElement;
        EXPECT_EQ(Shown(e.tierReachedSummaryTileObject), c.reached) << c.what;
        EXPECT_EQ(Shown(e.newMilestoneReachedTextObject), c.milestoneText) << c.what;
        EXPECT_EQ(Shown(e.topDividers[0]), c.topDividers) << c.what;
        EXPECT_EQ(e.tierStartedInHeader->GetText(), TBX::Leagues::LeaguesText(c.header)) << c.what;
        EXPECT_EQ(e.leaguesPointsYouEarnedAmount->GetText(), c.earned) << c.what;
        // From the collection: "OK", usable at once.
        EXPECT_TRUE(e.IsNextButtonEnabled()) << c.what;
        // Closes this summary, here with a null callback, and gives it ten frames to go before the
        // next row opens its own.
        Click(e.nextButton);
        Steps(10);
    }
}

// A season finished in a champions tier names that champions tier on its
// tier-reached tile, also with the champions capability off.
TEST_F(Seasons, AChampionsSeasonNamesItsChampionsTier) {
    auto& configuration = leagues->leaguesConfiguration;
    for (int i = 0; i < 3; ++i) {
        auto tier = std::make_shared<TBX::Leagues::TBXChampionsTierDefinition>();
        tier->tierTitle = "Champion " + std::to_string(i + 1);
        tier->gemTier = "C";
        tier->tierNumber = i + 1;
        configuration._championsTierDefinitions.push_back(tier);
    }
    // Guards the premise: the definitions exist, but the capability is off.
    ASSERT_FALSE(leagues->isChampionsCapabilityEnabled());
    // Champions tiers are numbered on from the start index, so start + 1 is the second definition,
    // "Champion 2".
    auto month = Month(5, configuration.GetStartOfChampionsTiers() + 1, 900, 1, 300);
    month.championsSeries = 3;
    month.championsSeriesAtStartOfSeason = 0;
    screens->ShowSeasonsSummary(month, 2026, true, nullptr);
    auto& e = *Top<TBXLeaguesSeasonsSummaryController>()->currentlyDisplayedElement;
    // The expected text is built from the same format and localized title as the screen's, so a
    // change of wording does not break the test.
    EXPECT_EQ(
        e.tierReachedTierName->GetText(),
        TBX::Leagues::LeaguesTextFormat(TBXLeaguesSeasonsSummaryElements::CHAMPIONS_TIER_FORMAT,
                                        TBX::Leagues::LeaguesText("Champion 2")));
    EXPECT_TRUE(e.tierReachedSeriesName->GetObject().IsActiveSelf());
}

TEST_F(Seasons, SeasonResetsOffHideTheMilestoneTileLifetimePointsAndBottomDividers) {
    // The framework's seasons manager resets; the game's does not.
    struct NoResets : TBX::Leagues::TBXLeaguesSeasonsManager {
        using TBXLeaguesSeasonsManager::TBXLeaguesSeasonsManager;
        bool suppressLeaguesSeasonsResets() const override { return true; }
    };
    // Replaces the manager made by Create, so it must come before seasons() is filled below;
    // values set on the old one would be lost with it.
    leagues->seasonsManager = std::make_unique<NoResets>(*leagues);
    // Two different values show which field feeds the all-time best label: 1234 must appear as
    // "1,234", not 99.
    seasons().highestLeaguesPointsSingleEarningsInASeason = 1234;
    seasons().highestLeaguesPointsEverEarnedInASeason = 99;
    screens->ShowSeasonsSummary(Month(6, 2, 700, 1, 300), 2026, true, nullptr);
    auto& e = *Top<TBXLeaguesSeasonsSummaryController>()->currentlyDisplayedElement;
    EXPECT_FALSE(Shown(e.milestoneTierSummaryTileObject));
    EXPECT_FALSE(Shown(e.lifetimeLeaguesPointsYouEarnedObject));
    EXPECT_FALSE(Shown(e.bottomDividers[0]));
    // The season climbs from tier 1 to 2, as in the second row of the table test, where the top
    // dividers were visible; with resets off they stay hidden.
    EXPECT_FALSE(Shown(e.topDividers[0]));
    EXPECT_EQ(e.leaguesPointsAllTimeBestAmount->GetText(), "1,234");
}

TEST_F(Seasons, ALayoutChangeEndsTheSummarysAnimationsAndFreesItsButton) {
    screens->ShowSeasonsSummary(Month(3, 4, 900, 1, 300), 2026, false, nullptr);
    auto* summary = Top<TBXLeaguesSeasonsSummaryController>();
    Steps(2);
    // The current layout is passed again, so the call alone, without a new orientation, must end
    // the animations.
    summary->HandleScreenSizeChanged(KVT::UI::KVTUIManagerBaseCore::currentLayout());
    // Fetched after the layout change, because the change may put another element on display.
    auto& e = *summary->currentlyDisplayedElement;
    EXPECT_TRUE(e.IsNextButtonEnabled());
    EXPECT_TRUE(Shown(e.leaguesPointsSummaryContainer));
}

TEST_F(Seasons, ATapOnTheSeasonCompletedTextGoesOnAtOnceAndOnlyOnce) {
    int goneOn = 0;
    screens->ShowSeasonCompletedText(KVT::System::DateTime(2026, 3, 31), [&goneOn] { ++goneOn; });
    auto* text = Top<TBX::Leagues::TBXLeaguesSeasonsSummaryTextAnimationController>();
    ASSERT_NE(text, nullptr);
    auto& e = *text->currentlyDisplayedElement;
    EXPECT_EQ(e.popupText->GetText(), TBX::Leagues::LeaguesTextFormat(
                                          "LEAGUES_SEASONS_SUMMARY_MONTH_COMPLETED",
                                          KVT::Content::KVTLocalization::GetMonthName(3, true)));
    Render("season_completed_text");
    Click(e.backgroundButton);
    // Checked with no frame in between: the tap itself must call back, not a later update.
    EXPECT_EQ(goneOn, 1);
    // Five seconds let the clip's own end go by, which must not call back again. The call is
    // qualified because ::testing::Test also has a Run, and the plain name would be ambiguous.
    ScreensFixture::Run(5.0f);
    EXPECT_EQ(goneOn, 1);
    // Left alone, the clip's end goes on.
    screens->ShowSeasonCompletedText(KVT::System::DateTime(2026, 4, 30), [&goneOn] { ++goneOn; });
    EXPECT_TRUE(RunUntil([&goneOn] { return goneOn == 2; }, 10.0f));
}

TEST_F(Seasons, TheFirstTimePopupOfTheFinalCategoryNamesNoMilestone) {
    // Set before the popup opens, since its body text depends on the user's tier; 7 is in the last
    // category.
    leagues->SetHumanPlayerCurrentLeagueTier(7);
    int closed = 0;
    screens->ShowSeasonsFTUEPopup([&closed] { ++closed; });
    auto* popup = Top<TBX::Leagues::TBXLeaguesSeasonsFTUEController>();
    ASSERT_NE(popup, nullptr);
    auto& e = *popup->currentlyDisplayedElement;
    EXPECT_EQ(e.popupBodyText->GetText(),
              TBX::Leagues::LeaguesText("LEAGUES_SEASONS_FTUE_GRANDMASTER_BODY_TEXT"));
    Click(e.closeButton);
    // Dismissing after the click must not report a second close.
    popup->Dismiss();
    EXPECT_EQ(closed, 1);
}

TEST_F(Seasons, OpeningTheCollectionOnAnEmptyYearAddsNothingToTheArchives) {
    // Year 0 opens the current year, as the label check below shows; false asks for the screen
    // version, not the popup.
    auto* collection = screens->ShowSeasonsBadgeCollectionUI(0, false);
    ASSERT_NE(collection, nullptr);
    // The year label and arrows belong to the interactable kind of elements; the cast gives null
    // for another kind.
    auto* e = dynamic_cast<TBX::Leagues::TBXLeaguesBadgeCollectionElementsInteractable*>(
        collection->currentlyDisplayedElement);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->yearLabel->GetText(), std::to_string(KVT::Common::KVTDateTime::Today().Year()));
    EXPECT_TRUE(e->noBadgeParent->IsActiveSelf());
    // With no archived years there is nowhere to page to, so both arrows are off.
    EXPECT_FALSE(e->leftButton->Interactable());
    EXPECT_FALSE(e->rightButton->Interactable());
    // Showing a year must only look it up; creating an entry for it would leave an empty year in
    // the archives.
    EXPECT_TRUE(seasons().archives().GetAllYearArchives().empty());
    Render("badge_collection_empty");
    // Its close button dismisses the screen version.
    e->closeButton->onClick.Invoke();
    Steps(10);
    EXPECT_FALSE(ui->IsViewDisplayed(collection));
}

TEST_F(Seasons, TheCollectionPagesThroughArchivedYearsAndOnlyFullMonthsOpenTheirSummary) {
    auto& archives = seasons().archives();
    // March gets a tier and points but no season start, so later it shows a badge without a
    // summary to open.
    archives.SetDataForMonth(TBXLeaguesSeasonsMonth::MAR, 2024, 2, 500, -1);
    *archives.GetArchiveForMonth(TBXLeaguesSeasonsMonth::JUN, 2025, true) =
        Month(6, 4, 900, 1, 300);
    // Written over the full June entry; its season start must survive, or the summary button
    // checked below would be off.
    archives.SetDataForMonth(TBXLeaguesSeasonsMonth::JUN, 2025, 4, 900, -1);
    auto* collection = screens->ShowSeasonsBadgeCollectionUI(2025, false);
    auto* e = dynamic_cast<TBX::Leagues::TBXLeaguesBadgeCollectionElementsInteractable*>(
        collection->currentlyDisplayedElement);
    ASSERT_EQ(e->tiles.size(), 12u);
    EXPECT_FALSE(e->noBadgeParent->IsActiveSelf());
    // The arrows follow the archived years: from 2025 one can go back to 2024, but there is no
    // later year.
    EXPECT_TRUE(e->leftButton->Interactable());
    EXPECT_FALSE(e->rightButton->Interactable());
    // Tiles are indexed from zero by month, so June, month 6, is tile 5.
    auto& june = *e->tiles[5];
    EXPECT_TRUE(june.badgeWidget->GetObject().IsActiveSelf());
    EXPECT_TRUE(june.IsSummaryButtonEnabled());
    EXPECT_FALSE(e->tiles[0]->badgeWidget->GetObject().IsActiveSelf());
    EXPECT_TRUE(e->tiles[0]->inactiveIcon->IsActiveSelf());
    Render("badge_collection_2025");
    e->OnLeftButtonPressed();
    EXPECT_EQ(e->yearLabel->GetText(), "2024");
    // March 2024 has a badge but no season start: not clickable.
    EXPECT_TRUE(e->tiles[2]->badgeWidget->GetObject().IsActiveSelf());
    EXPECT_FALSE(e->tiles[2]->IsSummaryButtonEnabled());
    EXPECT_FALSE(e->leftButton->Interactable());
    // Reopened, the collection shows the year asked for again.
    screens->DismissSeasonsBadgeCollectionUI();
    Steps(10);
    screens->ShowSeasonsBadgeCollectionUI(2025, false);
    // Reads through the same e as before closing, so the test relies on the collection keeping its
    // elements when reopened.
    EXPECT_EQ(e->yearLabel->GetText(), "2025");
}

TEST_F(Seasons, TheAwardedBadgeFliesFromItsPopupIntoItsMonthOfTheCollection) {
    auto& archives = seasons().archives();
    *archives.GetArchiveForMonth(TBXLeaguesSeasonsMonth::MAR, 2026, true) =
        Month(3, 4, 900, 1, 300);
    // With false the entry is looked up, not created; it exists because the call above passed
    // true.
    const auto& march = *archives.GetArchiveForMonth(TBXLeaguesSeasonsMonth::MAR, 2026, false);
    bool awarded = false, landed = false;
    screens->ShowSeasonsBadgeAwardedPopup(march, 2026, true, [&awarded] { awarded = true; });
    auto* popup = Top<TBX::Leagues::TBXLeaguesSummaryBadgeController>();
    ASSERT_NE(popup, nullptr);
    Steps(10);
    Render("season_badge_earned");
    // The click has two effects checked at once, before any frame: the callback runs and the badge
    // starts its transition, outside the popup.
    Click(popup->currentlyDisplayedElement->nextButton);
    EXPECT_TRUE(awarded);
    ASSERT_NE(screens->leaguesAnimatedLeaguesBadge.Get(), nullptr);
    EXPECT_TRUE(screens->leaguesAnimatedLeaguesBadge->isTransitioning());
    // This overload takes a month and a callback: it opens 2026 and lets the flying badge land on
    // month 3, which is tile 2.
    screens->ShowSeasonsBadgeCollectionUI(2026, 3, [&landed] { landed = true; });
    auto* collection = screens->leaguesSeasonBadgeCollectionPopup.Get();
    ASSERT_NE(collection, nullptr);
    auto& tile = *collection->currentlyDisplayedElement->tiles[2];
    // The tile stays empty during the flight, so the badge is not seen twice; it appears on
    // landing.
    EXPECT_FALSE(tile.badgeWidget->GetObject().IsActiveSelf());
    ScreensFixture::Run(2.0f);
    Render("season_badge_flight");
    EXPECT_TRUE(RunUntil([&landed] { return landed; }, 10.0f));
    EXPECT_TRUE(tile.badgeWidget->GetObject().IsActiveSelf());
    // A flight into another year ends at once.
    bool other = false;
    // The collection shows 2026, so a badge for 2025 has no tile to reach. The callback must still
    // run, with no frame needed, or whatever waits for the landing would hang.
    collection->SetupLeaguesBadgeTransitionAnimationForBadgeCollection(
        2025, 3, screens->leaguesAnimatedLeaguesBadge.Get(), [&other] { other = true; });
    EXPECT_TRUE(other);
}

// A season badge still flying when the hub goes has nowhere to land: its
// flight stops, its object goes and the screens forget it.
TEST_F(Seasons, AFlyingSeasonBadgeGoesWithTheHub) {
    screens->ShowLeaguesHubUI();
    ScreensFixture::Run(0.5f);
    auto& archives = seasons().archives();
    *archives.GetArchiveForMonth(TBXLeaguesSeasonsMonth::MAR, 2026, true) =
        Month(3, 4, 900, 1, 300);
    const auto& march = *archives.GetArchiveForMonth(TBXLeaguesSeasonsMonth::MAR, 2026, false);
    screens->ShowSeasonsBadgeAwardedPopup(march, 2026, true, nullptr);
    auto* popup = Top<TBX::Leagues::TBXLeaguesSummaryBadgeController>();
    ASSERT_NE(popup, nullptr);
    Steps(10);
    Click(popup->currentlyDisplayedElement->nextButton);
    Steps(20);  // the popup has gone: the hub is on top again
    ASSERT_NE(screens->leaguesAnimatedLeaguesBadge.Get(), nullptr);
    ASSERT_TRUE(screens->leaguesAnimatedLeaguesBadge->isTransitioning());
    // A handle to the object itself, taken before the hub closes: it turns null when the object is
    // destroyed, which the screens' own handle alone would not prove.
    Engine::Handle<Engine::Object> badge(&screens->leaguesAnimatedLeaguesBadge->GetObject());
    Hub()->HandleCloseButtonClicked(true);
    // Run is fine while the hub disappears, since it checks Hub() again after each frame.
    ScreensFixture::Run(1.0f);
    EXPECT_EQ(Hub(), nullptr);
    EXPECT_EQ(screens->leaguesAnimatedLeaguesBadge.Get(), nullptr);
    EXPECT_EQ(badge.Get(), nullptr);
}

TEST_F(Seasons, TheStartEndPopupOfAMonthWithoutSeasonDataHidesItsCloseButton) {
    // Only the tier is filled in below; the season start keeps its constructor value, which counts
    // as no season data.
    TBXLeaguesSeasonsMonthArchive month(TBXLeaguesSeasonsMonth::FEB);
    month.tierReached = 2;
    bool closed = false;
    screens->ShowSeasonsBadgeAwardedPopup(month, 2026, false, [&closed] { closed = true; });
    auto* popup = Top<TBX::Leagues::TBXLeaguesSeasonsStartEndController>();
    ASSERT_NE(popup, nullptr);
    auto& e = *popup->currentlyDisplayedElement;
    EXPECT_FALSE(e.closeButton->GetObject().IsActiveSelf());
    EXPECT_NE(popup->GetCurrentBadgeObject(), nullptr);
    // Kept while it is shown (a layout change reaches it), gone once closed.
    EXPECT_EQ(screens->leaguesSeasonsStartEndController.Get(), popup);
    Steps(10);
    Render("season_start_end");
    Click(e.playButton);
    EXPECT_TRUE(closed);
    // Closing takes some frames: the callback has already run, but the handle empties only after
    // the popup is gone.
    Steps(30);
    EXPECT_EQ(screens->leaguesSeasonsStartEndController.Get(), nullptr);
}

TEST_F(Seasons, ALayoutChangeReachesBothBadgeCollections) {
    auto* screen = screens->ShowSeasonsBadgeCollectionUI(0, false);
    // The last argument picks the screen or the popup version; both are open together here, and
    // each must get the new layout.
    auto* popup = screens->ShowSeasonsBadgeCollectionUI(0, true);
    ASSERT_TRUE(screen && popup);
    KVT::UI::KVTLayout landscape = KVT::UI::KVTUIManagerBaseCore::currentLayout();
    // Only the orientation in the layout changes; the world keeps its portrait size, so the test
    // covers the passing on of the layout, not a real resize.
    landscape.orientation = KVT::UI::KVTLayout::LayoutOrientations::Landscape;
    screens->HandleScreenResize(landscape);
    for (auto* collection : {screen, popup}) {
        ASSERT_NE(collection->currentlyDisplayedElement, nullptr);
        // Read again through each collection after the resize, because the displayed element may
        // have been swapped for the landscape one.
        EXPECT_EQ(collection->currentlyDisplayedElement->layoutType().orientation,
                  KVT::UI::KVTLayout::LayoutOrientations::Landscape);
    }
}

// The same setup with width and height exchanged, so the screens are built in landscape from the
// start instead of being switched.
struct SeasonsLandscape : Seasons {
    SeasonsLandscape() : Seasons(1280, 720) {}
};

TEST_F(SeasonsLandscape, TheSummaryAndCollectionHaveLandscapeLayouts) {
    screens->ShowSeasonsSummary(Seasons::Month(3, 4, 900, 1, 300), 2026, true, nullptr);
    // Three seconds let the summary settle before the picture is taken.
    ScreensFixture::Run(3.0f);
    Render("season_summary_landscape");
    auto* summary = Top<TBXLeaguesSeasonsSummaryController>();
    summary->currentlyDisplayedElement->nextButton->onClick.Invoke();
    Steps(10);
    // Gives the 2026 page one badge to show. Apart from the check that the collection opens, the
    // layouts are judged from the two pictures.
    seasons().archives().SetDataForMonth(TBXLeaguesSeasonsMonth::JUN, 2026, 4, 900, -1);
    auto* collection = screens->ShowSeasonsBadgeCollectionUI(2026, false);
    ASSERT_NE(collection, nullptr);
    Steps(10);
    Render("badge_collection_landscape");
}

}  // namespace
}  // namespace LeaguesScreensTest
