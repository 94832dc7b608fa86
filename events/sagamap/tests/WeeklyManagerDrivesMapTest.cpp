// The weekly events manager's test subclass drives the map: it configures
// the controller at its first update, hands it every frame and stores the
// blocker's keys beside its own.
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

}  // namespace
}  // namespace KVT::Events::WeeklyTesting
