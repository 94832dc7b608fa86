// The table's look: the frame round the table, the border and emote values
// of the layout, the stock's counter following the game state, the HUD's
// seat templates and registered sequences, the seats' clips and the
// versus text's fade.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/table/RummyBackgroundBorder.h"
#include "game/table/RummyDrawCounterController.h"
#include "game/table/RummyDrawStack.h"
#include "game/table/RummyHUDAvatarView.h"
#include "game/table/RummyHUDPlayerScoreView.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/RummyLeaguesVersusAnimationController.h"
#include "game/table/RummyPlayfieldPositionerBase.h"
#include "game/table/tests/HudTestSupport.h"
#include "ui/framework/tween/KVTFloatTweeners.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"

namespace {

using namespace TableTest;
using Engine::Rect;
using Rummy::Table::RummyBackgroundBorder;
using Rummy::Table::RummyHUDManager;
using Rummy::Table::RummyPlayfieldParameters;

// --- The frame ------------------------------------------------------------------------

TEST(BackgroundBorder, CoversTheWidestMarginAndTurnsInLandscape) {
    // One border serves every case in turn, so the last, portrait case also proves that the
    // quarter turn and the flipped UVs set by the landscape case are undone.
    Engine::World world;
    Engine::Object& root = world.CreateObject("Root");
    RummyBackgroundBorder& border = RummyBackgroundBorder::Create(root);
    // 64 sprite pixels at 100 per unit: u = 0.64.
    const float u = border.spriteBorderPixelDist / 100.0f;
    // Both rectangles are x, y, width and height. The camera's edges minus the inner area's give
    // the four margins: in the first case the inner area spans -4.5 to 4.2 in a camera of -5 to 5,
    // so 0.5 is left below and 0.8 above.
    struct Case {
        Rect camera, inner;
        float minimumScale, scale;
        bool landscape;
    };
    for (const Case c : {
             // Portrait, widest margin 0.8 on the top: s = 2 x 0.8 / u.
             Case{Rect(-3, -5, 6, 10), Rect(-2.5f, -4.5f, 5, 8.7f), 0.5f, 1.6f / u, false},
             // Landscape, margins of 0.4: s = 0.8 / u.
             Case{Rect(-5, -3, 10, 6), Rect(-4.6f, -2.6f, 9.2f, 5.2f), 0.5f, 0.8f / u, true},
             // An inner area beyond the camera: no margin, the smallest scale.
             Case{Rect(-3, -5, 6, 10), Rect(-4, -6, 8, 12), 0.75f, 0.75f, false},
         }) {
        // The scale makes half the sprite's border, u * s / 2, as wide as the widest margin. In
        // the first case s is 1.6 / 0.64 = 2.5, and 0.64 * 2.5 / 2 gives back 0.8. The minimum of
        // 0.5 has no effect there; it decides only when the margins ask for less.
        border.SetBackgroundBorderDimensions(c.camera, c.inner, c.minimumScale);
        const auto& t = border.GetTransform();
        EXPECT_NEAR(t.LocalScale().x, c.scale, 1e-4f);
        EXPECT_NEAR(t.Position().x, c.inner.x + c.inner.width / 2, 1e-4f);
        EXPECT_NEAR(t.Position().y, c.inner.y + c.inner.height / 2, 1e-4f);
        const Engine::Vector2 size = border.spriteRenderer->Size();
        // The size is in local units, before the transform's scale, so the inner area is divided
        // by the scale and one border width is added, half for each side. For the first case that
        // is 0.64 + 5 / 2.5 = 2.64 by 0.64 + 8.7 / 2.5 = 4.12.
        const Engine::Vector2 want{u + c.inner.width / c.scale, u + c.inner.height / c.scale};
        // Landscape turns the frame a quarter and swaps the sprite's sides.
        EXPECT_NEAR(size.x, c.landscape ? want.y : want.x, 1e-3f);
        EXPECT_NEAR(size.y, c.landscape ? want.x : want.y, 1e-3f);
        // The angle is read back in the range 0 to 360, so the landscape turn of -90 degrees
        // arrives as 270 and has 360 taken off before it is compared.
        const float z = t.LocalEulerAngles().z;
        EXPECT_NEAR(c.landscape ? z - 360.0f : z, c.landscape ? -90.0f : 0.0f, 0.01f);
        EXPECT_FLOAT_EQ(
            border.spriteRenderer->GetMaterial().GetFloat(RummyBackgroundBorder::FLIP_BORDER_UV),
            c.landscape ? 1.0f : 0.0f);
    }
}

// The sprite renderer stays on the object as the record of size, sprite and flip, while a second
// renderer draws a mesh built from it. The two must agree after each change of dimensions, so
// every check compares the rim with the sprite renderer.
TEST(BackgroundBorder, OnlyTheRimIsDrawnAndItFollowsTheSpritesSize) {
    Engine::World world;
    Engine::Object& root = world.CreateObject("Root");
    RummyBackgroundBorder& border = RummyBackgroundBorder::Create(root);
    ASSERT_TRUE(border.rimRenderer);
    EXPECT_FALSE(border.spriteRenderer->IsEnabled()) << "the sprite is not drawn itself";
    // A portrait and then a landscape camera, each with an even margin of 0.4, so the mesh must be
    // rebuilt for a new size and the flip must change on both materials.
    for (const Rect camera : {Rect(-3, -5, 6, 10), Rect(-5, -3, 10, 6)}) {
        const Rect inner(camera.x + 0.4f, camera.y + 0.4f, camera.width - 0.8f,
                         camera.height - 0.8f);
        border.SetBackgroundBorderDimensions(camera, inner, 0.5f);
        const auto* mesh = border.rimRenderer->GetMesh();
        ASSERT_NE(mesh, nullptr);
        // The eight rim slices of the nine; the clear middle is left out.
        EXPECT_EQ(mesh->VertexCount(), 8 * 4);
        EXPECT_EQ(mesh->Triangles().size(), 8u * 6u);
        const Engine::Vector2 size = border.spriteRenderer->Size();
        // The bounds start inside out, so the first vertex replaces all four. An empty mesh would
        // leave them at nonsense values, but the vertex count above has already been checked.
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (const auto& p : mesh->Vertices()) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        EXPECT_NEAR(x1 - x0, size.x, 1e-4f);
        EXPECT_NEAR(y1 - y0, size.y, 1e-4f);
        // No slice reaches the middle of the frame.
        for (std::size_t q = 0; q < mesh->Vertices().size(); q += 4) {
            // Each slice owns four consecutive vertices, and the first and third are taken as
            // opposite corners. The mesh is centred on the origin, so a slice covers the middle
            // only if its corners lie on opposite sides of zero in both x and y. The top and
            // bottom slices cross zero in x alone and pass.
            const auto& a = mesh->Vertices()[q];
            const auto& c = mesh->Vertices()[q + 2];
            const bool coversCentre = std::min(a.x, c.x) < 0 && std::max(a.x, c.x) > 0 &&
                                      std::min(a.y, c.y) < 0 && std::max(a.y, c.y) > 0;
            EXPECT_FALSE(coversCentre) << "slice " << q / 4;
        }
        EXPECT_EQ(
            border.rimRenderer->GetMaterial().GetFloat(RummyBackgroundBorder::FLIP_BORDER_UV),
            border.spriteRenderer->GetMaterial().GetFloat(RummyBackgroundBorder::FLIP_BORDER_UV));
        // The rim samples the same texture as the sprite, so replacing the frame's art in one
        // place without the other shows up here.
        EXPECT_EQ(border.rimRenderer->GetMaterial().GetTexture(Engine::Material::kMainTexture),
                  border.spriteRenderer->GetSprite()->GetTexture());
    }
}

TEST(BackgroundBorder, TheFrameArtIsOpaqueAtItsRimAndClearInTheMiddle) {
    // A border of 32 pixels at 100 pixels per unit. The middle row is sampled at three places: the
    // outer edge, the centre, and pixel 32, the first one past the slice line. The rim mesh leaves
    // out the middle slice, so nothing visible may be painted there.
    const Engine::Sprite sprite = Rummy::Table::RummyBackgroundBorderArt::MakeBorderSprite(32, 100);
    const auto& texture = *sprite.GetTexture();
    EXPECT_FLOAT_EQ(sprite.Border().x, 32.0f);
    EXPECT_EQ(texture.GetPixel(0, texture.Height() / 2).a, 255);
    EXPECT_EQ(texture.GetPixel(texture.Width() / 2, texture.Height() / 2).a, 0);
    EXPECT_EQ(texture.GetPixel(32, texture.Height() / 2).a, 0) << "clear from the slice line in";
}

TEST_F(PlayScreen, EveryLayoutFramesItsTableInsideTheCamera) {
    struct Screen {
        int width, height;
        bool tablet;
    };
    // Phone and tablet, each in both orientations. The scene is built anew for each size, so the
    // border, positioner and camera have to be fetched again inside the loop.
    for (const Screen s : {Screen{1280, 720, false}, Screen{720, 1280, false},
                           Screen{2048, 1536, true}, Screen{1536, 2048, true}}) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        Build(s.width, s.height, s.tablet);
        Deal(2, 1, 11);
        RummyBackgroundBorder* border = table->backgroundBorder.Get();
        ASSERT_NE(border, nullptr);
        const auto& p = positioner();
        const Rect area = p.GetBorderAreaRect();
        // The rim reaches from inside the border area past the camera's edges.
        const float scale = border->GetTransform().LocalScale().x;
        // The frame's size is one border width more than the area, so after scaling it overhangs
        // the area by half a border on each side. With a border of 0.64 units and a scale of 2.5
        // that is 0.8. The four checks below need this overhang to reach the camera's edges, or a
        // gap would show around the table.
        const float rim = border->spriteBorderPixelDist / 100.0f * scale / 2;
        EXPECT_LE(area.XMin() - rim, p.cameraRect.XMin() + 1e-3f);
        EXPECT_GE(area.XMax() + rim, p.cameraRect.XMax() - 1e-3f);
        EXPECT_LE(area.YMin() - rim, p.cameraRect.YMin() + 1e-3f);
        EXPECT_GE(area.YMax() + rim, p.cameraRect.YMax() - 1e-3f);
        // Filling the margins is not enough: a layout with thin margins must still keep the
        // smallest scale computed for this camera.
        EXPECT_GE(scale, p.CalculateMinimumBorderSpriteScale(p.cameraRect) - 1e-5f);
        // Behind every card, in front of nothing else, within the camera's reach.
        const float z = border->GetTransform().Position().z;
        // Larger z is further from the camera here. The frame must lie beyond the stock, so that
        // it never covers a card, yet short of the far clip plane, or it would not be drawn at
        // all.
        EXPECT_GT(z, table->drawStack()->GetTransform().Position().z);
        EXPECT_LT(z, camera->GetTransform().Position().z + camera->FarClip());
        // Canvas units differ from world units, so only the proportions of the two areas are
        // compared.
        const Engine::Vector2 canvas = p.GetBorderAreaSizeInCanvasSpace();
        EXPECT_NEAR(canvas.x / canvas.y, area.width / area.height, 0.01f);
    }
}

