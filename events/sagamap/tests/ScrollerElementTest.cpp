// Scroller elements: the base's naming and indexing as any derived element
// sees it, and the weekly element's labels, locked path, top-down hiding
// and node taps that a drag cancels.
#include <string>
#include <vector>

#include "events/sagamap/tests/SagaMapFixture.h"

namespace KVT::SagaMap::Testing {
namespace {

// The smallest concrete element: the pure input hooks do nothing, so what the tests see comes from
// the base class.
class RecordingElement : public KVTVerticalScrollerElement {
public:
    void CancelPossibleButtonClicks() override {}
    void HookIntoPointerEvents(PointerCallback, PointerCallback, PointerCallback,
                               NodeClickCallback) override {}
    void Refresh() override {}
    // Each entry reads name|index|start node|node argument|inf or fin. Reading the first three
    // through the base's getters is what shows that they were updated before the hook ran.
    void OnCurrentIndexUpdated(std::int64_t nodeIndex, bool isInfinite) override {
        // The base has stored both indices and renamed before this runs.
        seen.push_back(name() + "|" + std::to_string(currentIndex()) + "|" +
                       std::to_string(currentStartNodeIndex()) + "|" + std::to_string(nodeIndex) +
                       "|" + (isInfinite ? "inf" : "fin"));
    }
    std::vector<std::string> seen;
};

TEST(VerticalScrollerElementTest, FirstUpdateDropsEveryCopySuffixAndReindexingRenames) {
    struct Case {
        const char* name;
        const char* original;
    };
    // The suffix is removed wherever it stands and however often it occurs, so "A(Clone)B" becomes
    // "AB"; a name without it, even an empty one, stays as it was.
    for (const Case& c : {Case{"ElementLeft(Clone)", "ElementLeft"},
                          Case{"ElementLeft(Clone)(Clone)", "ElementLeft"}, Case{"A(Clone)B", "AB"},
                          Case{"Plain", "Plain"}, Case{"", ""}}) {
        RecordingElement e;
        e.SetName(c.name);
        e.DoFirstUpdate();
        EXPECT_EQ(e.originalName(), c.original) << c.name;
    }
    RecordingElement e;
    e.SetName("ElementRight(Clone)");
    e.DoFirstUpdate();
    e.SetMetrics({"ElementRight", 3, 4.5f, 2.0f, 1.5f});
    e.UpdateCurrentIndex(7, true, 19);
    // The start node 6442450941 is three times the element index 2147483647 and does not fit in 32
    // bits, so a narrowed value would show up in the recorded text. The second name is again built
    // from the original name, not from "Element 7 [ElementRight]".
    e.UpdateCurrentIndex(2147483647LL, false, 6442450941LL);
    EXPECT_EQ(e.seen,
              (std::vector<std::string>{
                  "Element 7 [ElementRight]|7|19|19|inf",
                  "Element 2147483647 [ElementRight]|2147483647|6442450941|6442450941|fin"}));
    // The height is the sum of the last two metrics, 2.0 + 1.5 = 3.5; the 4.5 plays no part in it.
    EXPECT_FLOAT_EQ(e.totalHeight(), 3.5f);
    EXPECT_EQ(e.amountOfItemsInElement(), 3);
    e.UpdateLocalPosition({0.0f, -12.5f});
    EXPECT_FLOAT_EQ(e.localPosition().y, -12.5f);
}

// Looks among the elements spawned right now and goes from the index to the slot that holds the
// object. An index that is scrolled out gives null, so callers assert before using the result.
KVTSagaMapScrollerElement* LiveElement(KVTSagaMapProceduralVerticalScroller& s,
                                       std::int64_t index) {
    for (const auto& e : s.window().spawnedElements())
        if (e.index == index) return s.ElementInSlot(e.slot);
    return nullptr;
}

TEST_F(SagaMapFixture, AnElementBelowTheStartHidesItsBottomNodeAndLocksFromTheCurrentLevel) {
    Configure(5);
    auto* e = LiveElement(scroller(), 1);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->levelNodes.size(), 3u);
    // Node i carries level start + i + 1. With start -1 the three nodes would be levels 0, 1 and
    // 2, and as there is no level 0 the bottom node is hidden.
    e->UpdateCurrentIndex(1, false, -1);
    EXPECT_FALSE(e->levelNodes[0].active);
    EXPECT_TRUE(e->levelNodes[1].active);
    EXPECT_EQ(e->levelNodes[1].button()->levelNumberText.text, "1");
    EXPECT_EQ(e->levelNodes[2].name, "Level 2");
    // Current level 5: segments leaving 1-4 filled, 5 and up locked.
    e->UpdateCurrentIndex(1, false, 2);
    // With start 2 the segments belong to levels 3, 4 and 5, so just the last one is locked.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(e->pathSegments[i].locked, 3 + static_cast<int>(i) >= 5) << i;
    // Lookups take zero-based node indices, not level numbers: 3 - 2 gives segment 1 and 4 - 2
    // gives node 2, which shows level 5. An index outside the element gives null.
    EXPECT_EQ(e->GetPathSegment(3), &e->pathSegments[1]);
    EXPECT_EQ(e->GetNode(4), &e->levelNodes[2]);
    EXPECT_EQ(e->GetNode(40), nullptr);
    EXPECT_EQ(e->GetHighestNode(), &e->levelNodes[2]);
}

TEST_F(SagaMapFixture, ActiveNodesAndSegmentsChangeFromTheTopDown) {
    Configure(5);
    struct Case {
        bool active;
        int count;
        std::vector<bool> want;
    };
    // A count above the three nodes hides them all, and zero or a negative count changes nothing.
    // Count 1 hides the top node, and count 2 leaves just the bottom one.
    for (const Case& c :
         {Case{false, 10, {false, false, false}}, Case{false, 0, {true, true, true}},
          Case{false, -3, {true, true, true}}, Case{false, 1, {true, true, false}},
          Case{false, 2, {true, false, false}}}) {
        auto* e = LiveElement(scroller(), 2);
        ASSERT_NE(e, nullptr);
        // Everything is switched on again first, so that a case does not inherit what the previous
        // one hid.
        e->UpdateElementActiveNodes(true, 3);
        e->UpdateElementActiveSegments(true, 3);
        e->UpdateElementActiveNodes(c.active, c.count);
        e->UpdateElementActiveSegments(c.active, c.count);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(e->levelNodes[i].active, c.want[i]) << c.count << " node " << i;
            EXPECT_EQ(e->pathSegments[i].active, c.want[i]) << c.count << " segment " << i;
        }
    }
}

