// The banter logic's choice and its hold on the next action, on a dealt
// controller game: priority wins, chances hold, a seat outside the game is
// not played, the greeting comes once a game, and a bot's line makes the
// next bot action wait.
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "foundations/tests/KVTLogCaptureForTests.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "foundations/util/KVTRandom.h"
#include "foundations/util/KVTUtil.h"
#include "game/controller/tests/ControllerTestSupport.h"
#include "game/controller/tests/leagues/FakeRummyLeaguesManager.h"
#include "game/talk/RummyBanterLogic.h"
#include "game/talk/RummyEmoteManager.h"
#include "game/talk/RummyEmoteSetup.h"
#include "game/talk/RummyEmoteTextBanterConfiguration.h"
#include "player/emotes/TBXPlayerBubble.h"

using namespace ControllerTest;
using TalkBanter = Rummy::Talk::RummyBanterLogic;
using Rummy::Talk::RummyEmoteTextBanterConfiguration;
using TBX::Emotes::TBXEmoteRequest;

namespace {

// Builds a seeded game with an emote manager and a banter logic on top, and records what gets
// shown. A test calls Start first, because the other members are empty until then, then deals, and
// uses Show to let queued lines and timers run. The banter logic works on both the game and the
// emote manager, so all three must live together until TearDown.
class BanterLogic : public ControllerFixture {
protected:
    // Passing no configuration gives the default one. Rows a test wants changed must be edited
    // before this call. Each call replaces the emote manager and the banter logic, so references
    // into the old ones must not be kept across it.
    RummyGameLogic& Start(std::shared_ptr<RummyEmoteTextBanterConfiguration> config = nullptr) {
        // Chance decides whether many lines are said, so the shared generator is put at a fixed
        // start to give every run the same draws.
        KVT::Common::KVTUtil::GetSharedRandom().Reseed(99);
        RummyGameLogic& game = MakeLogic(31);
        banterConfig = config ? config : RummyEmoteTextBanterConfiguration::CreateDefault();
        auto configuration =
            Rummy::Talk::RummyEmoteSetup::CreateDefault(banterConfig).configuration;
        emotes = std::make_unique<Rummy::Talk::RummyEmoteManager>(configuration, &game);
        emotes->isFriendlyBanterEnabled = [] { return true; };
        emotes->languageCode = [] { return std::string("EN"); };
        // Counts the reply tutorial as already seen once; the tests about that tutorial set the
        // count back to 0 themselves.
        emotes->replyFtueSeenCount = 1;
        banter = std::make_unique<TalkBanter>(game, *emotes);
        banter->shouldRunReplyFtueUnlockThisGame = [] { return false; };
        // Records at the moment an emote is really shown, not when it is asked for, so a refused
        // request leaves no entry.
        emotes->onEmoteShown += [this](int seat, const TBXEmoteRequest& r) {
            shown.emplace_back(seat, banterConfig->GetTriggerId(r.lineId));
        };
        return game;
    }
    // One frame is 0.02 s of simulated time, so 50 frames make a second and Show(150) passes 3 s.
    // Timers move before the emotes in each frame.
    void Show(int frames) {
        for (int i = 0; i < frames; ++i) {
            timers.DoUpdate(KVT::Common::KVTTimeVals(0.02f, 0.02f));
            emotes->DoUpdate(KVT::Common::KVTTimeVals(0.02f, 0.02f));
        }
    }
    // Goes in reverse order of building: the banter logic refers to the emote manager, and both
    // refer to the game, which the base fixture owns.
    void TearDown() override {
        banter.reset();
        emotes.reset();
        ControllerFixture::TearDown();
    }
    std::shared_ptr<RummyEmoteTextBanterConfiguration> banterConfig;
    std::unique_ptr<Rummy::Talk::RummyEmoteManager> emotes;
    std::unique_ptr<TalkBanter> banter;
    // Seat and trigger id of each shown emote, oldest first. It grows over the whole test unless
    // the test clears it.
    std::vector<std::pair<int, int>> shown;
};

TEST_F(BanterLogic, TheHighestPriorityIsChosenAndChancesHold) {
    auto config = RummyEmoteTextBanterConfiguration::CreateDefault();
    for (auto& row : config->botItems) {
        if (row.triggerId == 16900) row.priorityWeight = 5;  // undo
        if (row.triggerId == 17200) row.priorityWeight = 3;  // thinking
        if (row.triggerId == 30000) row.chanceToBeEligible = "30";
    }
    // The rows were edited after CreateDefault had built the configuration, so what is derived
    // from them has to be built again before Start uses it.
    config->BuildDerivedTables();
    RummyGameLogic& game = Start(config);
    game.DealNewGame();
    Frames(8);
    // Both on offer for one seat: the priority-5 line wins every time.
    for (int i = 0; i < 20; ++i) {
        // The request is made from the trigger id alone, so the edited weights 5 and 3 arrive here
        // only if the configuration given to Start is the one being looked up.
        auto undo = TBXEmoteRequest::GetTextTriggerRequest(16900);
        auto thinking = TBXEmoteRequest::GetTextTriggerRequest(17200);
        ASSERT_TRUE(undo && thinking);
        EXPECT_EQ(undo->banterPriority, 5);
        EXPECT_EQ(thinking->banterPriority, 3);
    }
    ASSERT_TRUE(banter->PlayBanterOnUndo());
    // A 30 % greeting over many draws: about 30 % of the offers survive.
    int greeted = 0;
    for (int i = 0; i < 1000; ++i) {
        auto r = TBXEmoteRequest::GetTextTriggerRequest(30000);
        ASSERT_EQ(r->banterChance, 30);
        // The comparison adds 1 or 0. A draw starts at 1, so a chance of 30 passes for draws 1 to
        // 30 and fails from 31 up.
        greeted += KVT::Common::KVTUtil::GetSharedRandom().Next(1, 101) <= r->banterChance;
    }
    // The spread of 1000 draws at 30 % is about 14.5, so a margin of 60 is some four times that
    // and leaves room for a change of seed.
    EXPECT_NEAR(greeted, 300, 60);
}

// A round's scoring ends its turn and its trick for the banter's counts: the
// bots' lines seen this trick start over, as those of the turn do; with the
// bots' lines off the counts are left alone.
TEST_F(BanterLogic, TheScoringOfARoundStartsTheTurnAndTrickCountsOver) {
    for (const bool linesOn : {true, false}) {
        SCOPED_TRACE(linesOn ? "lines on" : "lines off");
        // A fresh manager for each pass, so counts from the first setting cannot leak into the
        // second.
        Start();
        gm.settings.textReactionsEnabled = linesOn;
        // Bound after Start and inside the loop, since Start destroys the manager that the
        // previous pass's reference pointed into.
        auto& stats = emotes->recentBanterStats;
        stats.numBotTextEmotesThisTurn = 2;
        stats.numBotInitiatedBantersSeenThisTrick = 3;
        emotes->OnRoundScored();
        EXPECT_EQ(stats.numBotTextEmotesThisTurn, linesOn ? 0 : 2);
        EXPECT_EQ(stats.numBotInitiatedBantersSeenThisTrick, linesOn ? 0 : 3);
    }
}

// The round's end is recorded once its won flow has run, after the scoring
// (whose point-counting line counts for the round it ends): the next round
// starts with none of its lines seen.
TEST_F(BanterLogic, TheRoundsLinesStartOverOnceItsEndIsRecorded) {
    RummyGameLogic& game = Start();
    // Connects the banter logic and the emote manager to the game, so that the game's own flow
    // drives the counts instead of direct calls from the test.
    game.SetReactionServices(banter.get(), emotes.get());
    ControllerTest::FakeResults results(table->animations);
    game.SetResultsPresenter(&results);
    game.DealNewGame();
    ASSERT_TRUE(PlayUntilTheScoring(game));
    auto& stats = emotes->recentBanterStats;
    // Set only once the scoring has begun. If the count were cleared at the start of the scoring
    // instead of at the recorded end, this 2 would survive and the last check would fail.
    stats.numBotInitiatedBantersSeenThisRound = 2;  // a line during the scoring
    // Advances one frame at a time and stops at the first result, so the count is read right after
    // the end is recorded. The limit of 2000 frames keeps a stuck flow from hanging the test.
    for (int f = 0; f < 2000 && results.roundResults + results.gameResults == 0; ++f) Frames(1);
    // The round may also have ended the game, so either kind of result will do, but only one of
    // them may have come.
    ASSERT_EQ(results.roundResults + results.gameResults, 1);
    EXPECT_EQ(stats.numBotInitiatedBantersSeenThisRound, 0);
    // The presenter is a local of this test, so the game must let go of it before it goes out of
    // scope.
    game.SetResultsPresenter(nullptr);
    game.SetReactionServices(nullptr, nullptr);
}

TEST_F(BanterLogic, ALineForASeatOutsideTheGameIsNotPlayedAndReportsFalse) {
    RummyGameLogic& game = Start();
    game.DealNewGame();
    Frames(8);
    // The undo line is for any bot; with the seats reported as none, nothing
    // can be played and the controller's own emote is not suppressed.
    const int before = emotes->recentBanterStats.totalAmountBotTextSentAllTime;
    emotes->SetGameLogic(&game);
    // The game hands out its rules as const; the cast lets the test change the number of seats in
    // the middle of a game, which normal play does not do.
    auto& rules = const_cast<Rummy::Model::RummyModelRules&>(*game.activeGameModel().rules());
    const int seats = rules.numberOfPlayers;
    rules.numberOfPlayers = 0;
    // An EXPECT and not an ASSERT, so that a failure still reaches the line that restores the seat
    // count.
    EXPECT_FALSE(banter->PlayBanterOnUndo());
    rules.numberOfPlayers = seats;
    // Gives a wrongly queued line the frames to appear before the total is compared.
    Show(5);
    EXPECT_EQ(emotes->recentBanterStats.totalAmountBotTextSentAllTime, before);
    // The same call succeeds once the seats are back, which shows that the missing seats caused
    // the refusal and not chance or a cooldown.
    EXPECT_TRUE(banter->PlayBanterOnUndo());
}

TEST_F(BanterLogic, AShownBotLineDuringABotTurnHoldsTheNextBotAction) {
    RummyGameLogic& game = Start();
    game.DealNewGame();
    Frames(8);
    float delay = 0.0f;
    // A bot's turn alone is no reason to wait: until the flag below is set the answer is false.
    EXPECT_FALSE(banter->ShouldDelayNextAction(false, true, 1, false, delay));
    banter->needsToDelayBotTurnForTextBanterEmote = true;
    EXPECT_TRUE(banter->ShouldDelayNextAction(false, true, 1, false, delay));
    EXPECT_FLOAT_EQ(delay, 2.5f);
    // The flag is still set after the previous question, so asking does not use it up. This
    // combination of arguments waits 2.0 s instead of 2.5 s.
    EXPECT_TRUE(banter->ShouldDelayNextAction(true, false, -1, false, delay));
    EXPECT_FLOAT_EQ(delay, 2.0f);
    EXPECT_FALSE(banter->ShouldDelayNextAction(false, true, 0, false, delay));  // the person's turn
    // Asking for seat 0 cleared the flag, so a wait left over from a bot's line cannot hold up a
    // later bot turn.
    EXPECT_FALSE(banter->needsToDelayBotTurnForTextBanterEmote);
    // A second delay while the first runs lets its action go at once.
    int ran = 0;
    // The two actions add different amounts so that the sum tells which ran: 10 means only the
    // second has, 11 means both have, once each.
    banter->DelayNextGameplay([&ran] { ++ran; }, 2.5f);
    banter->DelayNextGameplay([&ran] { ran += 10; }, 2.5f);
    EXPECT_EQ(ran, 10);
    // 130 frames are 2.6 s, just past the 2.5 s delay, so the held first action runs now and takes
    // the sum from 10 to 11.
    Show(130);
    EXPECT_EQ(ran, 11);
    banter->DelayNextGameplay([&ran] { ran += 100; }, 2.5f);
    // Cleaning up drops the held action instead of running it: 4 s later the sum is still 11, not
    // 111.
    banter->CleanupDelayTurnTimer();
    Show(200);
    EXPECT_EQ(ran, 11);
}

TEST_F(BanterLogic, TheGreetingComesOnlyInTheGamesFirstRound) {
    RummyGameLogic& game = Start();
    game.DealNewGame();
    ASSERT_EQ(game.logicState()->currentRoundIndex, 1);
    int greetings = 0;
    // Repeated calls within round 1 can each succeed, so this measures the chance, about 70 in
    // 100; it is the round index that closes the greeting.
    for (int i = 0; i < 100; ++i) greetings += banter->PlayBanterAtGreetings() ? 1 : 0;
    EXPECT_NEAR(greetings, 70, 15);
    // Moves to the second round directly, without playing the first one out. Rounds count from 1.
    game.logicState()->currentRoundIndex = 2;
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(banter->PlayBanterAtGreetings());
}

}  // namespace

