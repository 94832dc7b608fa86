// The card-game emote layer: the banter configuration's tables and its
// reader's refusals, the line picker, the statistics with their storage, the
// rate limits and the bubble.
#include <gtest/gtest.h>

#include "competition/leagues/TBXSpecialOpponentLeaguesParticipantDefinition.h"
#include "player/emotes/tests/EmoteDefinitionForTests.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "competition/tests/leagues/FakeLeaguesManager.h"
#include "content/assets/cardgame/TBXAssetBundleAssetManager.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "foundations/timers/KVTTimerManager.h"
#include "foundations/util/KVTRandom.h"
#include "foundations/util/KVTUtil.h"
#include "online/TBXIOnlineGameManager.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"
#include "player/emotes/TBXBanterConfigurationReader.h"
#include "player/emotes/TBXEmoteConfigurationReader.h"
#include "player/emotes/TBXEmoteManager.h"
#include "player/emotes/TBXEmoteMenu.h"
#include "player/emotes/TBXEmoteParticleBursts.h"
#include "player/emotes/TBXReplyBubble.h"
#include "player/profile/TBXPlayerProfileManager.h"

using namespace TBX::Emotes;
using Config = TBXEmoteTextBanterConfiguration;

namespace {

using TBX::Emotes::Testing::EmoteDef;

// Line ids follow from the trigger: Row(10000, 3) holds 10001, 10002 and 10003, and Row(3100, 3)
// starts at 3101. The tests below name lines by this scheme, so a change to it breaks their
// numbers. The chance is a text, as the configuration parses it itself.
Config::TriggerItem Row(std::int32_t trigger, int lines, std::string chance = "",
                        std::int32_t priority = 0) {
    Config::TriggerItem row;
    row.triggerId = trigger;
    row.chanceToBeEligible = std::move(chance);
    row.priorityWeight = priority;
    for (int i = 1; i <= lines; ++i) row.lineIds.push_back(trigger + i);
    return row;
}

// A manager for four seats with the person at seat 0. It answers the questions a game would answer
// with fixed values, and the public flags let a test switch one answer in the middle of its run.
class TestEmotes : public TBXEmoteManager {
public:
    explicit TestEmotes(std::shared_ptr<TBXEmoteConfiguration> c) : TBXEmoteManager(c) {
        CreateBubbles(4);
    }
    bool IsFeatureSupported() const override { return true; }
    bool IsBanterViewableByApp() const override { return viewable; }
    int GetAppUserIndex() const override { return 0; }
    int GetCurrentNumberOfPlayers() const override { return 4; }
    bool AreLeagueAvatarBanterOverridesAvailable() const override { return avatarLines; }
    bool SupportsEquippedEmoteMenu() const override { return equipping; }
    bool equipping = false;
    // Seat 2 gets 502, the id under which the leagues fixture below registers the special
    // opponent's own emote. The two have to change together.
    std::int32_t GetPlayerUniqueIdInCurrentDeal(int seat) const override { return 500 + seat; }
    bool viewable = true;
    bool avatarLines = true;
};

std::shared_ptr<TBXEmoteConfiguration> MakeConfiguration() {
    auto banter = std::make_shared<Config>();
    // Trigger 10000 is the one with a chance and a priority, 11000 is disabled by its -1, and
    // 13100 holds the replies to the player's 3100, which lies 10000 lower. The order matters as
    // well, because the rate limit test changes row 30000 by its index 2.
    banter->botItems = {Row(10000, 3, "25%", 2), Row(11000, 2, "-1"), Row(30000, 2), Row(13100, 2)};
    banter->userItems = {Row(3100, 3)};
    // Lookups by line id read the derived tables and not the rows, so this has to follow the
    // assignment of the rows.
    banter->BuildDerivedTables();
    auto config = std::make_shared<TBXEmoteConfiguration>();
    config->banterConfiguration = banter;
    // Both 1000 and 1102 are called Happy, which lets the leagues test show that the special
    // opponent's replacement takes 1102 and leaves 1000 alone. 1100 carries the premium and the
    // celebration flag.
    config->definitions = {EmoteDef(1000, "Happy"), EmoteDef(1100, "Party", true, true),
                           EmoteDef(1010, "ExtremeHappy"), EmoteDef(1102, "Happy")};
    return config;
}

TEST(BanterConfiguration, DerivedTablesFollowTheRows) {
    Config c;
    // The five rows cover how a chance text is read: "25%" gives 25, while "0", "100" and the
    // unreadable "many" all give -1, meaning that no chance is applied. "-1" also disables the
    // row's lines, which IsLineIdDisabled reports apart from the chance.
    c.botItems = {Row(10000, 2, "25%"), Row(10100, 1, "0"), Row(10200, 1, "100"),
                  Row(10300, 1, "-1"), Row(10400, 1, "many")};
    c.botItems.push_back(Row(10500, 0));
    c.botItems.back().lineIds = {10001};  // named twice: the first row wins
    c.userItems = {Row(3100, 1)};
    c.BuildDerivedTables();
    EXPECT_EQ(c.GetLineIdChance(10001), 25);
    EXPECT_EQ(c.GetLineIdChance(10101), -1);
    EXPECT_EQ(c.GetLineIdChance(10201), -1);
    EXPECT_TRUE(c.IsLineIdDisabled(10301));
    EXPECT_EQ(c.GetLineIdChance(10401), -1);
    EXPECT_FALSE(c.IsLineIdDisabled(10401));
    EXPECT_EQ(c.GetTriggerId(10001), 10000);
    EXPECT_EQ(c.GetTriggerId(99), -1);
    // The player's row 3100 is enough to make 13100 a valid reply trigger, as no bot row with that
    // id exists here. 13200 would answer 3200, which the player cannot say.
    EXPECT_TRUE(c.IsValidReplyTriggerId(13100));
    EXPECT_FALSE(c.IsValidReplyTriggerId(13200));
    EXPECT_EQ(Config::GetReplyTriggerId(3100), 13100);
    // Version 1 limits: no trick limit, no soft limit, no session rule.
    EXPECT_EQ(c.GetMaxBantersPerTrickHardLimit(false), -1);
    EXPECT_EQ(c.GetMaxBantersPerRoundSoftLimit(false).limit, -1);
    EXPECT_FALSE(c.GetRequireUniqueLineIdsTheEntireSessionUntilRanOutOfEligibleOptions(false));
    // An override written into a row counts after the tables are built again. Trigger 10100 has
    // none and keeps -1, no limit.
    c.botItems[0].perGameLimitOverride = 3;
    c.BuildDerivedTables();
    EXPECT_EQ(c.GetMaxOccurrencesTriggerPerGame(10000, false), 3);
    EXPECT_EQ(c.GetMaxOccurrencesTriggerPerGame(10100, false), -1);
}

TEST(BanterConfiguration, TheReaderRefusesBadValuesNamingFileAndPath) {
    struct Case {
        const char* doc;
        const char* path;
    };
    // Each case pairs a document with the start of its expected message. A wrong array element is
    // named by its index, as in /lineIds/0, while the chance of 101 is reported at the limits
    // block that holds it.
    const Case cases[] = {
        {R"({"botItems":[{"triggerId":10000,"chanceToBeEligible":"150%"}]})",
         "banter.json: /botItems/0/chanceToBeEligible"},
        {R"({"botItems":[{"triggerId":10000},{"triggerId":12345}]})",
         "banter.json: /botItems/1/triggerId: unknown trigger id 12345"},
        {R"({"botItems":[{"triggerId":10000,"chanceToBeEligible":"lots"}]})",
         "banter.json: /botItems/0/chanceToBeEligible"},
        {R"({"normalBanterLimits":{"maxBantersPerRoundSoftLimitChances":[30,101]}})",
         "banter.json: /normalBanterLimits"},
        {R"({"useV2Limits":"yes"})", "banter.json: /useV2Limits"},
        {R"({"botItems":[{"triggerId":10000,"lineIds":[0]}]})",
         "banter.json: /botItems/0/lineIds/0"},
        {R"({"avatarBanters":[{"avatarId":"seven"}]})", "banter.json: /avatarBanters/0/avatarId"},
        {R"({"avatarBanters":{}})", "banter.json: /avatarBanters"},
    };
    // The reader asks its caller which triggers exist. With 10000 as the one known id, 12345 in
    // the second row is refused although its form is right.
    auto known = [](std::int32_t t) { return t == 10000; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doc);
        Config config;
        // The configuration starts with a row of its own, so that the checks after the refusal can
        // tell whether the reader touched it.
        config.botItems = {Row(10000, 2)};
        config.BuildDerivedTables();
        const std::string error = TBXBanterConfigurationReader::Read(nlohmann::json::parse(c.doc),
                                                                     "banter.json", config, known);
        // Searching backwards from position 0 succeeds at the very start or not at all, so this is
        // a test for a prefix. The cases can leave out the reason that follows the path.
        EXPECT_EQ(error.rfind(c.path, 0), 0u) << error;
        // Nothing of a refused document is taken.
        EXPECT_EQ(config.botItems.size(), 1u);
        // The chance is still -1 and not 150 or another value from the document, so the derived
        // tables were left alone as well as the rows.
        EXPECT_EQ(config.GetLineIdChance(10001), -1);
        EXPECT_FALSE(config.useV2Limits);
    }
    // An accepted document is merged by trigger id: the row takes the chance of 30, written here
    // as a number, and keeps the lines the document does not mention. The tables are not built in
    // this block, so finding 10002 also shows that the reader built them.
    Config config;
    config.botItems = {Row(10000, 2)};
    EXPECT_EQ(
        TBXBanterConfigurationReader::Read(
            nlohmann::json::parse(R"({"botItems":[{"triggerId":10000,"chanceToBeEligible":30}]})"),
            "banter.json", config, known),
        "");
    EXPECT_EQ(config.GetLineIdChance(10002), 30);  // the row kept its lines
    // A second document read into the same configuration adds the avatar's override for trigger
    // 10000.
    EXPECT_EQ(TBXBanterConfigurationReader::Read(
                  nlohmann::json::parse(
                      R"({"avatarBanters":[{"avatarId":7,"triggerIdReplacement":10000}]})"),
                  "banter.json", config, known),
              "");
    EXPECT_TRUE(config.DoesLeagueAvatarOverrideExist(7, 10000));
}