// --- Layout values ----------------------------------------------------------------------

TEST(LayoutData, EmoteTextBoxPositionsLoadAndBadOnesAreNamed) {
    // The y position is a curve given as pairs of input and value. Halfway between the points 1.0
    // and 2.0 it must give the halfway value between 0 and 20, which is 10.
    const auto p = RummyPlayfieldParameters::FromJson(
        R"({"emoteTextBoxPositions": [{"xPos": 10, "yPos": [[1.0, 0], [2.0, 20]]}]})");
    ASSERT_TRUE(p);
    ASSERT_EQ(p->emoteTextBoxPositions.size(), 1u);
    EXPECT_FLOAT_EQ(p->emoteTextBoxPositions[0].yPos.GetValue(1.5f), 10.0f);
    // Three ways to be malformed: an object where the list belongs, an entry without its y
    // position, and an entry carrying the extra key z. Each must be refused as a whole, with the
    // list's key in the error so that a layout's author can find the spot.
    for (const char* bad : {R"({"emoteTextBoxPositions": {"xPos": 1}})",
                            R"({"emoteTextBoxPositions": [{"xPos": 1}]})",
                            R"({"emoteTextBoxPositions": [{"xPos": 1, "yPos": 2, "z": 3}]})"}) {
        std::string error;
        EXPECT_FALSE(RummyPlayfieldParameters::FromJson(bad, &error)) << bad;
        EXPECT_NE(error.find("emoteTextBoxPositions"), std::string::npos) << error;
    }
}

