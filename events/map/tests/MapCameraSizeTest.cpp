// The open map sizes its cameras for the screen it is shown on: a tablet in
// landscape and a phone in portrait take their own playfield sizes.
#include "events/map/tests/EventsMapFixture.h"

namespace KVT::Events::Testing {
namespace {

TEST_F(EventsMapFixture, TheMapsCameraSizeFollowsTheScreensLayout) {
    using L = ::KVT::UI::KVTLayout;
    L tabletLandscape;
    tabletLandscape.device = L::LayoutDevices::Tablet;
    tabletLandscape.orientation = L::LayoutOrientations::Landscape;
    L phone;
    phone.device = L::LayoutDevices::Phone;
    definitions.playfieldSpacingValues.playfieldHorizontalSize = {{tabletLandscape, 0.8f, 0.8f},
                                                                  {phone, 0.4f, 0.4f}};
    Open(3);
    const float k = definitions.orthgraphicCameraSizingConstant;
    EXPECT_FLOAT_EQ(map->GetOrthographicSize(), 0.4f * k);  // the fixture's phone screen
    map->SetScreen(2048.0f, 1536.0f, true);
    EXPECT_FLOAT_EQ(map->GetOrthographicSize(), 0.8f * k);
}

}  // namespace
}  // namespace KVT::Events::Testing