class EmoteLayer : public ::testing::Test {
protected:
    // Line choice and chances draw from one shared generator. A fixed seed gives each test the
    // same sequence, whichever tests ran before it.
    void SetUp() override { KVT::Common::KVTUtil::GetSharedRandom().Reseed(7); }
    // Declared before the manager because members are initialised in order and the manager is
    // constructed from it. Both share the object, so a change made through this pointer reaches
    // the manager.
    std::shared_ptr<TBXEmoteConfiguration> configuration = MakeConfiguration();
    TestEmotes emotes{configuration};
};

TEST_F(EmoteLayer, ThePlayerSaysATriggersFirstLineFirstAndBotsNeverRepeatInAGameWithTheRuleOn) {
    // The factory is given only the trigger, yet its answer follows the manager's statistics: with
    // nothing sent for 3100 so far, the player gets the first line, 3101.
    auto first = TBXEmoteRequest::GetPlayerTextRequest(3100);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->lineId, 3101);
    // Once the trigger counts as sent the player may still use it, but which of its lines comes is
    // left open here.
    emotes.recentBanterStats.userSentBanterTriggerIds.push_back(3100);
    EXPECT_NE(TBXEmoteRequest::GetPlayerTextRequest(3100), nullptr);
    EXPECT_EQ(TBXEmoteRequest::GetTextRequest(3100, 1000, nullptr), nullptr);

    // The manager hands its configuration out as const. The object itself was created non-const by
    // MakeConfiguration, so casting the const away to change a rule is well defined.
    auto& banter = const_cast<Config&>(*emotes.banterConfiguration());
    banter.requireUniqueLineIdsPerGame = true;
    // Two of the three lines of trigger 10000 are marked as seen, which leaves 10003. The draw is
    // repeated ten times because a single one could hit it by chance. It also shows that asking
    // for a line does not mark it as seen.
    emotes.recentBanterStats.lineIdsSeenThisGame = {10001, 10002};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(TBXEmoteRequest::GetTextTriggerRequest(10000)->lineId, 10003);
    // With all three lines used up the result is null and not a repeated line, so callers have to
    // expect that.
    emotes.recentBanterStats.lineIdsSeenThisGame.insert(10003);
    EXPECT_EQ(TBXEmoteRequest::GetTextTriggerRequest(10000), nullptr);
    // Asking for a line by its id passes over the rule above, although 10001 is marked as seen.
    // The request takes priority 2 and chance 25 from the row the line belongs to.
    const auto request = TBXEmoteRequest::GetSpecificLineIDTextRequest(10001, 1901);
    EXPECT_TRUE(request->isFromBot);
    EXPECT_EQ(request->banterPriority, 2);
    EXPECT_EQ(request->banterChance, 25);
}

TEST_F(EmoteLayer, StatisticsCountShownLinesAndMalformedStoredOnesStartFromZero) {
    const Config& banter = *emotes.banterConfiguration();
    auto& stats = emotes.recentBanterStats;
    // Three shown lines feed different counters: 10001 is a line a bot starts with, 13101 belongs
    // to a reply trigger and 3101 is the player's. That makes 3 lines in all, 2 from bots and 1 of
    // those not a reply.
    stats.UpdateBanterShownStatistics(
        false, *TBXEmoteRequest::GetSpecificLineIDTextRequest(10001, 1901), banter);
    stats.UpdateBanterShownStatistics(
        false, *TBXEmoteRequest::GetSpecificLineIDTextRequest(13101, 1901), banter);
    stats.UpdateBanterShownStatistics(
        true, *TBXEmoteRequest::GetPlayerTextRequestSpecificLineID(3101), banter);
    EXPECT_EQ(stats.totalAmountTextReactionsUsedAllTime, 3);
    EXPECT_EQ(stats.totalAmountBotTextSentAllTime, 2);
    EXPECT_EQ(stats.totalAmountBotInitiatedTextSentAllTime, 1);
    EXPECT_EQ(stats.numBotReplyBantersSeenThisRound, 1);
    EXPECT_EQ(stats.numBotInitiatedBantersSeenThisRound, 1);
    EXPECT_EQ(TBXBanterEmoteStatistics::Serialize(stats, false),
              R"({"totalAmountTextReactionsUsedAllTime":3,"totalAmountBotTextSentAllTime":2,)"
              R"("totalAmountBotInitiatedTextSentAllTime":1,"userSentBanterTriggerIds":[3100]})");

    // Besides text that is no JSON, the cases hold a wrong type for a counter, a number where a
    // list belongs, and a root that is a list.
    for (const char* stored : {"{not json", R"({"totalAmountBotTextSentAllTime":"many"})",
                               R"({"userSentBanterTriggerIds":5})", "[1,2]",
                               // Beyond the signed 64-bit range, kept unsigned by the
                               // reader: out of range, never a wrapped -1.
                               R"({"totalAmountBotTextSentAllTime":18446744073709551615})",
                               R"({"userSentBanterTriggerIds":[18446744073709551615]})"}) {
        SCOPED_TRACE(stored);
        KVT::Common::KVTDictionaryStorage store;
        store.SetString(TBXBanterEmoteStatistics::SAVE_KEY, std::string(stored));
        TBXBanterEmoteStatistics loaded;
        // A value other than zero is set first, so the zero below proves that loading reset the
        // counter and did not merely leave it untouched.
        loaded.totalAmountBotTextSentAllTime = 9;
        // The capture has to exist before the load to catch its message. One bad document is
        // expected to log one error.
        KVT::Testing::LogCapture log;
        loaded.LoadMyData(store);
        EXPECT_EQ(loaded.totalAmountBotTextSentAllTime, 0);
        EXPECT_TRUE(loaded.userSentBanterTriggerIds.empty());
        EXPECT_EQ(log.errors.size(), 1u);
    }
}

TEST_F(EmoteLayer, RateLimitsDropLinesOverTheRoundLimitAndTriggersAlreadyHeard) {
    auto& banter = const_cast<Config&>(*emotes.banterConfiguration());
    banter.maxBantersPerRound = 2;
    // Builds a new request on each call, so no state from an earlier check can follow a line into
    // the next one. Its first member is the request that ShouldBanterBeRateLimited looks at.
    auto option = [](std::int32_t line) {
        return TBXEmoteManager::BanterOption{
            TBXEmoteRequest::GetSpecificLineIDTextRequest(line, 1901), 1};
    };
    auto& stats = emotes.recentBanterStats;
    std::vector<TBXEmoteManager::BanterOption> options{option(10001), option(30001), {nullptr, 2}};
    emotes.FilterOutRateLimitedBanterOptions(options, false);
    EXPECT_EQ(options.size(), 2u);  // the empty option goes
    // The rule works by trigger and not by line: 10002 was never shown, but it shares trigger
    // 10000 with the line a bot has said this round and is held back.
    stats.botInitiatedTriggerIdsSeenThisRound.insert(10000);
    EXPECT_TRUE(emotes.ShouldBanterBeRateLimited(1, option(10002).first, false));
    EXPECT_FALSE(emotes.ShouldBanterBeRateLimited(1, option(30001).first, false));
    // The limit is reached when the count equals it: 2 lines seen with a maximum of 2 stop the
    // next one, even from a trigger not heard yet.
    stats.numBotInitiatedBantersSeenThisRound = 2;
    EXPECT_TRUE(emotes.ShouldBanterBeRateLimited(1, option(30001).first, false));
    // Row 2 is trigger 30000. The flag is a text like the sheet's cell, and it takes effect when
    // the tables are built again.
    banter.botItems[2].ignoreRoundAndTrickLimit = "Yes";
    banter.BuildDerivedTables();
    EXPECT_FALSE(emotes.ShouldBanterBeRateLimited(1, option(30001).first, false));
    // Replies see only the reply limit.
    EXPECT_FALSE(emotes.ShouldBanterBeRateLimited(1, option(10002).first, true));
    // A soft limit of 1 with 30 %: about 30 % pass after one counted line.
    banter.useV2Limits = true;
    // One line shown meets the soft limit of 1, so the first entry of the chance list, 30,
    // decides. Beyond it stands the hard limit of 3.
    banter.normalBanterLimits.maxBantersPerRoundSoftLimit = 1;
    banter.normalBanterLimits.maxBantersPerRoundSoftLimitChances = {30};
    banter.normalBanterLimits.maxBantersPerRoundHardLimit = 3;
    stats.botInitiatedTriggerIdsSeenThisRound.clear();
    stats.numBotInitiatedBantersSeenThisRound = 1;
    int passed = 0;
    for (int i = 0; i < 2000; ++i)
        passed += emotes.ShouldBanterBeRateLimited(1, option(10001).first, false) ? 0 : 1;
    // 2000 draws at 30 % give 600 on average with a standard deviation of about 20, so a margin of
    // 90 leaves room for another seed but still catches a wrong chance.
    EXPECT_NEAR(passed, 600, 90);
    // At the hard limit the line is refused without a chance to pass, so a single check is enough.
    stats.numBotInitiatedBantersSeenThisRound = 3;
    EXPECT_TRUE(emotes.ShouldBanterBeRateLimited(1, option(10001).first, false));
}

