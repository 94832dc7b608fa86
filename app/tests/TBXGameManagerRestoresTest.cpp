// The game manager's launch links: each support restore reaches its owner at
// once after the first update and waits for it before; a value without its
// check is ignored; crowns are restored at once; campaign links of a fresh
// install are logged; world-cup links are marked and start the flow.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/RummyGameManager.h"
#include "app/tests/GameManagerFixture.h"
#include "foundations/storage/KVTSaveWriter.h"
#include "foundations/storage/KVTStorageManager.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTUtil.h"
#include "game/base/services/KVTDailyChallengesCrownRestore.h"
#include "game/base/services/KVTIABTestManager.h"
#include "game/base/services/KVTIVisualCustomizationUnlockableRewards.h"
#include "game/base/tests/recorders/RecordingAuthenticationManager.h"
#include "game/base/tests/recorders/RecordingDailyChallengesManager.h"
#include "game/base/tests/recorders/RecordingDailyStreakManager.h"
#include "game/base/tests/recorders/RecordingProgressionManager.h"
#include "game/base/tests/recorders/RecordingPuzzleManager.h"
#include "game/base/tests/recorders/RecordingWeeklyEventsManager.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"

namespace {

using KVT::Common::KVTLinkManager;
using Restores = std::vector<std::string>;

// Every owner writes "owner code hash" into one shared list.
struct Progression : KVT::Testing::RecordingProgressionManager {
    // The shared list is held by reference, so it must outlive this object. The tests meet that by
    // keeping the list in the fixture and the owners as locals of the test body. Because the
    // owners write to the same list, a comparison checks the order of the calls across owners as
    // well as their arguments.
    explicit Progression(Restores& r) : restores(r) {}
    void AttemptRestoreFromUrl(const std::string& c, const std::string& h) override {
        restores.push_back("prgrst " + c + " " + h);
    }
    Restores& restores;
};
// Its tag, like those of the other owners, is the link parameter that carries the code, so an
// expected entry can be read straight off the link.
struct Puzzles : KVT::Testing::RecordingPuzzleManager {
    explicit Puzzles(Restores& r) : restores(r) {}
    void AttemptPuzzleRestoreFromUrl(const std::string& c, const std::string& h) override {
        restores.push_back("pzlr " + c + " " + h);
    }
    Restores& restores;
};
struct Streak : KVT::Testing::RecordingDailyStreakManager {
    explicit Streak(Restores& r) : restores(r) {}
    void AttemptRestoreStreakFromUrl(const std::string& c, const std::string& h) override {
        restores.push_back("kert " + c + " " + h);
    }
    Restores& restores;
};
struct Weekly : KVT::Testing::RecordingWeeklyEventsManager {
    explicit Weekly(Restores& r) : restores(r) {}
    void AttemptBadgeCollectionRestoreFromUrl(const std::string& c, const std::string& h) override {
        restores.push_back("brst " + c + " " + h);
    }
    Restores& restores;
};
// This one implements the interface directly instead of extending a recorder, so each method needs
// a body here. Only the restore from a link records; the rest are inert answers that let the class
// be instantiated.
struct Rewards : KVT::Common::KVTIVisualCustomizationUnlockableRewards {
    explicit Rewards(Restores& r) : restores(r) {}
    bool IsRewardUnlocked(const std::string&) const override { return false; }
    bool UnlockRewardWithKey(const std::string&) override { return false; }
    bool DoesDefinitionNeedToBeSeen(std::int32_t) const override { return false; }
    void UpdateRewardNeedsToBeSeenStatus(std::int32_t, bool) override {}
    void AttemptToUnlockDynamicReward(KVT::Common::KVTVisualCustomizationRewardType,
                                      const std::string&) override {}
    bool AttemptToUnlockCardBackReward(const std::string&, bool) override { return false; }
    bool AttemptRewardRestoreAFromUrl(const std::string& c, const std::string& h) override {
        restores.push_back("urwd " + c + " " + h);
        return true;
    }
    Restores& restores;
};
// Its entry holds a test and a bucket in place of a code and a hash. The two views are turned into
// strings first, because they are joined to text with +.
struct ABTests : KVT::Common::KVTIABTestManager {
    explicit ABTests(Restores& r) : restores(r) {}
    void HandleLaunchUrl(std::string_view test, std::string_view bucket) override {
        restores.push_back("abtest " + std::string(test) + " " + std::string(bucket));
    }
    void InitializeTests(bool) override {}
    Restores& restores;
};
struct Authentication : KVT::Testing::RecordingAuthenticationManager {
    // The URL is copied into a string, since a view does not own its characters and the caller's
    // text may be gone when the test looks.
    void HandleAppleSignInUrl(std::string_view url) override { urls.emplace_back(url); }
    std::vector<std::string> urls;
};
struct DailyChallenges : KVT::Testing::RecordingDailyChallengesManager {
    // The reply runs with a null challenge before this call returns, so the caller hears the
    // answer before it holds the handle, and no test depends on a network.
    KVT::Common::KVTNetworkRequestHandle GetChallengeForDay(
        KVT::System::DateTime, KVT::System::DateTime, const OnChallengeLoaded& reply) override {
        reply(nullptr);
        return {};
    }
};

class GameManagerRestores : public AppTest::GameManagerFixture {
protected:
    // The configuration is edited as a local copy, so the salt counts only once Install has run.
    // The crown test appends the same word "salt" when it builds its hashes; change one and the
    // other must follow.
    void SetUp() override {
        Start("rummy-restores-test-");
        auto config = KVT::Platform::KVTAppConfiguration::Current();
        config.SetString(KVT::Common::KVTDailyChallengesCrownRestore::MD5_SALT_SETTING, "salt");
        KVT::Platform::KVTAppConfiguration::Install(config);
    }

