// The crown race's results banner and stands on the shipped templates: how
// many crowns fly, when the player hops up a stand, the offline form, the
// crown flight's timing and count, skipping, and the stands' look by rank.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionResultsBanner.h"
#include "competition/dynamicevents/crownrace/tests/CrownRaceViewsFixture.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/tween/KVTTweenManager.h"

namespace TBX::DynamicEvent::PodiumCompetition::Testing {
namespace {

using Banner = TBXPodiumCompetitionResultsBanner;
using Stand = TBXPodiumCompetitionStandView;

// Puts the player into a chosen situation, builds the banner for it and checks the stands, counts
// and hop it ends up with. Except for the flight-size test, which needs a bare banner only, tests
// go through BannerViews::Make, which writes the standings and the player's records first and then
// populates, so the hop is already decided when a test gets the banner. From there a test reads
// that state or calls DoEventAnimations and advances frames by hand until the callback runs. The
// banner, the player's records and the crown source live in one shared world, so a test that needs
// a clean state makes a new BannerViews.
struct BannerViews : CrownRaceViews {
    Banner* banner = nullptr;
    Engine::Object* source = nullptr;

    // A banner for the player at `rank` after `won` crowns, the last banner
    // seen at `lastBannerRank` (0: none yet).
    Banner& Make(std::int32_t rank, std::int32_t won, std::int32_t lastBannerRank,
                 bool offline = false) {
        SetStandings(rank);
        Human().lastBannerViewedRank = lastBannerRank;
        // These crowns are the gain the banner animates. They have to be added before Populate,
        // which works out the starting count from them.
        Human().AddCollectionAmount(won);
        auto& made = Instantiate(offline ? "crownrace/TBXPodiumCompetitionResultsBannerOffline"
                                         : "crownrace/TBXPodiumCompetitionResultsBannerOnline");
        banner = made.FindInChildren<Banner>(true);
        // Crowns take off from this object. The world owns it and `source` is a plain pointer,
        // kept so that a test can destroy the object during a flight.
        auto& from = world.CreateObject("CrownSource");
        from.SetParent(canvasObject, false);
        from.Add<Engine::UI::RectTransform>().SetAnchoredPosition({0, -700});
        source = &from;
        banner->Populate(RacePtr());
        banner->SetParticleSource(source);
        Step();
        return *banner;
    }
    // Stands are numbered from the top: the leader ends on 0, a player with rivals on both sides
    // on 1 and the last rank on 2. at() throws for a missing stand instead of reading past the
    // list.
    Stand& StandAt(std::size_t i) { return *banner->podiumWidgets.at(i).Get(); }
    std::string Count(std::size_t i) { return StandAt(i).collectionCount->GetText(); }
    std::string Rank(std::size_t i) { return StandAt(i).rankLabel->GetText(); }
    // A stand without a participant counts as not showing the player.
    bool ShowsHuman(std::size_t i) {
        const auto shown = StandAt(i).ShownParticipant();
        return shown && shown->IsHuman();
    }
};

// The expected number is the crowns won divided by objectsPerCrown, rounded with halves going to
// the even number, then held between 1 and the maximum. So 1 / 0.25 flies 4 and 2 / 0.25 flies 8,
// while 7 / -0.5 is -14 and is raised to 1. A divisor of zero skips the division and takes the
// maximum.
TEST(CrownRaceBanner, CrownsWonTurnIntoFlyingCrownsWithinTheLimits) {
    struct Case {
        std::int32_t won;
        float objectsPerCrown;
        std::int32_t max;
        std::int32_t flying;
    };
    const Case cases[] = {
        {3, 0.25f, 10, 10},                                        // 12 clamped to the limit
        {1, 0.25f, 10, 4},  {2, 0.25f, 10, 8}, {1, 0.0f, 10, 10},  // no divisor: the limit
        {1, 4.0f, 10, 1},   // rounds to 0, at least one flies
        {3, 2.0f, 10, 2},   // 1.5 rounds to the even 2
        {5, 2.0f, 10, 2},   // 2.5 rounds to the even 2
        {7, -0.5f, 10, 1},  // a negative divisor gives no crowns, still one flies
    };
    for (const auto& c : cases) {
        // CrownsToFly works from these three fields, so a banner without a world, a template or
        // Populate is enough here.
        Banner banner;
        banner.numPointsEarned = c.won;
        banner.objectsPerCrown = c.objectsPerCrown;
        banner.maxCrownObjects = c.max;
        EXPECT_EQ(banner.CrownsToFly(), c.flying) << c.won << " / " << c.objectsPerCrown;
    }
    Banner defaults;
    // Two seconds cover a flight of ten crowns: the last one takes off 0.9 s after the first and
    // flies for 1 s, so it lands at 1.9 s.
    EXPECT_FLOAT_EQ(defaults.totalDuration(), 2.0f);
}

// A hop needs a rank strictly smaller than the last one seen. An unseen banner (0) is read as 15,
// so rank 4 hops while rank 15 compares equal and stays. With a hop pending the player is shown
// one stand below the final one: rank 3 belongs on stand 1 and waits on 2, rank 1 belongs on 0 and
// waits on 1.
TEST(CrownRaceBanner, ThePlayerHopsOnlyAfterClimbingAndNeverFromTheLastStand) {
    struct Case {
        std::int32_t rank, lastBannerRank;
        bool hops;
        std::size_t shownAt;  // the player's stand before the animations
    };
    const Case cases[] = {
        {3, 5, true, 2},    // climbed from 5th: shown one stand lower, ready to hop
        {5, 5, false, 1},   // no change
        {6, 5, false, 1},   // fell
        {4, 0, true, 2},    // first banner: counted as coming from 15th
        {15, 0, false, 2},  // the last stand never hops
        {1, 2, true, 1},    // the leader climbs from the middle stand to the first
    };
    for (const auto& c : cases) {
        BannerViews views;
        auto& banner = views.Make(c.rank, 3, c.lastBannerRank);
        EXPECT_EQ(banner.hasAHop, c.hops) << c.rank << " from " << c.lastBannerRank;
        EXPECT_TRUE(views.ShowsHuman(c.shownAt)) << c.rank << " from " << c.lastBannerRank;
        // Without a hop the new rank counts as seen as soon as the banner is set up. With one, the
        // old rank is kept until the hop has played, so that a hop cut short is not lost.
        EXPECT_EQ(views.Human().lastBannerViewedRank, c.hops ? c.lastBannerRank : c.rank);
        // The gain is cleared in both cases, unlike the rank, which waits for the hop.
        EXPECT_EQ(views.Human().lastCollectionIncrement, 0);
    }
}

// Rank 5 after rank 5 gives no hop, so the callback marks the end of the crown flight alone. Ten
// objects fly for three crowns won: the flight illustrates the gain and is not one object per
// crown.
TEST(CrownRaceBanner, CrownsFlyOneEveryTenthOfASecondAndTheCountEndsAtTheFinalAmount) {
    BannerViews views;
    auto& banner = views.Make(5, 3, 5);
    const std::int32_t final = views.Archive().collectionAmount;
    // The stand starts from the amount before the gain, so a final amount of 103 would first show
    // as 100.
    EXPECT_EQ(views.Count(1), std::to_string(final - 3));
    bool done = false;
    banner.DoEventAnimations([&] { done = true; });
    EXPECT_TRUE(views.Played("footerCrownsStart"));
    EXPECT_TRUE(views.Played("footerCrownsLoop"));
    // Small steps, noting when crowns take off and land and when it ends.
    const float dt = 0.01f;
    // A negative endedAt means the callback has not come yet. The three-second limit in the loop
    // keeps a callback that never comes from hanging the test.
    float now = 0.0f, endedAt = -1.0f;
    std::vector<float> takeOffs, landings;
    // Read after DoEventAnimations has set up the flight, because take-offs are noticed below as
    // drops in this number.
    std::int32_t remaining = banner.numParticlesRemaining;
    std::size_t flying = 0;
    std::vector<int> counts;
    while (now < 3.0f && endedAt < 0.0f) {
        views.Step(dt);
        now += dt;
        // Each drop by one is a take-off, so a step that launches two crowns notes the same time
        // twice.
        for (std::int32_t k = banner.numParticlesRemaining; k < remaining; ++k)
            takeOffs.push_back(now);
        const std::size_t launched =
            static_cast<std::size_t>(remaining - banner.numParticlesRemaining);
        // The crowns flying before the step plus those just launched should all be in the air, and
        // each one short of that has landed. With 9 flying, 1 launched and 9 left, one landing is
        // noted. This needs the values of the previous step, so `remaining` and `flying` are
        // updated only afterwards.
        for (std::size_t k = banner.activeParticles.size(); k < flying + launched; ++k)
            landings.push_back(now);
        remaining = banner.numParticlesRemaining;
        flying = banner.activeParticles.size();
        counts.push_back(std::stoi(views.Count(1)));
        // Three crowns are in the air for about ten steps of 0.01 s, so taking every tenth step
        // gives about one picture and not ten.
        if (takeOffs.size() == 3 && landings.empty() && counts.size() % 10 == 0)
            views.Render("crownrace_banner_flight");
        if (done) endedAt = now;
    }
    ASSERT_EQ(takeOffs.size(), 10u);
    // Take-offs are noticed only at the end of a step, so a gap can be off by one step of 0.01 s;
    // the tolerance is a little wider than that.
    for (std::size_t k = 1; k < takeOffs.size(); ++k)
        EXPECT_NEAR(takeOffs[k] - takeOffs[k - 1], 0.1f, 0.015f) << k;
    // front() and back() below need at least one landing.
    ASSERT_FALSE(landings.empty());
    EXPECT_NEAR(landings.front() - takeOffs.front(), 1.0f, 0.02f);
    // It ends with the last landing, within the two seconds of its clock.
    EXPECT_NEAR(endedAt, landings.back(), 0.011f);
    EXPECT_LE(endedAt, banner.totalDuration() + 0.03f);
    // The count climbs with the crowns and never goes back.
    EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));
    EXPECT_TRUE(views.Played("footerCrownsCap"));
    EXPECT_EQ(views.Count(1), std::to_string(final));
    EXPECT_TRUE(banner.activeParticles.empty());
    views.Render("crownrace_banner_done");
}