TEST_F(EmoteLayer, TheGateDropsBotLinesBeforeTheReplyTutorialAndWhenBanterIsNotViewable) {
    std::vector<std::int32_t> shown;
    // Collects the ids of lines that really appear. A request that is dropped on the way leaves no
    // entry, which is how the gate is observed.
    emotes.onEmoteShown += [&](int, const TBXEmoteRequest& r) { shown.push_back(r.lineId); };
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) emotes.DoUpdate(KVT::Common::KVTTimeVals(0.02f, 0.02f));
    };
    emotes.TryPlayEmote(1, TBXEmoteRequest::GetSpecificLineIDTextRequest(10001, 1901));
    frames(3);
    EXPECT_TRUE(shown.empty());  // no catalogue text is needed to be dropped: the gate ran first
    // The first gate is opened and the second one closed, so that each is seen to drop the line on
    // its own.
    emotes.replyFtueSeenCount = 1;
    emotes.viewable = false;
    emotes.TryPlayEmote(1, TBXEmoteRequest::GetSpecificLineIDTextRequest(10001, 1901));
    frames(3);
    EXPECT_TRUE(shown.empty());
    emotes.viewable = true;
    auto line = TBXEmoteRequest::GetSpecificLineIDTextRequest(10001, 1901);
    // The text is set by hand so the bubble has something to show without a catalogue. Three
    // frames are enough, because a bubble shows a pending request one frame after it took it.
    line->formattedEmoteText = "Hi";
    emotes.TryPlayEmote(1, line);
    frames(3);
    EXPECT_EQ(shown, std::vector<std::int32_t>{10001});
    EXPECT_EQ(emotes.bubbles()[1].shownText(), "Hi");
}

