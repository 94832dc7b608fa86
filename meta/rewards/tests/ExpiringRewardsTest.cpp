// The store of rewards that can run out: channels and their ranking, expiry
// by the device clock and by the trusted server time, the stored key list,
// the cloud merge and the account reset, over reward assets the test writes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTServerTimeManager.h"
#include "meta/rewards/TBXAvatarTrophyReward.h"
#include "meta/rewards/TBXUnlockableRewardsManager.h"
#include "online/TBXOnlineAvatarRewardSource.h"

using namespace TBX::Rewards;
using KVT::Common::KVTDateTime;
using KVT::Common::KVTDictionaryStorage;
using KVT::System::DateTime;
using KVT::System::DateTimeKind;
namespace fs = std::filesystem;

namespace {

// The moment at which every test starts. The tests state expiries relative to it, so results do
// not depend on the real clock.
const DateTime kNow(2026, 6, 1, 12, 0, 0, DateTimeKind::Utc);

// A kind whose channel lets several unlocked rewards stand side by side.
struct BadgeReward : TBXUnlockableReward {
    std::string rewardChannel() const override { return "Badges"; }
    std::int32_t rewardPriority() const override { return priority; }
    // Copies the whole BadgeReward, so priority is carried over along with the base class's
    // fields.
    std::shared_ptr<TBXUnlockableReward> Clone() const override {
        return std::make_shared<BadgeReward>(*this);
    }
    // A negative priority ranks behind every non-negative one, so a badge without a rewardPriority
    // comes last in its channel.
    std::int32_t priority = -1;
};

std::shared_ptr<TBXUnlockableReward> BadgeFromJson(const std::string& type,
                                                   const std::string& text) {
    // Null tells the store that this entry is not a badge, which keeps the trophies in the same
    // list from being built as badges.
    if (type != "BadgeReward") return nullptr;
    const auto j = nlohmann::json::parse(text);
    auto reward = std::make_shared<BadgeReward>();
    // The key is required and at() throws without it; the other two fields fall back to defaults.
    // usesServerTime is not read, so badges keep the base class's setting.
    reward->_rewardKey = j.at("rewardKey").get<std::string>();
    reward->_doesExpire = j.value("doesExpire", false);
    reward->priority = j.value("rewardPriority", -1);
    return reward;
}

// A server clock that stands still at kNow and whose trust a test can switch. Constructing one is
// enough for the store to consult it; nothing passes it to the manager.
struct ServerTime : KVT::Common::KVTServerTimeManager {
    KVT::System::DateTime currentTime() const override { return time; }
    void PerformTimeDependentAction(TimeDependentAction) override {}
    bool IsServerTimeAvailableAndTrusted() const override { return trusted; }
    void FetchLatestTime(TimeRequestCompleted) override {}
    bool HasEnoughTimePassedSinceLastServerTimeRequest(float) const override { return true; }
    DateTime time = kNow;
    bool trusted = false;
};

struct Expiring : ::testing::Test {
    fs::path dir = fs::temp_directory_path() /
                   ("meta-expiring-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<TBXUnlockableRewardsManager> manager;
    // Each entry is a reward key with true for an unlock and false for a removal, in the order the
    // store raised them.
    std::vector<std::pair<std::string, bool>> events;
    int saves = 0;

    void SetUp() override {
        // Set before the manager is made, so that loading already runs on the fixed clock.
        KVTDateTime::SetUtcSourceForTests([] { return kNow; });
        fs::create_directories(dir);
        // Permanent rewards share the folder: their list is not read here.
        std::ofstream(dir / "a.json") << R"({"rewards": [{"type": "KVTCardBackReward"}],
          "expiringRewards": [
            {"type": "TBXAvatarTrophyReward", "rewardKey": "A", "doesExpire": true, "rewardPriority": 1},
            {"type": "TBXAvatarTrophyReward", "rewardKey": "B", "doesExpire": true, "rewardPriority": 2},
            {"type": "TBXAvatarTrophyReward", "rewardKey": "S", "doesExpire": true, "usesServerTime": true},
            {"type": "TBXAvatarTrophyReward", "rewardKey": "A", "rewardPriority": 9},
            {"type": "TBXAvatarTrophyReward", "rewardKey": "  "},
            {"type": "BadgeReward", "rewardKey": "p3", "rewardPriority": 3},
            {"type": "BadgeReward", "rewardKey": "m1", "rewardPriority": -1},
            {"type": "BadgeReward", "rewardKey": "p1", "rewardPriority": 1},
            {"type": "BadgeReward", "rewardKey": "m5", "rewardPriority": -5},
            {"type": "BadgeReward", "rewardKey": "e", "doesExpire": true}]})";
        manager = Make();
    }
    // Builds a store that has loaded an empty save. The lambdas capture the fixture, so the store
    // must not outlive it.
    std::unique_ptr<TBXUnlockableRewardsManager> Make() {
        TBXUnlockableRewardsManager::Settings settings;
        settings.rewardsFolder = dir.string();
        settings.saveNow = [this] { ++saves; };
        auto m = std::make_unique<TBXUnlockableRewardsManager>(std::move(settings));
        // Has to be added before LoadMyData, which is where the assets are read; later the badge
        // entries would find no factory that knows them.
        m->assetFactories.push_back(&BadgeFromJson);
        m->onRewardUnlockedOrExpired +=
            [this](const TBXUnlockableRewardsManager::Reward& r, bool unlocked) {
                events.emplace_back(r->rewardKey(), unlocked);
            };
        KVTDictionaryStorage empty;
        m->LoadMyData(empty);
        return m;
    }
    // The manager goes first, while its clock and folder still exist. The empty function then
    // gives the clock back its normal source for later tests.
    void TearDown() override {
        manager.reset();
        KVTDateTime::SetUtcSourceForTests({});
        fs::remove_all(dir);
    }
    // Gives the keys in the store's tracking order, which the tests compare as well as the
    // contents.
    std::vector<std::string> Tracked() const {
        std::vector<std::string> keys;
        for (const auto& r : manager->trackedRewards) keys.push_back(r->rewardKey());
        return keys;
    }
    // Turns a missing reward into "none", so that a failed comparison prints a readable value
    // instead of dereferencing null.
    std::string Best(const std::string& channel) {
        auto r = manager->GetUnlockedRewardForChannel(channel);
        return r ? r->rewardKey() : "none";
    }
};