TEST_F(PlayScreen, TheLayoutAnswersTheEmoteMenuAndTheOrientationsPositioner) {
    Build(1280, 720, false);
    Deal(2, 1, 11);
    const auto& p = positioner();
    const auto& boxes = p.playfieldParameters().emoteTextBoxPositions;
    ASSERT_EQ(boxes.size(), 4u);
    // The offset comes back as an optional. Indices 0 to 3 match the four boxes, and both 4 and -1
    // must give an empty result instead of reading outside the list.
    const auto first = p.GetEmoteTextBoxOffset(0);
    ASSERT_TRUE(first);
    // The x position in the layout is itself a curve, so the expected value is the one the
    // positioner interpolates for the current screen.
    EXPECT_FLOAT_EQ(first->x, p.Lerp(boxes[0].xPos));
    EXPECT_FALSE(p.GetEmoteTextBoxOffset(4));
    EXPECT_FALSE(p.GetEmoteTextBoxOffset(-1));
    using O = KVT::UI::KVTLayout::LayoutOrientations;
    EXPECT_EQ(table->GetPositionerForOrientation(O::Landscape), &p);
    EXPECT_NE(table->GetPositionerForOrientation(O::Portrait), &p);
}

// --- The stock's counter ----------------------------------------------------------------

TEST_F(HudScreen, TheStockCounterFollowsTheGameStateAndTheStocksTopCards) {
    Deal(2, 1, 11);
    Frames(60);
    auto* stock = table->drawStack();
    auto* counter = hud->drawCounter.Get();
    // Starts as true so that the false expected below proves the call writes its output, and does
    // not merely leave it alone.
    bool out = true;
    ASSERT_TRUE(stock->ShouldShowDrawCounterText(out));
    EXPECT_FALSE(out);
    // A change of state reaches the counter at once, without a frame.
    logic->setGameState(KVT::Common::KVTGameLogic::State::Dealing);
    EXPECT_FALSE(stock->ShouldShowDrawCounterText(out));
    EXPECT_FALSE(counter->GetObject().IsActiveSelf());
    logic->setGameState(KVT::Common::KVTGameLogic::State::Normal);
    EXPECT_TRUE(counter->GetObject().IsActiveSelf());
    // The top two cards hidden: out of cards, with the round's recycle face.
    stock->GetCardFromTop(0)->SetVisibility(false);
    // The return value says whether the counter is shown, and the output says whether the stock
    // counts as out of cards. Hiding only the top card changes neither: both of the top two must
    // be hidden before the output turns true.
    EXPECT_TRUE(stock->ShouldShowDrawCounterText(out));
    EXPECT_FALSE(out) << "the second card still shows";
    stock->GetCardFromTop(1)->SetVisibility(false);
    EXPECT_TRUE(stock->ShouldShowDrawCounterText(out));
    EXPECT_TRUE(out);
    // The scoring flow overrides the hidden cards: the counter is not shown, and the output goes
    // back to false although both top cards are still hidden.
    logic->isRunningRummyScoringFlow = true;
    EXPECT_FALSE(stock->ShouldShowDrawCounterText(out));
    EXPECT_FALSE(out);
    logic->isRunningRummyScoringFlow = false;
    // The flag is a plain field set by the test, so the counter is asked to refresh before its
    // parts are read. Out of cards, it hides the number and shows the recycle sign or the
    // out-of-cards sign.
    stock->RefreshDrawCounter();
    auto& e = *counter->embeddedLayouts[0].Get();
    EXPECT_FALSE(e.text->GetObject().IsActiveSelf());
    EXPECT_TRUE(e.recycle->GetObject().IsActiveSelf() || e.outOfCards->GetObject().IsActiveSelf());
}