TEST_F(EmoteLayer, ABubbleThatCannotShowItsRequestEndsItAndTakesTheNext) {
    TBXPlayerBubble& bubble = emotes.bubbles()[2];
    int finished = 0;
    // The request is still accepted below, because whether its picture exists is found out when
    // the bubble tries to show it. The finished callback has to run even then, or whoever waits
    // for the emote would wait forever.
    auto missing = TBXEmoteRequest::GetBotRequest(1007);  // no definition, no picture
    missing->WithEmoteFinishedShowingCallback([&] { ++finished; });
    ASSERT_TRUE(bubble.TryPlayEmote(missing));
    bubble.DoUpdate(0.02f);
    bubble.DoUpdate(0.02f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(bubble.HasPendingRequest());
    auto next = TBXEmoteRequest::GetBotRequest(1000);
    EXPECT_TRUE(bubble.TryPlayEmote(next));
    // The first step lets the request wait its frame and the second one shows it. The same pair of
    // steps recurs in the tests below.
    bubble.DoUpdate(0.02f);
    bubble.DoUpdate(0.02f);
    EXPECT_EQ(bubble.shownEmoteId(), 1000);
    // Busy while it shows; free after in-animation, duration and out-animation.
    EXPECT_FALSE(bubble.TryPlayEmote(TBXEmoteRequest::GetBotRequest(1000)));
    // 80 steps make 1.6 s. The two animations take 0.25 s each, which leaves 1.1 s for the default
    // duration of a bot's emote.
    for (int i = 0; i < 80; ++i) bubble.DoUpdate(0.02f);
    EXPECT_FALSE(bubble.IsVisible());
    EXPECT_TRUE(bubble.TryPlayEmote(TBXEmoteRequest::GetBotRequest(1000)));
}

// A game's own request class shows through the game's step.
class GameRequest : public TBXEmoteRequest {
public:
    using TBXEmoteRequest::TBXEmoteRequest;
};
// Counts how often the bubble picks the step for a game's own request class.
class CountingBubble : public TBXPlayerBubble {
public:
    int gameSpecific = 0;

protected:
    void PlayQueuedGameSpecificEmote() override {
        ++gameSpecific;
        // The base step does the showing, so an override that leaves this call out has to show the
        // request itself.
        TBXPlayerBubble::PlayQueuedGameSpecificEmote();
    }
};

// A score-box emote comes in by the bubble's score-box in-animation when it
// has one, and is held for that animation's length before its duration.
TEST(PlayerBubble, AScoreBoxEmoteComesInByItsOwnInAnimation) {
    struct Case {
        bool scoreBox;
        std::optional<float> scoreBoxClip;
        float shownFor;  // in-clip + duration 1 + out-clip 0.25
    };
    for (const Case c :
         {Case{true, 0.75f, 2.0f}, Case{true, std::nullopt, 1.5f}, Case{false, 0.75f, 1.5f}}) {
        SCOPED_TRACE(testing::Message() << c.scoreBox << c.scoreBoxClip.has_value());
        TBXPlayerBubble bubble;
        // Image emotes need the picture lookup to say yes. No line is shown here, so the text
        // lookup can stay empty.
        bubble.SetLookups([](std::int32_t) { return true; }, nullptr);
        bubble.inAnimLength = 0.25f;
        bubble.outAnimLength = 0.25f;
        // With the clip of 0.75 s a score-box emote stays 0.75 + 1 + 0.25 = 2 s. Without the clip,
        // or for an ordinary emote, the normal in-animation gives 0.25 + 1 + 0.25 = 1.5 s.
        bubble.scoreBoxEmoteAnimationLength = c.scoreBoxClip;
        auto request = std::make_shared<TBXEmoteRequest>(1000, 1.0f, true, false, 0,
                                                         TBXEmoteRequest::Callback{});
        if (c.scoreBox) request->SetIsScoreBoxEmote();
        ASSERT_TRUE(bubble.TryPlayEmote(request));
        // Steps of zero length bring the request up without using any of its time, so the end can
        // be measured exactly from here.
        bubble.DoUpdate(0.0f);
        bubble.DoUpdate(0.0f);
        ASSERT_TRUE(bubble.IsAnimationPlaying());
        EXPECT_EQ(bubble.IsShowingScoreBoxInClip(), c.scoreBox && c.scoreBoxClip.has_value());
        // The two steps stop 0.05 s before the expected end and 0.05 s after it. Either a shorter
        // or a longer in-animation would fail one of the checks.
        bubble.DoUpdate(c.shownFor - 0.05f);
        EXPECT_TRUE(bubble.IsAnimationPlaying());
        bubble.DoUpdate(0.1f);
        EXPECT_FALSE(bubble.IsAnimationPlaying());
    }
}

TEST(PlayerBubble, LongTextsWrapAndAGamesOwnRequestsShowThroughItsStep) {
    CountingBubble bubble;
    bubble.banterMaxCharsPerLine = 10;
    bubble.outAnimLength = 0.0f;
    // A request with a line id and a text of its own, so the bubble shows a line and needs no text
    // lookup, which is not set at this point.
    auto line = [](const std::string& text) {
        auto r = std::make_shared<TBXEmoteRequest>(1901, 2.0f, true, false, 0,
                                                   TBXEmoteRequest::Callback{});
        r->lineId = 10001;
        r->formattedEmoteText = text;
        return r;
    };
    struct Case {
        std::string text;
        bool wraps;
    };
    // The limit is 10 characters and a text of exactly 10 still fits: the three texts have 9, 10
    // and 22 characters, and only the last one wraps.
    for (const Case& c : {Case{"Nice one!", false}, Case{"Ten chars!", false},
                          Case{"That was a lucky draw.", true}}) {
        // The line from the previous case is still up, and a bubble that is showing something
        // refuses a new request.
        bubble.Hide();
        ASSERT_TRUE(bubble.TryPlayEmote(line(c.text)));
        bubble.DoUpdate(0.02f);
        bubble.DoUpdate(0.02f);
        EXPECT_EQ(bubble.shownText(), c.text);
        EXPECT_EQ(bubble.IsMultiLineEnabled(), c.wraps) << c.text;
        EXPECT_FLOAT_EQ(bubble.MultiLineWidthFactor(), 1.0f);  // banter keeps the own width
    }
    // A plain text with its own line length and half the width.
    bubble.ShowText("Your turn", false, 3, 0.5f, false);
    // The text has 9 characters against an override of 3, so it wraps, and its width share of 0.5
    // becomes the factor.
    EXPECT_TRUE(bubble.IsMultiLineEnabled());
    EXPECT_FLOAT_EQ(bubble.MultiLineWidthFactor(), 0.5f);
    bubble.ShowText("Your turn", false, 0, 0.0f, false);  // no limit
    // An override of 0 on a text that is no banter means no limit. The wrapping and the factor of
    // the previous text are taken back and do not linger.
    EXPECT_FALSE(bubble.IsMultiLineEnabled());
    EXPECT_FLOAT_EQ(bubble.MultiLineWidthFactor(), 1.0f);

    bubble.Hide();
    // Three requests have been shown by now, all of the layer's own class, and none went through
    // the game's step.
    EXPECT_EQ(bubble.gameSpecific, 0);  // the card-game layer's own requests
    bubble.SetLookups([](std::int32_t) { return true; }, nullptr);
    // The bubble tells the request apart by its class alone: the values are those of an ordinary
    // image emote, and it shows as one after the detour through the override.
    ASSERT_TRUE(bubble.TryPlayEmote(
        std::make_shared<GameRequest>(1000, 1.0f, true, false, 0, TBXEmoteRequest::Callback{})));
    bubble.DoUpdate(0.02f);
    bubble.DoUpdate(0.02f);
    EXPECT_EQ(bubble.gameSpecific, 1);
    EXPECT_EQ(bubble.shownEmoteId(), 1000);
}

TEST_F(EmoteLayer, APersistentEmoteStaysUntilClearedAndADismissalPlaysTheOutAnimation) {
    TBXPlayerBubble& bubble = emotes.bubbles()[1];
    bubble.inAnimLength = bubble.outAnimLength = 0.2f;
    // The callbacks are counted and not just flagged, because clearing and dismissing must not run
    // the finished ones a second time.
    int started = 0, finished = 0;
    auto kept = TBXEmoteRequest::GetBotRequest(1000);
    kept->WithPersistent();
    kept->WithEmoteStartedShowingCallback([&] { ++started; });
    kept->WithEmoteFinishedShowingCallback([&] { ++finished; });
    ASSERT_TRUE(bubble.TryPlayEmote(kept));
    // 10 s in all, far longer than both animations of 0.2 s together.
    for (int i = 0; i < 200; ++i) bubble.DoUpdate(0.05f);
    // Its sequence is over at once, but it stays up.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(bubble.IsShowingPersistentEmote());
    EXPECT_TRUE(bubble.IsVisible());
    // Animated clearing: up while the out-animation plays, then gone.
    bubble.ClearPersistentEmote(true, false);
    // The persistent state ends as soon as the clearing starts, while the bubble is still visible.
    // Code that waits for the bubble to be gone has to ask IsVisible.
    EXPECT_FALSE(bubble.IsShowingPersistentEmote());
    EXPECT_TRUE(bubble.IsOutClipPlaying());
    EXPECT_TRUE(bubble.IsVisible());
    // 0.1 s is half of the out-animation. The next step brings the total to 0.25 s, past its
    // length of 0.2 s.
    bubble.DoUpdate(0.1f);
    EXPECT_TRUE(bubble.IsVisible());
    bubble.DoUpdate(0.15f);
    EXPECT_FALSE(bubble.IsVisible());
    EXPECT_FALSE(bubble.IsAnimationPlaying());
    // The finished callback ran when the emote's sequence ended, so the clearing does not run it
    // again.
    EXPECT_EQ(finished, 1);
    // A cancel clears a persistent emote at once.
    auto again = TBXEmoteRequest::GetBotRequest(1000);
    again->WithPersistent();
    ASSERT_TRUE(bubble.TryPlayEmote(again));
    // The emote has to be up before it can be cancelled as a persistent one, so the pending
    // request is brought through its waiting frame first.
    bubble.DoUpdate(0.05f);
    bubble.DoUpdate(0.05f);
    ASSERT_TRUE(bubble.IsShowingPersistentEmote());
    bubble.CancelCurrentEmote(false);
    EXPECT_FALSE(bubble.IsVisible());
    // A graceful dismissal ends the emote now and hides after the out-clip.
    int ended = 0;
    auto plain = TBXEmoteRequest::GetBotRequest(1000);
    plain->WithEmoteFinishedShowingCallback([&] { ++ended; });
    ASSERT_TRUE(bubble.TryPlayEmote(plain));
    // 0.3 s in total, enough for the in-animation of 0.2 s to be over. The out-clip of a dismissal
    // adds what is left of the in-animation, which is nothing here.
    for (int i = 0; i < 6; ++i) bubble.DoUpdate(0.05f);
    bubble.DismissCurrentEmoteGracefully();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(bubble.IsVisible());
    // The finished callback has already run, but the content must stay for the out-clip to have
    // something to draw.
    EXPECT_EQ(bubble.shownEmoteId(), 1000);
    // A second dismissal during the out-clip must not end the emote again, and the count is still
    // 1 afterwards.
    bubble.DismissCurrentEmoteGracefully();
    bubble.DoUpdate(0.25f);
    EXPECT_FALSE(bubble.IsVisible());
    EXPECT_EQ(ended, 1);
    // A plain text stays through screen changes until the bubble hides.
    bubble.ShowText("Knock", false, 0, 0.0f, false);
    EXPECT_TRUE(bubble.IsVisible());
    // The flag belongs to plain texts: ShowText raises it, and the Hide further down has to lower
    // it, or a later emote would keep it.
    EXPECT_TRUE(bubble.IsPreventingHideOnScreenResize());
    EXPECT_EQ(bubble.maxCharsPerLine, INT32_MAX);
    // 5 s pass without the text ending, as a plain text has no duration.
    for (int i = 0; i < 100; ++i) bubble.DoUpdate(0.05f);
    EXPECT_EQ(bubble.GetEmoteText(), "Knock");
    // With no override a banter text takes the bubble's banter limit. The override of 5 in the
    // next call goes before it.
    bubble.ShowText("Knock knock", true, 0, 0.5f, true);
    EXPECT_EQ(bubble.maxCharsPerLine, bubble.banterMaxCharsPerLine);
    bubble.ShowText("Knock knock", true, 5, 0.5f, true);
    EXPECT_EQ(bubble.maxCharsPerLine, 5);
    bubble.Hide();
    EXPECT_FALSE(bubble.IsVisible());
    EXPECT_FALSE(bubble.IsPreventingHideOnScreenResize());
    // Without an out-animation the dismissal hides at once.
    bubble.outAnimLength = 0.0f;
    ASSERT_TRUE(bubble.TryPlayEmote(TBXEmoteRequest::GetBotRequest(1000)));
    // The emote is shown first, because a dismissal ends what shows and not a request that is
    // still pending.
    bubble.DoUpdate(0.05f);
    bubble.DoUpdate(0.05f);
    bubble.DismissCurrentEmoteGracefully();
    EXPECT_FALSE(bubble.IsVisible());
}

TEST_F(EmoteLayer, ADismissalWhileTheEmoteGoesByItsOwnOutAnimationLeavesItBe) {
    TBXPlayerBubble& bubble = emotes.bubbles()[1];
    bubble.inAnimLength = bubble.outAnimLength = 0.2f;
    int finished = 0;
    auto request = TBXEmoteRequest::GetBotRequest(1000);
    // A fixed duration makes the course exact: 0.2 s in, 1 s shown and 0.2 s out, 1.4 s together.
    request->WithShownDuration(1.0f);
    request->WithEmoteFinishedShowingCallback([&] { ++finished; });
    ASSERT_TRUE(bubble.TryPlayEmote(request));
    bubble.DoUpdate(0.05f);
    bubble.DoUpdate(0.05f);
    ASSERT_EQ(bubble.showingRequest().get(), request.get());
    // 1.3 s in: past the in-clip and the duration, the out-clip is under way.
    for (int i = 0; i < 13; ++i) bubble.DoUpdate(0.1f);
    bubble.DismissCurrentEmoteGracefully();
    // The emote is already leaving, so the dismissal does nothing: the finished callback waits for
    // the natural end and no second out-clip starts.
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(bubble.IsOutClipPlaying());
    EXPECT_EQ(bubble.showingRequest().get(), request.get());
    // It goes when its own out-clip ends, 1.4 s in, not an out-clip later.
    bubble.DoUpdate(0.15f);
    // 1.45 s in. An out-clip started by the dismissal at 1.3 s would run until 1.5 s, and the
    // bubble would still be visible here.
    EXPECT_FALSE(bubble.IsVisible());
    EXPECT_EQ(finished, 1);
}

// A ladder of four whose seat 2 is the special opponent (unique id 502,
// avatar file id 1) with an emote of its own.
class LeaguesEmotes : public EmoteLayer {
protected:
    // The special opponent replaces the plain definition of seat 2 and is built from it, so it
    // keeps that participant's other data. The raw pointer in special.definition stays valid
    // because the participant now holds the shared one.
    LeaguesEmotes() {
        leagues.SetLadder(4);
        auto special =
            std::make_shared<TBX::Leagues::TBXSpecialOpponentLeaguesParticipantDefinition>(
                *leagues.participants[2]->participantDefinition);
        special->uniqueFileId = 1;
        leagues.participants[2]->participantDefinition = special;
        leagues.specialCapability = true;
        leagues.special.isSpecialGame = true;
        leagues.special.definition = special.get();
        leagues.special.ownEmotes = {{502, 1299}};
    }
    // Built after the manager, as it belongs to the derived fixture, and gone before it. Nothing
    // hands it to the manager, which finds it by itself.
    LeaguesTest::FakeLeaguesManager<> leagues;
};

TEST_F(LeaguesEmotes, TheSpecialOpponentShowsItsOwnEmoteInPlaceOfTheHappyOnes) {
    struct Case {
        int seat;
        std::int32_t emote;
        bool capability;
        std::int32_t shown;
    };
    for (const Case c :
         {Case{2, 1010, true, 1299}, Case{2, 1102, true, 1299}, Case{2, 1000, true, 1000},
          Case{1, 1010, true, 1010}, Case{2, 1010, false, 1010}}) {
        SCOPED_TRACE(std::to_string(c.seat) + " " + std::to_string(c.emote));
        // Set anew for each case, since the last one switches the capability off to show that seat
        // 2 then keeps the ordinary emote.
        leagues.specialCapability = c.capability;
        auto request = TBXEmoteRequest::GetBotRequest(c.emote);
        // Starts as false so that a true afterwards can come only from the replacement, which has
        // to bring the special emote's own sound with it.
        request->playDefaultSound = false;
        // The manager changes the request in place, so the test reads the result from the object
        // it passed in. The bubbles are never stepped here: seat 2 still holds the first request
        // while the later ones are being changed.
        emotes.TryPlayEmote(c.seat, request);
        EXPECT_EQ(request->emoteId, c.shown);
        EXPECT_EQ(request->playDefaultSound, c.shown == 1299);
    }
    EXPECT_TRUE(emotes.IsPlayerCurrentDealSpecialOpponent(2));
    EXPECT_FALSE(emotes.IsPlayerCurrentDealSpecialOpponent(1));
    // Without the leagues the seat is an ordinary one, even though its special definition is still
    // in place.
    leagues.available = false;
    EXPECT_FALSE(emotes.IsPlayerCurrentDealSpecialOpponent(2));
}

TEST_F(LeaguesEmotes, ALeagueOpponentSaysItsOwnLineOnceAGameInPlaceOfItsTriggersFirstLine) {
    auto& banter = const_cast<Config&>(*emotes.banterConfiguration());
    banter.avatarLocKeyPrefix = "RMY_EMOTE_TEXT_LINE_10";  // avatar 1: "..._10001"
    // The override is for avatar 1, the file id of the special opponent at seat 2, and for trigger
    // 10000. The lookup further down serves as the expected text, so the test does not depend on
    // the wording in the catalogue.
    banter.avatarBanters = {{1, "Rival", 10000, "rival", ""}};
    banter.BuildDerivedTables();
    std::string expected;
    ASSERT_TRUE(banter.TryGetStringForAvatar(1, expected, false));
    // Bot lines are dropped until the reply tutorial has been seen, so the gate is opened first.
    emotes.replyFtueSeenCount = 1;
    // Returns the request after the manager had it, as a replacement shows up in its line id and
    // text.
    auto line = [&](int seat, std::int32_t lineId) {
        auto request = TBXEmoteRequest::GetSpecificLineIDTextRequest(lineId, 1901);
        emotes.TryPlayEmote(seat, request);
        return request;
    };
    EXPECT_EQ(line(1, 11001)->lineId, 11001);  // another trigger: its own line
    EXPECT_EQ(line(3, 10001)->lineId, 10001);  // another avatar
    emotes.avatarLines = false;
    EXPECT_EQ(line(2, 10001)->lineId, 10001);  // overrides switched off
    emotes.avatarLines = true;
    const auto first = line(2, 10002);
    EXPECT_EQ(first->lineId, Config::LEAGUE_AVATAR_BANTER_BASE + 1);
    EXPECT_EQ(first->formattedEmoteText, expected);
    // The avatar's line has been used in this game, so the same trigger now keeps the line it
    // asked for.
    EXPECT_EQ(line(2, 10001)->lineId, 10001);  // once a game
    // Closing the game's statistics frees the avatar's line again, and the next request for the
    // trigger gets it.
    emotes.UpdatePastGameStatistics();
    EXPECT_EQ(line(2, 10003)->lineId, Config::LEAGUE_AVATAR_BANTER_BASE + 1);
}

}  // namespace

