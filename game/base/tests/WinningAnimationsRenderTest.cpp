// Card winning animations drawn through the engine with no display: a table
// of 1280 x 720 is dealt, an animation runs headless to its middle, and one
// offscreen frame is checked pixel by pixel where its cards must lie and
// where the table must show. Set WINNING_ANIMATION_RENDER_DIR to keep the
// frames as PNG files there.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/backend/Backend.h"
#include "engine/backend/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/base/tests/TableFixture.h"
#include "game/base/tests/WinningAnimationsTestSupport.h"
#include "game/base/winning/KVTWinningAnimationCardCamera.h"
#include "game/base/winning/animations/KVTWinningAnimationBounceTrail.h"
#include "game/base/winning/animations/KVTWinningAnimationBreakout.h"
#include "game/base/winning/animations/KVTWinningAnimationCastles.h"
#include "game/base/winning/animations/KVTWinningAnimationFigures.h"
#include "game/base/winning/animations/KVTWinningAnimationModel3D.h"
#include "game/base/winning/animations/KVTWinningAnimationPulse.h"
#include "game/base/winning/animations/KVTWinningAnimationSVG.h"
#include "game/base/winning/animations/KVTWinningAnimationSimpleParticles.h"
#include "game/base/winning/animations/KVTWinningAnimationSpider.h"
#include "game/base/winning/rigged/KVTWinningAnimationMultipleRigged3DModels.h"
#include "game/base/winning/rigged/KVTWinningAnimationRigged3DModel.h"
#include "game/base/winning/rigged/KVTWinningAnimationRigged3DModelController.h"

using namespace TableTest;
using Engine::Color32;
using Engine::Vector2;

namespace {

constexpr const char* kLayouts = R"(<layouts><layout name="one pile" id="1">
    <tableau cards="OO" x="0.5" y="0.5" CardsCount="52"/>
</layout></layouts>)";

constexpr Color32 kTable(26, 128, 51);

bool Near(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) <= 8 && std::abs(a.g - b.g) <= 8 && std::abs(a.b - b.b) <= 8;
}

struct RenderedAnimation {
    RenderedAnimation() : t(1280, 720) {
        t.game->camera->SetBackgroundColor(kTable.ToColor());
        t.AddLayouts(kLayouts);
        t.playfield->LoadLayouts("allLayoutsXml");
        t.Deal(1);
        t.world.Random().Reseed(7);
        // Small cards, as a phone's table shows them.
        card = {0, 0, 64, 96};
        const float tableCardWidth = t.playfield->GetCurrentCardRect().width;
        for (KVTCard* c : t.playfield->deck()->myCards())
            c->UpdateNormalScale(c->GetNormalScaleValue() * card.width / tableCardWidth);
        screen = {-640, -360, 1280, 720};
        playfield = {-600, -330, 1200, 660};
        Engine::BackendConfig config;
        config.width = 1280;
        config.height = 720;
        config.dpi = 160;
        host =
            std::make_unique<Engine::Host>(Engine::CreateHeadlessBackend(config, nullptr), t.world);
    }
    // Runs the animation for so many seconds, then draws one frame; with
    // `drawEveryFrame` every frame on the way is drawn too.
    void RunAndDraw(KVTWinningAnimationBase& a, float seconds, const std::string& name,
                    bool drawEveryFrame = false) {
        a.StartSequence({});
        const float step = 1.0f / 60.0f;
        std::string error;
        for (float s = 0; s < seconds - 1e-4f; s += step) {
            a.DoUpdate(KVTTimeVals(step, step));
            if (drawEveryFrame) host->Run(1, &error);
        }
        Draw(name);
    }
    // Draws one frame now into `shot`.
    void Draw(const std::string& name) {
        std::string error;
        const char* keep = std::getenv("WINNING_ANIMATION_RENDER_DIR");
        const auto file = keep ? std::filesystem::path(keep) / (name + ".png")
                               : std::filesystem::temp_directory_path() /
                                     (name + "-" + std::to_string(::getpid()) + ".png");
        host->AddScreenshot({t.world.Clock().FrameCount() + 1, file});
        host->Run(1, &error);
        ASSERT_EQ(error, "");
        shot = Engine::Texture::LoadFile(file, &error);
        ASSERT_TRUE(shot) << error;
        if (!keep) std::filesystem::remove(file);
    }
    // The table's felt as the app lays it: a picture far behind the cards,
    // in front of the camera's background.
    void AddFelt(Color32 colour) {
        auto texture = std::make_shared<Engine::Texture>(16, 9);
        texture->Fill(colour);
        Engine::Object& felt = t.world.CreateObject("Felt");
        felt.GetTransform().SetPosition({0, 0, 890});
        felt.Add<Engine::SpriteRenderer>().SetSprite(
            Engine::Sprite::FromTexture(texture, 16.0f / screen.width));
    }
    Color32 AtWorld(Engine::Vector3 world) const {
        const Vector2 p = t.ScreenOf(world);
        return shot->GetPixel(static_cast<int>(p.x), shot->Height() - 1 - static_cast<int>(p.y));
    }
    Color32 AtCard(const KVTCard* c) const { return AtWorld(c->GetTransform().Position()); }
    KVTDeck* deck() { return t.playfield->deck(); }

