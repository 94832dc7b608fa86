/*
 * Checks the drawing test that tells whether textures can be packed on this device, first as a
 * direct call and then as a component that lives on a host object and reports through a callback
 * once frames run.
 */
#include <gtest/gtest.h>

#include "content/cards/KVTTexturePackerFunctionalityCheck.h"
#include "engine/core/World.h"

using KVT::Common::KVTTexturePackerFunctionalityCheck;
using KVT::Common::TexturePackerFunctionalityCheckResults;

TEST(TexturePackerCheck, DrawingIntoATargetReadsBackAndReportsOnce) {
    EXPECT_TRUE(KVTTexturePackerFunctionalityCheck::TryOnce());
    Engine::World world;
    auto& host = world.CreateObject("GameManager");
    KVTTexturePackerFunctionalityCheck::PerformTexturePackerFunctionalityCheck(host, 20, nullptr);
    // Without a callback nobody could receive the result, so no component is added.
    EXPECT_EQ(host.Find<KVTTexturePackerFunctionalityCheck>(), nullptr);
    int reports = 0;
    TexturePackerFunctionalityCheckResults got;
    KVTTexturePackerFunctionalityCheck::PerformTexturePackerFunctionalityCheck(
        host, 20, [&](const TexturePackerFunctionalityCheckResults& r) {
            ++reports;
            got = r;
        });
    // One try is enough here; the further frames would show a second report if the component went
    // on after its first.
    for (int i = 0; i < 5; ++i) world.RunFrame(1.0 / 60);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(got.isFunctionalityAvailable);
    EXPECT_EQ(got.numTries, 1);
}