namespace {

using TBX::Emotes::TBXEmoteMenu;

// An online session as the emotes see it.
class FakeOnline : public TBX::Online::TBXIOnlineGameManager,
                   public TBX::Online::TBXIOnlineAppAttachment {
public:
    bool IsOnlinePlayAvailable() const override { return available; }
    bool IsGameRoomActive() const override { return roomActive; }
    // One object plays the manager and the attachment to the app, so both sets of answers are
    // switched in one place. The method is const but has to return a pointer that can be written
    // through, hence the cast.
    TBX::Online::TBXIOnlineAppAttachment* appAttachment() const override {
        return const_cast<FakeOnline*>(this);
    }
    bool IsPlayingGame() const override { return playing; }
    void SendEmoteRequest(int seat, std::int32_t id) override { sent.emplace_back(seat, id); }
    bool available = true, roomActive = true, playing = true;
    std::vector<std::pair<int, std::int32_t>> sent;
};

TEST_F(EmoteLayer, TheMenusChoiceGoesToTheOtherPlayersOnlyInAnActiveOnlineRoom) {
    // Sent before any online manager exists: the choice has to work without one.
    emotes.PlayEmoteAndSendEmoteRequestSignal(0, TBXEmoteRequest::GetDefaultRequest(1000));
    EXPECT_FALSE(emotes.IsOnlineGameInProgress()) << "no online manager: never online";
    EXPECT_TRUE(emotes.AreBotImageReactionsAvailableForCurrentGame());
    // Creating the fake is enough for the emotes to find it. It is a local, so the online session
    // ends with this test.
    FakeOnline online;
    // One case has everything in order, and each of the others takes away a single condition, so
    // each condition is shown to be needed.
    struct Case {
        bool available, roomActive, playing;
        bool sent;
    } cases[] = {{true, true, true, true},
                 {true, false, true, false},
                 {true, true, false, false},
                 {false, true, true, false}};
    for (const auto& c : cases) {
        online.available = c.available;
        online.roomActive = c.roomActive;
        online.playing = c.playing;
        online.sent.clear();
        emotes.PlayEmoteAndSendEmoteRequestSignal(0, TBXEmoteRequest::GetDefaultRequest(1000));
        // An image emote and a line go over the same channel as plain numbers: 1000 is the emote's
        // id and 3101 the line's. The receiver gets no other sign of which one it is.
        emotes.PlayEmoteAndSendEmoteRequestSignal(
            0, TBXEmoteRequest::GetPlayerTextRequestSpecificLineID(3101));
        if (c.sent) {
            EXPECT_EQ(online.sent,
                      (std::vector<std::pair<int, std::int32_t>>{{0, 1000}, {0, 3101}}));
        } else {
            EXPECT_TRUE(online.sent.empty());
        }
    }
    // In an online game the bots' own reactions stay quiet.
    online.available = online.playing = true;
    EXPECT_TRUE(emotes.IsOnlineGameInProgress());
    EXPECT_FALSE(emotes.AreBotImageReactionsAvailableForCurrentGame());
    EXPECT_FALSE(emotes.AreBotTextReactionsAvailableForCurrentGame());
}

TEST(EmoteMenu, PagesCarryTheirPageButtonAndAlignedPagesHaveAPositionForIt) {
    TBXEmoteConfiguration config;
    TBXEmoteButtonPage full;
    full.spacingType = TBXEmoteButtonPageSpacing::LeftAligned;
    // Three slots on the widest page plus the page button make four positions, which the aligned
    // pages of this menu share.
    full.buttonConfigs = {{1000}, {1001}, {1002}};
    TBXEmoteButtonPage right = full;
    right.spacingType = TBXEmoteButtonPageSpacing::RightAligned;
    right.buttonConfigs = {{1003}};
    config.pages = {full, right};
    TBXEmoteMenu menu;
    menu.Init(config);
    // The second argument is the equipped emotes by page and slot. Here it replaces the first slot
    // of page 0, so 1000 gives way to 1010.
    menu.LoadPages(config.pages, {{{1010}}});
    const auto& page0 = menu.loadedEmotePages()[0];
    // The page button comes first and the slots follow in reverse, which puts the first slot at
    // index 3.
    ASSERT_EQ(page0.buttonConfigs.size(), 4u);
    EXPECT_TRUE(page0.buttonConfigs[0].isNextPageButton);
    EXPECT_EQ(page0.buttonConfigs[0].goToNextPageIndex, 1);
    EXPECT_EQ(page0.buttonConfigs[3].id, 1010);  // the equipped first slot, now last
    // The button on the last page leads back to page 0, so the pages form a ring.
    EXPECT_EQ(menu.loadedEmotePages()[1].buttonConfigs[0].goToNextPageIndex, 0);
    // The full page and its page button fit the aligned positions.
    ASSERT_TRUE(menu.DisplayPageImmediate(0, false));
    ASSERT_TRUE(menu.DisplayPageImmediate(1, false));
    // The four positions are 0, 1/3, 2/3 and 1. The page has two buttons, its page button and
    // 1003, and being right-aligned it takes the last two.
    const auto positions = menu.GetEmoteButtonPositions(menu.loadedEmotePages()[1]);
    EXPECT_EQ(positions, (std::vector<float>{2.0f / 3.0f, 1.0f}));
}

// An emote's picture comes from its definition: the bundle and resource
// names it is read with, and its modern bundle while the card game's
// pictures use the modern style (the classic one when it names none).
TEST(EmoteDefinitions, ThePictureBundleFollowsTheArtStyle) {
    TBXEmoteConfiguration config;
    ASSERT_EQ(
        TBX::Emotes::TBXEmoteConfigurationReader::Read(nlohmann::json::parse(R"({"definitions": [
                      {"id": 1000, "name": "Happy", "bundleName": "emotes_classic",
                       "resourceName": "happy", "modernEmoteAssetBundleName": "emotes_modern"},
                      {"id": 1001, "name": "Sad", "bundleName": "emotes_classic"}]})"),
                                                       "emotes.json", config),
        "");
    // Asserted before the references below are taken, as they would point past the end of a
    // shorter list.
    ASSERT_EQ(config.definitions.size(), 2u);
    const TBXEmoteDefinition& happy = config.definitions[0];
    const TBXEmoteDefinition& sad = config.definitions[1];
    EXPECT_EQ(happy.UniqueId(), 1000);
    EXPECT_EQ(happy.resourceName, "happy");
    EXPECT_EQ(happy.GetModernAssetBundlePath(), "emotes_modern");
    // No bundle manager: the classic bundle.
    EXPECT_EQ(happy.GetRelativeAssetBundlePath(), "emotes_classic");
    TBX::Assets::TBXAssetBundleAssetManager assets;
    bool modern = false;
    // The style is asked for through a callback that captures the local by reference, so it has to
    // outlive the calls below. Changing the variable is enough to switch the style.
    assets.SetModernStyleSource([&] { return modern; });
    EXPECT_EQ(happy.GetRelativeAssetBundlePath(), "emotes_classic");
    modern = true;
    // The same definition gives another bundle without being read again, so its path must not be
    // remembered from an earlier call.
    EXPECT_EQ(happy.GetRelativeAssetBundlePath(), "emotes_modern");
    // This emote names no modern bundle. An empty path would leave it without a picture, so the
    // classic one is used.
    EXPECT_EQ(sad.GetRelativeAssetBundlePath(), "emotes_classic");
    // A bundle name that is not a text refuses the document.
    TBXEmoteConfiguration bad;
    EXPECT_NE(TBX::Emotes::TBXEmoteConfigurationReader::Read(
                  nlohmann::json::parse(R"({"definitions": [{"id": 1000, "bundleName": 3}]})"),
                  "emotes.json", bad)
                  .find("/definitions/0/bundleName"),
              std::string::npos);
}

