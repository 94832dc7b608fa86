#pragma once
// The controller fixture: a controller on the stand-in table, with a fixed
// seed and pool order, the storage environment's recorders and a frame driver.
#include <memory>

#include "foundations/tests/StorageTestSupport.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/controller/tests/ControllerTableStandIn.h"

namespace ControllerTest {

// A controller on the stand-in table, with a fixed seed and pool order.
class ControllerFixture : public StorageTest::StorageEnvironment {
protected:
    void SetUp() override {
        StorageEnvironment::SetUp();
        standIn = std::make_unique<StandInTable>();
        table = standIn->table;
    }
    void TearDown() override {
        logic.reset();
        standIn.reset();
        StorageEnvironment::TearDown();
    }
    RummyGameLogic& MakeLogic(std::int32_t seed) {
        logic = std::make_unique<RummyGameLogic>(gm, table, nullptr);
        logic->SetSeedSource([seed] { return seed; });
        logic->SetBotPoolShuffle([](auto&) {});
        logic->DoFirstUpdate();
        return *logic;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            timers.DoUpdate(KVT::Common::KVTTimeVals(0.02f, 0.02f));
            logic->DoUpdate(KVT::Common::KVTTimeVals(0.02f, 0.02f));
        }
    }

    std::unique_ptr<StandInTable> standIn;
    KVT::Timer::KVTTimerManager timers;
    FakeTable* table = nullptr;
    FakeGameManager gm;
    std::unique_ptr<RummyGameLogic> logic;
};

}  // namespace ControllerTest