// Rank 2 after rank 4 starts on stand 2 and ends on stand 1. The hop follows the crown flight, and
// the callback comes only after both.
TEST(CrownRaceBanner, AClimbEndsWithThePlayerOnTheStandAboveAndTheRankSeen) {
    BannerViews views;
    auto& banner = views.Make(2, 3, 4);
    ASSERT_TRUE(views.ShowsHuman(2));
    bool done = false;
    banner.DoEventAnimations([&] { done = true; });
    // The frame limit turns a callback that never comes into a failure at the next check instead
    // of an endless loop.
    for (int i = 0; i < 120 && !done; ++i) views.Step();
    ASSERT_TRUE(done);
    EXPECT_TRUE(views.Played("footerHopAdvance"));
    EXPECT_TRUE(views.ShowsHuman(1));
    // The record moves from 4 to 2 only now that the hop has played to its end.
    EXPECT_EQ(views.Human().lastBannerViewedRank, 2);
    EXPECT_EQ(views.Rank(1), "2nd");
    // The avatars are back on their own stands.
    for (std::size_t i = 0; i < 3; ++i) {
        auto* view = views.StandAt(i).GetParticipantView();
        const auto at = view->GetObject().GetTransform().Position();
        const auto home = views.StandAt(i).GetAvatarContainerPosition();
        EXPECT_NEAR(at.x, home.x, 0.01f);
        EXPECT_NEAR(at.y, home.y, 0.01f);
    }
    // Each avatar went with its participant: the player's picture is on the
    // player's stand only.
    const auto player = views.world.GetResources().Load<Engine::Texture>(views.PLAYER_AVATAR);
    // Pictures are told apart by their texture object, so this relies on loading the same path
    // twice giving the same texture.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(
            views.StandAt(i).GetParticipantView()->avatar->GetSprite()->GetTexture() == player,
            i == 1)
            << i;
    views.Render("crownrace_banner_after_hop");
}

