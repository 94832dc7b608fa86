// The weekly events manager's test subclass drives the map: it configures
// the controller at its first update, hands it every frame and stores the
// blocker's keys beside its own.
#include "engine/render/Texture.h"
#include "events/sagamap/KVTSagaMapWorldSpaceController.h"
#include "events/sagamap/tests/SagaMapFixture.h"
#include "events/weekly/tests/WeeklyFixture.h"

namespace KVT::Events::WeeklyTesting {
namespace {

class WeeklyManagerDrivesMap : public WeeklyFixture {
protected:
    WeeklyManagerDrivesMap() {
        KVT::SagaMap::KVTSagaMapWorldSpaceServices s;
        s.now = [this] { return manager.clock; };
        map = KVT::SagaMap::KVTSagaMapWorldSpaceController::Create(definitions, std::move(s));
        manager.sagaMapWorldSpaceController = map.get();
    }
    ~WeeklyManagerDrivesMap() override { manager.sagaMapWorldSpaceController = nullptr; }

    KVT::SagaMap::KVTSagaMapDefinitionsAsset definitions =
        KVT::SagaMap::Testing::ShippedDefinitions();
    std::unique_ptr<KVT::SagaMap::KVTSagaMapWorldSpaceController> map;
};

TEST_F(WeeklyManagerDrivesMap, TheFirstUpdateConfiguresTheMapAtTheWeeksLevel) {
    Begin();
    ASSERT_TRUE(map->sagaMapConfigData().has_value());
    EXPECT_EQ(map->currentLevel(), 1);
    EXPECT_GT(map->sagaMapConfigData()->totalNumLevels, 0);
    EXPECT_EQ(map->scrollView().scroller().markedLevel(), 1);
    EXPECT_EQ(map->GetBlockerLevel(), -1);  // dormant here
    Frame();
    const auto saved = Saved();
    EXPECT_TRUE(saved.HasKey("BlockerTimerState"));
    EXPECT_TRUE(saved.HasKey("BlockerUnblockTime"));
}

// The blocker spacing and exclusions the weekly manager holds for the week
// (from its remote values) reach the map; a spacing below 1 (none known) and
// no ranges leave the map's own.
TEST_F(WeeklyManagerDrivesMap, TheWeeksRemoteBlockerSpacingAndExclusionsReachTheMap) {
    Begin();
    const auto& shown = map->scrollView().definitions();
    const std::int32_t own = definitions.blockerLevelsDistance;
    const std::vector<KVT::SagaMap::KVTBlockerRange> ownRanges(
        definitions.excludedBlockerLevels.begin(), definitions.excludedBlockerLevels.end());
    manager.currentBlockerLevelDistance = own + 3;
    manager.currentBlockerExcludeRanges = {{2, 9}};
    map->UpdateSagaMapConfigData(manager.CreateSagaMapConfigData());
    EXPECT_EQ(shown.GetBlockerLevelsDistance(), own + 3);
    ASSERT_EQ(shown.GetBlockerExcludeLevels().size(), 1u);
    EXPECT_EQ(shown.GetBlockerExcludeLevels()[0].startLevel, 2);
    EXPECT_EQ(shown.GetBlockerExcludeLevels()[0].endLevel, 9);

    for (const std::int32_t none : {0, -1}) {
        manager.currentBlockerLevelDistance = none;
        manager.currentBlockerExcludeRanges.clear();
        map->UpdateSagaMapConfigData(manager.CreateSagaMapConfigData());
        EXPECT_EQ(shown.GetBlockerLevelsDistance(), own) << none;
        EXPECT_EQ(shown.GetBlockerExcludeLevels().size(), ownRanges.size());
    }
}

// The map's node asks the running weekly manager for a decoration level's
// picture: the week's n-th revealed decoration for the n-th decoration
// level, none for any other level.
TEST_F(WeeklyManagerDrivesMap, ADecorationLevelsPictureIsTheWeeksOneForItsPlaceInTheList) {
    Begin();
    auto* week = const_cast<KVTWeeklyEventDefinition*>(manager.GetCurrentEventDefinition());
    ASSERT_NE(week, nullptr);
    std::vector<std::shared_ptr<Engine::Texture>> pictures;
    week->eventResources->decorationRevealedResources.resize(3);
    for (int i = 0; i < 3; ++i) {
        pictures.push_back(
            std::make_shared<Engine::Texture>(4, 4, "decoration" + std::to_string(i)));
        auto& resource =
            week->eventResources->decorationRevealedResources[static_cast<std::size_t>(i)]
                .decorationRevealedResource;
        resource.asset = pictures.back();
        resource.isLoaded = true;
    }
    manager.dealsToDecorationNodeStatus = {4, 9, 13};
    const auto& host = map->scrollView().scroller().nodeButtonHost();
    ASSERT_TRUE(host.decorationPicture);
    const struct {
        std::int64_t level;
        std::shared_ptr<Engine::Texture> picture;
    } cases[] = {{4, pictures[0]}, {9, pictures[1]}, {13, pictures[2]},
                 {5, nullptr},     {0, nullptr},     {14, nullptr}};
    for (const auto& c : cases) {
        EXPECT_EQ(host.decorationPicture(c.level), c.picture) << c.level;
        EXPECT_EQ(manager.GetDecorationTextureByLevel(static_cast<std::int32_t>(c.level)),
                  c.picture)
            << c.level;
    }
}

}  // namespace
}  // namespace KVT::Events::WeeklyTesting