    // Lives in the fixture so that it is still there when the owners in a test body, which refer
    // to it, are destroyed.
    Restores restores;
};

// Each restore is a pair: a code under a name and its check under the same name with an added h,
// such as prgrst=12 with prgrsth=h1. The A/B selection pairs abtest with abbucket instead.
const char* const kLink =
    "rummy://launch?abtest=cards&abbucket=b&prgrst=12&prgrsth=h1&pzlr=3&pzlrh=h2&brst=5&"
    "brsth=h3&kert=9&kerth=h4&urwd=7&urwdh=h5";

// The same link is delivered twice, before and after the first update, and the two results differ.
// The owners are never passed to the manager; constructing them is enough for it to reach them, so
// they must exist before the link arrives.
TEST_F(GameManagerRestores, EachRestoreReachesItsOwnerAtOnceOrAfterTheFirstUpdate) {
    Progression progression(restores);
    Puzzles puzzles(restores);
    Streak streak(restores);
    Weekly weekly(restores);
    Rewards rewards(restores);
    ABTests abTests(restores);
    Authentication authentication;
    progression.initialized = false;

    manager->HandleDeepLink(kLink);
    // Before the first update only the A/B selection is applied; the sign-in
    // handler sees every launch URL.
    EXPECT_EQ(restores, Restores{"abtest cards b"});
    EXPECT_EQ(authentication.urls.size(), 1u);

    progression.initialized = true;
    // The A/B entry is removed here, and it is missing from the next expected list too: the
    // selection is applied on arrival and is not queued with the codes that wait.
    restores.clear();
    manager->Frame(0.016f);
    ASSERT_TRUE(manager->initialized());
    // The puzzle restore that came early is dropped: puzzles are off in this game.
    EXPECT_EQ(restores, (Restores{"prgrst 12 h1", "brst 5 h3", "kert 9 h4", "urwd 7 h5"}));

    // Applied once: another first-update end restores nothing again.
    restores.clear();
    manager->AttemptPendingRestore();
    EXPECT_TRUE(restores.empty());

    // After the first update each restore runs at once, puzzles included.
    manager->HandleDeepLink(kLink);
    // Six entries against the four of the first frame: the A/B selection is applied again because
    // it comes with every delivery of the link, and the puzzle code now gets through because it
    // never had to wait.
    EXPECT_EQ(restores, (Restores{"abtest cards b", "prgrst 12 h1", "pzlr 3 h2", "brst 5 h3",
                                  "kert 9 h4", "urwd 7 h5"}));
}

// Each part of the link fails for its own reason: prgrst has no prgrsth, kerth has no kert, abtest
// has no abbucket, and the complete brst pair finds no weekly events owner, because only
// progression and streak are constructed.
TEST_F(GameManagerRestores, AValueWithoutItsCheckOrAnAbsentOwnerIsIgnored) {
    Progression progression(restores);
    Streak streak(restores);
    // The first update has to be over before the link comes. Otherwise an empty list could just
    // mean that the codes are still waiting.
    manager->Frame(0.016f);
    manager->HandleDeepLink("rummy://launch?prgrst=12&kerth=h4&abtest=cards&brst=5&brsth=h3");
    EXPECT_TRUE(restores.empty());
    // An invalid launch link is ignored whole.
    manager->HandleDeepLink("-rummy://launch?prgrst=12&prgrsth=h1");
    // This link carries a complete pair and its owner exists, so the leading hyphen is the one
    // thing that can have stopped it.
    EXPECT_TRUE(restores.empty());
}

// One 64-bit code names both dates: year, month and day of the first day start at bits 48, 40 and
// 32, those of the last day at bits 16, 8 and 0. The upper three fields are widened before the
// shift because an int cannot be shifted that far. No frame is run before the link, so the crowns
// do not wait for the first update as the other restores do.
TEST_F(GameManagerRestores, CrownsAreRestoredAtOnceOverTheSignedDateRange) {
    DailyChallenges daily;
    // Decides the status that is written: with perfect games supported the days become
    // CompletedOnTimePerfect, and further down, with the flag off, CompletedOnTime.
    daily.doesGameSupportPerfectGames = true;
    using KVT::System::DateTime;
    // 28 Feb 2024 to 2 Mar 2024, and a start before the first challenge day.
    const std::int64_t code = (std::int64_t{2024} << 48) | (std::int64_t{2} << 40) |
                              (std::int64_t{28} << 32) | (2024 << 16) | (3 << 8) | 2;
    const std::string text = std::to_string(code);
    // The hash covers the decimal text of the code followed by the salt, not the number itself, so
    // the link must carry exactly this text.
    const std::string hash = KVT::Common::KVTUtil::CalcMD5(text + "salt");
    manager->HandleDeepLink("rummy://launch?dccr=" + text + "&dccrh=" + hash);
    // Both ends of the range count: 28 and 29 February, 1 and 2 March.
    EXPECT_EQ(daily.archivesData.days.size(), 4u);  // 2024 is a leap year
    EXPECT_EQ(daily.archives().GetStatusForDay(DateTime(2024, 2, 29)),
              KVT::Common::KVTDailyChallengeStatus::CompletedOnTimePerfect);

    // A null error means that the case must be refused but that no message is checked for it.
    struct Case {
        std::string code, hash;
        const char* error;
    };
    // The same two dates as above, swapped: it starts on 2 March and ends on 28 February.
    const std::int64_t reversed = (std::int64_t{2024} << 48) | (std::int64_t{3} << 40) |
                                  (std::int64_t{2} << 32) | (2024 << 16) | (2 << 8) | 28;
    // The first case has a good code with a wrong hash. The others are hashed correctly, so it is
    // a later check that refuses them: "12x" is not a number, 5 fills only the lowest field and
    // leaves the years and months at zero, and the last range runs backwards.
    const Case cases[] = {
        {text, "0123", nullptr},
        {"12x", KVT::Common::KVTUtil::CalcMD5("12xsalt"), nullptr},
        {"5", KVT::Common::KVTUtil::CalcMD5("5salt"),
         "Attempted to restore crowns with a code that names no dates."},
        {std::to_string(reversed), KVT::Common::KVTUtil::CalcMD5(std::to_string(reversed) + "salt"),
         "Attempted to restore crowns for an invalid date range (2024-03-02 - 2024-02-28)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // A new capture for each case, so a message logged by an earlier one cannot satisfy the
        // check of a later one.
        KVT::Testing::LogCapture log(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
        // Without this the four days restored through the link would still be there and the check
        // for an empty archive would fail.
        daily.archivesData.days.clear();
        EXPECT_FALSE(
            KVT::Common::KVTDailyChallengesCrownRestore::RestoreCrowns(daily, c.code, c.hash));
        EXPECT_TRUE(daily.archivesData.days.empty());
        if (c.error) {
            EXPECT_TRUE(log.Contains(c.error)) << log.All();
        }
    }

    // The earliest day restored is 1 July 2014.
    daily.archivesData.days.clear();
    daily.doesGameSupportPerfectGames = false;
    // Takes the dates directly, with no code or hash. Of the four days asked for, 29 and 30 June
    // are cut off, which leaves 1 and 2 July.
    KVT::Common::KVTDailyChallengesCrownRestore::RestoreCrownsBetweenDates(
        daily, DateTime(2014, 6, 29), DateTime(2014, 7, 2));
    ASSERT_EQ(daily.archivesData.days.size(), 2u);
    // The days are kept in date order, so begin() is the earliest day restored and rbegin(), used
    // below, the latest.
    EXPECT_EQ(daily.archivesData.days.begin()->first, DateTime(2014, 7, 1));
    EXPECT_EQ(daily.archives().GetStatusForDay(DateTime(2014, 7, 2)),
              KVT::Common::KVTDailyChallengeStatus::CompletedOnTime);

    // The latest day restored is today: no crown for a day still to come.
    daily.archivesData.days.clear();
    const DateTime today = KVT::Common::KVTDateTime::Today();
    // The end in 2099 is cut back to today, so the range holds three days: the day before
    // yesterday, yesterday and today.
    KVT::Common::KVTDailyChallengesCrownRestore::RestoreCrownsBetweenDates(daily, today.AddDays(-2),
                                                                           DateTime(2099, 1, 1));
    ASSERT_EQ(daily.archivesData.days.size(), 3u);
    EXPECT_EQ(daily.archivesData.days.rbegin()->first, today);
}

TEST_F(GameManagerRestores, AFreshInstallLogsItsCampaignOnceAndALaterRunLeavesTheLinkWaiting) {
    manager->Frame(0.016f);
    // The qualified name selects the member of TBXGameManager itself, whatever a derived class may
    // declare under the same name.
    ASSERT_TRUE(manager->TBXGameManager::isFreshInstall);
    // Drops whatever the start and the first frame logged, so the counts below cover campaign
    // events alone.
    analytics.events.clear();
    KVTLinkManager::PendingLink link;
    link.handledKey = "c";
    // Both pid and media_source could name the source. The expected result is "store", so pid wins
    // when both are present.
    link.queryParameters = {{"c", "spring"}, {"pid", "store"}, {"media_source", "ads"}};
    EXPECT_EQ(manager->AttemptHandleLink(link, KVTLinkManager::LinkReceived),
              KVTLinkManager::LinkStatus::Handle);
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].name, "CampaignInstall");
    EXPECT_EQ(analytics.userAcquisitionCampaign, "spring");
    EXPECT_EQ(analytics.userAcquisitionSource, "store");

    // A source without a value and a campaign without a value have their words.
    manager->LogCampaignInstallEvent({{"c", ""}, {"media_source", ""}});
    EXPECT_EQ(analytics.userAcquisitionCampaign, "no campaign");
    EXPECT_EQ(analytics.userAcquisitionSource, "no source");
    // No campaign, no event.
    manager->LogCampaignInstallEvent({{"pid", "store"}});
    // One event came from the link and one from the empty campaign; the call without a campaign
    // added none.
    EXPECT_EQ(analytics.events.size(), 2u);

    // Only this flag changes. The identical link now gets Wait instead of Handle, and the event
    // count stays at two.
    manager->TBXGameManager::isFreshInstall = false;
    EXPECT_EQ(manager->AttemptHandleLink(link, KVTLinkManager::LinkReceived),
              KVTLinkManager::LinkStatus::Wait);
    EXPECT_EQ(analytics.events.size(), 2u);
}

}  // namespace