using Events = std::vector<std::pair<std::string, bool>>;

TEST_F(Expiring, AssetsLoadOncePerKeyWithTheirChannels) {
    // The file lists ten expiring rewards. The second A and the entry with a blank key are
    // dropped, which leaves eight.
    EXPECT_EQ(manager->rewardDefinitions.size(), 8u);
    // The channel keeps the keys in file order. That order matters later, since it decides between
    // rewards of equal rank.
    EXPECT_EQ(manager->rewardsByChannel.at("TBXAvatarTrophy"),
              (std::vector<std::string>{"A", "B", "S"}));
    EXPECT_EQ(manager->rewardsByChannel.at("Badges").size(), 5u);
    // The first asset of a key wins.
    EXPECT_EQ(manager->rewardDefinitions.at("A")->rewardPriority(), 1);
}

TEST_F(Expiring, ATrophyReplacesTheOtherAndEachUnlockRaisesOneEvent) {
    manager->UnlockReward("A", kNow.AddDays(3));
    manager->UnlockReward("B", kNow.AddDays(3));
    EXPECT_EQ(Tracked(), (std::vector<std::string>{"B"}));
    // A makes way for B without an {"A", false} event: being replaced is not reported as an
    // expiry.
    EXPECT_EQ(events, (Events{{"A", true}, {"B", true}}));
    EXPECT_EQ(saves, 2);
    auto trophy = manager->GetUnlockedRewardForChannel<TBXAvatarTrophyReward>(
        std::string(TBXAvatarTrophyReward::REWARD_CHANNEL));
    ASSERT_TRUE(trophy);
    EXPECT_EQ(trophy->rewardKey(), "B");
    // Unknown keys and expiring rewards without a date change nothing.
    manager->UnlockReward("nobody", kNow.AddDays(1));
    // A expires, so the default DateTime, which stands for no date, is refused. The badges that do
    // not expire are unlocked with the same value.
    manager->UnlockReward("A", DateTime());
    EXPECT_EQ(Tracked(), (std::vector<std::string>{"B"}));
    EXPECT_EQ(saves, 2);
}

