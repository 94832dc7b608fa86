// The Android text renderer over a recording bridge: what crosses to the
// plug-in ("RenderText" with the Base64 strings, the sizes, the callback
// object and the colour), the packing request the plug-in makes, and its
// atlas object turned into the handler's atlas with the rows turned over.
#include <gtest/gtest.h>

#include "content/text/KVTAndroidTextRendererLogic.h"
#include "content/text/KVTNativeTextHandler.h"
#include "content/text/KVTNativeTextRendererChoice.h"
#include "content/text/KVTTexturePackerResultsAndroidProxy.h"
#include "content/text/KVTUnsupportedTextRenderLogic.h"
#include "engine/render/Texture.h"
#include "platform/tests/recorders/RecordingAndroidCallBridge.h"

using namespace KVT::Common;
using KVT::Platform::Android::AsInt;
using KVT::Platform::Android::AsObject;
using KVT::Platform::Android::KVTAndroidValue;
using KVT::Platform::Android::Testing::RecordingAndroidCallBridge;

namespace {

// The interface name by which the tests fire the callback proxy that the renderer hands to the
// plug-in.
constexpr const char* kCallback = KVTAndroidTextRendererLogicCB::INTERFACE_NAME;
constexpr const char* kAtlas = "com.quorvant.kvtraradorevodiveduvo.KVTTextRendererAtlas";

// Joins a real handler and Android renderer to the recording bridge. A test makes a request, plays
// the plug-in's part by firing the callback proxy, and reads the outcome from the atlas and the
// answer count.
struct AndroidTextRenderer : ::testing::Test {
    // Declared before the handler, whose renderer is given a reference to it, so the bridge is
    // destroyed after them.
    RecordingAndroidCallBridge bridge;
    KVTNativeTextHandler handler{std::make_unique<KVTAndroidTextRendererLogic>(bridge)};
    std::unique_ptr<KVTNativeTextAtlas> atlas;
    // Counts the handler's answers, so a test can tell no answer yet from an answer without an
    // atlas.
    int answers = 0;

