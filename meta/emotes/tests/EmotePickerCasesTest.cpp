// The swap case of two picker tiles: header and grid positions decide it.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "meta/emotes/TBXCustomizeEmotePickerElements.h"

namespace {

using TBX::Customization::TBXCustomizeEmotePickerElements;
using TBX::Customization::TBXCustomizeItem;
using Case = TBXCustomizeEmotePickerElements::AnimationCase;

TEST(EmotePickerCases, HeaderAndGridPositionsGiveTheSwapCase) {
    Engine::World world;
    auto& header = world.CreateObject("h").Add<TBXCustomizeItem>();
    auto& otherHeader = world.CreateObject("h2").Add<TBXCustomizeItem>();
    auto& grid = world.CreateObject("g").Add<TBXCustomizeItem>();
    auto& otherGrid = world.CreateObject("g2").Add<TBXCustomizeItem>();
    // This flag is the only difference set up between the tiles, so the expected cases have to
    // follow from it and from the argument order.
    header.isHeaderElement = otherHeader.isHeaderElement = true;
    // Row refers to the tiles instead of copying them, so the world that made them must outlive
    // the rows.
    struct Row {
        const TBXCustomizeItem& a;
        const TBXCustomizeItem& b;
        Case expected;
    };
    // The order of a pair matters: grid then header is a different case from header then grid.
    const Row rows[] = {
        {grid, header, Case::MoveInventoryItemToHeaderItem},
        {header, otherHeader, Case::SwapHeaderItems},
        {header, grid, Case::MoveHeaderItemToInventoryItem},
        {grid, otherGrid, Case::Unrecognized},
    };
    for (const Row& r : rows)
        EXPECT_EQ(TBXCustomizeEmotePickerElements::GetAnimationCase(r.a, r.b), r.expected);
}

}  // namespace