// --- Seat templates and HUD sequences ---------------------------------------------------

TEST_F(HudScreen, ContainersComeFromTheTemplatesWithTheirTwoItems) {
    // A new container starts inactive under the HUD's default parent, and its items keep a fixed
    // order: the avatar first, the score second.
    auto* c = hud->CreateAvatarContainer(RummyHUDManager::MakeAvatarAndScoreContainerConfig(true));
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->GetObject().IsActiveSelf());
    EXPECT_EQ(c->GetObject().Parent(), &hud->GetDefaultParent());
    ASSERT_EQ(c->ItemCount(), 2u);
    EXPECT_NE(c->currentObjects[0]->GetObject().Find<Rummy::Table::RummyHUDAvatarView>(), nullptr);
    EXPECT_NE(c->currentObjects[1]->GetObject().Find<Rummy::Table::RummyHUDPlayerScoreView>(),
              nullptr);
    EXPECT_EQ(c->configuration().numOfRows, 2);
    // The four seats were made the same way, named by seat.
    EXPECT_EQ(hud->container(3)->GetObject().Name(), "Avatar HUD 3");
    // Without templates nothing is made.
    hud->expandableContainerPrefab = nullptr;
    EXPECT_EQ(hud->CreateAvatarContainer(RummyHUDManager::MakeAvatarOnlyContainerConfig()),
              nullptr);
}

