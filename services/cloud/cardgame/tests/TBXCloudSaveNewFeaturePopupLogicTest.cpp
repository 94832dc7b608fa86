// The sign-in reminders' schedule, storage and cloud merge.
#include <gtest/gtest.h>

#include "foundations/storage/KVTPlayerPrefs.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/tests/recorders/RecordingAuthenticationManager.h"
#include "services/cloud/KVTCloudSaveClientQVCloud.h"
#include "services/cloud/KVTCloudSaveManager.h"
#include "services/cloud/cardgame/TBXCloudSaveNewFeaturePopupLogic.h"

namespace {

using KVT::System::DateTime;
using TBX::Cloud::TBXCloudSaveNewFeaturePopupLogic;

// Stays alive when asked whether it should go; the reminders need a server client to be present,
// so the fixture supplies one that does not withdraw.
class KeptServerClient : public KVT::Common::KVTCloudSaveClientQVCloud {
public:
    bool CheckIfShouldBeDestroyed() const override { return false; }
};

class KeepingManager : public KVT::Common::KVTCloudSaveManager {
public:
    using KVTCloudSaveManager::KVTCloudSaveManager;

protected:
    bool KeepsClientsAfterCreation() const override { return true; }
};

class CloudSaveReminders : public ::testing::Test {
protected:
    void SetUp() override {
        KVT::Common::KVTCloudSaveManager::Clients clients;
        clients.push_back(std::make_unique<KeptServerClient>());
        // The manager takes over the client list, so dropping the manager later also takes the
        // client away.
        manager = std::make_unique<KeepingManager>(std::move(clients));
        ASSERT_TRUE(manager->OnCreated());
        logic.newFeatureAvailableVersionCutoff = "2.4.0";
        // Two reminders 3 days apart, then one after 7 more days. With daily visits that gives day
        // 0, day 0 + 3 = 3, and day 3 + 7 = 10.
        logic.newFeaturePopupSchedules = {{3, 2}, {7, 1}};
        // Both lambdas read the fixture's fields at call time, so a test can change oldest or tier
        // after this setup. Copies of logic go on reading the same fields.
        logic.oldestAppVersionRan = [this] { return oldest; };
        logic.humanPlayerLeagueTier = [this] { return tier; };
        logic.showCloudSaveReminderPopup = [this](const std::string&, const std::string& body,
                                                  const std::string& entry, const std::string&,
                                                  const std::string&) {
            ++shown;
            EXPECT_EQ(entry, "NewFeaturePopup");
            EXPECT_FALSE(body.empty());
        };
        SetDay(0);
    }
    // The time source is static and outlives the fixture; left in place, it would freeze the clock
    // for tests that run later in the process.
    void TearDown() override { KVT::Common::KVTDateTime::SetUtcSourceForTests({}); }
    void SetDay(int day) {
        // Counted from a fixed noon, so the gap between two days is whole days. The lambda keeps
        // its own copy because the local is gone when the clock is read.
        const DateTime at = DateTime(2026, 3, 1, 12, 0, 0).AddDays(day);
        KVT::Common::KVTDateTime::SetUtcSourceForTests([at] { return at; });
    }
    // The days of the first `days` on which a daily hub visit showed a reminder.
    std::vector<int> ShownDays(int days) {
        std::vector<int> out;
        for (int day = 0; day < days; ++day) {
            // The clock moves before the attempt, as both the due check and the stored last-shown
            // time depend on it. A second call starts again at day 0, but logic keeps its state.
            SetDay(day);
            if (logic.AttemptToShowNewFeaturePopup()) out.push_back(day);
        }
        return out;
    }