    Table t;
    Engine::Rect card, screen, playfield;
    std::unique_ptr<Engine::Host> host;
    std::shared_ptr<Engine::Texture> shot;
};

const Color32 kFront = RecordingCardLoader::FRONT_COLOR;

TEST(WinningAnimationRender, FlagWavesInFourRowsAcrossThePlayfield) {
    RenderedAnimation r;
    KVTWinningAnimationFlag flag(r.deck(), r.playfield, r.screen, r.card);
    r.RunAndDraw(flag, 1.5f + 2.75f, "flag");
    ASSERT_TRUE(r.shot);
    for (std::size_t i : {0u, 12u, 20u, 38u, 51u})
        EXPECT_TRUE(Near(r.AtCard(flag.cardDestinations[i].card), kFront)) << i;
    // Between the rows and above the flag: table.
    EXPECT_TRUE(Near(r.AtWorld({0, 300, 0}), kTable));
    EXPECT_TRUE(Near(r.AtWorld({0, -300, 0}), kTable));
}

TEST(WinningAnimationRender, NestedCirclesShowTwoRingsAroundAnEmptyCentre) {
    RenderedAnimation r;
    KVTWinningAnimationNestedCircles circles(r.deck(), r.playfield, r.screen, r.card);
    r.RunAndDraw(circles, 3.5f, "nested-circles");
    ASSERT_TRUE(r.shot);
    // Cards at the sides of both rings (the outer ring's top and bottom lie
    // beyond a landscape screen).
    for (std::size_t i : {6u, 19u, 32u, 45u})
        EXPECT_TRUE(Near(r.AtCard(circles.cardDestinations[i].card), kFront)) << i;
    EXPECT_TRUE(Near(r.AtWorld({0, 0, 0}), kTable));
    EXPECT_TRUE(Near(r.AtWorld({600, 0, 0}), kTable));
}

TEST(WinningAnimationRender, SquareZoomInSpreadsThePileTowardsTheScreenEdges) {
    RenderedAnimation r;
    KVTWinningAnimationSquareZoomIn square(r.deck(), r.playfield, r.screen, r.card);
    square.Initialize(r.deck(), r.playfield, r.screen, r.card);
    r.RunAndDraw(square, 53 * 0.025f + 1.0f + 2.0f, "square-zoom-in");
    ASSERT_TRUE(r.shot);
    // On the way out: a square band of overlapping cards, every card the
    // same share of the way to the frame, around an empty middle.
    const auto share = [&](std::size_t i) {
        const auto at = square.cards()[i]->GetTransform().Position();
        const auto to = square.FramePosition(i, 0);
        return std::max(std::abs(at.x / to.x), std::abs(at.y / to.y));
    };
    const float first = share(0);
    EXPECT_GT(first, 0.2f);
    EXPECT_LT(first, 0.95f);
    for (std::size_t i : {6u, 13u, 20u, 26u, 33u, 39u, 45u}) {
        EXPECT_NEAR(share(i), first, 0.02f) << i;
        EXPECT_FALSE(Near(r.AtCard(square.cards()[i]), kTable)) << i;
    }
    EXPECT_TRUE(Near(r.AtWorld({0, 0, 0}), kTable));
}

TEST(WinningAnimationRender, CastleStandsInTheMiddleBeforeTheCannonball) {
    RenderedAnimation r;
    KVTWinningAnimationCastleCollapse castle(r.deck(), r.playfield, r.screen, r.card);
    r.RunAndDraw(castle, 1.6f + 0.3f, "castle-collapse");
    ASSERT_TRUE(r.shot);
    EXPECT_FALSE(castle.hasCollided);
    for (std::size_t i : {0u, 10u, 30u, 45u})
        EXPECT_TRUE(Near(r.AtCard(castle.cardDestinations[i].card), kFront)) << i;
    EXPECT_TRUE(Near(r.AtWorld({-560, 300, 0}), kTable));
}

