// Element arithmetic: first node indices without a loop, the node search for
// any 32-bit level index, and the refusal of templates without nodes.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "events/sagamap/layout/tests/LayoutFixture.h"
#include "foundations/tests/KVTLogCaptureForTests.h"

namespace KVT::SagaMap::Testing {
namespace {

TEST(ElementCycleTest, StartingNodeIndicesCountTheNodesBelow) {
    // Start 1 node, cycle 3, 2, 4.
    const auto c = Cycle(1, {3, 2, 4});
    // Element 4 starts after the start element and one full cycle, 1 + 3 + 2 + 4 = 10, and element
    // 7 after two, 1 + 2 * 9 = 19. A negative element counts as having no nodes below it.
    const struct {
        std::int64_t element, firstNode;
    } cases[] = {{0, 0}, {1, 1}, {2, 4}, {3, 6}, {4, 10}, {5, 13}, {7, 19}, {-3, 0}};
    for (const auto& k : cases)
        EXPECT_EQ(c.StartingNodeIndex(k.element), k.firstNode) << "element " << k.element;
    // Slot 0 is the start template and the cycle takes slots 1 to 3, so element 6 gives (6 - 1)
    // mod 3 = 2, plus 1.
    EXPECT_EQ(c.TemplateSlotOf(0), 0);
    EXPECT_EQ(c.TemplateSlotOf(4), 1);  // (4 - 1) mod 3 = 0
    EXPECT_EQ(c.TemplateSlotOf(6), 3);
}

TEST(ElementCycleTest, TwoRepeatingTemplatesOfThreeAfterAOneLevelStart) {
    const auto c = Cycle(1, {3, 3});
    EXPECT_EQ(c.StartingNodeIndex(1), 1);
    EXPECT_EQ(c.StartingNodeIndex(2), 4);
    // Nine elements of three nodes follow the start: 1 + 9 * 3 = 28, so element 10 holds nodes 28
    // to 30.
    EXPECT_EQ(c.StartingNodeIndex(10), 28);
    const struct {
        std::int64_t node, element;
    } cases[] = {{0, 0}, {1, 1}, {3, 1}, {4, 2}, {28, 10}, {30, 10}, {31, 11}};
    for (const auto& k : cases) EXPECT_EQ(c.ElementIndexForNode(k.node), k.element) << k.node;
    // The ending element holds the index one past the last level: for 30
    // levels it shows 29 to 31, for 28 it lies wholly past the map.
    EXPECT_EQ(c.ElementIndexForNode(30), 10);
    EXPECT_EQ(c.ElementIndexForNode(28), 10);
}

TEST(ElementCycleTest, EveryNodeIndexResolvesToTheElementHoldingIt) {
    // The mix covers a single repeating template, uneven ones and templates of one node, where
    // element borders lie closest together.
    for (const auto& c : {Cycle(1, {3}), Cycle(2, {3, 2, 4}), Cycle(4, {1}), Cycle(1, {5, 1})}) {
        for (std::int64_t e = 0; e < 300; ++e) {
            const std::int64_t first = c.StartingNodeIndex(e);
            const int count = c.TemplateOf(e).amountOfItemsInElement;
            for (std::int64_t n = first; n < first + count; ++n)
                ASSERT_EQ(c.ElementIndexForNode(n), e) << "node " << n;
        }
        EXPECT_EQ(c.ElementIndexForNode(-5), 0);
    }
}

// With a start of 1 and a cycle of 3, the top index 2147483647 is the first node of element
// 715827883. The end of that element, first + 3, no longer fits in 32 bits, so these sums need
// std::int64_t.
TEST(ElementCycleTest, TheLargestLevelIndexResolvesIn64BitArithmetic) {
    const std::int64_t top = std::numeric_limits<std::int32_t>::max();
    for (const auto& c : {Cycle(1, {1}), Cycle(1, {3}), Cycle(3, {2, 7})}) {
        const std::int64_t e = c.ElementIndexForNode(top);
        const std::int64_t first = c.StartingNodeIndex(e);
        EXPECT_LE(first, top);
        EXPECT_GT(first + c.TemplateOf(e).amountOfItemsInElement, top);
    }
    // With one node per element, the element index equals the node index.
    EXPECT_EQ(Cycle(1, {1}).ElementIndexForNode(top), top);
}

// An empty cycle, a start without nodes and one empty template among valid ones are each refused;
// the log names the empty template.
TEST(ElementCycleTest, TemplatesWithoutNodesOrWithoutACycleAreRefused) {
    KVT::Testing::LogCapture log;
    EXPECT_FALSE(KVTSagaMapElementCycle::Create(Metrics("Start", 1), {}).has_value());
    EXPECT_FALSE(
        KVTSagaMapElementCycle::Create(Metrics("Start", 0), {Metrics("E", 3)}).has_value());
    EXPECT_FALSE(
        KVTSagaMapElementCycle::Create(Metrics("Start", 1), {Metrics("E", 3), Metrics("Empty", 0)})
            .has_value());
    EXPECT_TRUE(log.Contains("Empty holds no level nodes"));
    EXPECT_TRUE(KVTSagaMapElementCycle::Create(Metrics("Start", 1), {Metrics("E", 3)}).has_value());
}

}  // namespace
}  // namespace KVT::SagaMap::Testing