namespace {

// First loads the real assets and expects no logged errors, then feeds Read small documents with
// one bad value each and checks that the error names the exact place.
TEST(EmoteSetup, TheAssetsReadCleanlyAndBadValuesAreRefusedByPath) {
    KVT::Testing::LogCapture log;
    const auto setup =
        Rummy::Talk::RummyEmoteSetup::Load(std::string(RUMMY_SOURCE_DIR) + "/assets");
    EXPECT_TRUE(log.errors.empty()) << log.All();
    ASSERT_EQ(setup.configuration->pages.size(), 2u);
    EXPECT_EQ(setup.configuration->pages[0].textButtonConfigs.size(), 4u);
    EXPECT_EQ(setup.playerToBubbleIndexMaps.size(), 3u);
    ASSERT_NE(setup.configuration->GetBanterConfiguration(), nullptr);
    EXPECT_EQ(setup.configuration->GetBanterConfiguration()->GetLineIdPriority(15901), 7);

    // A document with one bad value, and the start of the error it must give: the file name, then
    // the path to the value, with list positions counted from 0.
    struct Case {
        const char* doc;
        const char* error;
    };
    const Case cases[] = {
        {R"({"pages":[{"buttonConfigs":[1000,1011]}]})", "e.json: /pages/0/buttonConfigs/1"},
        {R"({"pages":[{"textButtonConfigs":[3100,4100]}]})",
         "e.json: /pages/0/textButtonConfigs/1"},
        {R"({"hideTweenEasing":"Bouncy"})", "e.json: /hideTweenEasing"},
        {R"({"revealTweenTotalDuration":-1})", "e.json: /revealTweenTotalDuration"},
        {R"({"playerToBubbleIndexMaps":[[0,0]]})", "e.json: /playerToBubbleIndexMaps/0"},
        {R"({"definitions":[{"id":42}]})", "e.json: /definitions/0/id"},
        // A definition's own sounds stay inside the audio folder.
        {R"({"definitions":[{"id":1000,"audioHookSingle":"../secret.wav"}]})",
         "e.json: /definitions/0/audioHookSingle"},
        {R"({"definitions":[{"id":1000,"audioHookArray":["a.wav","/etc/b.wav"]}]})",
         "e.json: /definitions/0/audioHookArray/1"},
    };
    // Taken relative to the audio folder.
    auto withSounds = setup;
    // The last argument is the folder put in front of a definition's sounds, so sfx/pop.wav comes
    // out as audio/sfx/pop.wav.
    ASSERT_EQ(
        Rummy::Talk::RummyEmoteSetup::Read(nlohmann::json::parse(R"({"definitions":[{"id":1000,
                      "audioHookSingle":"sfx/pop.wav","audioHookArray":["sfx/a.wav",""]}]})"),
                                           "e.json", withSounds, "audio"),
        "");
    const auto* own = withSounds.configuration->FindDefinition(1000);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->audioHookSingle, "audio/sfx/pop.wav");
    EXPECT_EQ(own->audioHookArray, std::vector<std::string>{"audio/sfx/a.wav"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doc);
        auto copy = setup;
        const std::string error =
            Rummy::Talk::RummyEmoteSetup::Read(nlohmann::json::parse(c.doc), "e.json", copy);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test and the wording after the path stays free.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        EXPECT_EQ(copy.configuration->pages.size(), 2u);  // nothing taken
    }
}

}  // namespace

