// The crown race screen on the shipped templates: the stands and the scroll
// list, the hop lists built from the last look, playing them (the loop,
// the stored last look, the scroll following the player), the finishing
// form with its trophy animation, the footer between the two pages, the
// header and the curtains rule of the controller.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionScreenContentView.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionScreenController.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionScreenHeaderView.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionStartPopup.h"
#include "competition/dynamicevents/crownrace/tests/CrownRaceViewsFixture.h"
#include "engine/core/Object.h"
#include "foundations/tests/KVTLogCaptureForTests.h"

namespace TBX::DynamicEvent::PodiumCompetition::Testing {
namespace {

using Screen = TBXPodiumCompetitionScreenController;
using Page = TBXPodiumCompetitionScreenContentView;
using Hops = Page::HopList;

// Fixture for the screen tests. The usual order is SetStandings, LookedAtNow, a changed last rank
// for whoever should move, then Open. Hops come from the difference between the stored last look
// and the current standings, so the last look has to be in place before the screen opens.
struct RaceScreen : CrownRaceViews {
    // Null until Open has run or a test assigns it; Element() dereferences it unchecked.
    Screen* screen = nullptr;
    // Counts calls of the screen's animation callback, so tests can tell a single run from none or
    // a repeat.
    int animationsDone = 0;
    int closed = 0;

