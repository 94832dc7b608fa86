// The in-game button's placement: the hand's opposite side, the height with
// and without the toolbar, the height it adds, and the timer's visibility.
#include <gtest/gtest.h>

#include "events/sagamap/layout/KVTPlayfieldButtonLayout.h"

namespace KVT::SagaMap {
namespace {

TEST(PlayfieldButtonLayoutTest, PlacementFollowsHandToolbarAndLayout) {
    EXPECT_EQ(PlayfieldButtonContainer(true), KVTButtonContainer::Left);
    EXPECT_EQ(PlayfieldButtonContainer(false), KVTButtonContainer::Right);
    EXPECT_EQ(TargetHeightWithToolbar(true, 180, 34, 40), 146);
    EXPECT_EQ(TargetHeightWithToolbar(false, 180, 34, 40), 40);
    const struct {
        bool matches, overlap;
        float height;
    } cases[] = {{true, false, 150}, {true, true, 0}, {false, false, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(HeightAboveToolbar(c.matches, c.overlap, 100, 1.5f), c.height) << c.matches;
    EXPECT_FALSE(IsTimerContainerShown("Out of time", "Out of time"));
    EXPECT_TRUE(IsTimerContainerShown("2d 4h", "Out of time"));
}

}  // namespace
}  // namespace KVT::SagaMap