namespace {

// Adds nothing to the fixture; the separate name makes the manager's tests a suite of their own in
// the test report.
class EmoteManagerRules : public BanterLogic {};

TEST_F(EmoteManagerRules, CooldownsSpaceImageEmotesButNotLinesAndABubbleTakesOneLineAtATime) {
    RummyGameLogic& game = Start();
    game.DealNewGame();
    Frames(8);
    auto line = [] {
        auto r = TBXEmoteRequest::GetSpecificLineIDTextRequest(16902, 1901);
        return r;
    };
    emotes->TryPlayEmote(1, line());
    Show(2);
    ASSERT_EQ(shown.size(), 1u);
    // A text line starts the cooldown as well, although later lines are not held back by it.
    EXPECT_TRUE(emotes->IsEmoteCooldownActive());
    emotes->TryPlayEmote(1, line());  // the bubble already shows a bot line
    Show(2);
    EXPECT_EQ(shown.size(), 1u);
    emotes->TryPlayEmote(2, line());  // another bubble, and lines ignore the cooldown
    Show(2);
    EXPECT_EQ(shown.size(), 2u);
    Show(150);  // 3 s: both lines are over, the 15 s cooldown is not
    // About 3.1 s have passed since the first line, so the bubble is free again and only the
    // cooldown can refuse this.
    emotes->TryPlayEmote(1, Rummy::Controller::RummyEmotes::Emote_GrinningFaceWithBigEyes);
    Show(2);
    EXPECT_EQ(shown.size(), 2u);  // a bot's image emote waits out the cooldown
    // Another 14 s bring the total since the lines to about 17 s, past the 15 s cooldown, so the
    // same request now gets through.
    Show(700);
    emotes->TryPlayEmote(1, Rummy::Controller::RummyEmotes::Emote_GrinningFaceWithBigEyes);
    Show(2);
    EXPECT_EQ(shown.size(), 3u);
    gm.settings.emotesEnabled = false;
    Show(600);
    emotes->TryPlayEmote(2, Rummy::Controller::RummyEmotes::Emote_GrinningFaceWithBigEyes);
    Show(2);
    EXPECT_EQ(shown.size(), 3u);  // image emotes switched off
}

// A point-counting line goes to the scoring bubble only where the scoring
// presentation places the seat, styled for its win; else it is dropped, and
// no seat bubble takes it.
TEST_F(EmoteManagerRules, APointCountingLinePlaysOnTheScoringBubbleAtThePresentationsTarget) {
    RummyGameLogic& game = Start();
    game.DealNewGame();
    Frames(8);
    // What the scoring bubble's player was handed, kept so the style and the position can be
    // checked after the frames have run.
    struct Played {
        bool isWinner;
        Engine::Vector2 at;
    };
    // The first three flags say which hooks exist and how the target answers; the last two say
    // what must follow: a hand-over to the player hook, or a line reported as shown without one.
    struct Case {
        const char* name;
        bool hasTarget, targetAnswers, hasPlayer;
        bool handedOver, shownOnScoringBubble;
    };
    for (const Case& c : {Case{"no presentation", false, false, true, false, false},
                          Case{"the presentation cannot place it", true, false, true, false, false},
                          Case{"placed", true, true, true, true, false},
                          Case{"placed, no bubble views", true, true, false, false, true}}) {
        SCOPED_TRACE(c.name);
        // 800 frames are 16 s, longer than the 15 s cooldown the previous pass may have started.
        Show(800);  // past every line and cooldown
        shown.clear();
        std::vector<int> asked;
        std::vector<Played> played;
        // Both hooks are set again or removed in every pass, because they refer to that pass's own
        // lists.
        emotes->scoringBubbleTarget = nullptr;
        if (c.hasTarget)
            emotes->scoringBubbleTarget = [&, c](int seat, bool& isWinner, Engine::Vector2& at) {
                asked.push_back(seat);
                // Seat 2 is the one asked about, so a placed line must arrive with the winner's
                // style. The hook returns its answer through both reference parameters and says by
                // its result whether they count.
                isWinner = seat == 2;
                at = {30, -40};
                return c.targetAnswers;
            };
        emotes->playEmoteOnScoringBubble = nullptr;
        if (c.hasPlayer)
            emotes->playEmoteOnScoringBubble = [&played](const auto&, bool w, Engine::Vector2 at) {
                played.push_back({w, at});
            };
        // Applies to the next request only: TryPlayEmote clears it even when the line is then
        // dropped, so a later line cannot land on the scoring bubble by mistake.
        emotes->isNextEmoteScoringFlow = true;
        emotes->TryPlayEmote(2, TBXEmoteRequest::GetSpecificLineIDTextRequest(16902, 1901));
        EXPECT_FALSE(emotes->isNextEmoteScoringFlow);
        Show(2);
        // The target is asked exactly once, for the speaking seat, and its refusal is final.
        EXPECT_EQ(asked, c.hasTarget ? std::vector<int>{2} : std::vector<int>{});
        ASSERT_EQ(played.size(), c.handedOver ? 1u : 0u);
        if (c.handedOver) {
            EXPECT_TRUE(played[0].isWinner);
            EXPECT_EQ(played[0].at, Engine::Vector2(30, -40));
        }
        EXPECT_EQ(shown.size(), c.shownOnScoringBubble ? 1u : 0u);
        // A seat may have no bubble, so a null result is skipped; one that exists must have stayed
        // hidden in all four cases.
        if (auto* seatBubble = emotes->GetBubble(emotes->GetBubbleIndexForPlayer(2))) {
            EXPECT_FALSE(seatBubble->IsVisible());
        }
    }
}

TEST_F(EmoteManagerRules, TheReplyTutorialRunsInAGamesFirstRoundWhenBotsSpeakAndItsScheduleAllows) {
    RummyGameLogic& game = Start();
    game.SetReactionServices(banter.get(), emotes.get());
    // Must come before the deal, because the deal already picks the dealer according to whether
    // the tutorial will run.
    emotes->replyFtueSeenCount = 0;
    game.DealNewGame();
    EXPECT_TRUE(game.ShouldRunReplyFtueUnlockThisGame());
    // The last seat deals so that the person plays first.
    EXPECT_EQ(game.logicState()->currentRoundDealerIndex,
              game.activeGameModel().rules()->numberOfPlayers - 1);
    // Kept outside the table so that the fake lives on after the change that creates it. It is not
    // passed to the game here; its being there is enough to block the tutorial.
    std::unique_ptr<LeaguesTest::FakeRummyLeaguesManager> leagues;
    // A name for the failure message and the single change that must stop the tutorial.
    struct Case {
        const char* what;
        std::function<void()> change;
    } blockers[] = {
        {"leagues introduction ahead",
         [&] {
             leagues = std::make_unique<LeaguesTest::FakeRummyLeaguesManager>();
             leagues->tutorialCompleted = false;
         }},
        {"lines switched off", [&] { gm.settings.textReactionsEnabled = false; }},
        {"outside the banter bucket",
         [&] { emotes->isFriendlyBanterEnabled = [] { return false; }; }},
        {"seen today",
         [&] {
             emotes->replyFtueSeenCount = 1;
             emotes->lastReplyFtueDate = KVT::Common::KVTDateTime::Now();
         }},
        {"second round", [&] { ++game.logicState()->currentRoundIndex; }},
    };
    for (const auto& c : blockers) {
        // Each pass first undoes every blocker, and the ASSERT proves the tutorial is allowed
        // again, so the refusal that follows comes from this pass's change alone. The date of the
        // last showing is left in place, since a seen count of 0 is enough.
        leagues.reset();
        gm.settings.textReactionsEnabled = true;
        emotes->isFriendlyBanterEnabled = [] { return true; };
        emotes->replyFtueSeenCount = 0;
        game.logicState()->currentRoundIndex = 1;
        ASSERT_TRUE(game.ShouldRunReplyFtueUnlockThisGame());
        c.change();
        EXPECT_FALSE(game.ShouldRunReplyFtueUnlockThisGame()) << c.what;
    }
    leagues.reset();
    // The fixture destroys both services in TearDown, so the game must drop its pointers first.
    game.SetReactionServices(nullptr, nullptr);
}

TEST_F(EmoteManagerRules, TheReplyBubbleBlocksTheMenuIndicatorsAndTheSeatButtonUntilItCloses) {
    Start();
    bool buttonTakesTouches = true;
    emotes->setEmoteMenuButtonInteractable = [&](bool on) { buttonTakesTouches = on; };
    emotes->replyFtueSeenCount = 0;
    emotes->UpdateEmoteMenuIndicators(false);
    // The indicators must be visible beforehand, or their absence after opening would prove
    // nothing.
    ASSERT_TRUE(emotes->AreEmoteMenuIndicatorsShown());
    EXPECT_TRUE(emotes->TryOpenReplyBubbleFtue());
    EXPECT_TRUE(emotes->IsReplyBubbleActive());
    EXPECT_FALSE(emotes->AreEmoteMenuIndicatorsShown());
    EXPECT_FALSE(buttonTakesTouches);
    // Closing undoes both effects: the indicators return and the button takes touches again.
    EXPECT_TRUE(emotes->TryCloseReplyBubbleFtue());
    EXPECT_TRUE(emotes->AreEmoteMenuIndicatorsShown());
    EXPECT_TRUE(buttonTakesTouches);
    // With the menu open no bubble shows, so nothing is blocked.
    emotes->isEmoteMenuShowing = true;
    // Still reports true, so the result alone does not tell that a bubble is on the table or that
    // input is blocked.
    EXPECT_TRUE(emotes->TryOpenReplyBubbleFtue());
    EXPECT_TRUE(emotes->AreEmoteMenuIndicatorsShown());
    EXPECT_TRUE(buttonTakesTouches);
}

TEST_F(EmoteManagerRules, RepliesToThePlayersLinesFollowTheRummyRules) {
    RummyGameLogic& game = Start();
    game.DealNewGame();
    Frames(8);
    auto playerLine = [](std::int32_t line) {
        return *TBXEmoteRequest::GetPlayerTextRequestSpecificLineID(line);
    };
    // Sorry in a game of two: a reply only after the person's completed play.
    ASSERT_EQ(emotes->GetCurrentNumberOfPlayers(), 2);
    // The second part of the answer is the seat that replies, with -1 for nobody.
    EXPECT_EQ(emotes->GetBanterReply(playerLine(3602)).second, -1);
    // Seat 0 is the person. The same line, asked again after this, gets its reply from seat 1.
    emotes->RecordCompletedPlay(0);
    EXPECT_EQ(emotes->GetBanterReply(playerLine(3602)).second, 1);
    // Thanks: from the bot whose last line was about the person's action.
    EXPECT_EQ(emotes->GetBanterReply(playerLine(3202)).second, -1);
    // The thanks rule depends on who spoke last about the person, so bot 1 has to say such a line,
    // and the two frames after it let it be shown and noted.
    emotes->TryPlayEmote(1, TBXEmoteRequest::GetSpecificLineIDTextRequest(11802, 1901));
    Show(2);
    EXPECT_EQ(emotes->lastBotBanterAboutPlayerActionPlayerIndex, 1);
    EXPECT_EQ(emotes->GetBanterReply(playerLine(3202)).second, 1);
    EXPECT_EQ(emotes->GetBanterReply(playerLine(3402)).second, -1);  // sigh: never
    emotes->hasBotGreetedThisRound = true;
    EXPECT_EQ(emotes->GetBanterReply(playerLine(3802)).second, -1);
}

TEST_F(EmoteManagerRules, AMissingBubbleMapFallsBackToTheSeatWithAnError) {
    RummyGameLogic& game = Start();
    game.DealNewGame();
    // The position in the inner list is the seat and the value is the bubble, so seat 1 gets
    // bubble 2.
    emotes->playerToBubbleIndexMaps = {{{0, 2}}};
    EXPECT_EQ(emotes->GetBubbleIndexForPlayer(1), 2);
    emotes->playerToBubbleIndexMaps.clear();
    // Starts capturing only now, so the message can come only from the lookup without a map, which
    // falls back to the seat's own number, 1.
    KVT::Testing::LogCapture log;
    EXPECT_EQ(emotes->GetBubbleIndexForPlayer(1), 1);
    EXPECT_TRUE(log.Contains("No player-to-bubble mapping configured for 2-player game."));
}

}  // namespace

