// The champions screens on the real templates: the time-ended popup in both
// outcomes (texts, rival rows, the completion once whichever way it closes)
// and the champions badge (numeral, series ribbon and its offset).
#include <gtest/gtest.h>

#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/leagues/champions/TBXChampionsTierDefinition.h"
#include "competition/leagues/champions/TBXLeaguesChampionsManager.h"
#include "competition/leagues/screens/TBXChampionsBadge.h"
#include "competition/leagues/screens/TBXLeaguesBadge.h"
#include "competition/leagues/screens/TBXLeaguesChampionsTimeEndedController.h"
#include "competition/leagues/screens/TBXLeaguesPromotionController.h"
#include "competition/leagues/screens/tests/LeaguesScreensFixture.h"
#include "ui/controls/messagebox/KVTMessageBoxController.h"

namespace LeaguesScreensTest {
namespace {

using namespace TBX::Leagues;

// Sets up five champions tiers and then uses restore parameters to place the user in tier 2 of
// series 2. The tests below rely on that place: it reads as the numeral IV and as "Series 2".
struct ChampionsScreens : ScreensFixture {
    ChampionsScreens() {
        auto& c = leagues->leaguesConfiguration;
        for (int i = 0; i < 5; ++i) {
            auto tier = std::make_shared<TBXChampionsTierDefinition>();
            tier->tierTitle = "Champion";
            tier->gemTier = "C";
            // Gives 2000, 2500, 3000, 3500 and 4000 points for the five tiers.
            tier->_pointsToCompleteTier = 2000 + 500 * i;
            tier->botsParameters = LeaguesTest::Pool({"champion"});
            tier->numPromotingParticipants = 3;
            tier->tierNumber = i + 1;
            c._championsTierDefinitions.push_back(tier);
        }
        leagues->championsManager = std::make_unique<TBXLeaguesChampionsManager>(
            *leagues, TBXLeaguesChampionsBotPointsDistributionConfig{});
        // Loads from empty storage, so the tier and series come from the parameters below and not
        // from saved data.
        KVT::Common::KVTDictionaryStorage empty;
        leagues->championsManager->LoadMyData(empty);
        const std::map<std::string, std::string, std::less<>> link{{"championsseries", "2"},
                                                                   {"championstier", "2"}};
        // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
        // used in a constructor. A failure here is reported, but the test body still runs.
        EXPECT_TRUE(leagues->HandleMultiRestoreParameters(link));
    }
    // Finds the popup in the world, or null when there is none, so each test asserts on it before
    // use.
    TBXLeaguesChampionsTimeEndedController* Popup() {
        return world.FindComponent<TBXLeaguesChampionsTimeEndedController>();
    }
};

TEST(ChampionsScreensTest, ThePromotedPopupNamesTheTierAndSeriesAndListsThePromotedRivals) {
    ChampionsScreens f;
    ASSERT_TRUE(f.leagues->IsInChampionsTier());
    const auto& roster = f.leagues->sortedParticipantsInTier;
    std::vector<std::shared_ptr<TBXLeaguesParticipantData>> rivals;
    // Takes just two rivals although the tier promotes three, so that the popup has one row too
    // many and must hide it.
    for (const auto& row : roster)
        if (!row->isHumanPlayer && rivals.size() < 2) rivals.push_back(row);
    int completed = 0;
    f.screens->ShowChampionsTimeEndedPopup(1, true, rivals, [&] { ++completed; });
    f.Run(0.5f);
    auto* popup = f.Popup();
    ASSERT_NE(popup, nullptr);
    auto& shown = *popup->currentlyDisplayedElement;
    EXPECT_EQ(shown.headerLabel->GetText(), "Well played!");
    EXPECT_EQ(shown.championsNewTierText->GetText(), "Champion, Series 2");
    EXPECT_TRUE(shown.championsPromotedGroup->IsActiveSelf());
    // The 3 matches numPromotingParticipants, not the two rivals passed in.
    EXPECT_EQ(shown.promotedBotsHeaderText->GetText(), "Top 3 players move up");
    EXPECT_FALSE(shown.championsTryAgainGroup->IsActiveSelf());
    // Fatal on a wrong size, because the lines below index the rows up to 2.
    ASSERT_EQ(shown.promotedBotViews.size(), 3u);
    EXPECT_TRUE(shown.promotedBotViews[1]->GetObject().IsActiveSelf());
    EXPECT_FALSE(shown.promotedBotViews[2]->GetObject().IsActiveSelf());
    EXPECT_EQ(shown.promotedBotViews[0]->avatarName->GetText(),
              rivals[0]->participantDefinition->GetName());
    auto* badge = shown.championTierBadge->championsBadge.Get();
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->GetObject().IsActiveSelf());
    EXPECT_EQ(badge->championTierNumberLabel->GetText(), "IV");
    EXPECT_TRUE(badge->seriesRibbon->GetObject().IsActiveSelf());
    EXPECT_EQ(badge->seriesLabel->GetText(), "Series 2");
    f.Render("champions_time_ended_promoted_portrait");
    // Closes the popup twice, by button and then by the back key while it is still being
    // dismissed. The back key must still report itself handled, and the count below must stay at
    // one.
    shown.nextButton->onClick.Invoke();
    EXPECT_TRUE(popup->HandleBackButtonPressed());
    f.Run(0.6f);
    EXPECT_EQ(completed, 1) << "the completion runs once, at the start of the dismissal";
}

TEST(ChampionsScreensTest, TheTryAgainPopupShowsThePlacementAndNoRivals) {
    ChampionsScreens f;
    int completed = 0;
    // Place 7 with no promotion and an empty rival list: the place must appear in the text, and
    // every rival row must be hidden.
    f.screens->ShowChampionsTimeEndedPopup(7, false, {}, [&] { ++completed; });
    f.Run(0.5f);
    auto* popup = f.Popup();
    ASSERT_NE(popup, nullptr);
    auto& shown = *popup->currentlyDisplayedElement;
    EXPECT_FALSE(shown.championsPromotedGroup->IsActiveSelf());
    EXPECT_TRUE(shown.championsTryAgainGroup->IsActiveSelf());
    EXPECT_EQ(shown.championsSameTierDescriptiveText->GetText(), "You finished in place 7.");
    EXPECT_EQ(shown.nextButtonLabel->GetText(), "Okay");
    for (const auto& row : shown.promotedBotViews) EXPECT_FALSE(row->GetObject().IsActiveSelf());
    f.Render("champions_time_ended_try_again_portrait");
    EXPECT_TRUE(popup->HandleBackButtonPressed());
    f.Run(0.6f);
    EXPECT_EQ(completed, 1);
}

// However it closes, the time-ended popup carries the hub's step on once;
// a tap on its dimmer closes it too.
TEST(ChampionsScreensTest, EveryWayOfClosingTheTimeEndedPopupCompletesItOnce) {
    enum class Close { NextButton, BackKey, DimmerTap };
    // Each way of closing gets its own fixture and counter, so one pass cannot complete or close
    // the popup of another.
    for (const Close how : {Close::NextButton, Close::BackKey, Close::DimmerTap}) {
        // Adds the number of the case to a failure message: 0 for the button, 1 for the back key,
        // 2 for the dimmer.
        SCOPED_TRACE(static_cast<int>(how));
        ChampionsScreens f;
        int completed = 0;
        f.screens->ShowChampionsTimeEndedPopup(4, false, {}, [&] { ++completed; });
        f.Run(0.5f);
        auto* popup = f.Popup();
        ASSERT_NE(popup, nullptr);
        // The popup is destroyed during the run below, which would leave the raw pointer dangling;
        // the handle reads as null instead and can be checked afterwards.
        const Engine::Handle<TBXLeaguesChampionsTimeEndedController> kept(popup);
        switch (how) {
            case Close::NextButton:
                popup->currentlyDisplayedElement->nextButton->onClick.Invoke();
                break;
            case Close::BackKey:
                EXPECT_TRUE(popup->HandleBackButtonPressed());
                break;
            case Close::DimmerTap:
                ASSERT_NE(popup->bgDim.Get(), nullptr);
                popup->bgDim->OnEventTriggerClicked();
                break;
        }
        f.Run(0.6f);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(kept.Get(), nullptr) << "destroyed once dismissed";
    }
}

TEST(ChampionsScreensTest, SeriesOneHidesTheRibbonAndLowersTheBadge) {
    ChampionsScreens f;
    // The popup only serves to get a badge from the real template; the test then sets the badge
    // directly, so the completion does nothing.
    f.screens->ShowChampionsTimeEndedPopup(2, false, {}, [] {});
    f.Run(0.5f);
    auto* popup = f.Popup();
    ASSERT_NE(popup, nullptr);
    auto* badge = popup->currentlyDisplayedElement->championTierBadge->championsBadge.Get();
    ASSERT_NE(badge, nullptr);
    badge->SetChampionTier("V", 1, true);
    EXPECT_FALSE(badge->seriesRibbon->GetObject().IsActiveSelf());
    const float height = badge->seriesRibbon->Size().y;
    // The badge moves down by 0.4 of the ribbon's height: a ribbon 50 high would give an offset of
    // -20. The height is read from the ribbon even though it is hidden.
    EXPECT_FLOAT_EQ(badge->rootRectTransform->AnchoredPosition().y, -0.4f * height);
    // Series 3 would allow a ribbon, but the last argument declines it; the label must be written
    // all the same.
    badge->SetChampionTier("V", 3, false);
    EXPECT_FALSE(badge->seriesRibbon->GetObject().IsActiveSelf()) << "not asked for";
    EXPECT_EQ(badge->seriesLabel->GetText(), "Series 3") << "set while hidden";
    badge->SetChampionTier("V", 3, true);
    // Back at exactly zero, which shows that the offset is set afresh on each call and does not
    // add up over calls.
    EXPECT_FLOAT_EQ(badge->rootRectTransform->AnchoredPosition().y, 0.0f);
}

// The first-time message box of a champion who arrived by points names the
// user's tier as a numeral; its one button carries the flow on.
TEST(ChampionsScreensTest, TheFirstTimeMessageBoxNamesTheUsersTierAsANumeral) {
    ChampionsScreens f;
    int continued = 0;
    f.screens->ShowChampionsFirstTimePointsPromotionPopup([&] { ++continued; });
    f.Run(0.5f);
    auto* box = f.ui->GetShowingUI<KVT::UI::KVTMessageBoxController>();
    ASSERT_NE(box, nullptr);
    auto& shown = *box->currentlyDisplayedElement;
    // The expected text is built from the same key with the numeral IV and series 2, so the test
    // does not depend on the wording.
    EXPECT_EQ(shown.GetMainTextObject()->GetText(),
              LeaguesTextFormat("LEAGUE_CHAMPION_UPDATED_MIGRATION_EXISTING_GRANDMASTER_BODY", "IV",
                                "2"));
    // Needed beside the comparison above: if the formatting dropped its arguments, both sides
    // would still be equal, but the numeral would be missing.
    EXPECT_NE(shown.GetMainTextObject()->GetText().find("IV"), std::string::npos);
    EXPECT_FALSE(shown.button2->GetObject().IsActiveSelf());
    shown.button1->onClick.Invoke();
    f.Run(0.5f);
    EXPECT_EQ(continued, 1);
}

// After a game in a champions tier with threshold rules, a user who reached
// the threshold is promoted through the hub's promotion flow (new-tier
// popup), as in the tiers below.
TEST(ChampionsScreensTest, AfterAGameAThresholdChampionsTierRunsThePromotionFlow) {
    ChampionsScreens f;
    // Stops at once if the fixture's tier does not use threshold rules, since the flow below would
    // then test something else.
    ASSERT_TRUE(f.leagues->IsInChampionsTierWithThresholdRules());
    auto* user = f.leagues->humanPlayerParticipantData.get();
    ASSERT_NE(user, nullptr);
    // 100000 is far above the 4000 points of the dearest tier in the fixture, so the threshold is
    // surely reached.
    user->SetPoints(100000, true, 0, true);
    f.FinishGame(1);
    // Checked before the flow starts, so that a user who does not qualify is told apart from a
    // flow that fails to show its popup.
    ASSERT_TRUE(user->ShouldPromote());
    f.leagues->OnEndGameFlowFinishedForLeaguesDeal();
    // Polls the top view until it is the promotion controller, because the flow takes time to get
    // there; the cast gives null for any other view, and the wait gives up after 60.
    ASSERT_TRUE(f.RunUntil(
        [&] {
            return dynamic_cast<TBXLeaguesPromotionController*>(f.ui->GetTopDisplayedView()) !=
                   nullptr;
        },
        60.0f))
        << "no promotion popup";
}

}  // namespace
}  // namespace LeaguesScreensTest
