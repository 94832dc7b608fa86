// Profile values: load defaults, refused stored values and the cloud merge
// of experience totals and titles.
#include <gtest/gtest.h>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "player/profile/KVTPlayerProfile.h"
#include "player/profile/TBXPlayerProfile.h"

namespace {

using namespace KVT::Profile;
using KVT::Common::KVTDictionaryStorage;

// Every level needs 100 experience; level L's newest title is L / 5.
struct Table : KVTIProgressionTable {
    KVTPlayerProfile* profile = nullptr;
    std::uint64_t added = 0;
    bool freeTransfer = false;
    std::uint64_t GetTotalExperiencePointsNeededForLevel(std::uint32_t level) const override {
        return static_cast<std::uint64_t>(level) * 100;
    }
    std::int32_t GetNewestTitleForLevel(std::uint32_t level) const override {
        return static_cast<std::int32_t>(level / 5);
    }
    void AddExpToPlayer(std::uint64_t amount) override {
        added += amount;
        const std::uint64_t total = profile->GetExpForCurrentPlayerProgressionLevel() +
                                    profile->GetPlayerProgressionLevel() * 100ull + amount;
        profile->SetPlayerProgressionLevel(static_cast<std::uint32_t>(total / 100));
        profile->SetExpForCurrentPlayerProgressionLevel(static_cast<std::uint32_t>(total % 100));
    }
    bool IsPerformingFreeTransferMerge() const override { return freeTransfer; }
};

struct ProfileFixture : ::testing::Test {
    KVTPlayerProfile profile;
    Table table;
    KVTDictionaryStorage cloud, previous, local;
    void SetUp() override {
        table.profile = &profile;
        profile.progressionTable = &table;
        profile.LoadMyData(local);
    }
    void Cloud(KVTDictionaryStorage& s, std::uint32_t level, std::uint32_t exp) {
        s.SetUInt(KVTPlayerProfile::PROGRESSION_LEVEL_KEY, level);
        s.SetUInt(KVTPlayerProfile::PROGRESSION_EXP_KEY, exp);
    }
};

TEST_F(ProfileFixture, LoadsDefaultsAndRefusesABadGender) {
    EXPECT_EQ(profile.GetPlayerProgressionLevel(), 1u);
    local.SetInt(KVTPlayerProfile::PROGRESSION_TITLE_GENDER_KEY, 7);
    local.SetUInt(KVTPlayerProfile::PROGRESSION_LEVEL_KEY, 4);
    profile.LoadMyData(local);
    EXPECT_EQ(profile.GetSelectedProgressionTitleGender(), KVTGender::Unknown);
    EXPECT_EQ(profile.GetPlayerProgressionLevel(), 4u);
}

TEST_F(ProfileFixture, MergeAddsOnlyWhatTheCloudGained) {
    // No previous copy: the previous total is T(1); the cloud's 350 adds 250.
    Cloud(cloud, 3, 50);
    profile.MergeNewDataFromCloud(cloud, nullptr);
    EXPECT_EQ(table.added, 250u);
    EXPECT_EQ(profile.GetPlayerProgressionLevel(), 3u);
    // A new total below the previous one adds nothing and never wraps.
    table.added = 0;
    Cloud(previous, 9, 0);
    profile.MergeNewDataFromCloud(cloud, &previous);
    EXPECT_EQ(table.added, 0u);
    // The local total below the previous one: nothing, even with a higher cloud.
    Cloud(cloud, 20, 0);
    profile.MergeNewDataFromCloud(cloud, &previous);
    EXPECT_EQ(table.added, 0u);
    // A free transfer tops the local total up to the larger cloud total.
    table.freeTransfer = true;
    profile.MergeNewDataFromCloud(cloud, &previous);
    EXPECT_EQ(table.added, 2000u - 350u);
    EXPECT_EQ(profile.GetPlayerProgressionLevel(), 20u);
}

TEST_F(ProfileFixture, TitleFollowsTheNewestWhenItWasTheNewest) {
    // Raised to level 10 by the merge while the cloud holds its newest title:
    // the three flags (false, true, true) keep the local choice.
    Cloud(cloud, 10, 0);
    cloud.SetInt(KVTPlayerProfile::PROGRESSION_TITLE_ID_KEY, 2);
    profile.MergeNewDataFromCloud(cloud, nullptr);
    EXPECT_EQ(profile.GetPlayerProgressionLevel(), 10u);
    EXPECT_EQ(profile.GetSelectedProgressionTitleID(), 0);
    // A chosen title stays while the cloud copy holds its own newest one.
    profile.SetSelectedProgressionTitleID(2);
    profile.MergeNewDataFromCloud(cloud, nullptr);
    EXPECT_EQ(profile.GetSelectedProgressionTitleID(), 2);
    // The cloud picked an older title on purpose: the selection keeps it.
    profile.SetSelectedProgressionTitleID(1);
    cloud.SetInt(KVTPlayerProfile::PROGRESSION_TITLE_ID_KEY, 0);
    Cloud(previous, 10, 0);
    previous.SetInt(KVTPlayerProfile::PROGRESSION_TITLE_ID_KEY, 2);
    profile.MergeNewDataFromCloud(cloud, &previous);
    EXPECT_EQ(profile.GetSelectedProgressionTitleID(), 0);
}

TEST(TBXPlayerProfile, ALevelChangeUpdatesTheAchievementsWhileTheyAreEnabled) {
    TBX::Profile::TBXPlayerProfile profile;
    int updates = 0;
    bool enabled = false;
    profile.SetPlayerProgressionLevel(2);  // no achievements manager
    profile.updateLockedStatusOnAchievements = [&updates] { ++updates; };
    profile.achievementsEnabled = [&enabled] { return enabled; };
    profile.SetPlayerProgressionLevel(3);
    EXPECT_EQ(updates, 0);
    enabled = true;
    profile.SetPlayerProgressionLevel(4);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(profile.GetPlayerProgressionLevel(), 4u);
}

}  // namespace
