// The card game's notification builders and their large-icon files.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Texture.h"
#include "platform/config/KVTAppFolders.h"
#include "services/notifications/cardgame/TBXNotificationManager.h"

namespace {

using TBX::Notifications::TBXNotificationManager;

// Points the persistent data path at a temporary folder for each test and counts loader and
// unloader calls, which is how the tests tell a reused file from a rewritten one.
struct Builders : ::testing::Test {
    void SetUp() override {
        // Read before the path is redirected, so that TearDown can put the original back.
        saved = KVT::Platform::KVTAppFolders::PersistentDataPath();
        folder = std::filesystem::temp_directory_path() /
                 ("tbx_notification_images_" + std::to_string(::getpid()));
        // A crashed earlier run with the same process id may have left files here.
        std::filesystem::remove_all(folder);
        KVT::Platform::KVTAppFolders::SetPersistentDataPath(folder.string());
        // The map is static and outlives each fixture, so entries of an earlier test would carry
        // over to the same paths.
        TBXNotificationManager::destinationPathToUniqueTextureId().clear();
    }
    void TearDown() override {
        KVT::Platform::KVTAppFolders::SetPersistentDataPath(saved);
        std::filesystem::remove_all(folder);
    }
    TBXNotificationManager::TextureLoader Loader(int w, int h) {
        // Captures the fixture to count each call, so it must not outlive the test.
        return [this, w, h] {
            ++loads;
            return std::make_shared<Engine::Texture>(w, h);
        };
    }
    std::string Build(const std::string& id, const std::string& file, int w = 64, int h = 64) {
        return TBXNotificationManager::BuildNotificationImage(id, file, 0, Loader(w, h),
                                                              [this] { ++unloads; });
    }
    std::string saved;
    std::filesystem::path folder;
    int loads = 0;
    int unloads = 0;
};

TEST_F(Builders, ImagesUpToTheLimitAreWrittenLargerOnesRefused) {
    struct Case {
        int w, h;
        bool written;
    };
    for (const auto& c : {Case{256, 256, true}, Case{257, 256, false}, Case{256, 257, false}}) {
        // The size serves as both id and file name, so no case can reuse another's file.
        const auto name = std::to_string(c.w) + "x" + std::to_string(c.h);
        const auto path = Build(name, name, c.w, c.h);
        EXPECT_EQ(!path.empty(), c.written) << name;
        if (c.written) {
            EXPECT_TRUE(Engine::Texture::LoadFile(path)) << name;
        }
    }
    // Of the three cases only the 256x256 one gets as far as the unloader.
    EXPECT_EQ(unloads, 1);
}

// The load count tells the story: the first build loads, the same id does not, a new id loads
// again into the same path, and a deleted file forces a third load although the map still holds
// its id.
TEST_F(Builders, TheSameIdReusesItsFileAnotherIdRewritesIt) {
    const auto path = Build("opponent-1", "avatar");
    EXPECT_EQ(path, (folder / "Attachments" / "avatar.png").string());
    EXPECT_EQ(Build("opponent-1", "avatar"), path);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Build("opponent-2", "avatar"), path);
    EXPECT_EQ(loads, 2);
    std::filesystem::remove(path);
    EXPECT_EQ(Build("opponent-2", "avatar"), path);
    EXPECT_EQ(loads, 3);
    EXPECT_TRUE(std::filesystem::exists(path));
    // The temporary file was renamed over the destination, so none stays behind.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(Builders, NotificationsCarryTheFeatureMarkerAndTheDefaultIconWithoutAnImage) {
    const KVT::System::DateTime at(2027, 5, 1, 19, 0, 0);
    const auto n = TBXNotificationManager::GenerateNotificationWithCustomImage(
        126, "leagues", "LeaguesSeasonsNotificationChannelID", "T", "B", "Go", at, "id", "file",
        [] { return std::shared_ptr<Engine::Texture>(); }, nullptr);
    // The loader gives no texture, so the path is empty; the default that replaces it is empty
    // too, as it is when no manager is registered.
    EXPECT_EQ(n.largeIconName, "");
    EXPECT_EQ(n.badgeCount, 1);
    EXPECT_EQ(n.actionTitle, "Go");
    EXPECT_EQ(KVT::Common::UserInfoToJson(n.userInfo),
              R"({"leagues":true,"parameter_notification_id":126})");
    // An icon name that is given is kept, and the default is not consulted.
    const auto withIcon = TBXNotificationManager::GenerateNotification(126, "leagues", "ch", "T",
                                                                       "B", "", at, "icon.png");
    EXPECT_EQ(withIcon.largeIconName, "icon.png");
}

}  // namespace