// The online layer sends the key of the trophy the user wears, through the
// store while it lives.
TEST_F(Expiring, TheOnlineLayerReadsTheWornTrophysKeyWhileTheStoreLives) {
    using TBX::Online::TBXOnlineAvatarRewardSource;
    EXPECT_EQ(TBXOnlineAvatarRewardSource::AppUserAvatarRewardKey(), "");
    manager->UnlockReward("B", kNow.AddDays(3));
    EXPECT_EQ(TBXOnlineAvatarRewardSource::AppUserAvatarRewardKey(), "B");
    // Four days on, B's three-day expiry has passed. The key disappears at the query itself, with
    // no DoUpdate in between.
    KVTDateTime::SetUtcSourceForTests([] { return kNow.AddDays(4); });
    EXPECT_EQ(TBXOnlineAvatarRewardSource::AppUserAvatarRewardKey(), "");
    // Destroying the store also withdraws it as the online layer's source, so no pointer to it is
    // left behind there.
    manager.reset();
    EXPECT_EQ(TBXOnlineAvatarRewardSource::Source(), nullptr);
}

TEST_F(Expiring, TheChannelQueryTakesTheSmallestNonNegativePriority) {
    // The priorities are 3, -1 and 1. The smallest that is not negative is 1, so p1 wins although
    // -1 is the smaller number.
    for (const char* key : {"p3", "m1", "p1"}) manager->UnlockReward(key, DateTime());
    EXPECT_EQ(Best("Badges"), "p1");
    EXPECT_EQ(manager->GetAllUnlockedRewardsForChannel("Badges").size(), 3u);
    // The second argument names a key to keep; an empty one keeps nothing and clears the channel.
    manager->RemoveAllRewardsForChannel("Badges", std::string());
    // Priorities -5 and -1 count as equal because both are negative. m5 is unlocked first, but the
    // file lists m1 before it, so m1 is the answer.
    for (const char* key : {"m5", "m1"}) manager->UnlockReward(key, DateTime());
    // Equal ranks keep the key listed first in the channel.
    EXPECT_EQ(Best("Badges"), "m1");
    // Keeps m5 and returns how many were removed, here just m1.
    EXPECT_EQ(manager->RemoveAllRewardsForChannel("Badges", "m5"), 1);
    EXPECT_EQ(Tracked(), (std::vector<std::string>{"m5"}));
    EXPECT_EQ(Best("nowhere"), "none");
    // A class that does not match exactly is passed over.
    EXPECT_FALSE(manager->GetUnlockedRewardForChannel<TBXAvatarTrophyReward>("Badges"));
}

TEST_F(Expiring, ExpiredRewardsAreDroppedByQueriesAndByTheCheckEverySecond) {
    // Unlocking does not refuse a date that has already passed. The reward is tracked until
    // something checks it, which is what the next query does.
    manager->UnlockReward("A", kNow.AddSeconds(-1));
    manager->UnlockReward("e", kNow.AddSeconds(30));
    events.clear();
    EXPECT_FALSE(manager->IsRewardUnlocked("A"));
    EXPECT_EQ(events, (Events{{"A", false}}));
    // Expiry also clears the date on the definition, so an old date is not left for a later
    // unlock.
    EXPECT_EQ(manager->rewardDefinitions.at("A")->expirationTimeUTC(), DateTime());
    KVTDateTime::SetUtcSourceForTests([] { return kNow.AddSeconds(31); });
    // The clock is already past the expiry of e at 30 seconds, but only 0.5 seconds have been
    // added up, so no check runs yet. The second call reaches 1.0, drops e and sets the counter
    // back to zero.
    manager->DoUpdate({0.5f, 0.5f});
    EXPECT_EQ(Tracked(), (std::vector<std::string>{"e"}));
    manager->DoUpdate({0.5f, 0.5f});
    EXPECT_TRUE(Tracked().empty());
    EXPECT_EQ(events, (Events{{"A", false}, {"e", false}}));
    EXPECT_EQ(manager->secondsSinceLastExpiryCheck, 0.0f);
}

