// The shipped header layouts' objective area: built with the header (its
// displays found and hidden), it leaves the header's height and spacing as a
// layout without it has them, through screen-size changes too, until the
// header shows objective content; the challenge bar then asks for its top
// spacing, less what the safe-area inset already gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "events/objectives/KVTObjectiveHeaderDisplay.h"
#include "events/objectives/KVTObjectiveHeaderElements.h"
#include "ui/shell/widgets/tests/ShellWidgetsTestSupport.h"

namespace ShellWidgetsTest {
namespace {

using KVT::Objectives::KVTObjectiveHeaderElements;

struct Sizes {
    float height, topPanel, spacing;
};
Sizes Measure(KVTHeaderController& header) {
    return {header.GetHeight(), header.GetTopPanelSize(),
            header.currentlyDisplayedElement->objectiveHeaderSpacing};
}
void ExpectSame(const Sizes& a, const Sizes& b) {
    EXPECT_FLOAT_EQ(a.height, b.height);
    EXPECT_FLOAT_EQ(a.topPanel, b.topPanel);
    EXPECT_FLOAT_EQ(a.spacing, b.spacing);
}

TEST(HeaderObjectiveArea, LeavesTheHeaderAsALayoutWithoutItUntilObjectiveContentShows) {
    struct Case {
        int width, height;
        float safeAreaTop;
    };
    for (const Case c : {Case{1080, 1920, 0}, Case{1920, 1080, 0}, Case{1080, 1920, 90}}) {
        SCOPED_TRACE(testing::Message()
                     << c.width << "x" << c.height << " inset " << c.safeAreaTop);
        ShellFixture plain(c.width, c.height);
        auto held = LayoutsWithoutObjectiveArea(plain.world);
        ASSERT_EQ(held.size(), std::size(HEADER_LAYOUTS));
        ShellFixture shipped(c.width, c.height);
        KVTUIManagerBaseCore::safeAreaTopOffset = c.safeAreaTop;
        KVTHeaderController* without = plain.MakeHeader();
        KVTHeaderController* with = shipped.MakeHeader();
        ASSERT_TRUE(without && with);
        EXPECT_EQ(without->currentlyDisplayedElement->objectiveHeaderElements.Get(), nullptr);

        // Every layout has its own area; the shown layout's has set itself up
        // (its displays found and hidden) and is out of sight.
        for (KVTHeaderElements* e : with->GetInstancedLayouts()) {
            auto* area =
                dynamic_cast<KVTObjectiveHeaderElements*>(e->objectiveHeaderElements.Get());
            ASSERT_NE(area, nullptr);
            EXPECT_FALSE(area->GetObject().IsActiveInHierarchy());
            if (e != with->currentlyDisplayedElement) continue;
            EXPECT_EQ(area->objectiveHeaders().size(), 3u);
            EXPECT_EQ(area->objectiveChallengeHeaders().size(), 3u);
            for (auto* display : area->objectiveHeaders())
                EXPECT_FALSE(dynamic_cast<Engine::Component&>(*display).GetObject().IsActiveSelf());
        }
        ExpectSame(Measure(*with), Measure(*without));
        EXPECT_FLOAT_EQ(Measure(*with).spacing, 0);

        // A screen-size change reaches the area and changes nothing either.
        with->HandleScreenSizeChanged(shipped.ui->currentLayout());
        without->HandleScreenSizeChanged(plain.ui->currentLayout());
        ExpectSame(Measure(*with), Measure(*without));

        // Objective content with the normal bar: no spacing of its own.
        with->SetHeaderContentMode(KVTIHeaderController::HeaderContentMode::Objective);
        KVTHeaderElements& e = *with->currentlyDisplayedElement;
        auto& area = dynamic_cast<KVTObjectiveHeaderElements&>(*e.objectiveHeaderElements);
        EXPECT_TRUE(area.GetObject().IsActiveInHierarchy());
        EXPECT_FLOAT_EQ(e.objectiveHeaderSpacing, 0);

        // The challenge bar asks for its spacing; an inset as deep covers it.
        area.objectiveChallengeHeaderBarContainer->GetObject().SetActive(true);
        e.UpdateObjectiveHeaderSpacing();
        const float wanted = area.challengeHeaderTopSpacing;
        EXPECT_GT(wanted, 0);
        EXPECT_FLOAT_EQ(e.objectiveHeaderSpacing, std::max(0.0f, wanted - c.safeAreaTop));

        with->SetHeaderContentMode(KVTIHeaderController::HeaderContentMode::Stats);
        EXPECT_FALSE(area.GetObject().IsActiveInHierarchy());
        EXPECT_FLOAT_EQ(e.objectiveHeaderSpacing, 0);
        KVTUIManagerBaseCore::safeAreaTopOffset = 0;
    }
}

}  // namespace
}  // namespace ShellWidgetsTest