TEST(WinningAnimationRender, BreakoutShowsItsWallPaddleAndBall) {
    RenderedAnimation r;
    KVTWinningAnimationBreakout breakout(r.deck(), r.playfield, r.screen, r.card);
    r.RunAndDraw(breakout, 1.0f + 0.25f, "breakout");
    ASSERT_TRUE(r.shot);
    ASSERT_TRUE(breakout.hasBallAndPaddle());
    EXPECT_TRUE(Near(r.AtWorld(breakout.playerPosition()), kFront));
    EXPECT_TRUE(Near(r.AtWorld(breakout.ballPosition()), kFront));
    for (std::size_t i = 0; i < breakout.enemyCards.size(); ++i) {
        const auto& brick = breakout.cardDestinations[breakout.enemyCards[i]];
        const bool knocked = brick.scale.x == 0.0f;
        EXPECT_EQ(Near(r.AtCard(brick.card), kFront), !knocked) << i;
    }
}

TEST(WinningAnimationRender, BounceTrailsLeaveImagesBehindTheCards) {
    RenderedAnimation r;
    using Trail = KVTWinningAnimationBounceTrail;
    const auto camera = WinningTest::AddBounceTrailCamera(r.t.world);
    Trail trail(Trail::BounceTrailMode::NORMAL, nullptr, WinningTest::kBounceTrailCamera, r.deck(),
                r.playfield, r.screen, r.card);
    // The felt's colour differs from the camera's background: the trails must
    // lie over the felt, as in the app.
    const Color32 felt(20, 100, 60);
    r.AddFelt(felt);
    // The first king's place a moment after its throw, then later.
    r.RunAndDraw(trail, 0.3f, "bounce-trail-early", true);
    ASSERT_TRUE(r.shot);
    ASSERT_FALSE(trail.activeProjectiles.empty());
    KVTCard* first = trail.activeProjectiles[0].targetCard;
    const Engine::Vector3 early = first->GetTransform().Position();
    EXPECT_TRUE(Near(r.AtWorld(early), kFront));
    std::string error;
    const float step = 1.0f / 60.0f;
    for (int i = 0; i < 40; ++i) {
        trail.DoUpdate(KVTTimeVals(step, step));
        r.host->Run(1, &error);
    }
    r.RunAndDraw(trail, 0.0f, "bounce-trail");
    ASSERT_TRUE(r.shot);
    const Engine::Vector3 now = first->GetTransform().Position();
    ASSERT_GT(std::hypot(now.x - early.x, now.y - early.y), r.card.height);
    EXPECT_TRUE(Near(r.AtWorld(now), kFront));
    // Where the card was, its earlier image remains; far from every path, the felt.
    EXPECT_FALSE(Near(r.AtWorld(early), felt));
    EXPECT_TRUE(Near(r.AtWorld({-600, 320, 0}), felt));
}

TEST(WinningAnimationRender, TheSpiderStandsOnItsLegsWhileItWalks) {
    RenderedAnimation r;
    KVTWinningAnimationSpider spider(r.deck(), r.playfield, r.screen, r.card);
    r.RunAndDraw(spider, 2.2f, "spider");
    ASSERT_TRUE(r.shot);
    for (std::size_t leg = 0; leg < 4; ++leg)
        for (std::size_t k : {0u, 1u, 6u, 12u})
            EXPECT_FALSE(Near(r.AtCard(spider.fullSuitCardLists[leg][k]), kTable))
                << leg << " " << k;
    EXPECT_TRUE(Near(r.AtWorld({0, -330, 0}), kTable));
}

// The 3D figures draw through their camera rig, on the layer the table's
// camera leaves out.
struct PerspectiveRender : RenderedAnimation {
    PerspectiveRender() : rig(WinningTest::AddCameraRig(t.world)) {
        t.game->camera->SetCullingMask(Engine::Camera::kAllLayers &
                                       ~(1u << KVTWinningAnimationCardCamera::CARD_3D_LAYER));
    }
    void Prepare(KVTWinningAnimationModel3D& figure) {
        figure.SetCameraRigTemplate(WinningTest::kCameraRig);
        figure.SetCardLookForPerspective("", "Card3D");
    }
    Engine::Camera* RigCamera(const KVTWinningAnimationModel3D& figure) const {
        Engine::Object* root = figure.cameraRootObject();
        return root ? root->FindInChildren<Engine::Camera>() : nullptr;
    }
    // The shot's pixel at a world point seen through the camera.
    Color32 Through(const Engine::Camera& camera, Engine::Vector3 world) const {
        const Engine::Vector3 p = camera.WorldToScreenPoint(world);
        return shot->GetPixel(static_cast<int>(p.x), shot->Height() - 1 - static_cast<int>(p.y));
    }
    bool TableAt(int x, int y) const { return Near(shot->GetPixel(x, y), kTable); }
    std::shared_ptr<Engine::ObjectTemplate> rig;
};