TEST_F(Expiring, AServerTimeRewardExpiresOnlyByATrustedServerTime) {
    // The date is ten seconds past by the device clock, yet the reward stays, because its asset
    // says usesServerTime and no server time exists.
    manager->UnlockReward("S", kNow.AddSeconds(-10));
    EXPECT_TRUE(manager->IsRewardUnlocked("S"));
    ServerTime server;
    EXPECT_TRUE(manager->IsRewardUnlocked("S"));
    // The server's time was kNow all along; only the trust changes. Until then the store keeps the
    // reward instead of falling back to the device clock.
    server.trusted = true;
    EXPECT_FALSE(manager->IsRewardUnlocked("S"));
}

TEST_F(Expiring, UnlockingATrackedRewardAgainMovesItsExpiryWithoutAnEvent) {
    manager->UnlockReward("A", kNow.AddDays(5));
    // The second date is earlier, and it still replaces the first: a direct unlock takes the date
    // it is given, while the cloud merge keeps the later one.
    manager->UnlockReward("A", kNow.AddDays(2));
    EXPECT_EQ(manager->rewardDefinitions.at("A")->expirationTimeUTC(), kNow.AddDays(2));
    EXPECT_EQ(events, (Events{{"A", true}}));
}

TEST_F(Expiring, TheStoredKeyListAndExpiriesRoundTrip) {
    manager->UnlockReward("B", kNow.AddDays(2));
    manager->UnlockReward("p1", DateTime());
    KVTDictionaryStorage saved;
    manager->SaveMyData(saved);
    // A separator follows every key, the last one included.
    EXPECT_EQ(saved.GetString(TBXUnlockableRewardsManager::TRACKED_REWARDS_KEYS_KEY, "?"),
              "B\x1fp1\x1f");
    EXPECT_EQ(saved.GetDateTime("TBXUnlockableRewards_RewardData_B_ExpirationTime", DateTime()),
              kNow.AddDays(2));
    // A reward that does not expire writes no date entry at all.
    EXPECT_FALSE(saved.HasKey("TBXUnlockableRewards_RewardData_p1_ExpirationTime"));

    // The old store is destroyed first. Assigning directly would build the new one while the old
    // is still alive.
    manager.reset();
    manager = Make();
    manager->trackedRewards.clear();
    // A damaged list: an empty entry, a key without an asset and no closing separator. The first
    // two are skipped, and p1 is still read.
    saved.SetString(TBXUnlockableRewardsManager::TRACKED_REWARDS_KEYS_KEY, "B\x1f\x1fghost\x1fp1");
    manager->LoadMyData(saved);
    EXPECT_EQ(Tracked(), (std::vector<std::string>{"B", "p1"}));
    EXPECT_EQ(manager->rewardDefinitions.at("B")->expirationTimeUTC(), kNow.AddDays(2));

    // A store that loads an empty save tracks nothing, so the keys seen above came from the
    // storage and not from state shared between stores.
    manager.reset();
    manager = Make();
    EXPECT_TRUE(Tracked().empty());
}