// Without a source DoEventAnimations has no flight to wait for and goes on to the hop. Stand 2,
// where the player waits, carries the landing flag. From that frame on both stands of the
// exchange, 1 and 2, must keep their avatars at home, during the rebound too.
TEST(CrownRaceBanner, FromTheLandingOnEveryAvatarStaysOnItsOwnStand) {
    BannerViews views;
    auto& banner = views.Make(2, 3, 4);
    banner.SetParticleSource(nullptr);  // no crowns fly: the hop alone
    ASSERT_TRUE(banner.hasAHop);
    bool done = false;
    banner.DoEventAnimations([&] { done = true; });
    auto& user = views.StandAt(2);
    // Counts the frames that were really checked. A hop that never landed would skip the position
    // checks altogether, and the test would pass without having looked at anything.
    int afterLanding = 0;
    for (int i = 0; i < 400 && !done; ++i) {
        views.Step(0.01f);
        // Before the landing the avatars are on their way between the stands, so their positions
        // are not compared.
        if (!user.hasCurrentHopLanded) continue;
        ++afterLanding;
        for (std::size_t k : {1u, 2u}) {
            const auto at =
                views.StandAt(k).GetParticipantView()->GetObject().GetTransform().Position();
            const auto home = views.StandAt(k).GetAvatarContainerPosition();
            EXPECT_NEAR(at.x, home.x, 0.01f) << "stand " << k << ", frame " << i;
            EXPECT_NEAR(at.y, home.y, 0.01f) << "stand " << k << ", frame " << i;
        }
    }
    EXPECT_TRUE(done);
    EXPECT_GT(afterLanding, 0) << "the rebound runs after the landing";
}

