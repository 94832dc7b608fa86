/*
 * Tests the colour conversions, the handler's matching of answers to requests, and the engine's
 * own renderer. A held renderer keeps the reply callback, so a test decides when an answer
 * arrives, which id it carries and how many places it has. The last test uses the engine renderer
 * instead and looks for ink in the finished pixels.
 */
#include <gtest/gtest.h>

#include "content/text/KVTNativeTextHandler.h"
#include "engine/render/Texture.h"

using namespace KVT::Common;

namespace {

// Keeps the last request and answers when the test says so.
struct HeldRenderer : KVTINativeTextRendererLogic {
    std::uint64_t lastId = 0;
    std::vector<std::string> lastStrings;
    // Kept after RenderText returns, so the test can call it late, repeatedly or with another
    // request's id.
    OnRendered reply;
    int calls = 0;
    void RenderText(std::uint64_t id, const std::vector<std::string>& strings, float, float,
                    std::int32_t, const OnRendered& onRendered) override {
        lastId = id;
        lastStrings = strings;
        reply = onRendered;
        ++calls;
    }
};

// Makes a 2 x 2 answer with the given number of places, which may differ from the number of
// strings to play a short answer.
KVTNativeTextRendering TwoByTwo(std::uint64_t id, std::size_t places) {
    KVTNativeTextRendering r{id, 2, 2, {1, 2, 3, 4}, {}, {}, {}, {}};
    for (std::size_t i = 0; i < places; ++i) {
        // Places alternate between the left and right half: the first has x 0, the second 0.5.
        r.x.push_back(0.5f * static_cast<float>(i % 2));
        r.y.push_back(0);
        r.widths.push_back(0.5f);
        r.heights.push_back(1);
    }
    return r;
}

}  // namespace

TEST(NativeText, ColoursCrossTheBridgeAsArgb) {
    // 0.5 * 255 = 127.5 is cut to 0x7F, 1.2 is limited to 0xFF and -1 to 0.
    EXPECT_EQ(static_cast<std::uint32_t>(ColorToArgb({0.5f, 1.2f, -1, 1})), 0xFF7FFF00u);
    EXPECT_EQ(static_cast<std::uint32_t>(ColorToArgb({0, 0, 0, 0})), 0xFF000000u);
    EXPECT_EQ(AndroidIntToColor(static_cast<std::int32_t>(0x80FF0000u)),
              (Engine::Color32{255, 0, 0, 128}));
    // Top-left, top-right, bottom-left, bottom-right: the bottom-left lands bottom-left.
    auto t = KVTNativeTextHandler::TextureFromArgb(2, 2, {1, 2, 3, 4});
    ASSERT_TRUE(t);
    // The third value is the first of the second row, so it is found at column 0, row 1.
    EXPECT_EQ(t->GetPixel(0, 1), AndroidIntToColor(3));
    EXPECT_EQ(t->Name(), "KVTAndroidTextRendererAtlas");
    // Three pixels cannot fill 2 x 2, so no texture is made.
    EXPECT_FALSE(KVTNativeTextHandler::TextureFromArgb(2, 2, {1, 2, 3}));
}

TEST(NativeText, OnlyTheCurrentRequestsFullAnswerMakesAnAtlas) {
    auto renderer = std::make_unique<HeldRenderer>();
    // Taken before the handler receives ownership; the reference stays good as long as the handler
    // keeps the renderer.
    HeldRenderer& r = *renderer;
    KVTNativeTextHandler handler(std::move(renderer));
    int nones = 0;
    // An empty list is answered with null by the handler itself and never reaches the renderer.
    handler.RenderTextToAtlas({}, 20, 100, [&](auto atlas) { nones += atlas == nullptr; }, {});
    EXPECT_EQ(nones, 1);
    EXPECT_EQ(r.calls, 0);

    std::unique_ptr<KVTNativeTextAtlas> got;
    handler.RenderTextToAtlas({"Ann", "Bo"}, 20, 100, [&](auto a) { got = std::move(a); }, {});
    // Saved now, because the second request overwrites the held id.
    const auto stale = r.lastId;
    handler.RenderTextToAtlas({"Cy", "Cy"}, 20, 100, [&](auto a) { got = std::move(a); }, {});
    auto staleReply = r.reply;
    // The callback is the newer request's; the old id inside the answer is what gets it refused.
    staleReply(TwoByTwo(stale, 2));
    EXPECT_FALSE(got);
    // One place for two strings.
    r.reply(TwoByTwo(r.lastId, 1));  // short: dropped, still pending
    EXPECT_FALSE(got);
    r.reply(TwoByTwo(r.lastId, 2));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->Count(), 1u);  // two equal strings, one sprite
    // Both places belong to "Cy"; the second, at x 0.5, replaces the first at 0.
    EXPECT_EQ(got->Item("Cy")->spriteRect.x, 0.5f);
    r.reply(TwoByTwo(r.lastId, 2));  // answered already
}

TEST(NativeText, EngineRendererPlacesEachStringWhereItsInkIs) {
    KVTNativeTextHandler handler(std::make_unique<KVTEngineTextRendererLogic>());
    std::unique_ptr<KVTNativeTextAtlas> atlas;
    handler.RenderTextToAtlas({"Ann", "Bartholomew"}, 24, 80, [&](auto a) { atlas = std::move(a); },
                              {1, 1, 1, 1});
    ASSERT_TRUE(atlas);
    const auto& t = *atlas->atlasTexture;
    for (const std::string name : {"Ann", "Bartholomew"}) {
        const Engine::Rect r = atlas->Item(name)->spriteRect;
        // The width limit was 80 pixels; the half pixel leaves room for rounding in the normalised
        // rectangle.
        EXPECT_LE(r.width * t.Width(), 80.5f) << name;
        int inked = 0;
        const int x0 = static_cast<int>(r.x * t.Width()),
                  x1 = static_cast<int>((r.x + r.width) * t.Width());
        // The rectangle's y counts from the bottom and GetPixel's from the top. In a texture 100
        // high, y 0.25 with height 0.25 covers rows 50 up to, but not including, 75.
        const int y1 = t.Height() - static_cast<int>(r.y * t.Height());
        const int y0 = t.Height() - static_cast<int>((r.y + r.height) * t.Height());
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) inked += t.GetPixel(x, y).a > 128;
        // Counting pixels of more than half alpha shows that the rectangle lies on drawn text and
        // not on an empty part of the atlas.
        EXPECT_GT(inked, 20) << name;
    }
}
