// The table drawn through the engine with no display: a playfield of three
// piles rendered offscreen at two screen sizes, checked pixel by pixel where
// the cards must land, and a scripted drag that moves a card onto another pile.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/backend/Backend.h"
#include "engine/backend/Host.h"
#include "engine/backend/InputScript.h"
#include "engine/backend/tests/WindowPathSupport.h"
#include "engine/render/Texture.h"
#include "game/base/tests/TableFixture.h"

using namespace TableTest;
using Engine::Color32;
using Engine::Vector2;

namespace {

// Face up, face down, and three fanned face-up cards.
constexpr const char* kLayouts = R"(<layouts><layout name="three piles" id="1">
    <tableau cards="OO" x="0.25" y="0.5" CardsCount="1"/>
    <tableau cards="XX" x="0.5" y="0.5" CardsCount="1"/>
    <tableau cards="OO" x="0.75" y="0.6" CardsCount="3"/>
</layout></layouts>)";

constexpr Color32 kTable(26, 128, 51);

bool Near(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) <= 6 && std::abs(a.g - b.g) <= 6 && std::abs(a.b - b.b) <= 6;
}

std::string Text(Color32 c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

struct RenderedTable {
    RenderedTable(int width, int height, std::string script = {}) : t(width, height) {
        t.game->camera->SetBackgroundColor(kTable.ToColor());
        t.AddLayouts(kLayouts);
        t.playfield->LoadLayouts("allLayoutsXml");
        t.Deal(1);
        Engine::BackendConfig config;
        config.width = width;
        config.height = height;
        config.dpi = 160;
        std::unique_ptr<Engine::InputScript> input;
        if (!script.empty()) {
            std::string error;
            auto parsed = Engine::InputScript::Parse(script, "drag", &error);
            EXPECT_TRUE(parsed) << error;
            if (parsed) input = std::make_unique<Engine::InputScript>(std::move(*parsed));
        }
        host = std::make_unique<Engine::Host>(
            Engine::CreateHeadlessBackend(config, std::move(input)), t.world);
    }
    // Runs the frames, then reads the last one back.
    void Run(int frames) {
        const auto file = std::filesystem::temp_directory_path() /
                          ("table-" + std::to_string(::getpid()) + "-" +
                           std::to_string(t.world.GetScreen().Width()) + ".png");
        host->AddScreenshot({t.world.Clock().FrameCount() + frames, file});
        std::string error;
        host->Run(frames, &error);
        ASSERT_EQ(error, "");
        shot = Engine::Texture::LoadFile(file, &error);
        ASSERT_TRUE(shot) << error;
        std::filesystem::remove(file);
    }
    // A pixel at a screen point (origin bottom left).
    Color32 At(Vector2 p) const {
        return shot->GetPixel(static_cast<int>(p.x), shot->Height() - 1 - static_cast<int>(p.y));
    }
    Table t;
    std::unique_ptr<Engine::Host> host;
    std::shared_ptr<Engine::Texture> shot;
};

}  // namespace