namespace {

TEST_F(EmoteManagerRules, ALeagueRivalIsKnownByItsBotsUniqueIdAndItsOwnLinesAreEnglishOnly) {
    RummyGameLogic& game = Start();
    LeaguesTest::FakeRummyLeaguesManager leagues;
    leagues.SetLadder(2);
    // The only rival, so it is the bot that the two-player league deal puts in seat 1.
    leagues.rivals = {std::make_shared<const Rummy::Bots::RummyBotParameters>("ladder")};
    gm.settings.numberOfPlayersSetting = 2;
    game.DealNewLeaguesGame();
    EXPECT_EQ(emotes->GetPlayerUniqueIdInCurrentDeal(1), 501);
    EXPECT_EQ(emotes->GetPlayerUniqueIdInCurrentDeal(2), 0);  // no such seat
    EXPECT_TRUE(emotes->AreLeagueAvatarBanterOverridesAvailable());
    EXPECT_TRUE(emotes->CanRunReplyFtueThisGame());
    // The language is asked for at each check and not kept from the deal, so switching it in the
    // middle of a game takes effect at once.
    emotes->languageCode = [] { return std::string("DE"); };
    EXPECT_FALSE(emotes->AreLeagueAvatarBanterOverridesAvailable());
    emotes->hasFinishedReplyFtue = true;
    EXPECT_FALSE(emotes->CanRunReplyFtueThisGame());
}

}  // namespace

