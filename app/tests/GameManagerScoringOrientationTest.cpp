// The round's scoring asks the game manager to keep the screen as it is: a
// landscape screen may then turn only between its two landscape sides, a
// portrait one between its portrait sides; given back, the screen turns as
// the person's setting allows (every way by default).
#include <gtest/gtest.h>

#include "app/tests/GameManagerFixture.h"
#include "platform/system/KVTScreenOrientationService.h"

namespace {

class ScoringOrientation : public AppTest::GameManagerFixture {
protected:
    void SetUp() override { Start("rummy-scoring-orientation-test-"); }
    // Outlives the manager's use of it.
    KVT::Platform::KVTScreenOrientationService service;
};

TEST_F(ScoringOrientation, TheScreenKeepsItsOrientationUntilGivenBack) {
    manager->orientationService = &service;
    for (const bool portrait : {false, true}) {
        SCOPED_TRACE(portrait ? "portrait" : "landscape");
        manager->isUIPortrait = [portrait] { return portrait; };
        manager->LockScreenToCurrentOrientation();
        EXPECT_EQ(service.autorotateToPortrait, portrait);
        EXPECT_EQ(service.autorotateToPortraitUpsideDown, portrait);
        EXPECT_EQ(service.autorotateToLandscapeLeft, !portrait);
        EXPECT_EQ(service.autorotateToLandscapeRight, !portrait);
        manager->RestoreScreenToSupportedOrientations();
        EXPECT_TRUE(service.autorotateToPortrait && service.autorotateToLandscapeLeft);
    }
    manager->orientationService = nullptr;
}

}  // namespace
