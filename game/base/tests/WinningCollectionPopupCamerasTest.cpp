// While the collection popup shows, the animations draw their cards or
// figures over it: the figures' cards get a camera of their own, and the
// cameras that particle templates and rigged figures bring draw at depth 0.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/base/tests/WinningAnimationsTestSupport.h"
#include "game/base/winning/animations/KVTWinningAnimationFigures.h"
#include "game/base/winning/animations/KVTWinningAnimationModel3D.h"
#include "game/base/winning/animations/KVTWinningAnimationParticles.h"
#include "game/base/winning/rigged/KVTWinningAnimationRigged3DModel.h"
#include "game/base/winning/rigged/KVTWinningAnimationRigged3DModelController.h"

using namespace WinningTest;

namespace {

using CardCamera = KVTWinningAnimationCardCamera;

// Adds card visuals and the rigged figure's files to the table, for animations that work on
// layers, cameras and rigs.
struct PopupFixture : ::testing::Test, AnimationTable {
    PopupFixture() {
        table.playfield->RebuildDeckVisuals(table.dealFace, table.dealBack, table.dealShadow);
    }
    // Initialised after the AnimationTable base, so the world already exists. The member must
    // stay: the resources hold these files only while something else keeps them.
    std::vector<std::shared_ptr<Engine::TextAsset>> rig = AddRigAssets(table.world);
};

TEST_F(PopupFixture, FigureCardsGetTheirOwnCameraOnlyWhileThePopupShows) {
    // Set before StartSequence, since the card camera is expected as soon as the sequence has
    // started. The size of 360, half the screen's 720, is what the card camera must match below.
    table.game->showingPopup = true;
    table.game->camera->SetOrthographicSize(360.0f);
    KVTWinningAnimationFlag flag(deck(), playfield, screen, card);
    flag.setDisplayingPreview(true);
    // Remembers the layer the cards had, so the end of the test can show that it was put back.
    const int before = deck()->myCards().front()->GetObject().Layer();
    int completions = 0;
    flag.StartSequence([&] { ++completions; });
    Engine::Camera* camera = flag.cardCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->GetObject().Name(), CardCamera::OBJECT_NAME);
    EXPECT_EQ(camera->GetTransform().Position(), Engine::Vector3(0, 0, -10));
    EXPECT_TRUE(camera->Orthographic());
    EXPECT_EQ(camera->OrthographicSize(), 360.0f);
    // The mask has a single bit, so this camera draws the figure's cards and nothing else.
    // Clearing nothing leaves the popup's picture standing beneath them.
    EXPECT_EQ(camera->CullingMask(), 1u << CardCamera::CARD_3D_LAYER);
    EXPECT_EQ(camera->ClearMode(), Engine::CameraClear::Nothing);
    EXPECT_EQ(camera->Depth(), 0.0f);
    EXPECT_FLOAT_EQ(camera->NearClip(), 0.3f);
    // Every card has to move to that layer, or the camera would leave it out.
    for (const auto& d : flag.cardDestinations)
        EXPECT_EQ(d.card->GetObject().Layer(), CardCamera::CARD_3D_LAYER);
    RunToEnd(flag, completions);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(flag.cardCamera(), nullptr);
    EXPECT_EQ(deck()->myCards().front()->GetObject().Layer(), before);

    // 3D figures keep without it; without the popup nobody gets it.
    KVTWinningAnimationOutsideCylinder cylinder(deck(), playfield, screen, card);
    cylinder.Initialize(deck(), playfield, screen, card);
    cylinder.setDisplayingPreview(true);
    cylinder.StartSequence({});
    EXPECT_EQ(cylinder.cardCamera(), nullptr);
    cylinder.CancelSequence(false, true);
    // The second flag repeats the first one's setup, preview included, so the popup is the one
    // condition that differs.
    table.game->showingPopup = false;
    KVTWinningAnimationFlag plain(deck(), playfield, screen, card);
    plain.setDisplayingPreview(true);
    plain.StartSequence({});
    EXPECT_EQ(plain.cardCamera(), nullptr);
    plain.CancelSequence(false, true);
}

TEST_F(PopupFixture, CamerasThatAnimationsBringDrawAtDepthZeroOverThePopup) {
    // Depth 5 differs from 0, so the test can tell a camera that was overridden from one left as
    // its template made it.
    const char* withCamera = R"({"objects": [{"name": "Burst", "components": [
        {"type": "Camera", "depth": 5},
        {"type": "ParticleEmitter", "settings": {"duration": 1, "loop": false, "lifetime": 0.5,
         "burst": 4, "rate": 0}}]}]})";
    // The local pointer keeps the template registered through both passes of the loop.
    auto burst = Engine::ObjectTemplate::FromText(withCamera, "Burst.json");
    table.world.GetResources().Add<Engine::ObjectTemplate>("test/Burst", burst);
    // Both animations are built anew in each pass, so a depth set in one pass cannot carry over
    // into the next.
    for (bool popup : {false, true}) {
        table.game->showingPopup = popup;
        KVTWinningAnimationParticles particles(3.0f, 1.0f, "test/Burst", false, deck(), playfield,
                                               screen, card);
        particles.StartSequence({});
        ASSERT_NE(particles.instantiatedParticles(), nullptr);
        const auto* camera = particles.instantiatedParticles()->FindInChildren<Engine::Camera>();
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera->Depth(), popup ? 0.0f : 5.0f);
        // Ends this sequence before the rigged figure starts on the same deck.
        particles.CancelSequence(false, true);

        // The rig and clip are found by path because the fixture registered them; the controller
        // is looked up only once the sequence has started.
        KVTWinningAnimationRigged3DModel figure(deck(), playfield, screen, card, kDancerRig,
                                                kDanceClip, 2.0f, 0.0f);
        figure.StartSequence({});
        ASSERT_NE(figure.controller(), nullptr);
        EXPECT_EQ(figure.controller()->animationCamera->Depth(),
                  popup ? 0.0f : KVTWinningAnimationRigged3DModelController::MODEL_CAMERA_DEPTH);
        figure.CancelSequence(false, true);
    }
}

}  // namespace
