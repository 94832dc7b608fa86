// The souvenir kind set up as a game that runs it would: on the Rummy UI
// manager built over the shipped screen directories, its screen types in
// the UI manager's world and its templates from the directory's entries.
// The airplane flies under the UI manager's canvas and the hub's reward
// collection makes the souvenir entry from its directory path. Set
// SOUVENIR_SHOTS to a folder to keep the pictures.
#include <gtest/gtest.h>

#include "engine/core/ObjectTemplate.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/ui/Canvas.h"
#include "events/framework/KVTRewardCollectionData.h"
#include "events/hub/KVTEventsRewardCollectionPrefabsSO.h"
#include "events/travel/souvenir/KVTTravelSouvenirAirplane.h"
#include "events/travel/souvenir/KVTTravelSouvenirRewardCollectionReward.h"
#include "events/travel/souvenir/screens/KVTTravelSouvenirEventsHubSagaMapScreenElements.h"
#include "events/travel/souvenir/tests/SouvenirFixture.h"
#include "ui/shell/tests/ShellFixture.h"

namespace KVT::Events::TravelSouvenir::Testing {
namespace {

// The shell's UI world with the shipped directories as the manager's stage.
struct ShellStage {
    // A camera over the UI manager's canvas, so the pictures show it.
    ShellStage() {
        Engine::Object& o = shell.world.CreateObject("UiCamera");
        o.GetTransform().SetLocalPosition({0, 0, -100});
        auto& camera = o.Add<Engine::Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(1920 / 2.0f);
        camera.SetBackgroundColor({0.1f, 0.3f, 0.2f, 1});
        shell.shell->uiRootCanvas.first->SetWorldCamera(&camera);
    }
    void StageFrame(float seconds) { shell.Step(seconds); }
    ShellTest::ShellFixture shell;
};

class SouvenirShellWiringTest : public SouvenirFixtureOn<ShellStage> {
protected:
    KVTTravelSouvenirEventsManager& PlaceInTheShell() {
        auto& m = Make();
        m.SetUpScreens(*shell.shell, [this](std::string_view entry) {
            return shell.shell->prefabDefs().Path(entry);
        });
        m.LoadFirebaseRemoteConfigData();
        m.DoFirstUpdate();
        return m;
    }
    const std::string& Entry(std::string_view entry) const {
        return shell.shell->prefabDefs().Path(entry);
    }
    void Shot(const std::string& name) {
        const char* dir = std::getenv("SOUVENIR_SHOTS");
        if (!dir) return;
        auto& world = shell.world;
        Engine::UI::Canvas::ForceUpdateCanvases(world);
        Engine::Texture frame(world.GetScreen().Width(), world.GetScreen().Height());
        Engine::SoftwareRenderDevice out(frame);
        Engine::SceneRenderer().Render(world, out);
        frame.SavePng(std::filesystem::path(dir) / (name + ".png"));
    }
};

TEST_F(SouvenirShellWiringTest, TheAirplaneAndTheRewardEntryComeFromTheDirectory) {
    for (const char* entry :
         {"travelSouvenirEventSagaMapUIScreenPath", "travelSouvenirEventSagaMapWorldSpacePath",
          "travelSouvenirAirplaneTransitionUI", "travelSouvenirCardTokenPath",
          "travelSouvenirRewardPrefab"})
        EXPECT_FALSE(Entry(entry).empty()) << entry;
    auto& m = PlaceInTheShell();
    EXPECT_EQ(m.tokenTemplates.cardToken, Entry("travelSouvenirCardTokenPath"));

    // The first deal behind the airplane, under the UI manager's canvas.
    m.StartDealWithoutSagaMap();
    Run(0.5f);
    ASSERT_NE(m.airplane(), nullptr) << "made from the directory's airplane";
    EXPECT_TRUE(m.airplane()->visible);
    EXPECT_FLOAT_EQ(m.airplane()->mapBlockerWidth, m.airplane()->canvasWidth);
    Shot("souvenir_shell_airplane");
    Run(1.0f);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "deal"), 1) << "dealt at mid-flight";
    Run(1.0f);
    EXPECT_TRUE(m.airplane()->destroyed);
    EXPECT_EQ(inputLocks, 0);

    // The map screen from its directory path in the UI manager's world, its
    // scrapbook closing through the UI manager's genie effect.
    m.OnEventGameDealt();
    deal.reset();
    m.ShowSagaMap(false, false);
    auto* screen = m.sagaMapUIController();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(m.IsTravelSouvenirEventSagaMapActive());
    int layouts = 0;
    screen->ForEachLayout<KVTTravelSouvenirEventsHubSagaMapScreenElements>(
        [&](KVTTravelSouvenirEventsHubSagaMapScreenElements& e) {
            ++layouts;
            EXPECT_EQ(e.genieEffectPrefab, Entry("uiGenieEffectPrefab"));
        });
    EXPECT_GT(layouts, 0);
    m.DismissSagaMap();
    Run(0.5f);

    // The hub's reward collection picks the directory's souvenir entry for
    // a souvenir event and the entry shows its three souvenirs.
    UI::KVTEventsRewardCollectionPrefabsSO prefabs;
    prefabs.travelSouvenirRewardPrefab = Entry("travelSouvenirRewardPrefab");
    auto definition = std::make_shared<KVTTravelSouvenirEventDefinition>();
    definition->_definitionId = 204;
    auto& art = definition->_travelSouvenirEventAssets;
    art.stickerResourceDefinition = "Images/Travel/Souvenir/sticker_4";
    art.stampsResourceDefinition = "Images/Travel/Souvenir/stamp_4";
    art.keychainResourceDefinition = "Images/Travel/Souvenir/keychain_4";
    const std::string path = prefabs.GetPrefabForRewardType(definition->rewards());
    ASSERT_EQ(path, Entry("travelSouvenirRewardPrefab"));
    auto& world = shell.world;
    auto tpl = world.GetResources().Load<Engine::ObjectTemplate>(path);
    ASSERT_NE(tpl, nullptr);
    Engine::Object* object = world.Instantiate(*tpl, shell.canvasObject);
    ASSERT_NE(object, nullptr);
    auto* entry = object->Find<KVTTravelSouvenirRewardCollectionReward>();
    ASSERT_NE(entry, nullptr) << "its type is in the UI manager's world";
    auto status = std::make_shared<KVTTravelSouvenirEventRewardsStatus>();
    status->badgeStatus = KVTTravelSouvenirEventBadgeStatus::ThirdBadge;
    entry->Init(KVTEventsRewardCollectionData(definition, status, DateTime(2024, 1, 23),
                                              DateTime(2024, 1, 26)));
    ASSERT_EQ(entry->rewardContainersList.size(), 3u);
    const auto& third = entry->rewardContainersList[2];
    EXPECT_TRUE(third.root->IsActiveSelf());
    for (const auto& image : third.rewardImagesList) {
        ASSERT_TRUE(image->GetSprite().has_value());
        EXPECT_NE(image->GetSprite()->GetTexture(), nullptr);
    }
    Shot("souvenir_shell_reward_entry");
    // Every template was found (this world has no music manager to ask).
    for (const auto& e : log.errors)
        EXPECT_NE(e.find("KVTMusicManager is null"), std::string::npos) << e;
}

}  // namespace
}  // namespace KVT::Events::TravelSouvenir::Testing