TEST(WinningAnimationRender, TheCylinderTurnsInPerspectiveThroughTheRigCamera) {
    PerspectiveRender r;
    KVTWinningAnimationOutsideCylinder cylinder(r.deck(), r.playfield, r.screen, r.card);
    r.Prepare(cylinder);
    r.RunAndDraw(cylinder, 1.0f + 2.0f, "outside-cylinder");
    ASSERT_TRUE(r.shot);
    const Engine::Camera* camera = r.RigCamera(cylinder);
    ASSERT_NE(camera, nullptr);
    // Every card of the front half shows where the camera sees it.
    const float axis = cylinder.nodeHierarchy()->GetTransform().Position().z;
    int checked = 0;
    for (const auto& d : cylinder.cardDestinations) {
        const Engine::Vector3 at = d.card->GetTransform().Position();
        if (at.z > axis - 0.5f * cylinder.figureScale() * r.card.width) continue;
        EXPECT_FALSE(Near(r.Through(*camera, at), kTable)) << d.name;
        ++checked;
    }
    EXPECT_GT(checked, 8);
    EXPECT_TRUE(Near(r.AtWorld({-600, 320, 0}), kTable));
}

// One card tilted 60 degrees about its horizontal axis: its near edge shows
// wider than its far edge, by the ratio of their distances from the camera.
TEST(WinningAnimationRender, ATiltedCardIsForeshortened) {
    PerspectiveRender r;
    // A quarter turn about z in the model undoes the figure's own quarter
    // turn about up, so the card faces the camera, leaning.
    KVTWinningAnimationModel3D model(r.deck(), r.playfield, r.screen, r.card,
                                     std::string_view("1s 0 0 0 1.0471976 0 1.5707964 1 1 1"));
    model.beginType = KVTWinningAnimationModel3D::BeginType::DEAL;
    model.performanceType = KVTWinningAnimationModel3D::PerformanceType::SPIN;
    r.Prepare(model);
    r.RunAndDraw(model, 0.4f, "tilted-card");
    ASSERT_TRUE(r.shot);
    const auto& ct = model.cardDestinations[0].card->GetTransform();
    // The card's face (white) down a column beside the table's pile, and
    // the run of face through that column on a row.
    auto face = [&](int x, int y) {
        const Color32 c = r.shot->GetPixel(x, y);
        return c.r > 200 && c.g > 200 && c.b > 200;
    };
    const int x = r.shot->Width() / 2 - 80;
    int top = -1, bottom = -1;
    for (int y = 0; y < r.shot->Height(); ++y)
        if (face(x, y)) {
            if (top < 0) top = y;
            bottom = y;
        }
    ASSERT_GT(bottom - top, 100) << "the card spans rows " << top << " to " << bottom;
    auto width = [&](int y) {
        int left = x, right = x;
        while (left > 0 && face(left - 1, y)) --left;
        while (right + 1 < r.shot->Width() && face(right + 1, y)) ++right;
        return right - left + 1;
    };
    const int span = bottom - top;
    const float upper = static_cast<float>(width(top + span / 10));
    const float lower = static_cast<float>(width(bottom - span / 10));
    // The screen's upper rows show the card's top edge; it leans towards the
    // camera when its up axis points back (towards -z).
    const bool topNearer = (ct.Rotation() * Engine::Vector3{0, 1, 0}).z < 0.0f;
    const float nearWidth = topNearer ? upper : lower, farWidth = topNearer ? lower : upper;
    // The edges lie h sin 60 / 2 before and behind the figure's plane, d
    // from the camera: about 1.7 times as wide near as far for these cards
    // (a flat, orthographic card would show equal widths).
    ASSERT_NE(r.RigCamera(model), nullptr);
    EXPECT_GT(nearWidth, 1.4f * farWidth) << nearWidth << " " << farWidth;
    EXPECT_LT(nearWidth, 2.1f * farWidth) << nearWidth << " " << farWidth;
}