// A configuration without pages: the menu's fallback pages size it and are
// the pages it shows, as a list written like the configuration's own.
TEST(EmoteMenu, WithoutConfiguredPagesTheFallbackPagesAreShown) {
    TBXEmoteConfiguration config;
    // Empties the list explicitly, so that the fallback is what fills the menu.
    config.pages.clear();
    TBXEmoteMenu menu;
    // The third argument, an optional one here left null, is followed by the list that receives
    // the pages. The given "/backup" is put before the path in any message.
    const std::string error = TBX::Emotes::TBXEmoteConfigurationReader::ReadPages(
        nlohmann::json::parse(
            R"([{"buttonConfigs": [1000, 1001, 1002]}, {"buttonConfigs": [1003]}])"),
        "/backup", nullptr, menu.backupObsoleteEmotePageConfigs);
    ASSERT_EQ(error, "");
    // Init takes the menu's size from the pages, so the fallback pages have to be in place before
    // it.
    menu.Init(config);
    // The widest fallback page has three slots. The page button is not counted in and makes the
    // fourth button of the loaded page below.
    EXPECT_EQ(menu.maxButtons, 3);
    menu.LoadPages(config.pages, {});
    ASSERT_EQ(menu.loadedEmotePages().size(), 2u);
    const auto& first = menu.loadedEmotePages()[0].buttonConfigs;
    ASSERT_EQ(first.size(), 4u);
    EXPECT_TRUE(first[0].isNextPageButton);
    EXPECT_EQ(first[0].goToNextPageIndex, 1);
    // Index 1 holds the last slot of the page, as the slots are reversed behind the page button.
    EXPECT_EQ(first[1].id, 1002);
    EXPECT_TRUE(menu.DisplayPageImmediate(1, false));
    // A page that is not a list of ids is refused with its path.
    std::vector<TBX::Emotes::TBXEmoteButtonPage> bad;
    EXPECT_NE(TBX::Emotes::TBXEmoteConfigurationReader::ReadPages(
                  nlohmann::json::parse(R"([{"buttonConfigs": "x"}])"), "/backup", nullptr, bad)
                  .find("/backup/0/buttonConfigs"),
              std::string::npos);
}

TEST(EmoteMenu, OneSlotOrOneTextButtonDividesByNothingAndMissingClipsFinishAtOnce) {
    // The spacing divides by the number of gaps, one less than the number of points. A single
    // point has no gap and sits at the start, and three points have two gaps and stand 0.5 apart.
    EXPECT_EQ(TBXEmoteMenu::GetEvenlySpacedInterpolatePoints(1, 0.0f, 1.0f),
              std::vector<float>{0.0f});
    EXPECT_TRUE(TBXEmoteMenu::GetEvenlySpacedInterpolatePoints(0, 0.0f, 1.0f).empty());
    EXPECT_EQ(TBXEmoteMenu::GetEvenlySpacedInterpolatePoints(3, 0.0f, 1.0f),
              (std::vector<float>{0.0f, 0.5f, 1.0f}));
    TBXEmoteMenu menu;
    EXPECT_EQ(menu.TextButtonDelay(0, 1), 0.0f);
    // The buttons come in from the last to the first: of three, button 0 waits 0.2 s and button 2
    // not at all. A lone button is its own last one and has no delay.
    EXPECT_FLOAT_EQ(menu.TextButtonDelay(0, 3), 0.2f);
    EXPECT_FLOAT_EQ(menu.TextButtonDelay(2, 3), 0.0f);
    int done = 0;
    // The menu has no such clip, so the callback runs inside this call and not after 0.1 s.
    // Without that, a step waiting for the clip would never go on.
    menu.PlayAnimationClip("showTextEmoteButton", 0.1f, [&done] { ++done; });
    EXPECT_EQ(done, 1);
}

}  // namespace

namespace {

TEST(EmoteEffects, CelebrationBurstsAimAtTheFocusAndLeaveInOrder) {
    TBX::Emotes::TBXEmoteParticleBursts bursts;
    // Without the celebration flag the call returns false and adds no burst, so the first burst in
    // the list below is the one of seat 1.
    TBXEmoteRequest plain(1000, 1.0f, false, true, TBXEmoteRequest::UNSET, nullptr);
    EXPECT_FALSE(bursts.TryShowCelebrationEmoteVFX(1, plain, {0, 0, 0}, {0, 5, 0}, 0.0f));
    TBXEmoteRequest party = plain;
    party.usesCelebrationEffect = true;
    // The aim is flat: from (3, 4, 9) the depth is left out, and 3 and 4 divided by their length 5
    // give 0.6 and 0.8.
    ASSERT_TRUE(bursts.TryShowCelebrationEmoteVFX(1, party, {0, 0, 0}, {3, 4, 9}, 0.0f));
    // Start and focus are the same point, so the direction has no length and must not be divided
    // by it.
    ASSERT_TRUE(bursts.TryShowCelebrationEmoteVFX(2, party, {1, 1, 0}, {1, 1, 0}, 1.0f));
    EXPECT_FLOAT_EQ(bursts.bursts()[0].direction.x, 0.6f);
    EXPECT_FLOAT_EQ(bursts.bursts()[0].direction.y, 0.8f);
    EXPECT_FLOAT_EQ(bursts.bursts()[1].direction.y, 0.0f);  // on the focus point
    // The bursts began at 0 s and 1 s. At 1.5 s the first has expired, while the second, half a
    // second old, is still running.
    bursts.CleanupExpiredParticleSystems(1.5f);
    EXPECT_EQ(bursts.bursts().size(), 1u);
    bursts.ClearAllParticleSystems();
    EXPECT_TRUE(bursts.bursts().empty());
}

TEST(EmoteEffects, AReplyBubbleWithoutAnAnimatorClosesAtOnce) {
    TBX::Emotes::TBXReplyBubble bubble;
    bubble.OpenReplyBubbleFtue();
    // No out-clip is set, so the completion runs inside the close and the bubble is inactive when
    // the call returns.
    bubble.CloseReplyBubbleFtue();
    EXPECT_FALSE(bubble.isShowing);
    EXPECT_FALSE(bubble.active);
    std::function<void()> pending;
    // Keeps the completion and does not run it, which stands for a clip that is still playing. It
    // captures the bubble's address, so it has to be called while the bubble exists.
    bubble.outClip = [&pending](std::function<void()> done) { pending = std::move(done); };
    bubble.OpenReplyBubbleFtue();
    bubble.CloseReplyBubbleFtue();
    EXPECT_TRUE(bubble.active);  // until its clip ends
    pending();
    EXPECT_FALSE(bubble.active);
}

}  // namespace

namespace {

TEST_F(EmoteLayer, ShownLinesAndChosenEmotesAreReported) {
    KVT::Platform::RecordingAnalyticsManager analytics;
    // The instance is a plain pointer to a local, so it is set back to null before this test ends.
    KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
    emotes.replyFtueSeenCount = 1;
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) emotes.DoUpdate(KVT::Common::KVTTimeVals(0.02f, 0.02f));
    };
    // The bot speaks first and its line is shown before the person's choice, which fixes the order
    // of the reported events.
    auto bot = TBXEmoteRequest::GetSpecificLineIDTextRequest(10002, 1901);
    bot->formattedEmoteText = "Hi";
    emotes.TryPlayEmote(1, bot);
    frames(3);
    auto mine = TBXEmoteRequest::GetPlayerTextRequestSpecificLineID(3101);
    mine->formattedEmoteText = "Nice";
    emotes.PlayEmoteAndSendEmoteRequestSignal(0, mine);
    frames(3);
    std::vector<std::string> names;
    for (const auto& e : analytics.events) names.push_back(e.name);
    KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr);
    // The choice is reported when it is made, and the person's line once more when its bubble
    // shows it. That is why the wheel event comes before the two player events.
    EXPECT_EQ(names, (std::vector<std::string>{"TextEmoteSentOpponent", "EmoteWheelSelected",
                                               "TextEmoteSentPlayer", "TextEmoteReplyPlayer"}));
    // The total counts the person's choices and not the bot's line. A chosen line is remembered by
    // its line id, as text.
    EXPECT_EQ(emotes.TotalAmountEmotesUsedAllTime, 1);
    EXPECT_EQ(emotes.LastKnownSelectedEmote, "3101");
}