TEST_F(Expiring, TheCloudMergeKeepsTheBetterTrophyAndTheLaterExpiry) {
    KVTDictionaryStorage cloud, previous;
    const auto expiry = [](const std::string& key) {
        return "TBXUnlockableRewards_RewardData_" + key + "_ExpirationTime";
    };
    // The list is split into separate literals because a hex escape takes in every hex digit after
    // it: \x1f followed directly by B or e would be read as one longer escape.
    cloud.SetString(TBXUnlockableRewardsManager::TRACKED_REWARDS_KEYS_KEY,
                    "A\x1f"
                    "B\x1f"
                    "e\x1f");
    cloud.SetDateTime(expiry("A"), kNow.AddDays(-1));  // expired: ignored
    cloud.SetDateTime(expiry("B"), kNow.AddDays(4));
    cloud.SetDateTime(expiry("e"), kNow.AddDays(9));

    // B ranks after the local A: A stays and takes B's later expiry.
    manager->UnlockReward("A", kNow.AddDays(1));
    manager->UnlockReward("e", kNow.AddDays(3));
    // Forgets the saves made by the unlocks, so that the merge can be seen to save once for all
    // its changes together.
    saves = 0;
    manager->MergeNewDataFromCloud(cloud, previous);
    EXPECT_EQ(Tracked(), (std::vector<std::string>{"A", "e"}));
    // A has priority 1 and B has 2, so A stays. Its own expiry of one day gives way to the four
    // days of the cloud's B.
    EXPECT_EQ(manager->rewardDefinitions.at("A")->expirationTimeUTC(), kNow.AddDays(4));
    EXPECT_EQ(manager->rewardDefinitions.at("e")->expirationTimeUTC(), kNow.AddDays(9));
    EXPECT_EQ(saves, 1);

    // With B local, the cloud's A is expired and changes nothing.
    manager->ResetPlayerAccountData();
    // B is now the only local trophy. The cloud's A would outrank it, but it expired a day ago, so
    // only the cloud's B counts and moves the expiry from one day to four.
    manager->UnlockReward("B", kNow.AddDays(1));
    events.clear();
    manager->MergeNewDataFromCloud(cloud, previous);
    EXPECT_EQ(Tracked(), (std::vector<std::string>{"B", "e"}));
    EXPECT_EQ(manager->rewardDefinitions.at("B")->expirationTimeUTC(), kNow.AddDays(4));
    // Only e is newly unlocked; a later expiry for B raises no event.
    EXPECT_EQ(events, (Events{{"e", true}}));
}

TEST_F(Expiring, AnAccountResetRemovesEveryRewardWithAnEventAndSavesNothing) {
    manager->UnlockReward("A", kNow.AddDays(1));
    manager->UnlockReward("p1", DateTime());
    events.clear();
    saves = 0;
    // A listener that throws is logged; the others still hear of it.
    manager->onRewardUnlockedOrExpired += [](const TBXUnlockableRewardsManager::Reward&, bool) {
        // Thrown for A already, so the {"p1", false} entry below shows that the reset carries on
        // with the remaining rewards.
        throw std::runtime_error("listener");
    };
    manager->ResetPlayerAccountData();
    EXPECT_TRUE(Tracked().empty());
    EXPECT_EQ(events, (Events{{"A", false}, {"p1", false}}));
    EXPECT_EQ(saves, 0);
    // The date stays on the definition here, unlike after an expiry, which clears it.
    EXPECT_EQ(manager->rewardDefinitions.at("A")->expirationTimeUTC(), kNow.AddDays(1));
}

}  // namespace

namespace {

// The shipped folder's trophies load into their channel, none unlocked.
TEST(ShippedRewards, TheTrophiesLoadIntoTheirChannel) {
    TBXUnlockableRewardsManager::Settings settings;
    settings.rewardsFolder = std::string(RUMMY_SOURCE_DIR) + "/assets/UnlockableRewards";
    settings.saveNow = [] {};
    TBXUnlockableRewardsManager manager(std::move(settings));
    KVTDictionaryStorage empty;
    manager.LoadMyData(empty);
    // Indexing creates an empty list for a missing channel, so that case fails as a size of 0
    // instead of throwing.
    EXPECT_EQ(manager.rewardsByChannel[std::string(TBXAvatarTrophyReward::REWARD_CHANNEL)].size(),
              3u);
    EXPECT_TRUE(manager.trackedRewards.empty());
    // Every picture a shipped trophy names is a picture of the assets.
    for (const std::string& key :
         manager.rewardsByChannel[std::string(TBXAvatarTrophyReward::REWARD_CHANNEL)]) {
        const auto* trophy =
            dynamic_cast<const TBXAvatarTrophyReward*>(manager.rewardDefinitions[key].get());
        // Stops the test when a key in this channel belongs to another class, before the pictures
        // are read through the pointer.
        ASSERT_NE(trophy, nullptr);
        for (const std::string& picture :
             {trophy->avatarTrophy, trophy->avatarTrophyFrame, trophy->wonEventBackgroundBanner})
            EXPECT_TRUE(fs::is_regular_file(fs::path(RUMMY_SOURCE_DIR) / "assets" / picture))
                << picture;
    }
}

}  // namespace