// The house of cards' start: each card drops onto its place from a
// playfield's height above it (along the leaning figure's up). A fifth of a
// second in, the first card is drawn a third of that height above its place,
// where nothing else is yet, and its place is still empty; once the begin is
// over the cards show on their places.
TEST(WinningAnimationRender, TheHouseOfCardsCardsDropOntoTheirPlaces) {
    PerspectiveRender r;
    KVTWinningAnimationHouseOfCards house(r.deck(), r.playfield, r.screen, r.card);
    r.Prepare(house);
    r.RunAndDraw(house, 0.2f, "house-of-cards-start");
    ASSERT_TRUE(r.shot);
    const Engine::Camera* camera = r.RigCamera(house);
    ASSERT_NE(camera, nullptr);
    const auto& first = house.cardDestinations[0];
    const Engine::Vector3 place = first.destination->GetTransform().Position();
    const Engine::Vector3 up =
        house.nodeHierarchy()->GetTransform().Rotation() * Engine::Vector3{0, 1, 0};
    const float flown = 0.2f / 0.3f;
    EXPECT_FALSE(Near(r.Through(*camera, place + up * (r.playfield.height * (1 - flown))), kTable));
    EXPECT_TRUE(Near(r.Through(*camera, place), kTable));
    WinningTest::Advance(house, house.beginDuration - 0.2f);
    r.Draw("house-of-cards-built");
    ASSERT_TRUE(r.shot);
    int shown = 0;
    for (const auto& d : house.cardDestinations)
        shown += !Near(r.Through(*camera, d.destination->GetTransform().Position()), kTable);
    EXPECT_GT(shown, 30);
}

// The card burst's start: its pile shows at once, small, at the
// playfield's centre (here off the screen's middle, where the table's pile
// lies); the cards still to fly in wait there, not on the table.
TEST(WinningAnimationRender, TheCardBurstsPileShowsAtOnceAtThePlayfieldsCentre) {
    RenderedAnimation r;
    const Engine::Rect offCentre{-200, -330, 800, 660};  // centre (200, 0)
    KVTWinningAnimationSimpleParticles burst(r.deck(), offCentre, r.screen, r.card);
    r.RunAndDraw(burst, 1.0f / 60.0f, "card-burst-start");
    ASSERT_TRUE(r.shot);
    EXPECT_TRUE(Near(r.AtWorld({200, 0, 0}), kFront));
    // Shrunk to 0.3: a card width beside the centre is table.
    EXPECT_TRUE(Near(r.AtWorld({200 + r.card.width, 0, 0}), kTable));
    // The last cards (0.02 s apart) wait in the pile, not on the table.
    for (std::size_t i : {30u, 45u, 51u})
        EXPECT_NEAR(burst.cardDestinations[i].card->GetTransform().Position().x, 200.0f, 1e-3f)
            << i;
}

TEST(WinningAnimationRender, TheSvgHeartFormsFromTheDrawing) {
    RenderedAnimation r;
    std::ifstream in(std::string(RUMMY_SOURCE_DIR) +
                     "/assets/results/winning_animations/heart.svg");
    std::stringstream text;
    text << in.rdbuf();
    KVTWinningAnimationSVG heart(r.deck(), r.playfield, r.screen, r.card, text.str(), false);
    ASSERT_EQ(heart.cardDestinations.size(), 52u);
    heart.beginType = KVTWinningAnimationSVG::BeginType::BASIC_DEAL;
    heart.performanceType = KVTWinningAnimationSVG::PerformanceType::THROB;
    r.RunAndDraw(heart, 1.5f + 2.0f, "svg-heart");
    ASSERT_TRUE(r.shot);
    for (std::size_t i : {0u, 13u, 26u, 39u, 51u})
        EXPECT_FALSE(Near(r.AtCard(heart.cardDestinations[i].card), kTable)) << i;
    // The heart's middle and the screen's corners stay empty.
    EXPECT_TRUE(Near(r.AtWorld({0, 0, 0}), kTable));
    EXPECT_TRUE(Near(r.AtWorld({-620, -340, 0}), kTable));
}