// The menu's opening, its page button and a chosen emote carry the deal's
// kind the card game's analytics adds; the player data counts the emotes.
TEST_F(EmoteLayer, TheMenusEventsCarryTheDealsKindAndThePlayerDataTheEmotesUsed) {
    KVT::Platform::RecordingAnalyticsManager analytics;
    KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
    // The hook may be called without any parameters, so null starts from an empty set. It returns
    // a copy with the deal's kind added and leaves the caller's set unchanged.
    emotes.addParametersForDealType = [](const KVT::Platform::AnalyticsParameters* given) {
        KVT::Platform::AnalyticsParameters p =
            given ? *given : KVT::Platform::AnalyticsParameters{};
        p["parameter_deal_type"] = "Competitive";
        return p;
    };
    emotes.OnOpenEmoteMenu();
    TBXEmoteButtonConfig next;
    next.isNextPageButton = true;
    emotes.ReportEmoteButtonClicked(next);
    emotes.PlayEmoteAndSendEmoteRequestSignal(
        0, std::make_shared<TBXEmoteRequest>(1000, 1.0f, false, true, TBXEmoteRequest::UNSET,
                                             nullptr));
    KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr);
    std::vector<std::string> withKind;
    // Only events that carry the added parameter are kept, so an event that went past the hook
    // would be missing from the list.
    for (const auto& e : analytics.events) {
        const auto it = e.parameters.find("parameter_deal_type");
        if (it != e.parameters.end() && it->second == "Competitive") withKind.push_back(e.name);
    }
    EXPECT_EQ(withKind, (std::vector<std::string>{"EmoteWheelClick", "EmoteWheelNext",
                                                  "EmoteWheelSelected"}));
    KVT::Common::KVTPlayerData data;
    emotes.PopulatePlayerData(data);
    // The count is stored as a 32-bit integer in a variant, and std::get throws for any other
    // type.
    EXPECT_EQ(std::get<std::int32_t>(data.at("stat_emotes_used")), 1);
}

}  // namespace

namespace {

// A screens' owner that records what the manager asks of it.
class RecordingEmoteUI : public TBXIEmoteUIManager {
public:
    void DoFirstUpdate() override { ++firstUpdates; }
    void DoUpdate(KVT::Common::KVTTimeVals) override {}
    // Reports that the tutorial could not open and just counts the attempt, so a test can see when
    // the manager tries.
    bool TryOpenReplyBubbleFtue() override {
        ++ftueTries;
        return false;
    }
    bool TryCloseReplyBubbleFtue() override { return false; }
    void RefreshEquippedEmoteMenu() override { ++refreshes; }
    // Blockers are held by name, so adding one twice still takes a single removal. The menu can
    // open when none is left.
    void AddEmoteMenuBlocker(const std::string& name) override { blockers.insert(name); }
    void RemoveEmoteMenuBlocker(const std::string& name) override { blockers.erase(name); }
    void ClearEmoteMenuBlockers() override { blockers.clear(); }
    bool CanOpenEmoteMenu() const override { return blockers.empty(); }
    bool IsEmoteMenuShowing() const override { return showing; }
    void CloseEmoteMenu() override { showing = false; }
    void CancelAllAnimations(std::optional<int> page) override { cancelled.push_back(page); }
    int firstUpdates = 0, refreshes = 0, ftueTries = 0;
    std::vector<std::optional<int>> cancelled;
    std::set<std::string> blockers;
    bool showing = false;
};

}  // namespace

// Cancelling every animation: the screens stop theirs (showing the page
// asked for), the reply waiting for its delay never shows, and the reply
// tutorial waiting for its time is tried at once.
TEST_F(EmoteLayer, CancellingAllAnimationsDropsTheWaitingReplyAndTriesTheTutorialNow) {
    KVT::Timer::KVTTimerManager timers;
    auto ui = std::make_unique<RecordingEmoteUI>();
    // The manager takes ownership in the next step, so the reference is taken before the move. It
    // is valid for as long as the manager keeps the screens.
    RecordingEmoteUI& screens = *ui;
    emotes.SetEmoteUIManager(std::move(ui));
    std::vector<int> seats;
    emotes.onEmoteShown += [&](int seat, const TBXEmoteRequest&) { seats.push_back(seat); };
    // A reply due 1.5 s after the person's line.
    emotes.replyFtueSeenCount = 1;
    // Marks the bot's answer of the tutorial as ready, so the waiting reply is the tutorial's own
    // one.
    emotes.isReplyFtueBotResponseReady = true;
    configuration->banterConfiguration->defaultTextEmoteShowDuration = 2.0f;
    configuration->banterConfiguration->replyDelayPercentage = 75.0f;
    auto reply = TBXEmoteRequest::GetSpecificLineIDTextRequest(13101, 1901);
    reply->formattedEmoteText = "Sure";
    emotes.ScheduleReplyRequest(2, reply);
    // Due long after the loop below ends, so the one attempt that is counted can only come from
    // the cancelling.
    emotes.ScheduleShowingReplyFtueInSeconds(30.0f);
    emotes.CancelAllAnimations(2);
    EXPECT_EQ(screens.cancelled, (std::vector<std::optional<int>>{2}));
    EXPECT_EQ(screens.ftueTries, 1) << "the tutorial waits no longer";
    // 6 s pass, well beyond the 1.5 s at which the reply was due. The timers and the emotes are
    // both stepped, since the delay runs in one and the bubble in the other.
    for (int i = 0; i < 300; ++i) {
        timers.DoUpdate(KVT::Common::KVTTimeVals(0.02f, 0.02f));
        emotes.DoUpdate(KVT::Common::KVTTimeVals(0.02f, 0.02f));
    }
    EXPECT_TRUE(seats.empty()) << "the dropped reply showed";
    EXPECT_EQ(screens.ftueTries, 1);
    // No page means that the screens just stop. The manager passes the empty value on and does not
    // turn it into page 0.
    emotes.CancelAllAnimations(std::nullopt);
    EXPECT_EQ(screens.cancelled.back(), std::nullopt);
}

TEST_F(EmoteLayer, EquippedSlotsTakeKnownEmotesOnlyAndTheAccountResetRestoresThem) {
    // One page with two slots, set before the first update, as the manager takes its starting
    // slots from the configured pages.
    configuration->pages = {{TBXEmoteButtonPageSpacing::EvenlySpaced, {{1000}, {1010}}, {}}};
    TestEmotes& manager = emotes;
    auto ui = std::make_unique<RecordingEmoteUI>();
    RecordingEmoteUI& screens = *ui;
    manager.SetEmoteUIManager(std::move(ui));
    manager.DoFirstUpdate();
    EXPECT_EQ(screens.firstUpdates, 1);
    // Without equipping the configured slots stay.
    manager.AssignEquippedEmotes({{{1102}, {1100}}});
    EXPECT_EQ(manager.equippedEmotes[0][0].id, 1000);
    // 1000 sits in the slot, but a game without equipping has no equipped emotes, so the answer is
    // no.
    EXPECT_FALSE(manager.IsEmoteCurrentlyEquipped(1000));
    manager.equipping = true;
    // 1234 has no definition: that slot keeps its emote; extra slots are cut.
    manager.AssignEquippedEmotes({{{1102}, {1234}, {1100}}});
    // The unknown 1234 does not empty its slot or stop the rest: 1102 is taken, the second slot
    // keeps 1010, and 1100 in third place is beyond the page's two slots.
    EXPECT_EQ(manager.equippedEmotes[0][0].id, 1102);
    EXPECT_EQ(manager.equippedEmotes[0][1].id, 1010);
    EXPECT_EQ(manager.equippedEmotes[0].size(), 2u);
    EXPECT_TRUE(manager.IsEmoteCurrentlyEquipped(1102));
    EXPECT_FALSE(manager.IsEmoteCurrentlyEquipped(1100));
    EXPECT_EQ(screens.refreshes, 2);
    manager.replyFtueSeenCount = 2;
    manager.hasOpenedEmoteMenu = true;
    // The reset also forgets the tutorial's count and that the menu was opened, so the account
    // starts like a new one.
    manager.ResetPlayerAccountData();
    EXPECT_EQ(manager.equippedEmotes[0][0].id, 1000);
    EXPECT_EQ(manager.replyFtueSeenCount, 0);
    EXPECT_FALSE(manager.hasOpenedEmoteMenu);
}

TEST_F(EmoteLayer, ThePersonsEmoteBlocksTheMenuWhileItShowsAndATouchOutsideClosesIt) {
    auto ui = std::make_unique<RecordingEmoteUI>();
    RecordingEmoteUI& screens = *ui;
    emotes.SetEmoteUIManager(std::move(ui));
    emotes.UpdateEmoteMenuIndicators(false);
    EXPECT_TRUE(emotes.AreEmoteMenuIndicatorsUndimmed());
    auto mine = TBXEmoteRequest::GetDefaultRequest(1000);
    emotes.TryPlayEmote(0, mine);
    emotes.DoUpdate(KVT::Common::KVTTimeVals(0.02f, 0.02f));
    emotes.DoUpdate(KVT::Common::KVTTimeVals(0.02f, 0.02f));
    // The blocker appears with the emote itself, after the pending frame, and not when the emote
    // is requested.
    EXPECT_EQ(screens.blockers, std::set<std::string>{"Emoting"});
    // 2 s, enough for the emote to finish. The blocker has to go with it, or the menu could not be
    // opened again.
    for (int i = 0; i < 100; ++i) emotes.DoUpdate(KVT::Common::KVTTimeVals(0.02f, 0.02f));
    EXPECT_TRUE(screens.blockers.empty());
    // A touch that began with the menu showing and ends outside its box.
    emotes.emoteMenuWorldBounds = [] {
        return std::optional<std::pair<Engine::Vector3, Engine::Vector3>>{
            {{-1.0f, -1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}}};
    };
    screens.showing = true;
    // Inside the box of -1 to 1 on both axes, so the menu stays open. The next touch starts inside
    // and ends at x = 3, and the end decides.
    emotes.OnTouchStarted({0.5f, 0.5f, 0.0f});
    emotes.OnTouchEnded({0.5f, 0.5f, 0.0f});
    EXPECT_TRUE(screens.showing);
    emotes.OnTouchStarted({0.0f, 0.0f, 0.0f});
    emotes.OnTouchEnded({3.0f, 0.0f, 0.0f});
    EXPECT_FALSE(screens.showing);
    // A touch that began with the menu shut closes nothing.
    emotes.OnTouchStarted({0.0f, 0.0f, 0.0f});
    // The menu opens between the start and the end of the touch. The manager goes by what it noted
    // at the start, so the touch that opened a menu cannot close it at once.
    screens.showing = true;
    emotes.OnTouchEnded({3.0f, 0.0f, 0.0f});
    EXPECT_TRUE(screens.showing);
}

