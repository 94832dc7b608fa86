#pragma once
// The play screen fixture: the world of PlayScreenWorld at 1280x720 over the
// storage environment's recorders.
#include "foundations/tests/StorageTestSupport.h"
#include "game/table/tests/PlayScreenWorld.h"

namespace TableTest {

class PlayScreen : public StorageTest::StorageEnvironment, public PlayScreenWorld {
protected:
    void SetUp() override {
        StorageEnvironment::SetUp();
        Build(1280, 720, false);
    }
    void TearDown() override {
        Reset();
        StorageEnvironment::TearDown();
    }
};

}  // namespace TableTest