// The dancer of cards stands in the middle over the hidden table cards,
// drawn by its own perspective camera, and moves between two frames.
TEST(WinningAnimationRender, TheRiggedDancerIsDrawnAndMoves) {
    RenderedAnimation r;
    const auto rig = WinningTest::AddRigAssets(r.t.world);
    KVTWinningAnimationRigged3DModel dancer(r.deck(), r.playfield, r.screen, r.card,
                                            WinningTest::kDancerRig, WinningTest::kDanceClip, 6.0f,
                                            20.0f);
    dancer.setDisplayingPreview(true);  // the test table's game is in progress
    r.RunAndDraw(dancer, 1.0f, "rigged-dancer-a");
    ASSERT_TRUE(r.shot);
    const auto first = r.shot;
    WinningTest::Advance(dancer, 0.4f);
    r.Draw("rigged-dancer-b");
    ASSERT_TRUE(r.shot);
    int drawn = 0, moved = 0;
    for (int y = 100; y < 620; y += 2)
        for (int x = 400; x < 880; x += 2) {
            drawn += !Near(first->GetPixel(x, y), kTable);
            moved += !Near(first->GetPixel(x, y), r.shot->GetPixel(x, y));
        }
    EXPECT_GT(drawn, 3000);  // of 62400 samples
    EXPECT_GT(moved, 300);
    // The figure keeps to the middle and the table's cards are hidden: the
    // corners and the bottom middle show the table.
    for (auto [x, y] : {std::pair{5, 5}, {1274, 5}, {5, 714}, {1274, 714}, {640, 710}})
        EXPECT_TRUE(Near(r.shot->GetPixel(x, y), kTable)) << x << "," << y;
}

// Two dancers under a time limit (a quick victory): the step ends at the
// limit and the queue lets the animation go, yet both figures slide out on
// the world's frames and are gone once out.
TEST(WinningAnimationRender, APairAtItsTimeLimitSlidesOutAfterItsStepEnds) {
    RenderedAnimation r;
    const auto rig = WinningTest::AddRigAssets(r.t.world);
    auto pair = std::make_shared<KVTWinningAnimationMultipleRigged3DModels>(
        r.deck(), r.playfield, r.screen, r.card,
        std::vector<KVTWinningAnimationMultipleRigged3DModels::Part>{
            {WinningTest::kDancerRig, WinningTest::kDanceClip, 6.0f, 0.0f},
            {WinningTest::kDancerRig, WinningTest::kDanceClip, 6.0f, 0.0f}},
        2.0f);
    pair->setDisplayingPreview(true);  // the test table's game is in progress
    pair->setCenterOnRectParameters(true);
    pair->timeLimit = 3.0f;
    int completions = 0;
    pair->StartSequence([&] { ++completions; });
    const float took = WinningTest::RunToEnd(*pair, completions);
    EXPECT_NEAR(took, 3.0f, 0.05f);
    r.Draw("rigged-pair-at-limit");
    ASSERT_TRUE(r.shot);
    const auto atLimit = r.shot;
    std::vector<Engine::Handle<Engine::Object>> roots;
    std::vector<float> homes;
    for (const auto& part : pair->winningAnimationRigged3DModels) {
        ASSERT_NE(part->controller(), nullptr);
        roots.push_back(part->controller()->parentTransform);
        homes.push_back(part->controller()->homePosition.x);
    }
    pair.reset();  // as the queue drops its ended step
    std::string error;
    r.host->Run(14, &error);  // a quarter of a second on
    r.Draw("rigged-pair-sliding");
    ASSERT_TRUE(r.shot);
    const auto sliding = r.shot;
    for (std::size_t i = 0; i < roots.size(); ++i) {
        ASSERT_NE(roots[i].Get(), nullptr) << "figure " << i << " slides, it does not vanish";
        EXPECT_GT(roots[i]->GetTransform().LocalPosition().x, homes[i] + 1.0f) << i;
    }
    r.host->Run(30, &error);
    for (const auto& root : roots) EXPECT_EQ(root.Get(), nullptr) << "removed once out";
    r.Draw("rigged-pair-gone");
    ASSERT_TRUE(r.shot);
    int drawn = 0, stillDrawn = 0, moved = 0, left = 0;
    for (int y = 20; y < 700; y += 4)
        for (int x = 20; x < 1260; x += 4) {
            drawn += !Near(atLimit->GetPixel(x, y), kTable);
            stillDrawn += !Near(sliding->GetPixel(x, y), kTable);
            moved += !Near(atLimit->GetPixel(x, y), sliding->GetPixel(x, y));
            left += !Near(r.shot->GetPixel(x, y), kTable);
        }
    EXPECT_GT(drawn, 1000);  // of 53010 samples
    EXPECT_GT(stillDrawn, 500) << "the figures slide out, they do not vanish";
    EXPECT_GT(moved, 300);
    EXPECT_EQ(left, 0) << "gone once out";
}

}  // namespace