// The callbacks run in place: one added while its list runs waits for the
// next run, in order after the others, and a nested run of the same list
// runs only what was there.
TEST(EmoteRequest, CallbacksAddedWhileTheirListRunsJoinAfterItAndNestedRunsSeeTheSameList) {
    auto request = std::make_shared<TBXEmoteRequest>(1000, 1.0f, false, false,
                                                     TBXEmoteRequest::UNSET, nullptr);
    std::vector<std::string> ran;
    int depth = 0;
    // Captures the request by reference. A copy of the shared pointer inside its own callback
    // would keep the request alive forever.
    request->WithEmoteFinishedShowingCallback([&] {
        ran.push_back("first");
        request->WithEmoteFinishedShowingCallback([&] { ran.push_back("added"); });
        if (depth++ == 0) request->RunFinishedCallbacks();
    });
    request->WithEmoteFinishedShowingCallback([&] { ran.push_back("second"); });
    request->RunFinishedCallbacks();
    // The outer run calls the first callback, which starts the nested run. That one calls the
    // first and the second, and then the outer run goes on to the second. Two callbacks were added
    // on the way, and neither has run.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "first", "second", "second"}));

    ran.clear();
    // With depth at 1 no nested run starts, so the two callbacks added before now run after the
    // others. The first one adds a third, which waits in its turn.
    depth = 1;
    request->RunFinishedCallbacks();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "added", "added"}));
    // The other lists stay apart.
    int started = 0;
    request->WithEmoteStartedShowingCallback([&] { ++started; });
    // Running the queued list leaves the count at 0, so the 1 below comes from the started list.
    request->RunQueuedCallbacks();
    request->RunStartedCallbacks();
    EXPECT_EQ(started, 1);
}

// The emotes' "new" badge: only while the profile screen is offered, and
// only for emotes the rewards store still has as unseen.
TEST_F(EmoteLayer, TheNewBadgeAsksTheRewardsStoreOnlyWhileTheProfileIsOffered) {
    std::set<std::int32_t> unseen = {1100};
    // The store is filled and an emote is unseen, so the missing profile manager is the sole
    // reason for the answer.
    emotes.definitionNeedsToBeSeen = [&unseen](std::int32_t id) { return unseen.count(id) > 0; };
    EXPECT_FALSE(emotes.HasEmoteDefinitionsNeededToBeBadged()) << "no profile manager";
    emotes.definitionNeedsToBeSeen = nullptr;
    auto profile = TBX::Profile::TBXPlayerProfileManager::Create({});
    // The callback answers true to whatever it is asked, which switches the profile screen on.
    profile->LoadFirebaseRemoteCallback([](std::string_view, bool) { return true; });
    EXPECT_FALSE(emotes.HasEmoteDefinitionsNeededToBeBadged()) << "no rewards store";
    emotes.definitionNeedsToBeSeen = [&unseen](std::int32_t id) { return unseen.count(id) > 0; };
    EXPECT_TRUE(emotes.HasEmoteDefinitionsNeededToBeBadged());
    // The question goes through the configured emotes and not through the store's list, so an
    // unseen id without a definition gives no badge.
    unseen = {4242};  // not one of the emotes
    EXPECT_FALSE(emotes.HasEmoteDefinitionsNeededToBeBadged());
    // The manager must notice that the profile is gone and not hold on to it. 1000 is a known and
    // unseen emote, so nothing else prevents the badge.
    profile.reset();
    unseen = {1000};
    EXPECT_FALSE(emotes.HasEmoteDefinitionsNeededToBeBadged()) << "the profile has gone";
}

TEST_F(EmoteLayer, ABotRepliesByTheTurnsBotLinesAndSpeaksAShareOfTheShowTimeLater) {
    auto line = TBXEmoteRequest::GetPlayerTextRequestSpecificLineID(3101);
    ASSERT_TRUE(line);
    // The chance falls with the bot lines already shown this turn.
    struct Chance {
        int botLines;
        int atLeast, atMost;  // of 2000 lines
    };
    // No bot line this turn gives a reply every time, one gives a reply about half the time, and
    // two give none. For one line, 2000 draws average 1000 with a deviation of about 22, so 880 to
    // 1120 is a wide margin.
    for (const Chance c : {Chance{0, 2000, 2000}, Chance{1, 880, 1120}, Chance{2, 0, 0}}) {
        emotes.recentBanterStats.numBotTextEmotesThisTurn = c.botLines;
        int replies = 0;
        for (int i = 0; i < 2000; ++i) replies += emotes.ShouldMakeBanterReply(*line) ? 1 : 0;
        EXPECT_GE(replies, c.atLeast) << c.botLines << " bot lines";
        EXPECT_LE(replies, c.atMost) << c.botLines << " bot lines";
    }
    // The reply tutorial's answer always comes; a bot's own line never gets one.
    emotes.isReplyFtueBotResponseReady = true;
    // The loop left the turn at two bot lines, where the chance is zero, so the tutorial's flag
    // alone brings the answer.
    EXPECT_TRUE(emotes.ShouldMakeBanterReply(*line));
    // The tutorial's flag is still set, which shows that the check for a bot's line goes before
    // it. Otherwise bots could answer each other.
    line->isFromBot = true;
    EXPECT_FALSE(emotes.ShouldMakeBanterReply(*line));

    // The reply starts show duration x delay share after the person's line.
    KVT::Timer::KVTTimerManager timers;
    emotes.replyFtueSeenCount = 1;
    std::vector<int> seats;
    emotes.onEmoteShown += [&](int seat, const TBXEmoteRequest&) { seats.push_back(seat); };
    struct Delay {
        float showDuration, percentage, seconds;
    };
    // 2 s at 75 % is a delay of 1.5 s, and 4 s at 25 % is 1 s. Different values for both factors
    // show that the delay is their product.
    for (const Delay d : {Delay{2.0f, 75.0f, 1.5f}, Delay{4.0f, 25.0f, 1.0f}}) {
        configuration->banterConfiguration->defaultTextEmoteShowDuration = d.showDuration;
        configuration->banterConfiguration->replyDelayPercentage = d.percentage;
        seats.clear();
        emotes.isReplyFtueBotResponseReady = true;
        auto reply = TBXEmoteRequest::GetSpecificLineIDTextRequest(13101, 1901);
        reply->formattedEmoteText = "Sure";
        emotes.ScheduleReplyRequest(2, reply);
        // Scheduling uses the flag up, so the forced answer is given once and the next case has to
        // set it again.
        EXPECT_FALSE(emotes.isReplyFtueBotResponseReady);
        float t = 0.0f;
        // Runs to a point in time and not for a length: t is kept between the calls, so the three
        // calls below share one clock.
        auto runTo = [&](float until) {
            for (; t < until; t += 0.02f) {
                timers.DoUpdate(KVT::Common::KVTTimeVals(0.02f, 0.02f));
                emotes.DoUpdate(KVT::Common::KVTTimeVals(0.02f, 0.02f));
            }
        };
        // Three steps before the time is due nothing may show. The check after it leaves five
        // steps for rounding and for the frame the bubble waits.
        runTo(d.seconds - 0.06f);
        EXPECT_TRUE(seats.empty()) << "shown before " << d.seconds << " s";
        runTo(d.seconds + 0.1f);
        EXPECT_EQ(seats, std::vector<int>{2}) << "after " << d.seconds << " s";
        // The next case uses the same seat, whose bubble would refuse the reply while this one
        // still shows.
        runTo(d.seconds + d.showDuration + 1.0f);  // the bubble closes again
    }
}

namespace {

// The premium mark is the resource definition's own flag: an emote marked
// premium through its base celebrates each time for the player and once a
// round for any other seat.
TEST_F(EmoteLayer, AnEmoteMarkedPremiumThroughItsResourceDefinitionCelebratesByTheRoundRule) {
    TBXEmoteDefinition crown = EmoteDef(1200, "Crown");
    // The mark is set through the base class, and the emote's own code has to see it there. A
    // second flag in the derived class would leave this emote without a celebration.
    KVT::Assets::KVTResourceDefinition& asResource = crown;
    asResource._isPremiumOption = true;
    // Added after the manager was built. It shares the configuration, so it finds the new emote,
    // while the local stays a separate copy.
    configuration->definitions.push_back(crown);
    // The manager decides on the celebration and writes it into the request. No bubble is stepped,
    // so the flag is set even for a request the seat's bubble has no room for.
    auto celebrates = [&](int seat) {
        auto request = TBXEmoteRequest::GetDefaultRequest(1200);
        emotes.TryPlayEmote(seat, request);
        return request->usesCelebrationEffect;
    };
    EXPECT_TRUE(celebrates(1));
    EXPECT_FALSE(celebrates(1)) << "once a round for an opponent";
    // Seat 1 has used its celebration, but the round's limit is kept for each seat separately.
    EXPECT_TRUE(celebrates(2));
    EXPECT_TRUE(celebrates(0));
    EXPECT_TRUE(celebrates(0)) << "the player celebrates each time";
    // A new round gives the opponents their celebration back.
    emotes.ResetEmotesForNewRound();
    EXPECT_TRUE(celebrates(1));
    auto plain = TBXEmoteRequest::GetDefaultRequest(1000);
    emotes.TryPlayEmote(1, plain);
    EXPECT_FALSE(plain->usesCelebrationEffect);
}

}  // namespace