TEST_F(SagaMapFixture, ANodeTapClicksItsLevelUnlessADragCancelledIt) {
    Configure(5);
    auto& w = scroller().window();
    int downs = 0, ups = 0;
    // The replacement handlers count the calls and pass them on to the window, which still has to
    // see them to recognise a drag. The screen y is divided by 40 to serve as the position in map
    // units.
    scroller().SetPointerHandlers(
        [&](KVTScreenPoint p) {
            ++downs;
            w.OnPointerDown(p, p.y / 40.0f, true);
        },
        [&](KVTScreenPoint) {
            ++ups;
            w.OnPointerUp();
        },
        [&](KVTScreenPoint p) { w.OnDrag(p, p.y / 40.0f, true); });
    auto* e = LiveElement(scroller(), 2);
    ASSERT_NE(e, nullptr);
    e->NodePointerDown(1, {0, 0});
    e->NodePointerUp(1, {0, 0});
    // Element 2 starts at node 4 here, so its node 1 is level 4 + 1 + 1 = 6.
    EXPECT_EQ(clicked, (std::vector<std::int32_t>{6}));
    // A drag past the threshold cancels the press on every live element.
    e->NodePointerDown(1, {0, 0});
    e->NodeDrag(1, {0, 4});
    e->NodeDrag(1, {0, 60});
    e->NodePointerUp(1, {0, 60});
    EXPECT_EQ(clicked, (std::vector<std::int32_t>{6}));
    // The cancelled press still delivers its pointer-up: the window has to end the drag even
    // though no click follows.
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 2);
    // A node past the element's end is ignored.
    e->NodePointerUp(9, {0, 0});
    // Index 9 lies beyond the three nodes, so not even the pointer-up handler runs.
    EXPECT_EQ(ups, 2);
}

}  // namespace
}  // namespace KVT::SagaMap::Testing
