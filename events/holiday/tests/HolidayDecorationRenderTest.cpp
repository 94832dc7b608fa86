// A decoration turning over on the holiday map (the real screen and map from
// the shipped templates), drawn offscreen: the win that opens a decoration
// level walks the map there and reveals its card; midway the card (the
// shipped decoration art, at the card's place, scale and tilt) is drawn over
// the nodes around it. The test draws the map state itself. Set
// HOLIDAY_SHOTS to a folder to keep the picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "events/holiday/tests/HolidayMapFixture.h"
#include "events/map/KVTHolidayEventsSagaMapNodeButtons.h"

namespace KVT::Events::Holiday::Testing {
namespace {

using Engine::Color32;

class HolidayDecorationRenderTest : public HolidayMapFixture {};

TEST_F(HolidayDecorationRenderTest, AWonDecorationLevelTurnsItsCardOver) {
    auto& m = PlaceOnMap(false);
    for (auto& d : m.eventDefinitionCollection->eventDefinitions)
        d->_holidayEventAssets.decorationRevealedResources = {
            {"Images/Holiday/festive/decoration_1"}, {}, {}, {}, {}};
    m.DoFirstUpdate();
    m.activeEvent()->SetEventProgress(3);
    m.activeEvent()->MarkEventAttempted();
    m.ShowSagaMap(false, false);
    WinLevel();  // level 4: level 5, a decoration, opens
    m.ShowSagaMap(true, false);
    auto* map = m.sagaMapWorldSpaceController();
    ASSERT_NE(map, nullptr);
    auto* node = map->scroller().GetNodeForLevel(5);
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(m.sagaMapConfigData->NodeTypeForLevel(5), KVTEventsHubSagaMapNodeType::Decoration);
    ASSERT_NE(node->activeButton(), nullptr);
    EXPECT_EQ(node->activeButton()->GetNodeButtonType(), KVTEventsHubSagaMapNodeType::Decoration);
    auto* decoration =
        dynamic_cast<KVTEventsHubSagaMapLevelNodeButtonDecoration*>(node->activeButton());
    ASSERT_NE(decoration, nullptr);
    EXPECT_EQ(decoration->cardFrontSprite.sprite, "Images/Holiday/festive/decoration_1");

    // The card's face is the object the reveal's tweens move.
    const auto face = [&]() -> const Engine::Transform& {
        return decoration->cardFrontTransform->GetTransform();
    };
    // Runs the walk (and the game loop's tweens) until the card is midway
    // through its reveal.
    bool sawReveal = false;
    for (int i = 0; i < 600 && !(sawReveal && face().LocalScale().x > 0.6f); ++i) {
        map->DoUpdate({1.0f / 60, 1.0f / 60});
        Step(1.0f / 60);
        sawReveal |= decoration->revealing();
    }
    ASSERT_TRUE(sawReveal);
    ASSERT_NE(decoration->cardFrontTransform.Get(), nullptr);
    ASSERT_TRUE(decoration->cardFrontTransform->IsActiveSelf());
    const Engine::Transform& t = face();

    // The picture: nodes 3 to 7 as discs, the card over them.
    const auto art = Engine::Texture::LoadFile(std::string(RUMMY_SOURCE_DIR) +
                                               "/assets/Images/Holiday/festive/decoration_1.png");
    ASSERT_TRUE(art);
    Engine::Texture shot(360, 480);
    for (auto& p : shot.Pixels()) p = {236, 242, 236, 255};
    const SagaMap::KVTMapPoint centre = node->MarkerPoint();
    constexpr float kPx = 60.0f;  // pixels per map unit
    const auto toPx = [&](SagaMap::KVTMapPoint p) {
        return std::pair<float, float>{180 + (p.x - centre.x) * kPx, 240 - (p.y - centre.y) * kPx};
    };
    for (std::int32_t level = 3; level <= 7; ++level) {
        const auto* n = map->scroller().GetNodeForLevel(level);
        if (!n) continue;
        const auto [cx, cy] = toPx(n->MarkerPoint());
        for (int y = 0; y < shot.Height(); ++y)
            for (int x = 0; x < shot.Width(); ++x)
                if (std::hypot(x - cx, y - cy) < 22)
                    shot.SetPixel(
                        x, y, level <= 5 ? Color32{60, 170, 90, 255} : Color32{150, 150, 160, 255});
    }
    const auto [kx, ky] = toPx({t.LocalPosition().x, t.LocalPosition().y});
    const float w = 1.6f * kPx * t.LocalScale().x, h = w * art->Height() / art->Width();
    const float a = t.LocalEulerAngles().z * 3.14159265f / 180.0f;
    for (int y = 0; y < shot.Height(); ++y)
        for (int x = 0; x < shot.Width(); ++x) {
            const float dx = x - kx, dy = y - ky;
            const float u = (dx * std::cos(a) - dy * std::sin(a)) / w + 0.5f;
            const float v = (dx * std::sin(a) + dy * std::cos(a)) / h + 0.5f;
            if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
            const Color32 c = art->GetPixel(static_cast<int>(u * art->Width()),
                                            static_cast<int>(v * art->Height()));
            if (c.a > 128) shot.SetPixel(x, y, c);
        }
    if (const char* dir = std::getenv("HOLIDAY_SHOTS"))
        shot.SavePng(std::filesystem::path(dir) / "holiday_decoration_turning.png");
    // The card's centre shows the art's tree green.
    const Color32 middle = shot.GetPixel(static_cast<int>(kx), static_cast<int>(ky));
    EXPECT_GT(middle.g, middle.r);
    EXPECT_GT(middle.g, 90);
}

}  // namespace
}  // namespace KVT::Events::Holiday::Testing