    std::unique_ptr<KeepingManager> manager;
    KVT::Testing::RecordingAuthenticationManager auth;
    TBXCloudSaveNewFeaturePopupLogic logic;
    // Below the 2.4.0 cutoff, so by default the player counts as older than the feature.
    std::string oldest = "2.3.9";
    std::int32_t tier = 0;
    int shown = 0;
};

TEST_F(CloudSaveReminders,
       AnOlderPlayerIsRemindedOnDaysZeroThreeAndTenThenNeverAndSigningInEndsIt) {
    EXPECT_EQ(ShownDays(30), (std::vector<int>{0, 3, 10}));
    EXPECT_EQ(shown, 3);
    TBXCloudSaveNewFeaturePopupLogic fresh = logic;
    // The copy comes from a finished schedule, which would refuse on its own; the reset makes the
    // sign-in the reason for the refusals below.
    fresh.ResetPlayerAccountData();
    auth.everLoggedIn = true;
    EXPECT_FALSE(fresh.AttemptToShowNewFeaturePopup());
    EXPECT_FALSE(fresh.ShouldShowNewFeaturePopup());
    // Index 2 is one past the two entries, which marks the schedule as over.
    EXPECT_EQ(fresh.activePopupScheduleIndex, 2) << "the schedule is over for good";
}

TEST_F(CloudSaveReminders, ANewerPlayerWaitsForATierAboveTheFirstAndAnEmptyScheduleNeverShows) {
    // Equal to the cutoff is not lower, so this player is not an older one, and tier 0 does not
    // start the schedule either.
    oldest = "2.4.0";
    EXPECT_TRUE(ShownDays(5).empty());
    tier = 1;
    SetDay(5);
    EXPECT_TRUE(logic.AttemptToShowNewFeaturePopup());
    // Tier stays 1 and the state is fresh, so the empty list is what holds the reminder back.
    logic.ResetPlayerAccountData();
    logic.newFeaturePopupSchedules.clear();
    EXPECT_TRUE(ShownDays(5).empty());
}

TEST_F(CloudSaveReminders, NothingShowsWithoutTheServerClient) {
    manager.reset();
    EXPECT_TRUE(ShownDays(5).empty());
}

TEST_F(CloudSaveReminders, VersionsCompareNumberByNumberWithAMissingNumberBelowZero) {
    struct Case {
        const char* a;
        const char* b;
        bool lower;
    };
    const Case cases[] = {{"2.3.9", "2.4.0", true}, {"2.4", "2.4.0", true},
                          {"2.10", "2.9", false},   {"2.4.0", "2.4.0", false},
                          {"3", "2.99.99", false},  {"1.0.0.1", "1.0.1", true}};
    for (const Case& c : cases)
        EXPECT_EQ(TBXCloudSaveNewFeaturePopupLogic::IsVersionLower(c.a, c.b), c.lower)
            << c.a << " " << c.b;
}

TEST_F(CloudSaveReminders, AMergeTakesTheFurtherScheduleAndTheLaterTimeAndTheStoreRoundTrips) {
    logic.activePopupScheduleIndex = 0;
    logic.activePopupScheduleTimesSeen = 1;
    logic.lastShownPopupTime = DateTime(2026, 3, 5);
    KVT::Common::KVTPlayerPrefs cloud, prev;
    // The keys are spelled out here, so a change to the class's key constants fails this test.
    cloud.SetInt("ACTIVE_POPUP_SCHEDULE_INDEX", 1);
    cloud.SetInt("ACTIVE_POPUP_SCHEDULE_TIMES_SEEN", 0);
    cloud.SetDateTime("LAST_SHOWN_POPUP_TIME", DateTime(2026, 3, 2));
    logic.MergeNewDataFromCloud(cloud, prev);
    EXPECT_EQ(logic.activePopupScheduleIndex, 1);
    // The times seen come along with the winning schedule: 0 from the cloud, not the larger local
    // 1. The time is settled separately, so the local 5 March survives the cloud's 2 March.
    EXPECT_EQ(logic.activePopupScheduleTimesSeen, 0);
    EXPECT_EQ(logic.lastShownPopupTime, DateTime(2026, 3, 5));

    KVT::Common::KVTPlayerPrefs store;
    logic.SaveMyData(store);
    TBXCloudSaveNewFeaturePopupLogic loaded;
    loaded.LoadMyData(store);
    EXPECT_EQ(loaded.activePopupScheduleIndex, 1);
    EXPECT_EQ(loaded.lastShownPopupTime, DateTime(2026, 3, 5));
}

}  // namespace
