/*
 * Checks how a spacing value is blended from the screen's aspect ratio and how the entry for the
 * current layout is picked from a list.
 */
#include <gtest/gtest.h>

#include "foundations/tests/KVTLogCaptureForTests.h"
#include "game/base/KVTPlayfieldSpacingValues.h"

using KVT::KVTPlayfieldSpacingValues;
using KVT::PlayfieldSpacingValue;
using KVT::Testing::LogCapture;
using KVT::UI::KVTLayout;

TEST(SpacingValues, BlendBetweenFourThreeAndSixteenNine) {
    const PlayfieldSpacingValue v{KVTLayout{}, 100.0f, 200.0f};
    struct Case {
        float w, h, expected;
    };
    // The ratio is placed between 4:3 and 16:9 and clamped at both ends. 1600x1000 is 1.6, which
    // lies 0.6 of the way, giving 100 + 0.6 * 100 = 160. A zero size gives the 4:3 value.
    const Case cases[] = {{2048, 1536, 100}, {1920, 1080, 200}, {1600, 1000, 160},
                          {1080, 1920, 100}, {3000, 1000, 200}, {0, 0, 100}};
    for (const auto& c : cases) {
        EXPECT_NEAR(KVTPlayfieldSpacingValues::GetSpacingValue(v, c.w, c.h), c.expected, 1e-3)
            << c.w << "x" << c.h;
    }
    EXPECT_EQ(KVTPlayfieldSpacingValues::GetSpacingValue({KVTLayout{}, 7, 7}, 1920, 1080), 7);

    KVTLayout tabletLandscape;
    tabletLandscape.device = KVTLayout::LayoutDevices::Tablet;
    tabletLandscape.orientation = KVTLayout::LayoutOrientations::Landscape;
    KVTLayout phone;
    phone.device = KVTLayout::LayoutDevices::Phone;
    KVTPlayfieldSpacingValues values;
    // Phone portrait fits the second entry, and it is taken ahead of the general one after it.
    values.playfieldHorizontalSize = {{tabletLandscape, 1, 1}, {phone, 2, 2}, {KVTLayout{}, 3, 3}};
    KVTLayout current;
    current.device = KVTLayout::LayoutDevices::Phone;
    current.orientation = KVTLayout::LayoutOrientations::Portrait;
    EXPECT_EQ(values.GetPlayfieldHorizontalSize(current, 1080, 1920), 2);
    current.device = static_cast<KVTLayout::LayoutDevices>(4);
    EXPECT_EQ(values.GetPlayfieldHorizontalSize(current, 1080, 1920), 3) << "the last one";
    values.playfieldHorizontalSize.pop_back();
    EXPECT_EQ(values.GetPlayfieldHorizontalSize(current, 1080, 1920), 2) << "no match: the last";

    LogCapture log;
    // An empty list has no last entry to fall back on, so the result is 0 and an error is logged.
    EXPECT_EQ(KVTPlayfieldSpacingValues::GetValueForBestMatch({}, current, 1, 1), 0.0f);
    EXPECT_FALSE(log.errors.empty());
    EXPECT_FALSE(KVTLayout::IsMatch(nullptr, &current));
}
