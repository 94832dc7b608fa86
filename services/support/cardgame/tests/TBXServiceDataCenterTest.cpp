// The card game's support catalogue: the framework's entries, then the five
// online entries, whose values say whether online play exists and what it
// keeps, read afresh at every retrieval.
#include "services/support/cardgame/TBXServiceDataCenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundations/time/DateTime.h"
#include "online/TBXIOnlineGameManager.h"
#include "online/TBXIOnlineGameServiceDataManager.h"

namespace {

using TBX::Support::TBXServiceDataCenter;

// Stands in for the online support data. Each update numbers the current game anew, so a value
// such as "game 2" tells how many updates came before the read.
struct RecordingServiceData : TBX::Online::TBXIOnlineGameServiceDataManager {
    std::string previousQVXCustomId() const override { return customId; }
    std::string previousBackupCustomId() const override { return backupId; }
    std::string previousEntityId() const override { return entityId; }
    void UpdateGameInfoForCS() override { current = "game " + std::to_string(++updates); }
    void UpdateFabricKeyValues() override {}
    std::string RetrieveCurrentGameInfoForCS() const override { return current; }
    std::string RetrieveLastGameInfoForCS() const override { return last; }

    std::string customId, backupId, entityId, current, last = "None";
    int updates = 0;
};

// Constructing one makes online play exist for the center and destroying it ends that, which the
// second test relies on. data starts null, meaning no support data, and is not owned.
struct OnlineManager : TBX::Online::TBXIOnlineGameManager {
    bool IsOnlinePlayAvailable() const override { return true; }
    bool IsGameRoomActive() const override { return false; }
    TBX::Online::TBXIOnlineAppAttachment* appAttachment() const override { return nullptr; }
    TBX::Online::TBXIOnlineGameServiceDataManager* serviceDataManager() const override {
        return data;
    }
    RecordingServiceData* data = nullptr;
};

// Sets just the clock and the app identifier; the other sources stay at their defaults.
KVT::Common::KVTServiceDataCenter::Sources SomeSources() {
    KVT::Common::KVTServiceDataCenter::Sources s;
    s.now = [] { return KVT::System::DateTime(2026, 3, 10, 12, 0, 0); };
    s.appIdentifier = [] { return std::string("com.example.cards"); };
    return s;
}

// Listed in the order in which PopulateOnlineGameInformation adds them; the tests compare by
// position.
constexpr const char* kOnlineTitles[] = {"Online PlayFab ID", "Online Backup PlayFab ID",
                                         "Online Title ID", "Online Current Game",
                                         "Online Last Games"};

// Runs a whole helpdesk retrieval, so each call also triggers the game updates. "(missing)" keeps
// an absent entry apart from one reading "None" or "Disabled".
std::vector<std::string> OnlineValues(const TBXServiceDataCenter& center) {
    const auto helpdesk = center.RetrieveHelpshiftData();
    std::vector<std::string> values;
    for (const char* title : kOnlineTitles) {
        const auto it = helpdesk.find(title);
        values.push_back(it == helpdesk.end() ? "(missing)" : it->second);
    }
    return values;
}

}  // namespace

TEST(TBXServiceDataCenter, TheOnlineEntriesFollowTheFrameworksInBothChannels) {
    const TBXServiceDataCenter center(SomeSources());
    const auto& entries = center.serviceData();
    // Stops the test before the subtractions below, which would wrap around on an unsigned size.
    // Six covers the five online entries and the tags entry before them.
    ASSERT_GE(entries.size(), 6u);
    // The framework's catalogue first (its last entries are the tags and,
    // without a remote configuration, nothing more), then the five.
    for (std::size_t i = 0; i < 5; ++i) {
        // Counts from the end, since the length of the framework's part is not fixed here: with 20
        // entries, i = 0 looks at index 15 and i = 4 at index 19.
        const auto& e = entries[entries.size() - 5 + i];
        EXPECT_EQ(e.title, kOnlineTitles[i]);
        EXPECT_TRUE(e.GoesToEmail() && e.GoesToHelpshift()) << e.title;
    }
    EXPECT_EQ(entries[entries.size() - 6].title, "tags");
    const std::string email = center.RetrieveEmailData();
    for (const char* title : kOnlineTitles)
        EXPECT_NE(email.find(std::string(title) + " : "), std::string::npos) << title;
}

TEST(TBXServiceDataCenter, OnlineValuesSayWhetherOnlinePlayExistsAndWhatItKeeps) {
    const TBXServiceDataCenter center(SomeSources());
    using Values = std::vector<std::string>;
    EXPECT_EQ(OnlineValues(center), Values(5, "Disabled"));

    auto manager = std::make_unique<OnlineManager>();
    EXPECT_EQ(OnlineValues(center), Values(5, "None")) << "a manager keeping no support data";

    RecordingServiceData data;
    manager->data = &data;
    data.customId = "qvx-1";
    data.entityId = "entity-9";
    data.last = "game 3, game 2";
    // Empty ids read "None"; each game text is refreshed before it is read.
    EXPECT_EQ(OnlineValues(center),
              (Values{"qvx-1", "None", "entity-9", "game 1", "game 3, game 2"}));
    // One retrieval updates twice, once for the current game and once for the last games. The
    // current game was read after the first update, hence "game 1" above.
    EXPECT_EQ(data.updates, 2);
    // The next retrieval goes on from 2, so its first update gives "game 3".
    EXPECT_EQ(OnlineValues(center)[3], "game 3");

    // The same center returns to "Disabled" without being rebuilt, which shows that it keeps no
    // pointer to the manager.
    manager.reset();
    EXPECT_EQ(OnlineValues(center), Values(5, "Disabled"));
}