// SkipAnimations finishes everything before it returns: the callback, the final count and the
// player's move from stand 2 to 1 are checked without another frame. It also clears hasAHop, so
// the hop does not start afterwards.
TEST(CrownRaceBanner, SkippingMidFlightShowsTheFinalCountAndCallsBackWithoutAHop) {
    BannerViews views;
    auto& banner = views.Make(2, 3, 4);
    const std::int32_t final = views.Archive().collectionAmount;
    int calls = 0;
    banner.DoEventAnimations([&] { ++calls; });
    // Six frames bring crowns into the air, so the skip cuts into a running flight.
    views.Steps(6);
    banner.SkipAnimations();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(banner.hasAHop);
    EXPECT_FALSE(views.Played("footerHopAdvance"));
    EXPECT_TRUE(views.Played("footerCrownsCap"));
    EXPECT_TRUE(views.ShowsHuman(1));
    EXPECT_EQ(views.Count(1), std::to_string(final));
    // The skipped hop stays for a later banner.
    EXPECT_EQ(views.Human().lastBannerViewedRank, 4);
    // A tween or a crown left over from the flight would call back a second time during these
    // frames.
    views.Steps(50);
    EXPECT_EQ(calls, 1);
}

// Whatever ends the flight must leave the same state: no crowns in the air, the final count on the
// stand, the tween gone from its manager and the callback run exactly once.
TEST(CrownRaceBanner, EveryWayOfCancellingTheFlightStopsItsClock) {
    enum class Cancel { Skip, Dismiss, ScreenSize, SourceLost };
    for (const auto cancel :
         {Cancel::Skip, Cancel::Dismiss, Cancel::ScreenSize, Cancel::SourceLost}) {
        SCOPED_TRACE(static_cast<int>(cancel));
        BannerViews views;
        auto& banner = views.Make(5, 3, 5);
        const std::string final = std::to_string(views.Archive().collectionAmount);
        int calls = 0;
        banner.DoEventAnimations([&] { ++calls; });
        views.Steps(6);
        ASSERT_FALSE(banner.activeParticles.empty()) << "crowns are in flight";
        // A copy of the handle is kept so that the manager can still be asked about this tween
        // after the cancel, whatever the banner does with its own field.
        const auto tween = banner.crownTweener;
        ASSERT_TRUE(tween);
        switch (cancel) {
            case Cancel::Skip:
                banner.SkipAnimations();
                break;
            case Cancel::Dismiss:
                banner.Dismiss();
                break;
            case Cancel::ScreenSize:
                banner.HandleScreenSizeChanged({});
                break;
            case Cancel::SourceLost:
                // No banner method is called here; the banner has to react to the loss of its
                // source by itself. views.source points to a destroyed object from now on and must
                // not be used again.
                views.world.DestroyNow(*views.source);
                break;
        }
        // Long enough for the whole flight had it gone on.
        for (int i = 0; i < 60; ++i) {
            views.Step();
            EXPECT_TRUE(banner.activeParticles.empty()) << "no crown takes off again, step " << i;
            EXPECT_EQ(views.Count(1), final) << "the count stays final, step " << i;
            // The manager gets two frames to let go of a cancelled tween, so it is asked after the
            // second one.
            if (i == 1)
                EXPECT_FALSE(KVT::UI::KVTTweenManager::instance()->IsTweenerManaged(tween))
                    << "the tween is removed";
        }
        EXPECT_EQ(calls, 1);
    }
}