    RaceScreen() {
        race.manager->GetPodiumEventDefinition()->eventScreenControllerAsset =
            "crownrace/TBXPodiumCompetitionScreen";
        // Set before the save below so that the reloaded race still carries it and the start popup
        // is not due.
        Archive().hasShownStartPopup = true;
        // A stored and reloaded manager keeps its history (none before loading).
        KVT::Common::KVTDictionaryStorage store;
        race.manager->SaveMyData(store);
        race.manager->LoadMyData(store);
    }
    // Every participant last looked at the standings as they are now.
    void LookedAtNow() {
        // Sorts before storing, so each participant remembers its rank in the current order.
        // Afterwards nobody has moved, and a test creates movement by overwriting
        // lastScreenViewedRank.
        for (const auto& p : Archive().GetSortedParticipants(true))
            p->UpdateLastScreenViewedValues();
    }
    // The screen on its main page; shown (so its animations start) unless told not to.
    Screen& Open(bool finishing, bool show = true) {
        // With show set to false the screen is initialised but not shown, which lets a test call
        // the hop builders on stands that no running animation is changing.
        auto handle = race.manager->InitScreenPrefab(race.manager->GetPodiumEventDefinition());
        screen = world.FindComponent<Screen>(true);
        // An ASSERT cannot be used here, since it returns without a value and this method returns
        // a reference.
        EXPECT_TRUE(handle && screen);
        screen->Init<TBXDynamicEventMainScreenContentView>(
            race.manager.get(), RacePtr(), "Test", [this] { ++closed; }, finishing);
        // Added before the view is shown, because with nobody to move the animations can be over
        // within a few frames.
        screen->AddAnimationCallback([this] { ++animationsDone; });
        if (show) {
            ui->ShowView(screen, nullptr, {}, true, true, false);
            Step();
        }
        return *screen;
    }
    TBXPodiumCompetitionScreenElement& Element() { return *screen->currentlyDisplayedElement; }
    Page& Main() { return *world.FindComponent<Page>(true); }
    // The rank shown on each active stand's participant, best stand first.
    std::vector<bool> HumanOnStands() {
        // One flag per active stand, true where the stand shows the player; a stand without a
        // participant counts as false.
        std::vector<bool> human;
        for (auto* stand : Main().activePodiums) {
            const auto p = stand->ShownParticipant();
            human.push_back(p && p->IsHuman());
        }
        return human;
    }
    // Counts from 0 at the best stand, so rank 4 is stand 3. If no stand shows the player the
    // result is the number of stands, which matches no valid index.
    std::size_t HumanStand() {
        const auto shown = HumanOnStands();
        return static_cast<std::size_t>(std::find(shown.begin(), shown.end(), true) -
                                        shown.begin());
    }
    // The pairs of a hop list as stand indices.
    std::vector<std::pair<int, int>> Indices(const Hops& hops) {
        // Turns stand pointers into positions so that expected lists can be written as numbers. A
        // stand that is not active gives the list's size.
        const auto& stands = Main().activePodiums;
        auto at = [&](Page::Stand* s) {
            return static_cast<int>(std::find(stands.begin(), stands.end(), s) - stands.begin());
        };
        std::vector<std::pair<int, int>> out;
        for (const auto& pair : hops) out.emplace_back(at(pair.standA), at(pair.standB));
        return out;
    }
    // The default of 400 frames at 0.05 makes 20 of simulated time, enough for all hops and the
    // finishing animation to end.
    void PlayOut(int frames = 400) { Steps(frames, 0.05f); }
};

TEST(CrownRaceScreen, TheManagerOpensThePagedScreenWithFifteenRankedStands) {
    RaceScreen fx;
    fx.SetStandings(4);
    fx.LookedAtNow();
    auto* definition = fx.race.manager->GetPodiumEventDefinition();
    ASSERT_TRUE(definition->IsScreenControllerPrefabPaged());
    // Goes through the manager's own entry point instead of the fixture's Open, so the screen has
    // to be looked up by hand afterwards.
    fx.race.manager->ShowEventScreenAtPageType(TBXDynamicEventManagerCore::MAIN_PAGE_TYPE,
                                               definition, fx.RacePtr(), "Test", nullptr, nullptr,
                                               true);
    fx.Steps(30);
    fx.screen = fx.world.FindComponent<Screen>(true);
    ASSERT_NE(fx.screen, nullptr);
    EXPECT_FALSE(fx.screen->openedWithCurtainTransition);
    auto& page = fx.Main();
    // Stops the test if the count differs, since the loop below indexes fifteen stands.
    ASSERT_EQ(page.activePodiums.size(), 15u);
    const auto& sorted = fx.Archive().GetSortedParticipants(false);
    for (std::size_t i = 0; i < 15; ++i) {
        EXPECT_EQ(page.activePodiums[i]->ShownParticipant(), sorted[i]) << i;
        EXPECT_EQ(
            page.activePodiums[i]->rankLabel->GetText(),
            TBXPodiumCompetitionEventDefinition::GetRankOrdinalString(static_cast<int>(i) + 1));
    }
    EXPECT_EQ(fx.HumanStand(), 3u);
    // The content reaches a quarter stand below the lowest stand.
    float lowest = 0;
    for (auto* stand : page.activePodiums) {
        auto* rect = Engine::UI::RectTransform::Of(stand->GetObject());
        // Positions run downwards as negative values. One height reaches the bottom edge of the
        // stand and the extra quarter is the margin: a stand at -1400 with height 100 gives -1525,
        // so the content would be 1525 high.
        lowest = std::min(lowest, rect->AnchoredPosition().y - 1.25f * rect->Size().y);
    }
    EXPECT_FLOAT_EQ(page.scrollableContentRect->Size().y, -lowest);
    fx.Render("crownrace_screen_main");
}

TEST(CrownRaceScreen, StandRequestsBeyondTheMaximumOrTheTemplateAreCut) {
    RaceScreen fx;
    fx.Open(false, false);
    auto& page = fx.Main();
    KVT::Testing::LogCapture capture;
    // The first limit is the configured maximum: 16 is cut to 15 and logged, not refused.
    EXPECT_EQ(page.GetActivePodiums(16).size(), 15u);
    EXPECT_TRUE(
        capture.Contains("requested more podiums than the max podiums configured in "
                         "TBXPodiumCompetitionDefinition! (16 vs 15) Please increase "
                         "the max or request fewer."));
    // Leaves fewer stands than the maximum allows, so the request for 6 passes the first limit and
    // is cut by the second, the number of stands in the template.
    page.podiumWidgets.resize(4);
    EXPECT_EQ(page.GetActivePodiums(6).size(), 4u);
    EXPECT_TRUE(capture.Contains("requested 6 podiums but the screen template holds 4"));
}

TEST(CrownRaceScreen, ThePlayersHopListClimbsEveryStandAndFallsAtMostTwo) {
    struct Case {
        std::int32_t lastRank;  // 0: never viewed
        std::int32_t rank;
        std::vector<std::pair<int, int>> pairs;  // walked from now back to the last look
    };
    const Case cases[] = {
        {9, 4, {{3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}}},  // a rise over all five stands
        {4, 9, {{8, 7}, {7, 6}}},                          // a fall over the last two only
        {0, 14, {{13, 14}}},                               // never viewed: from the last stand
        {6, 6, {}},
    };
    for (const auto& c : cases) {
        RaceScreen fx;
        fx.SetStandings(c.rank);
        fx.LookedAtNow();
        // Overwrites the look just stored, for the player alone, so the rivals count as unmoved.
        fx.Human().lastScreenViewedRank = c.lastRank;
        fx.Open(false, false);
        auto& page = fx.Main();
        // The walk reads and swaps the participants on the stands, so they have to show the
        // current standings first.
        page.PopulatePodiumsWithCurrentData();
        // Ranks become stand indices one lower. From rank 9 to 4 the walk goes from stand 3 back
        // to stand 8 in five pairs. From 4 to 9 it starts at stand 8 and ends after two pairs at
        // stand 6, although the last look was at stand 3.
        const auto hops = page.CreateHumanLeaderboardHopDirections(fx.Human());
        EXPECT_EQ(fx.Indices(hops), c.pairs) << c.lastRank << " -> " << c.rank;
        // The walk left the player on the stand it is replayed from.
        const auto from = c.pairs.empty() ? c.rank - 1 : c.pairs.back().second;
        // The list is recorded from the present backwards, so its last pair is the first to be
        // played and the player must wait on that pair's second stand. Without pairs the player
        // stays on its own stand.
        EXPECT_EQ(fx.HumanStand(), static_cast<std::size_t>(from)) << c.lastRank;
    }
}

TEST(CrownRaceScreen, AWalkStopsAtEqualCrownsAndAtAnAnimatedParticipant) {
    RaceScreen fx;
    fx.SetStandings(1);
    fx.LookedAtNow();
    fx.Open(false, false);
    auto& page = fx.Main();
    page.PopulatePodiumsWithCurrentData();
    const auto& stands = page.activePodiums;
    // Stands 5 and 6 hold the same crowns: a walk from 5 towards 9 has no hop.
    auto* six = dynamic_cast<Bot*>(stands[6]->ShownParticipant().get());
    six->collectionAmount = stands[5]->ShownParticipant()->GetCollectionAmount();
    page.PopulatePodiumsWithCurrentData();
    EXPECT_TRUE(page.CreateLeaderboardHopDirections(9, 5, nullptr).empty());
    // Starting one stand lower avoids the tie and gives all three pairs: 6 to 7, 7 to 8 and 8 to
    // 9.
    EXPECT_EQ(fx.Indices(page.CreateLeaderboardHopDirections(9, 6, nullptr)).size(), 3u);
    // With stand 11's participant already animated, a walk from 9 stops before it.
    page.PopulatePodiumsWithCurrentData();
    std::vector<TBXPodiumCompetitionStandView::ParticipantPtr> ignore{
        stands[11]->ShownParticipant()};
    // Without the list this walk would have three pairs, up to stand 12. It ends after 9 to 10
    // because the next swap would involve the participant on stand 11.
    EXPECT_EQ(fx.Indices(page.CreateLeaderboardHopDirections(12, 9, &ignore)),
              (std::vector<std::pair<int, int>>{{9, 10}}));
    // The walk adds the participant it moves to the list, so that later walks leave that one alone
    // too.
    EXPECT_EQ(ignore.size(), 2u);
}

TEST(CrownRaceScreen, OnlyRivalsNearThePlayerHopAndAtMostThreeLists) {
    RaceScreen fx;
    fx.SetStandings(8);
    fx.LookedAtNow();
    // Every rival last seen one stand lower: each moved up one place.
    for (const auto& p : fx.Archive().participants)
        if (!p->IsHuman()) p->lastScreenViewedRank = std::min(p->rank + 1, 15);
    // By now each rival but the lowest counts as moved up by one. The cap at 15 leaves the last
    // one with an unchanged rank, so it has nothing to hop.
    fx.Open(false, false);
    auto& page = fx.Main();
    page.PopulatePodiumsWithCurrentData();
    const auto lists = page.CreateBotLeaderboardHopDirections();
    // Far more than three rivals moved, so the count shows the limit on lists and not a lack of
    // candidates.
    ASSERT_EQ(lists.size(), 3u);
    // Best first: the nearest rivals within five places of the player (stand 7).
    for (const auto& list : lists) {
        const auto pairs = fx.Indices(list);
        ASSERT_FALSE(pairs.empty());
        EXPECT_LE(std::abs(pairs.front().first - 7), Page::BOT_HOP_MAX_DISTANCE);
    }
    // 7 - 5 = 2, so a distance of exactly five still counts. The rivals on stands 0 and 1 moved as
    // well but are too far from the player.
    EXPECT_EQ(fx.Indices(lists[0]).front().first, 2);
}

TEST(CrownRaceScreen, ARunningRaceHopsThePlayerFirstAndStoresTheLook) {
    RaceScreen fx;
    fx.SetStandings(4);
    fx.LookedAtNow();
    fx.Human().lastScreenViewedRank = 9;
    // Drops the sounds played so far, so the checks below hear only this opening.
    fx.audio.played.clear();
    fx.Open(false);
    fx.Steps(5);
    // Six frames in, five hops are still running, so the callback must not have come yet.
    EXPECT_EQ(fx.animationsDone, 0);
    EXPECT_TRUE(fx.Played("screenScoresLoop"));
    fx.PlayOut();
    EXPECT_EQ(fx.animationsDone, 1);
    EXPECT_TRUE(fx.Played("screenHopStart"));
    EXPECT_TRUE(fx.Played("screenScoresCap"));
    EXPECT_EQ(fx.HumanStand(), 3u);
    // Playing the hops also stores the new look, for the screen and the banner alike, so the same
    // climb is not replayed at the next opening.
    EXPECT_EQ(fx.Human().lastScreenViewedRank, 4);
    EXPECT_EQ(fx.Human().lastBannerViewedRank, 4);
    // Input is back on once the hops are over.
    EXPECT_TRUE(fx.Main().scrollRectCollider->RaycastTarget());
    const auto* human = fx.Main().GetStandViewWithHumanParticipant();
    ASSERT_NE(human, nullptr);
    EXPECT_TRUE(human->allowAvatarInteraction);
    fx.Render("crownrace_screen_after_hops");
}

TEST(CrownRaceScreen, OnceTheHopsAreOverAPressOnThePlayersAvatarOpensTheSelector) {
    RaceScreen fx;
    fx.SetStandings(4);
    fx.LookedAtNow();
    fx.Human().lastScreenViewedRank = 6;
    std::vector<std::function<void()>> opened;
    // Keeps the dismiss callback instead of opening a selector, so the test decides when the
    // selector closes.
    fx.race.manager->gameAccess.openAvatarSelector = [&](std::function<void()> onDismissed) {
        opened.push_back(std::move(onDismissed));
    };
    fx.Open(false);
    fx.Steps(2);
    auto* human = fx.Main().GetStandViewWithHumanParticipant();
    ASSERT_NE(human, nullptr);
    ASSERT_NE(human->btnAvatar.Get(), nullptr);
    // The screen is still hopping from rank 6 to 4, and until it is done presses on the avatar are
    // ignored.
    human->btnAvatar->onClick.Invoke();
    EXPECT_TRUE(opened.empty()) << "not while the stands hop";
    fx.PlayOut();
    // Looked up again because the hops have moved the player to another stand, and the earlier
    // pointer now belongs to a rival's stand.
    human = fx.Main().GetStandViewWithHumanParticipant();
    ASSERT_NE(human, nullptr);
    for (auto* stand : fx.Main().activePodiums)
        if (stand != human) stand->btnAvatar->onClick.Invoke();
    EXPECT_TRUE(opened.empty()) << "a rival's avatar opens nothing";
    human->btnAvatar->onClick.Invoke();
    ASSERT_EQ(opened.size(), 1u);
    // The picture chosen in the selector shows once it is dismissed.
    const std::string chosen = "crownrace/art/crownrace_crown";
    // Changed only after the selector was opened, so the new picture can appear only if the
    // dismiss callback asks for the avatar again.
    fx.race.manager->gameAccess.playerAvatar = [&] {
        auto texture = fx.world.GetResources().Load<Engine::Texture>(chosen);
        return std::make_shared<Engine::Sprite>(Engine::Sprite::FromTexture(texture));
    };
    // Plays the part of the selector being dismissed.
    opened.front()();
    EXPECT_EQ(human->GetParticipantView()->avatar->GetSprite()->GetTexture(),
              fx.world.GetResources().Load<Engine::Texture>(chosen));
}

TEST(CrownRaceScreen, OpeningWithNobodyMovedStillStoresTheLook) {
    RaceScreen fx;
    fx.SetStandings(6);
    // Nobody looked yet at crowns: counts differ from the stored ones.
    for (const auto& p : fx.Archive().GetSortedParticipants(true))
        p->lastScreenViewedRank = p->rank;
    // The ranks now match, so there is nothing to hop, but the crowns seen last still differ from
    // the current ones.
    fx.audio.played.clear();
    fx.Open(false);
    // Five frames are enough, as the callback has no hops to wait for.
    fx.PlayOut(5);
    EXPECT_EQ(fx.animationsDone, 1);
    // The loop sound belongs to hops, so its absence shows that none were played although the look
    // was stored.
    EXPECT_FALSE(fx.Played("screenScoresLoop"));
    for (const auto& p : fx.Archive().participants)
        EXPECT_EQ(p->lastScreenViewedCollectionAmount, p->GetCollectionAmount());
}

TEST(CrownRaceScreen, TheFinishingFormPlaysTheTrophyAnimationFromTheTop) {
    struct Case {
        std::int32_t lastRank, rank;
        bool hops;
    };
    // The second row moves from 9 to 5 and still expects no hops, so in the finishing form a
    // changed rank alone is not enough to start them.
    const Case cases[] = {{2, 2, false}, {9, 5, false}, {6, 2, true}};
    for (const auto& c : cases) {
        RaceScreen fx;
        fx.SetStandings(c.rank);
        fx.LookedAtNow();
        fx.Human().lastScreenViewedRank = c.lastRank;
        fx.audio.played.clear();
        fx.Open(true);
        // Without hops the list is at the top from the first frame. With hops the position is not
        // checked until they are over.
        if (!c.hops) {
            EXPECT_FLOAT_EQ(fx.Main().scrollRect->VerticalNormalizedPosition(), 1.0f);
        }
        fx.PlayOut();
        EXPECT_TRUE(fx.Played("endAnimationStart")) << c.rank;
        EXPECT_EQ(fx.Played("screenScoresLoop"), c.hops) << c.rank;
        EXPECT_EQ(fx.animationsDone, 1) << c.rank;
        // 1 is the top of the list. Whether or not hops came first, the screen ends there, and the
        // callback has run exactly once.
        EXPECT_FLOAT_EQ(fx.Main().scrollRect->VerticalNormalizedPosition(), 1.0f);
        if (c.rank == 2) fx.Render("crownrace_screen_finished");
    }
}

TEST(CrownRaceScreen, DismissingMidHopsEndsEverythingAndRunsTheCallbackOnce) {
    RaceScreen fx;
    fx.SetStandings(3);
    fx.LookedAtNow();
    fx.Human().lastScreenViewedRank = 10;
    fx.Open(false);
    fx.Steps(5);
    // Makes sure the hops are really running; otherwise cancelling would have nothing to end and
    // the checks below would prove little.
    ASSERT_TRUE(fx.Main().loopingAudioRequest.has_value());
    fx.Main().CancelAnimations();
    EXPECT_FALSE(fx.Main().loopingAudioRequest.has_value());
    // Cancelling does not leave the player where the hop was broken off: it is put on its final
    // stand, index 2 for rank 3.
    EXPECT_EQ(fx.HumanStand(), 2u);
    EXPECT_EQ(fx.animationsDone, 1);
    // Further frames must not bring the callback a second time, either from a leftover hop or from
    // the normal end.
    fx.PlayOut(100);
    EXPECT_EQ(fx.animationsDone, 1);
}

TEST(CrownRaceScreen, TheScrollEasesTowardsThePlayerAndSnapsWhenClose) {
    RaceScreen fx;
    fx.SetStandings(12);
    fx.LookedAtNow();
    fx.Open(false, false);
    auto& page = fx.Main();
    auto* human = page.GetStandViewWithHumanParticipant();
    // The player is the second stand of the pair, so its own position in the scroll is the target
    // to follow.
    const Page::HopMovementDirection pair{page.activePodiums[0], human};
    const float target = page.GetNormalizedVerticalPositionOfPodiumInScroll(human);
    // Leaves room above the target, since the offsets below are added to it and the scroll's top
    // is 1.
    ASSERT_LT(target, 0.9f);
    struct Case {
        float offset, frameTime, expectedShare;  // share of the gap left afterwards
    };
    // The remaining share is 0.5 to the power of time over 0.15, so a gap of 0.4 shrinks to 0.2
    // after 0.15 and to 0.1 after 0.30. The last two rows skip this rule because the gap is tiny.
    const Case cases[] = {
        {0.5f, 0.15f, 0.5f},      // one half-life closes half the gap
        {0.5f, 0.30f, 0.25f},     // two close three quarters
        {0.0005f, 0.01f, 0.0f},   // under the snap threshold: on target at once
        {0.00005f, 0.15f, 1.0f},  // close enough already: untouched
    };
    for (const auto& c : cases) {
        page.scrollRect->SetVerticalNormalizedPosition(target + c.offset);
        // Read back instead of reusing target plus offset, so the share is measured from where the
        // scroll really stands.
        const float start = page.scrollRect->VerticalNormalizedPosition();
        page.FollowHumanDuringHop(pair, c.frameTime);
        const float left = page.scrollRect->VerticalNormalizedPosition() - target;
        EXPECT_NEAR(left, (start - target) * c.expectedShare, 1e-4f) << c.offset;
    }
}

TEST(CrownRaceScreen, TheFooterLeadsBetweenThePagesAndFinishingEndsOnHistory) {
    // A running race starts with the close and history buttons; a finished one hides close at
    // first, so the player has to go on through "Next" to the history page.
    for (const bool finishing : {false, true}) {
        RaceScreen fx;
        fx.SetStandings(5);
        fx.LookedAtNow();
        fx.Open(finishing);
        auto& e = fx.Element();
        // The footer checks depend on the manager having a history, which the fixture gets by
        // saving and reloading it.
        ASSERT_TRUE(e.isHistorySupported());
        EXPECT_EQ(e.closeButton->GetObject().IsActiveSelf(), !finishing);
        EXPECT_FALSE(e.backButton->GetObject().IsActiveSelf());
        EXPECT_TRUE(e.historyButton->GetObject().IsActiveSelf());
        EXPECT_EQ(e.historyButton->label->GetText(), finishing ? "Next" : "History");
        // The hidden history page is built once over the first two frames.
        EXPECT_TRUE(e.historyView->GetObject().IsActiveSelf());
        // Open already ran the first frame, so this is the second, after which the prepared
        // history page is hidden again.
        fx.Step();
        EXPECT_FALSE(e.historyView->GetObject().IsActiveSelf());

        fx.audio.played.clear();
        e.OnHistoryButtonPressed();
        EXPECT_TRUE(fx.Played(finishing ? "endAlternateNextButton" : "openHistoryPressed"));
        EXPECT_EQ(e.currentPageView, e.historyView.Get());
        EXPECT_TRUE(e.historyView->GetObject().IsActiveSelf());
        EXPECT_TRUE(e.closeButton->GetObject().IsActiveSelf());
        // From the history page a running race can go back to the main page, while a finished one
        // can only be closed.
        EXPECT_EQ(e.backButton->GetObject().IsActiveSelf(), !finishing);
        EXPECT_FALSE(e.historyButton->GetObject().IsActiveSelf());
        if (finishing) fx.Render("crownrace_screen_history");
        if (!finishing) {
            e.OnBackButtonPressed();
            EXPECT_TRUE(fx.Played("statsBackButtonPressed"));
            EXPECT_EQ(e.currentPageView, e.mainView.Get());
        }
        // Closes from the main page in a running race and from the history page in a finished one;
        // both must reach the same callback.
        e.OnCloseButtonPressed();
        EXPECT_TRUE(fx.Played("endAlternateCloseButton"));
        // The closed callback is checked after some frames, since closing the view may take a
        // transition.
        fx.Steps(20);
        EXPECT_EQ(fx.closed, 1);
    }
}

TEST(CrownRaceScreen, TheHeaderCountsDownAndItsInfoButtonBringsTheStartPopup) {
    RaceScreen fx;
    fx.SetStandings(5);
    fx.Open(false);
    fx.Step();
    auto* header = fx.world.FindComponent<TBXPodiumCompetitionScreenHeaderView>(true);
    ASSERT_NE(header, nullptr);
    EXPECT_FALSE(header->timerLabel->GetText().empty());
    // Confirms that no start popup is there yet, so the one found later must come from the info
    // button.
    ASSERT_EQ(fx.world.FindComponent<TBXPodiumCompetitionStartController>(true), nullptr);
    // Over the race screen the popup comes with the usual window sound.
    std::vector<std::string> windowSounds;
    // Hooked up only now, after the race screen has opened, so that the list holds the popup's
    // sound alone.
    fx.ui->playAudioHook = [&](std::string_view hook) { windowSounds.emplace_back(hook); };
    header->infoButton->onClick.Invoke();
    fx.Step();
    EXPECT_NE(fx.world.FindComponent<TBXPodiumCompetitionStartController>(true), nullptr);
    EXPECT_EQ(windowSounds, std::vector<std::string>{"windowInSound"});
}

TEST(CrownRaceScreen, BehindTheCurtainsTheAnimationsWaitForThemToOpen) {
    RaceScreen fx;
    fx.SetStandings(4);
    fx.LookedAtNow();
    fx.Human().lastScreenViewedRank = 6;
    auto& screen = fx.Open(false, false);
    // Has to be set between initialising and showing, as showing the view is what would otherwise
    // start the animations.
    screen.openedWithCurtainTransition = true;
    fx.ui->ShowView(&screen, nullptr, {}, true, true, false);
    // The player has hops waiting from rank 6 to 4, and 60 frames would be ample to start them, so
    // the silence is due to the curtains.
    fx.PlayOut(60);
    EXPECT_FALSE(fx.Main().loopingAudioRequest.has_value());
    EXPECT_EQ(fx.animationsDone, 0);
    // Stands for the curtains having opened and releases the waiting animations, which then run to
    // their single callback.
    screen.ViewWasShownAfterCurtains();
    fx.PlayOut();
    EXPECT_EQ(fx.animationsDone, 1);
}

}  // namespace
}  // namespace TBX::DynamicEvent::PodiumCompetition::Testing
