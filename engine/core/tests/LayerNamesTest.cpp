/*
 * Checks layer lookup both ways: a known name gives an index within the layer range that maps back
 * to it, case matters, and an unknown name gives -1.
 */
#include <gtest/gtest.h>

#include "engine/core/LayerNames.h"
#include "engine/core/Object.h"

using namespace Engine;

TEST(LayerNamesTest, NamedLayersRoundTripAndUnknownsAreRefused) {
    for (std::string_view name : {"Default", "MiniGames"}) {
        const int layer = LayerNames::NameToLayer(name);
        ASSERT_GE(layer, 0) << name;
        EXPECT_LT(layer, Object::LayerCount);
        EXPECT_EQ(LayerNames::LayerToName(layer), name);
    }
    EXPECT_EQ(LayerNames::NameToLayer("minigames"), -1);
    EXPECT_EQ(LayerNames::NameToLayer(""), -1);
    EXPECT_EQ(LayerNames::LayerToName(31), "");
}