TEST(TableRender, CardsLandAtTheirPilesOnTwoScreens) {
    struct Screen {
        int w, h;
        float cardWidth, cardHeight;  // the positioner: an eighth of the width, 2:3
    };
    for (const Screen s : {Screen{800, 480, 100, 150}, Screen{480, 800, 60, 90}}) {
        RenderedTable r(s.w, s.h);
        r.Run(3);
        ASSERT_TRUE(r.shot);
        const float W = static_cast<float>(s.w), H = static_cast<float>(s.h);
        EXPECT_EQ(r.t.playfield->GetCurrentCardRect().width, s.cardWidth);
        const Vector2 piles[] = {
            {0.25f * W, 0.5f * H}, {0.5f * W, 0.5f * H}, {0.75f * W, 0.6f * H}};
        const Color32 faces[] = {RecordingCardLoader::FRONT_COLOR, RecordingCardLoader::BACK_COLOR,
                                 RecordingCardLoader::FRONT_COLOR};
        const int counts[] = {1, 1, 3};
        for (int i = 0; i < 3; ++i) {
            // The top card lies a quarter card lower per card beneath it.
            const Vector2 c = piles[i] - Vector2(0, (counts[i] - 1) * 0.25f * s.cardHeight);
            const std::string where =
                std::to_string(s.w) + "x" + std::to_string(s.h) + " pile " + std::to_string(i);
            EXPECT_TRUE(Near(r.At(c), faces[i])) << where << ": " << Text(r.At(c));
            // Inside the card's edges, then table beyond its shadow.
            EXPECT_TRUE(Near(r.At(c + Vector2(0.45f * s.cardWidth, 0)), faces[i])) << where;
            EXPECT_TRUE(Near(r.At(c + Vector2(0, -0.45f * s.cardHeight)), faces[i])) << where;
            EXPECT_TRUE(Near(r.At(c + Vector2(0.7f * s.cardWidth, 0)), kTable)) << where;
            EXPECT_TRUE(Near(r.At(c + Vector2(0, -0.7f * s.cardHeight)), kTable)) << where;
        }
        // The bottom card of the fan shows its upper edge above the others.
        EXPECT_TRUE(Near(r.At(piles[2] + Vector2(0, 0.45f * s.cardHeight)), faces[2]));
        EXPECT_TRUE(Near(r.At(piles[2] + Vector2(0, 0.7f * s.cardHeight)), kTable));
        EXPECT_TRUE(Near(r.At({0.5f * W, 0.9f * H}), kTable));
    }
}

TEST(TableRender, ScriptedDragMovesACardOntoAnotherPile) {
    // From the face-up single card (200, 240) to just below the fanned pile's
    // top card (600, 213), in small steps, then lifted.
    std::string script = "0.05 touch begin 0 200 240\n";
    for (int i = 1; i <= 10; ++i) {
        script += std::to_string(0.05 + 0.02 * i) + " touch move 0 " +
                  std::to_string(200 + 40 * i) + " " + std::to_string(240 - 2.7 * i) + "\n";
    }
    script += "0.30 touch end 0 600 213\n";
    RenderedTable r(800, 480, script);
    KVTCard* moved = r.t.Stack(0).GetTopCard();
    ASSERT_NE(moved, nullptr);
    r.Run(40);
    ASSERT_TRUE(r.shot);
    EXPECT_EQ(moved->myStack.Get(), &r.t.Stack(2));
    EXPECT_EQ(r.t.Stack(2).GetTopCard(), moved);
    EXPECT_TRUE(r.t.Stack(0).IsEmpty());
    EXPECT_EQ(r.t.game->touchStarts, 1);
    EXPECT_EQ(r.t.game->touchEnds, 1);
    // The moved card rests as the fourth card of the fan; its old place is table.
    const Vector2 slot = r.t.ScreenOf(r.t.Stack(2).GetPositionForCardIndex(3));
    EXPECT_NEAR(slot.y, 0.6f * 480 - 3 * 37.5f, 0.01f);
    EXPECT_TRUE(Near(r.At(slot - Vector2(0, 0.4f * 150)), RecordingCardLoader::FRONT_COLOR));
    EXPECT_TRUE(Near(r.At({200, 240}), kTable)) << Text(r.At({200, 240}));
}

TEST(TableRender, TheWindowsSdlRendererDrawsWhatTheRasterDraws) {
    for (const bool dragged : {false, true}) {
        // The table at rest, and in the middle of a drag with the card lifted.
        const std::string script =
            dragged ? "0.02 touch begin 0 200 240\n0.04 touch move 0 320 200\n" : "";
        RenderedTable r(800, 480, script);
        r.Run(4);
        ASSERT_TRUE(r.shot);
        const Engine::WindowPath::Drawn sdl = Engine::WindowPath::DrawThroughSdl(r.t.world);
        if (!sdl.frame) GTEST_SKIP() << sdl.missing;
        const Engine::WindowPath::Difference d = Engine::WindowPath::Compare(*r.shot, *sdl.frame);
        EXPECT_LE(d.differing, 0.03) << "dragged " << dragged;
        EXPECT_LE(d.far, 0.001) << "dragged " << dragged;
    }
}