// A sequence is held in the HUD's active list from its start until it finishes or is cancelled.
// Both ways out must empty the list, or a finished sequence would be kept alive and cancelled
// again later.
TEST_F(HudScreen, ARegisteredSequenceLeavesAtItsEndAndACancelEndsIt) {
    int tweensCompleted = 0;
    // Makes a sequence with a single tween of length 1 whose callback adds to the shared count,
    // which tells a completed tween from one that was dropped.
    auto sequence = [&] {
        auto s = std::make_shared<KVT::UI::KVTTweenSequenceController>();
        s->AddTweener(
            std::make_shared<KVT::UI::KVTGenericTweener>(1.0f, [&] { ++tweensCompleted; }));
        return s;
    };
    auto finishing = sequence();
    hud->StartMiscTweenSequence(finishing);
    EXPECT_EQ(hud->activeMiscTweenSequences.size(), 1u);
    Frames(25);
    EXPECT_TRUE(hud->activeMiscTweenSequences.empty());
    // Cancelled as an undo's: its tweens complete; a screen change's: not.
    for (const bool undo : {true, false}) {
        auto cancelled = sequence();
        bool wasUndo = !undo;
        // The callback holds the flag by reference. That works because the cancel below calls it
        // within the same pass of the loop, while the flag still exists.
        cancelled->onSequenceCompleted = [&](bool isCancelled, bool isUndo) {
            EXPECT_TRUE(isCancelled);
            wasUndo = isUndo;
        };
        // The finishing sequence and the previous pass may have added to the count, so it is
        // cleared to hold this pass alone.
        tweensCompleted = 0;
        hud->StartMiscTweenSequence(cancelled);
        // The argument decides only what happens to the tweens: with true the one tween completes
        // and the count is 1, with false it stays 0. The sequence's own callback is told of an
        // undo in both passes.
        hud->CancelAllCurrentAnimations(undo);
        EXPECT_TRUE(hud->activeMiscTweenSequences.empty());
        EXPECT_FALSE(cancelled->isPlaying());
        EXPECT_TRUE(wasUndo) << "the HUD cancels as an undo";
        EXPECT_EQ(tweensCompleted, undo ? 1 : 0);
    }
}

// --- Seat clips -----------------------------------------------------------------------