    // Font size 20 and width limit 300 are fixed here; they are the two numbers the call log is
    // checked for.
    void Request(const std::vector<std::string>& strings, Engine::Color colour) {
        handler.RenderTextToAtlas(
            strings, 20, 300,
            [this](std::unique_ptr<KVTNativeTextAtlas> a) {
                ++answers;
                atlas = std::move(a);
            },
            colour);
    }
};

TEST_F(AndroidTextRenderer, TheStringsGoToThePluginAsBase64WithTheSizesAndColour) {
    // The second string has a two-byte UTF-8 letter, and the colour has channels above 1 and below
    // 0, so both conversions are tested off the easy path.
    Request({"Ann", "Zo\xC3\xAB"}, {0.5f, 1.2f, -1, 1});
    const auto log = bridge.Log();
    ASSERT_EQ(log.size(), 1u);
    // The colour becomes 0xFF7FFF00: alpha 255, red 127 from 127.5, green limited to 255 and blue
    // raised to 0. It is logged as a signed integer, hence the cast.
    EXPECT_EQ(log[0], std::string("static ") + KVTAndroidTextRendererLogic::TEXT_RENDERER_CLASS +
                          ".RenderText(o:String[],d:20.000000,d:300.000000,o:proxy:" + kCallback +
                          ",i:" + std::to_string(static_cast<std::int32_t>(0xFF7FFF00u)) + ")");
    ASSERT_EQ(bridge.stringArrays.size(), 1u);
    // "Ann" is three bytes and needs no padding; the second string is four bytes, so its Base64
    // form ends in two padding signs.
    EXPECT_EQ(bridge.stringArrays.begin()->second,
              (std::vector<std::optional<std::string>>{"QW5u", "Wm/Dqw=="}));
    EXPECT_EQ(bridge.released.size(), 1u) << "the string array is let go after the call";
    // The request by itself answers nothing; the handler waits for the plug-in's callback.
    EXPECT_EQ(answers, 0);
}

TEST_F(AndroidTextRenderer, ThePackingRequestIsAnsweredByAResultsProxy) {
    Request({"Ann", "Bo"}, {1, 1, 1, 1});
    // Stands in for the plug-in's object that carries the sizes of the string images.
    const auto dims = bridge.Make("com.quorvant.kvtraradorevodiveduvo.KVTTextRendererDimensions");
    const std::string dimsClass = bridge.ClassOf(dims);
    // In this object GetPackedX carries the widths and GetPackedY the heights, as the expected
    // packing below shows.
    bridge.Script(dimsClass + ".GetPackedX()", bridge.FloatArray({30, 20}));
    bridge.Script(dimsClass + ".GetPackedY()", bridge.FloatArray({10, 12}));
    const KVTAndroidValue answer = bridge.FireProxy(kCallback, "PackRectangles", {dims});
    EXPECT_NE(std::find(bridge.released.begin(), bridge.released.end(), dims.id),
              bridge.released.end())
        << "the dimensions object is let go";
    auto results = bridge.ProxyOf(KVTTexturePackerResultsAndroidProxy::INTERFACE_NAME);
    ASSERT_TRUE(results);
    EXPECT_EQ(bridge.ClassOf(AsObject(answer)),
              std::string("proxy:") + KVTTexturePackerResultsAndroidProxy::INTERFACE_NAME);
    // The same sizes packed directly give the expected layout, so the test does not depend on
    // where the packer puts each rectangle.
    const KVTTexturePackerResults expected = PackNativeTextRectangles({30, 20}, {10, 12});
    EXPECT_EQ(AsInt(results->Invoke("GetWidth", {})), expected.width);
    EXPECT_EQ(AsInt(results->Invoke("GetHeight", {})), expected.height);
    // Pairs each getter with the rectangle field it must return, so a mix-up of two components
    // shows under the getter's name.
    struct Component {
        const char* method;
        float KVTRect::*field;
    };
    for (const Component c :
         {Component{"GetPackedTextureX", &KVTRect::x}, Component{"GetPackedTextureY", &KVTRect::y},
          Component{"GetPackedTextureWidth", &KVTRect::width},
          Component{"GetPackedTextureHeight", &KVTRect::height}}) {
        SCOPED_TRACE(c.method);
        const auto values = bridge.ReadFloats(AsObject(results->Invoke(c.method, {})));
        ASSERT_EQ(values.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(values[i], expected[i].*c.field);
    }
    // Works on the proxy's own results; the separately packed expected ones stay in pixels and
    // serve as the measure below.
    results->Invoke("NormalizePackedRects", {});
    const auto widths = bridge.ReadFloats(AsObject(results->Invoke("GetPackedTextureWidth", {})));
    // A normalised width is the pixel width over the bin's width, so the first string's 30 becomes
    // 30 / expected.width.
    EXPECT_FLOAT_EQ(widths[0], 30.0f / static_cast<float>(expected.width));
}

TEST_F(AndroidTextRenderer, TheRenderedAtlasBecomesTheAtlasWithItsRowsTurnedOver) {
    // The first and last strings are equal on purpose: three places come back for two distinct
    // texts.
    Request({"Ann", "Bo", "Ann"}, {});
    const auto object = bridge.Make(kAtlas);
    const std::string cls = kAtlas;
    bridge.Script(cls + ".GetAtlasWidth()", 2);
    bridge.Script(cls + ".GetAtlasHeight()", 2);
    // Top-left, top-right, bottom-left (half-transparent red), bottom-right.
    bridge.Script(
        cls + ".GetAtlasColors()",
        bridge.IntArray(
            {static_cast<std::int32_t>(0xFF0000FFu), static_cast<std::int32_t>(0xFF00FF00u),
             static_cast<std::int32_t>(0x80FF0000u), static_cast<std::int32_t>(0xFFFFFFFFu)}));
    // The arrays run in the order of the strings: the first "Ann" is half the atlas wide at the
    // top left, the second is full width in the lower half.
    bridge.Script(cls + ".GetPackedX()", bridge.FloatArray({0, 0.5f, 0}));
    bridge.Script(cls + ".GetPackedY()", bridge.FloatArray({0, 0, 0.5f}));
    bridge.Script(cls + ".GetPackedWidths()", bridge.FloatArray({0.5f, 0.5f, 1}));
    bridge.Script(cls + ".GetPackedHeights()", bridge.FloatArray({0.5f, 0.5f, 0.5f}));
    // Plays the plug-in's finished answer; the handler has replied by the time this call returns,
    // as the count below requires.
    bridge.FireProxy(kCallback, "OnNativeTextRendered", {object});
    EXPECT_NE(std::find(bridge.released.begin(), bridge.released.end(), object.id),
              bridge.released.end())
        << "the atlas object is let go";
    ASSERT_EQ(answers, 1);
    ASSERT_TRUE(atlas);
    ASSERT_TRUE(atlas->atlasTexture);
    const auto& texture = *atlas->atlasTexture;
    EXPECT_EQ(texture.Name(), "KVTAndroidTextRendererAtlas");
    // The image's rows come from the top; the bottom-left one stays bottom left.
    EXPECT_EQ(texture.GetPixel(0, 1), (Engine::Color32{255, 0, 0, 128}));
    EXPECT_EQ(texture.GetPixel(0, 0), (Engine::Color32{0, 0, 255, 255}));
    // Two equal strings give one sprite, the later place.
    EXPECT_EQ(atlas->Count(), 2u);
    ASSERT_TRUE(atlas->Item("Ann"));
    // The first "Ann" had width 0.5 and the last 1, so a width of 1 proves that the later place
    // won.
    EXPECT_FLOAT_EQ(atlas->Item("Ann")->spriteRect.width, 1.0f);
}

TEST(UnsupportedTextRenderer, AnswersAtOnceWithoutAnAtlas) {
    // A request to this renderer is answered before RenderTextToAtlas returns, so the count can be
    // checked straight after it.
    KVTNativeTextHandler handler(std::make_unique<KVTUnsupportedTextRenderLogic>());
    int nones = 0;
    handler.RenderTextToAtlas({"Ann"}, 20, 100, [&](auto atlas) { nones += atlas == nullptr; }, {});
    EXPECT_EQ(nones, 1);
}

}  // namespace

TEST(PlatformTextRenderer, ThePluginOnADeviceAndTheEngineFontsElsewhere) {
    // Relies on no bridge being set when the test begins.
    EXPECT_TRUE(dynamic_cast<KVTEngineTextRendererLogic*>(CreatePlatformTextRendererLogic().get()));
    RecordingAndroidCallBridge bridge;
    KVT::Platform::Android::KVTIAndroidCallBridge::SetInstance(&bridge);
    EXPECT_TRUE(
        dynamic_cast<KVTAndroidTextRendererLogic*>(CreatePlatformTextRendererLogic().get()));
    // The bridge is a local of this test, so its pointer must be taken back before it is
    // destroyed. The checks above are EXPECT ones, which let the test run on to this line even
    // when they fail.
    KVT::Platform::Android::KVTIAndroidCallBridge::SetInstance(nullptr);
}
