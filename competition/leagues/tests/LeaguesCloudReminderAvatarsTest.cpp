// The reminders to sign in to cloud save as the leagues run them (offered
// after the hub's points animation, saved, merged and reset with the leagues,
// all only while the game server's cloud client is there), the pictures of
// the next game's seats and of the rivals on notifications, and the leagues'
// analytics player data.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "competition/leagues/tests/LeaguesFeaturesFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "services/cloud/KVTCloudSaveClientQVCloud.h"
#include "services/cloud/KVTCloudSaveManager.h"

namespace LeaguesTest {
namespace {

using KVT::Common::KVTDictionaryStorage;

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

struct CloudReminders : LeaguesFeaturesFixture {
    // The game server's cloud client in place for the test's life.
    void WithServerClient() {
        KVT::Common::KVTCloudSaveManager::Clients clients;
        clients.push_back(std::make_unique<KeptServerClient>());
        cloud = std::make_unique<KeepingManager>(std::move(clients));
        ASSERT_TRUE(cloud->OnCreated());
        ASSERT_TRUE(KVT::Common::KVTCloudSaveClientQVCloud::IsFeatureAvailable());
    }
    // One reminder entry, shown twice three days apart, for a player above tier 0.
    void Schedule(FeatureLeaguesManager& m) {
        auto& logic = m.cloudSavePopupLogic;
        logic.newFeatureAvailableVersionCutoff = "1.0";
        logic.newFeaturePopupSchedules = {{3, 2}};
        logic.oldestAppVersionRan = [] { return std::string("2.0"); };
        logic.showCloudSaveReminderPopup = [this](const std::string&, const std::string&,
                                                  const std::string& entry, const std::string&,
                                                  const std::string&) {
            ++reminders;
            EXPECT_EQ(entry, "NewFeaturePopup");
        };
        m.humanPlayerCurrentLeagueTier = 1;
    }
    std::unique_ptr<KeepingManager> cloud;
    int reminders = 0;
};

TEST_F(CloudReminders, WithoutTheServerClientTheHubNeverRemindsAndNothingIsStored) {
    auto m = Make(Ladder("AAAB"));
    Schedule(*m);
    EXPECT_TRUE(m->OnLeaguesHubPointsAnimationFinished());  // the info popup
    EXPECT_FALSE(m->OnLeaguesHubPointsAnimationFinished());
    EXPECT_EQ(reminders, 0);
    KVTDictionaryStorage store;
    m->SaveMyData(store);
    EXPECT_FALSE(store.HasKey("ACTIVE_POPUP_SCHEDULE_INDEX"));
}

TEST_F(CloudReminders, TheHubRemindsAfterTheInfoPopupAndTheScheduleTravelsWithTheLeagues) {
    WithServerClient();
    auto m = Make(Ladder("AAAB"));
    Schedule(*m);
    // The info popup comes first; the reminder takes the next animation end.
    EXPECT_TRUE(m->OnLeaguesHubPointsAnimationFinished());
    EXPECT_EQ(reminders, 0);
    EXPECT_TRUE(m->OnLeaguesHubPointsAnimationFinished());
    EXPECT_EQ(reminders, 1);
    // Not again on the same day.
    EXPECT_FALSE(m->OnLeaguesHubPointsAnimationFinished());
    EXPECT_EQ(reminders, 1);

    // Saved with the leagues and read back at a restart.
    KVTDictionaryStorage store;
    m->SaveMyData(store);
    EXPECT_EQ(store.GetInt("ACTIVE_POPUP_SCHEDULE_INDEX", -5), 0);
    EXPECT_EQ(store.GetInt("ACTIVE_POPUP_SCHEDULE_TIMES_SEEN", -5), 1);
    Restart(m);
    EXPECT_EQ(m->cloudSavePopupLogic.activePopupScheduleIndex, 0);
    EXPECT_EQ(m->cloudSavePopupLogic.activePopupScheduleTimesSeen, 1);

    // A cloud copy further along the schedule wins the merge.
    KVTDictionaryStorage cloudCopy, previous;
    m->SaveMyData(cloudCopy);
    cloudCopy.SetInt("ACTIVE_POPUP_SCHEDULE_INDEX", 1);
    cloudCopy.SetInt("ACTIVE_POPUP_SCHEDULE_TIMES_SEEN", 0);
    m->MergeNewDataFromCloud(cloudCopy, previous);
    EXPECT_EQ(m->cloudSavePopupLogic.activePopupScheduleIndex, 1);
    EXPECT_EQ(m->cloudSavePopupLogic.activePopupScheduleTimesSeen, 0);

    // An account switch starts the schedule again.
    m->ResetPlayerAccountData();
    EXPECT_EQ(m->cloudSavePopupLogic.activePopupScheduleIndex, -1);
    EXPECT_EQ(m->cloudSavePopupLogic.lastShownPopupTime, KVT::System::DateTime::MinValue());
}

// --- Pictures -------------------------------------------------------------------------------

class PicturedRival : public TBX::Leagues::TBXLeaguesParticipantDefinition {
public:
    PicturedRival(std::int32_t id, std::shared_ptr<Engine::Texture> picture)
        : TBXLeaguesParticipantDefinition(id, "Pictured"), picture_(std::move(picture)) {}
    std::shared_ptr<Engine::Sprite> GetAvatarSprite() const override {
        if (!picture_) return nullptr;
        return std::make_shared<Engine::Sprite>(Engine::Sprite::FromTexture(picture_));
    }

private:
    std::shared_ptr<Engine::Texture> picture_;
};

using Pictures = LeaguesFeaturesFixture;

TEST_F(Pictures, ARivalsNotificationIconIsItsAvatarAndNoneWithoutOne) {
    auto m = Make(Ladder("AAAB"));
    const auto picture = std::make_shared<Engine::Texture>(4, 4);
    const auto loader = m->GetParticipantAvatarTexture(std::make_shared<PicturedRival>(7, picture));
    ASSERT_TRUE(loader);
    EXPECT_EQ(loader(), picture);
    const auto none = m->GetParticipantAvatarTexture(std::make_shared<PicturedRival>(8, nullptr));
    ASSERT_TRUE(none);
    EXPECT_EQ(none(), nullptr);
    EXPECT_FALSE(m->GetParticipantAvatarTexture(nullptr));
}

TEST_F(Pictures, ASeatsAvatarIsItsNextGamePlayersPictureAndNoneOutsideTheGame) {
    auto m = Make(Ladder("AAAB"));
    const auto picture = std::make_shared<Engine::Texture>(4, 4);
    auto players = m->GetActiveLeaguesPlayersInCurrentGame();
    ASSERT_GE(players.size(), 2u);
    players[1]->participantDefinition = std::make_shared<PicturedRival>(9, picture);
    EXPECT_EQ(m->GetActiveLeaguesPlayerAvatar(1, false), picture);
    // The person's own picture is the game's to give; past the seats, none.
    EXPECT_EQ(m->GetActiveLeaguesPlayerAvatar(0, true), nullptr);
    EXPECT_EQ(m->GetActiveLeaguesPlayerAvatar(7, false), nullptr);
    EXPECT_EQ(m->GetActiveLeaguesPlayerAvatar(-1, false), nullptr);
}

// --- Analytics player data ----------------------------------------------------------------------

using PlayerData = LeaguesFeaturesFixture;

TEST_F(PlayerData, TheSeasonsAddTheLastBadgesTextBesideTheLeaguesNumbers) {
    auto m = Make(Ladder("AAAB"));
    KVT::Common::KVTPlayerData data;
    m->PopulatePlayerData(&data);
    ASSERT_TRUE(data.count("parameter_leaguetier"));
    EXPECT_EQ(std::get<std::int32_t>(data["parameter_leaguetier"]), 0);
    ASSERT_TRUE(data.count("parameter_LastSeasonBadge"));
    EXPECT_EQ(std::get<std::string>(data["parameter_LastSeasonBadge"]), "");
    m->seasons().archives().SetDataForMonth(TBX::Leagues::TBXLeaguesSeasonsMonth::FEB, 2026, 1, 50,
                                            -1);
    m->PopulatePlayerData(&data);
    const std::string badge = std::get<std::string>(data["parameter_LastSeasonBadge"]);
    EXPECT_EQ(badge.rfind("2026FEB", 0), 0u) << badge;
    EXPECT_EQ(std::get<std::int32_t>(data["parameter_SeasonsFutureResets"]), 0);
    m->PopulatePlayerData(nullptr);  // nothing to fill: no effect
}

}  // namespace
}  // namespace LeaguesTest