TEST_F(HudScreen, TheGlowFadesOutThenComesInWithAPulseOrAtOnce) {
    Deal(2, 1, 11);
    Frames(60);
    auto* seat = hud->container(1);
    auto* glow = seat->highlightImage.Get();
    // Settles the seat with its glow off first, so that the highlight below is a real change from
    // off to on.
    seat->SetHighlight(false, false);
    Frames(5);
    // The second argument asks for the pulse. The glow is then caught at three moments: still
    // fading in, swollen above its normal scale, and at rest with full alpha and a scale of 1.
    ASSERT_TRUE(seat->SetHighlight(true, true));
    Frames(4);  // the off state (0.15 s) has played; the pulse begins
    ASSERT_TRUE(seat->IsGlowShown());
    EXPECT_LT(glow->GetColor().a, 1.0f);
    Frames(2);
    EXPECT_GT(glow->GetObject().GetTransform().LocalScale().x, 1.0f) << "the glow swells";
    Frames(10);
    EXPECT_FLOAT_EQ(glow->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(glow->GetObject().GetTransform().LocalScale().x, 1.0f);
    // Turning off fades the shown glow before hiding it.
    seat->SetHighlight(false, false);
    // The glow object must stay active while it fades, since hiding it at once would cut the clip
    // short. After two frames it is shown but paler, and four frames later it is gone.
    Frames(2);
    EXPECT_TRUE(seat->IsGlowShown());
    EXPECT_LT(glow->GetColor().a, 1.0f);
    Frames(4);
    EXPECT_FALSE(seat->IsGlowShown());
    // Without its clips the glow still comes back, at full strength.
    seat->highlightVFX = nullptr;
    // The fade just played ended with the glow transparent, so this path has to restore the alpha
    // itself; merely activating the image would leave it invisible.
    seat->SetHighlight(true, false);
    Frames(5);
    EXPECT_TRUE(seat->IsGlowShown());
    EXPECT_FLOAT_EQ(glow->GetColor().a, 1.0f);
}

TEST_F(HudScreen, TheEmoteIndicatorWigglesUnlessAReplyIsUpAndRestsAtANewRound) {
    Deal(2, 1, 11);
    Frames(60);
    auto* seat = hud->container(0);
    auto& indicator = seat->GetEmoteMenuBubbleIndicator()->GetObject().GetTransform();
    bool replyUp = true;
    // The seat asks this function each time a wiggle is requested. It reads the local flag by
    // reference, so changing the flag later changes the answer without setting the hook again.
    seat->isReplyBubbleActive = [&] { return replyUp; };
    hud->PlayFirstTurnIdleAnimation(0);
    Frames(3);
    EXPECT_FLOAT_EQ(indicator.LocalEulerAngles().z, 0.0f);
    replyUp = false;
    hud->PlayFirstTurnIdleAnimation(0);
    Frames(3);
    EXPECT_GT(indicator.LocalEulerAngles().z, 1.0f);
    // The reset must both restore angle and scale and stop the running clip. Were the clip left
    // playing, the next frames would turn the indicator again, which the three frames below check.
    seat->ResetEmoteBubbleIndicatorToNeutral();
    EXPECT_FLOAT_EQ(indicator.LocalEulerAngles().z, 0.0f);
    EXPECT_FLOAT_EQ(indicator.LocalScale().x, 1.0f);
    Frames(3);
    EXPECT_FLOAT_EQ(indicator.LocalEulerAngles().z, 0.0f) << "the wiggle was stopped";
    // The game-start clip works on the scale instead of the angle: the indicator grows past 1.1
    // and returns to exactly 1, so repeated rounds do not let it drift.
    seat->PlayGameStartAnimation();
    Frames(4);
    EXPECT_GT(indicator.LocalScale().x, 1.1f);
    Frames(20);
    EXPECT_FLOAT_EQ(indicator.LocalScale().x, 1.0f);
}

TEST_F(HudScreen, TheAvatarsOverlaysTakeTheDevicesArtAndTheWaitingOverlayStartsHidden) {
    auto* avatar = hud->GetAvatarHUDForPlayer(1);
    ASSERT_NE(avatar->onlineOverlayWaitingForPlayer.Get(), nullptr);
    EXPECT_FALSE(avatar->onlineOverlayWaitingForPlayer->IsActiveSelf());
    EXPECT_FALSE(avatar->IsSpecialOpponentOutlineShown());
    // The textures are told apart by name alone, so two blank pixels a side are enough.
    auto art = [](const char* name) {
        return Engine::Sprite::FromTexture(std::make_shared<Engine::Texture>(2, 2, name));
    };
    avatar->phoneOverlaySprite = art("phone");
    avatar->tabletOverlaySprite = art("tablet");
    // Tablet first and then phone, so the second pass proves that the art is replaced and not only
    // filled in when empty. The timer's overlay and the waiting overlay must both change.
    for (const bool tablet : {true, false}) {
        avatar->UpdateOverlayImages(tablet);
        for (auto* image :
             {avatar->timerOverlayImage.Get(), avatar->waitingForPlayerOverlayImage.Get()})
            EXPECT_EQ(image->GetSprite()->GetTexture()->Name(), tablet ? "tablet" : "phone");
    }
    avatar->SetOnlineWaitingOverlayVisibility(true);
    EXPECT_TRUE(avatar->onlineOverlayWaitingForPlayer->IsActiveSelf());
}

TEST_F(HudScreen, TheReplyBubbleAndTheEmoteMenuFollowThePersonsSeat) {
    Engine::Vector3 replyAt{};
    Engine::Vector2 replyShift{}, menuAt{-1, -1};
    // The HUD places neither the bubble nor the menu itself but reports where they belong through
    // these two hooks. They are set before the deal and the relayout so that the calls made then
    // are recorded.
    hud->placeReplyBubble = [&](Engine::Vector3 at, Engine::Vector2 shift) {
        replyAt = at;
        replyShift = shift;
    };
    hud->placeEmoteMenu = [&](Engine::Vector2 at) { menuAt = at; };
    Deal(2, 1, 11);
    Relayout();
    EXPECT_EQ(replyAt, hud->container(0)->GetTransform().Position());
    const auto& p = positioner();
    // The layout gives the bubble's offset in card heights. One card height is converted to UI
    // units and multiplied by the interpolated offset, so the bubble keeps its distance from the
    // seat in proportion to the cards.
    const float unit = hud->ConvertPlayfieldScalarToUISpace(p.cardRect.height);
    EXPECT_NEAR(replyShift.y, p.Lerp(p.playfieldParameters().replyBubbleOffsetY) * unit, 1e-3f);
    EXPECT_EQ(menuAt, SeatRect(0).AnchoredPosition());
}

TEST(VersusText, FadesInFromClearAndOutFromOpaque) {
    for (const bool fadeIn : {true, false}) {
        // No text object is passed, because only the tween's settings are checked and it is never
        // played. The start value is fixed by the direction, 0 for a fade in and 1 for a fade out,
        // and is not read from the text.
        auto fade = Rummy::Table::RummyLeaguesVersusAnimationController::AlphaFadeVsText(
            nullptr, fadeIn, 0.5f, 0.25f, KVT::UI::KVTTweenerBase::TweenEasing::Linear);
        EXPECT_FLOAT_EQ(fade->from(), fadeIn ? 0.0f : 1.0f);
        EXPECT_FLOAT_EQ(fade->to(), fadeIn ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(fade->duration, 0.5f);
        EXPECT_FLOAT_EQ(fade->delay, 0.25f);
        EXPECT_EQ(fade->style, KVT::UI::KVTTweenerBase::PlayStyle::Once);
    }
}

}  // namespace

namespace {

using namespace TableTest;

TEST_F(PlayScreen, TheBoostWidgetIsAnchoredFromTheLayoutInsideTheScreen) {
    Build(720, 1280, false);
    Engine::Object& widgetObject = world->CreateObject("BoostWidget");
    auto& widget = widgetObject.Add<Engine::UI::RectTransform>();
    // The widget is handed to the table before the deal, and its anchors are read only afterwards,
    // once the layout has placed it.
    table->playfieldBoostWidget = &widget;
    Deal(2, 1, 11);
    const auto& p = positioner();
    // Only the parameters of the orientation in use are present, so code working with one set must
    // expect the other to be null.
    ASSERT_NE(p.portraitParams(), nullptr);
    EXPECT_EQ(p.landscapeParams(), nullptr);
    const Engine::Rect r = p.GetPlayfieldRect();
    const float H = p.cardRect.height;
    const auto& cam = p.cameraRect;
    // Moves the playfield's left edge by an offset in card heights, then expresses it as a
    // fraction of the camera's width. With a camera from -3 and 6 wide, an edge at -2.5 and a
    // shift of 0.5, this gives (-2.5 + 0.5 + 3) / 6, about 0.17. The clamp keeps the anchor on the
    // screen when the shift leads outside.
    const float x =
        (r.XMin() + H * p.Lerp(p.playfieldParameters().playfieldBoostWidgetAnchorX) - cam.XMin()) /
        cam.width;
    EXPECT_NEAR(widget.AnchorMin().x, std::clamp(x, 0.0f, 1.0f), 1e-4f);
    // Equal anchors pin the widget to a point; different ones would stretch it with the screen.
    EXPECT_EQ(widget.AnchorMin(), widget.AnchorMax());
    EXPECT_GE(widget.AnchorMin().y, 0.0f);
    EXPECT_LE(widget.AnchorMin().y, 1.0f);
    const float b = p.Lerp(p.playfieldParameters().playfieldBoostWidgetScale);
    EXPECT_FLOAT_EQ(widgetObject.GetTransform().LocalScale().x, b);
    EXPECT_FLOAT_EQ(widgetObject.GetTransform().LocalScale().z, 0.0f);
}

TEST_F(PlayScreen, ACardSentToTheStockLiesFaceDownAtTheStocksScale) {
    Build(1280, 720, false);
    Deal(2, 1, 11);
    Frames(60);
    // The card comes from a hand, where it has the hand's side and scale, so the call has to set
    // all three: local position, back side and the stock's scale.
    auto* card = table->handStack(0)->GetTopCard();
    const Engine::Vector3 at{12, 34, 5};
    table->PositionCardInDrawPile(*card, at);
    EXPECT_EQ(card->GetTransform().LocalPosition(), at);
    EXPECT_EQ(card->GetSideShown(), KVT::Common::KVTCard::Side::Back);
    EXPECT_FLOAT_EQ(card->GetTransform().LocalScale().x,
                    positioner().GetCardScale(RummyPlayfield::DRAW_STACK_INDEX));
}

TEST_F(PlayScreen, TheCardSpotMaterialsAreTheTablesOwnCopies) {
    auto shared = std::make_shared<Engine::Material>("Sprites/Default", "Spot");
    Build(1280, 720, false);
    // Build ran the first update already; a table given materials later
    // takes its copies at its next first update.
    table->cardSpotMaterials = {shared};
    table->DoFirstUpdate();
    ASSERT_EQ(table->cardSpotMaterials.size(), 1u);
    // Pointers are compared here: the table must hold a different object, so that changing its
    // material cannot alter the shared one. The equal name shows that it is a copy and not a fresh
    // default.
    EXPECT_NE(table->cardSpotMaterials[0], shared);
    EXPECT_EQ(table->cardSpotMaterials[0]->Name(), "Spot");
    const auto spot = RummyPlayfield::cardSpotBackgroundDimensions();
    EXPECT_FLOAT_EQ(spot.y, 0.98f);
    // The width follows from the height and the card's proportions: 0.98 * 0.6711409 is about
    // 0.658.
    EXPECT_NEAR(spot.x / spot.y, 0.6711409f, 1e-6f);
}

}  // namespace

#include <unistd.h>
#include <filesystem>

#include "content/cards/KVTStandardCardArt.h"
#include "engine/render/Mesh.h"
#include "game/table/RummyCardLoader.h"

namespace {

using namespace TableTest;

TEST_F(PlayScreen, TheRummyCardArtGivesTheShadowTheBarChannelsAndEveryBarTheWholeTexture) {
    Build(1280, 720, false);
    Deal(2, 1, 11);
    namespace fs = std::filesystem;
    // The process id in the name gives each running test process its own cache directory, so
    // parallel runs cannot overwrite or delete each other's files.
    const fs::path cache =
        fs::temp_directory_path() / ("rummy-card-art-" + std::to_string(::getpid()));
    fs::create_directories(cache);
    auto standard = KVT::Common::KVTStandardCardArt::Make();
    Rummy::Table::RummyCardLoader loader(
        {fs::path(RUMMY_CARD_ART_SOURCE_DIR), cache, "1.0", {}, {}}, table);
    loader.Init({67, 100}, {67, 100});
    // These raw pointers belong to the standard art, which is declared before the loader and is
    // therefore destroyed after it.
    loader.Configure(standard.faces[0].get(), standard.backs[0].get(), standard.shadows[0].get());
    auto* logic = dynamic_cast<Rummy::Table::RummyCardAtlasLoaderLogic*>(loader.atlasLogic());
    ASSERT_NE(logic, nullptr);
    EXPECT_TRUE(logic->cardAtlas.ContainsSprite("t1"));
    EXPECT_TRUE(logic->cardAtlas.ContainsSprite("t2"));
    logic->UpdateSharedCardShadowMesh(standard.shadows[0].get(), 0.6711409f, 1.0f);
    const auto& shadow = *logic->sharedShadowMesh();
    ASSERT_GT(shadow.VertexCount(), 0);
    // Each extra UV channel needs one entry per vertex; a shorter one would not match the mesh it
    // belongs to.
    EXPECT_EQ(static_cast<int>(shadow.UVs(1).size()), shadow.VertexCount());
    EXPECT_EQ(static_cast<int>(shadow.UVs(2).size()), shadow.VertexCount());
    // A changed atlas spreads every bar's texture over the whole bar.
    logic->UpdateMeldBarUVs();
    const auto* card = table->deck()->myCards().front();
    const auto* data = table->cardExtensions.Find(*card);
    ASSERT_NE(data, nullptr);
    ASSERT_FALSE(data->meldBarUVs.empty());
    // The largest u and v over the bar's vertices must both be 1. A smaller maximum would mean the
    // bar still shows only its part of an atlas.
    float right = 0, top = 0;
    for (const auto& uv : data->meldBarUVs) {
        right = std::max(right, uv.x);
        top = std::max(top, uv.y);
    }
    EXPECT_FLOAT_EQ(right, 1.0f);
    EXPECT_FLOAT_EQ(top, 1.0f);
    // A joker no swap has taken shows the first joker face, whatever its
    // rank in the deck; other cards keep the framework's face.
    auto frontUVs = [](const KVT::Common::KVTCard& c) {
        const auto* mesh = c.cardComponents.mesh();
        return mesh ? mesh->UVs(0) : std::vector<Engine::Vector4>{};
    };
    KVT::Common::KVTCard* jokers[2] = {};
    // Jokers are the cards whose suit is Total. The one with rank 2 goes to the second slot and
    // any other to the first, whatever order the deck holds them in.
    for (auto* c : table->deck()->myCards())
        if (c->GetSuit() == KVT::Common::KVTCard::Suit::Total)
            jokers[static_cast<int>(c->GetRank()) == 2 ? 1 : 0] = c;
    if (jokers[0] && jokers[1] && jokers[0]->cardComponents.mesh()) {
        const auto front = KVT::Card::KVTCardSide::Front;
        const auto* face = standard.faces[0].get();
        logic->SetCardImage(*jokers[0], front, face, 0.6711409f, 1.0f);
        logic->SetCardImage(*jokers[1], front, face, 0.6711409f, 1.0f);
        // This is a copy of the UVs, so it still holds the first result after the framework's
        // version has written its own to the same card.
        const auto ours = frontUVs(*jokers[1]);
        EXPECT_EQ(ours, frontUVs(*jokers[0]));
        // The framework alone would show the second joker's own face.
        logic->KVTCardAtlasLoaderLogic::SetCardImage(*jokers[1], front, face, 0.6711409f, 1.0f);
        // The qualified call above skips the override and runs the base class's version. The
        // differing UVs prove that the equality checked before comes from the override, not from
        // two identical faces.
        EXPECT_NE(frontUVs(*jokers[1]), ours);
    } else {
        // A deck without usable jokers counts as a failure instead of quietly skipping the checks,
        // and the test still goes on to remove its cache.
        ADD_FAILURE() << "the table's deck has no two jokers with meshes";
    }
    fs::remove_all(cache);
}

}  // namespace