namespace {

// The controller as game state, with the person's Go Rummy count of this
// game set by the test.
class RummyCountState : public Rummy::Talk::IBanterGameState {
public:
    // Passes the models through from the real game and replaces only the Rummy count, so a test
    // can pretend the person has gone Rummy before without playing it out. The game must outlive
    // this object.
    explicit RummyCountState(RummyGameLogic& game) : game_(game) {}
    Rummy::Model::RummyModelGame& activeGameModel() const override {
        return game_.activeGameModel();
    }
    Rummy::Model::RummyModelPlayer* activePlayerForView() const override {
        return game_.activePlayerForView();
    }
    std::int32_t GetRummyCountThisGame(int seat) const override {
        // Counts the questions, which lets the test tell a refusal made after looking at the count
        // from one made without it. It is mutable because the interface's method is const.
        ++asked;
        return seat == 0 ? personRummies : 0;
    }
    std::int32_t personRummies = 0;
    mutable int asked = 0;

private:
    RummyGameLogic& game_;
};

TEST_F(BanterLogic, ThePersonsRummyCountComesFromTheGameState) {
    // Only the repeated-Rummy line can be said.
    auto config = RummyEmoteTextBanterConfiguration::CreateDefault();
    // Closes the other lines that could answer a Rummy. No draw from 1 up can be at or below -1,
    // so these three triggers are never eligible.
    for (auto& row : config->botItems) {
        if (row.triggerId == 15100 || row.triggerId == 17000 || row.triggerId == 17300)
            row.chanceToBeEligible = "-1";
    }
    config->BuildDerivedTables();
    RummyGameLogic& game = Start(config);
    game.DealNewGame();
    Frames(8);
    RummyCountState state(game);
    banter->SetGameState(state);
    // With a count of 0 the repeated-Rummy line does not apply and the others are closed, so false
    // is certain here and not a matter of chance.
    EXPECT_FALSE(banter->PlayBanterOnRummy(0));  // a first Rummy: nothing left to say
    EXPECT_GT(state.asked, 0);
    state.personRummies = 1;
    ASSERT_TRUE(banter->PlayBanterOnRummy(0));
    Show(5);
    // Stops the test if nothing was shown, since reading the last entry of an empty list is
    // undefined.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().second, 16800);
}

}  // namespace