TEST(CrownRaceBanner, ACrownIsAsOldAsTheTimeSinceItTookOffEvenAfterALongFrame) {
    BannerViews views;
    auto& banner = views.Make(5, 3, 5);
    const std::string original = views.Count(1);
    banner.DoEventAnimations([] {});
    // A step of zero length starts the tween without using up time, so all of the next 0.55 s
    // counts as flight.
    views.Step(0.0f);  // the tween starts
    // One frame of 0.55 s: six crowns took off at 0, 0.1 ... 0.5 s, none has
    // flown its full second.
    views.Step(0.55f);
    ASSERT_EQ(banner.activeParticles.size(), 6u);
    // Crowns are kept in order of take-off, and the age is the elapsed time less the take-off
    // time: 0.55 - 0 for the first and 0.55 - 0.5 for the last. If ages began at zero in the frame
    // a crown appears, all six would fly as one clump.
    EXPECT_NEAR(banner.activeParticles.front().ageSeconds, 0.55f, 1e-4f);
    EXPECT_NEAR(banner.activeParticles.back().ageSeconds, 0.05f, 1e-4f);
    EXPECT_EQ(views.Count(1), original) << "no crown has landed yet";
}

// With no source and no hop (5 after 5) nothing is left to animate, so the callback runs inside
// DoEventAnimations and no frame is needed before the checks.
TEST(CrownRaceBanner, WithoutASourceTheCountsEndAtOnce) {
    BannerViews views;
    auto& banner = views.Make(5, 3, 5);
    banner.SetParticleSource(nullptr);
    bool done = false;
    banner.DoEventAnimations([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_FALSE(views.Played("footerCrownsStart"));
    EXPECT_EQ(views.Count(1), std::to_string(views.Archive().collectionAmount));
}

// The offline form keeps the player on the middle stand and labels it with the last rank whatever
// the standings say, here 5th. The stands on either side show their unknown values as question
// marks.
TEST(CrownRaceBanner, TheOfflineFormShowsOnlyThePlayerAtTheLastRank) {
    BannerViews views;
    views.Make(5, 3, 2, true);
    EXPECT_EQ(views.Rank(1), "15th");
    EXPECT_EQ(views.StandAt(1).imgBanner->GetSprite()->Name(),
              views.StandAt(1).sprBannerPlayer->Name());
    for (std::size_t i : {0u, 2u}) {
        EXPECT_EQ(views.Rank(i), "");
        EXPECT_EQ(views.Count(i), "?");
        EXPECT_EQ(views.StandAt(i).nameplateDefaultLabel->GetText(), "?");
    }
    // The record takes the real rank 5 and not the 15th on the label, and it is written at once
    // because no hop is pending.
    EXPECT_EQ(views.Human().lastBannerViewedRank, 5);
    EXPECT_FALSE(views.banner->hasAHop);
    views.Render("crownrace_banner_offline");
}

// Ranks 1 to 3 have a banner of their own whoever holds them; from 4th on the banner depends on
// whether the player or a rival stands there. SetStandRank comes before
// PopulateWithParticipantData, since populating applies the look for the rank already set.
TEST(CrownRaceBanner, AStandTakesItsLookFromTheRankAndKeepsColoursLeftUnset) {
    BannerViews views;
    views.Make(2, 0, 2);
    struct Case {
        std::int32_t rank;
        bool human;
        const char* banner;  // the sprite field the banner takes
    };
    const Case cases[] = {{1, false, "first"},
                          {2, true, "second"},
                          {3, false, "third"},
                          {7, true, "player"},
                          {7, false, "npc"}};
    auto& stand = views.StandAt(0);
    const auto human = views.Archive().humanParticipant;
    // Any rival will do, but this entry must not be the player, or the rows for a rival would
    // fail.
    const auto rival = views.Archive().participants.at(3);
    for (const auto& c : cases) {
        stand.SetStandRank(c.rank);
        stand.PopulateWithParticipantData(c.human ? human : rival);
        const std::optional<Engine::Sprite>* expected =
            std::string(c.banner) == "first"    ? &stand.sprBannerFirst
            : std::string(c.banner) == "second" ? &stand.sprBannerSecond
            : std::string(c.banner) == "third"  ? &stand.sprBannerThird
            : std::string(c.banner) == "player" ? &stand.sprBannerPlayer
                                                : &stand.sprBannerNPC;
        EXPECT_EQ(stand.imgBanner->GetSprite()->Name(), (*expected)->Name()) << c.rank;
        EXPECT_EQ(stand.crownBorderHuman->IsActiveInHierarchy(), c.human) << c.rank;
        // The player's border is added only on the banners shared with rivals: 2nd shows it, 7th
        // does not, as it already has the player's own banner.
        EXPECT_EQ(stand.bannerBorderHuman->GetObject().IsActiveInHierarchy(), c.human && c.rank < 4)
            << c.rank;
        EXPECT_EQ(stand.rankLabel->GetText(),
                  TBXPodiumCompetitionParticipant::GetRankTextForRank(c.rank));
    }
    // A colour left transparent black keeps what the plate shows.
    stand.SetStandRank(1);
    // Rank 1 paints the plate first, so that there is a known colour for the next step to keep.
    stand.PopulateWithParticipantData(rival);
    const auto gold = stand.imgNameplate->GetColor();
    stand.colorNameplateSecond = Engine::Color::Clear();
    stand.SetStandRank(2);
    stand.PopulateWithParticipantData(rival);
    EXPECT_EQ(stand.imgNameplate->GetColor().r, gold.r);
    // Rules out a fall back to the default colour. This tells something only because the two
    // colours differ in red.
    EXPECT_NE(stand.imgNameplate->GetColor().r, stand.colorNameplateDefault.r);
}

}  // namespace
}  // namespace TBX::DynamicEvent::PodiumCompetition::Testing
