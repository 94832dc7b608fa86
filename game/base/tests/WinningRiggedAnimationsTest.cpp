// Rigged card figures: the face code of their vertices, the rig and clip
// texts, the painting from the card atlas, and the timeline of one figure
// and of a pair.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/base/tests/WinningAnimationsTestSupport.h"
#include "game/base/winning/rigged/KVTWinningAnimationMultipleRigged3DModels.h"
#include "game/base/winning/rigged/KVTWinningAnimationRigClip.h"
#include "game/base/winning/rigged/KVTWinningAnimationRigTemplate.h"
#include "game/base/winning/rigged/KVTWinningAnimationRigged3DModel.h"
#include "game/base/winning/rigged/KVTWinningAnimationRigged3DModelController.h"

using namespace WinningTest;
using Controller = KVT::Common::KVTWinningAnimationRigged3DModelController;
using Rig = KVT::Common::KVTWinningAnimationRigTemplate;
using Figure = KVT::Common::KVTWinningAnimationRigged3DModel;
using Pair = KVT::Common::KVTWinningAnimationMultipleRigged3DModels;
using Suit = KVT::Card::KVTCardSuit;
using Rank = KVT::Card::KVTCardRank;

namespace {

// Adds the dancer's rig assets and lets a test make clips of a chosen length. The AnimationTable
// base is built before the members, so table.world exists when the rig member's initializer uses
// it; the constructor body then rebuilds the deck's visuals.
struct RiggedFixture : ::testing::Test, AnimationTable {
    RiggedFixture() {
        table.playfield->RebuildDeckVisuals(table.dealFace, table.dealBack, table.dealShadow);
    }
    // A clip of that length that turns the left arm, registered as "clip<length>".
    std::string AddClip(float length) {
        // The length is cut to a whole number in the path, so 4 and 4.5 would both be registered
        // as clip4; use lengths that differ in their whole part.
        const std::string path = "test/clip" + std::to_string(static_cast<int>(length)) + ".txt";
        clips.push_back(std::make_shared<Engine::TextAsset>(
            "length " + std::to_string(length) + "\nrotate Hips/Spine/ArmL 0 0 0 0\n" +
            "rotate Hips/Spine/ArmL " + std::to_string(length) + " 0 0 90\n"));
        table.world.GetResources().Add<Engine::TextAsset>(path, clips.back());
        return path;
    }
    // The fixture holds its own reference to each asset, so the assets last at least as long as
    // the test that plays them.
    std::vector<std::shared_ptr<Engine::TextAsset>> rig = AddRigAssets(table.world);
    std::vector<std::shared_ptr<Engine::TextAsset>> clips;
};

// A code is 4 x face + corner. The u part counts 20 per unit: for the first case 0.35 gives 7 and
// the v of 0.1 adds 40, so 47 = 4 x 11 + 3. The limit of 1024 gives face 256, corner 0.
TEST(RiggedFaceCode, UvDecodesToFaceAndCornerWithHalvesToEven) {
    struct Case {
        Engine::Vector2 uv;
        int face, corner;
    };
    for (const Case& c : std::vector<Case>{
             {{0.35f, 0.1f}, 11, 3},    // code 47: the Two of Spades' lower right
             {{-0.35f, -0.1f}, 11, 3},  // the absolute value
             {{0.125f, 0.0f}, 0, 2},    // 2.5 rounds to 2
             {{0.375f, 0.0f}, 2, 0},    // 7.5 rounds to 8
             {{0.0f, 60.0f}, 256, 0},   // limited to 1024
         }) {
        const auto f = Controller::DecodeFace(c.uv);
        EXPECT_EQ(f.faceId, c.face) << c.uv.x << "," << c.uv.y;
        EXPECT_EQ(f.corner, c.corner) << c.uv.x << "," << c.uv.y;
    }
    // Encoding and decoding must undo each other for every corner; the largest code here, 4 x 200
    // + 3 = 803, stays below the limit.
    for (int face : {0, 11, 61, 200})
        for (int corner = 0; corner < 4; ++corner) {
            const auto f = Controller::DecodeFace(Rig::EncodeFace(face, corner));
            EXPECT_EQ(f.faceId, face);
            EXPECT_EQ(f.corner, corner);
        }
    // Corner 0 is the upper left of the card image and corner 3 the lower right, with v counted
    // upwards.
    EXPECT_EQ(Controller::CornerUV(0), Engine::Vector2(0, 1));
    EXPECT_EQ(Controller::CornerUV(3), Engine::Vector2(1, 0));
}

TEST_F(RiggedFixture, RigAndClipTextsReadAndBadLinesAreLoggedAndLeftOut) {
    const auto dancer = Rig::Load(table.world, kDancerRig);
    ASSERT_NE(dancer, nullptr);
    ASSERT_EQ(dancer->bones().size(), 7u);
    EXPECT_EQ(dancer->BonePath(3), "Hips/Spine/ArmL");
    // Bind positions are summed along the chain of parents, so this is the bone's place in the
    // model and not its offset from its parent.
    EXPECT_TRUE(Engine::Vector3::Approximately(dancer->BindPosition(2), {0, 2.1f, 0}, 1e-5f));
    // 20 cards, each a face and a back of four corners.
    EXPECT_EQ(dancer->bindMesh().VertexCount(), 160);
    // Two triangles per side: 20 cards x 2 sides x 2 triangles x 3 indices = 240.
    EXPECT_EQ(dancer->bindMesh().Triangles().size(), 240u);
    EXPECT_EQ(dancer->weights().size(), 160u);
    EXPECT_EQ(dancer->camera().focalLength, 50.0f);
    EXPECT_TRUE(table.log.errors.empty()) << table.log.All();

    // Serves a single card file from memory and reports every other path as missing. The rig text
    // names only "arm.txt"; it is looked up as "r/arm.txt", beside the rig's own path.
    const auto read = [](const std::string& path) -> std::optional<std::string> {
        if (path == "r/arm.txt") return "1s 0 0 0 0 0 0 1 1 1\n1x 0 0 0 0 0 0 1 1 1\n";
        return std::nullopt;
    };
    // Five faults in one text, so it also shows that parsing goes on after each. Leg and Foot are
    // dropped because their own lines are bad, while Hand stays as a bone although its card file
    // is missing.
    const auto small = Rig::Parse(
        "camera 0 0\nbone Root - 0 1 0\nbone Arm Root 1 0 0 arm.txt\nbone Leg Nope 0 0 0\n"
        "bone Foot Root 0,5 0 0\nbone Hand Arm 1 0 0 missing.txt\n",
        "r/rig.txt", read);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->bones().size(), 3u);           // Root, Arm, Hand
    EXPECT_EQ(small->bindMesh().VertexCount(), 8);  // the one card that reads
    // Mesh vertices are in model space: the card sits at the Arm's origin, x = 1, and its first
    // corner lies 0.35, half a card's width, to the side.
    EXPECT_EQ(small->bindMesh().Vertices()[0].x, 1.0f - 0.35f);
    // The camera line, the unknown parent, the comma, the bad card, the missing file.
    EXPECT_EQ(table.log.errors.size(), 5u) << table.log.All();
    // A text that yields no bones gives a null rig instead of an empty one, so callers have to
    // check the result.
    EXPECT_EQ(Rig::Parse("# nothing\n", "r/empty.txt", read), nullptr);

    const auto clip = KVTWinningAnimationRigClip::Parse(
        "length 2\nloop\nrotate Hips 0 0 0 0\nrotate Hips 1 0 30 0\nmove Hips 0 0 1 0\n"
        "rotate Hips x 0 0 0\n",
        "c");
    EXPECT_EQ(clip->Length(), 2.0f);
    EXPECT_TRUE(clip->IsLooping());
    // Keys of one kind for one bone share a track: the two readable rotate lines make one and the
    // move line the other. The line with "x" as its time adds nothing.
    EXPECT_EQ(clip->Tracks().size(), 2u);
}

TEST_F(RiggedFixture, TheMeshIsPaintedFromTheAtlasByFaceId) {
    Figure figure(deck(), playfield, screen, card, kDancerRig, kDanceClip, 3.0f, 0.0f);
    ASSERT_TRUE(figure.hasTemplate());
    // The model is instantiated by hand and no sequence runs, so the test also has to destroy it
    // at the end.
    Engine::Object& root = figure.prefabAsset->Instantiate(table.world, nullptr);
    auto* c = root.Find<Controller>();
    ASSERT_NE(c, nullptr);
    // Vertices 0 to 5 carry faces 11 (corner 3), 0, 1, 2, 5 and 70.
    auto mesh = std::make_shared<Engine::Mesh>(*c->meshRenderer->SharedMesh());
    // All other vertices get face 0, the card back, so that only the six set below decide which
    // faces occur.
    std::vector<Engine::Vector2> uvs(static_cast<std::size_t>(mesh->VertexCount()),
                                     Rig::EncodeFace(0, 0));
    const int faces[] = {11, 0, 1, 2, 5, 70};
    for (int i = 0; i < 6; ++i)
        uvs[static_cast<std::size_t>(i)] = Rig::EncodeFace(faces[i], i == 0 ? 3 : 0);
    mesh->SetUVs(0, uvs);
    c->meshRenderer->SetSharedMesh(mesh);
    // Must be off, and the custom slots filled, before InitializeCardModel builds the face table.
    // Slot 0 belongs to face 1 and slot 1 to face 2.
    c->randomizeNormalCards = false;
    c->customCardSuits[0] = Suit::Hearts;
    c->customCardRanks[0] = Rank::Queen;
    c->customCardSuits[1] = Suit::Clubs;  // rank left random
    // The first callback answers for card fronts and the second for the back. Each gives a texture
    // and the part of it to use, and returns true for an image it has.
    c->SetCardImages(
        [](Suit, Rank, std::shared_ptr<const Engine::Texture>& t, Engine::Rect& r) {
            t = std::make_shared<Engine::Texture>(4, 4, "atlas");
            r = {0.0f, 0.5f, 0.25f, 0.5f};
            return true;
        },
        [](std::shared_ptr<const Engine::Texture>& t, Engine::Rect& r) {
            t = std::make_shared<Engine::Texture>(4, 4, "atlas");
            r = {0.5f, 0.0f, 0.5f, 0.5f};
            return true;
        },
        nullptr);
    c->InitializeCardModel();
    // The table reaches up to the highest face id in the mesh: 70 + 1 entries.
    ASSERT_EQ(c->cardFaceArray.size(), 71u);
    EXPECT_EQ(c->cardFaceArray[11], std::make_pair(Suit::Spades, Rank::Two));
    EXPECT_EQ(c->cardFaceArray[61], std::make_pair(Suit::Hearts, Rank::King));
    EXPECT_EQ(c->cardFaceArray[1], std::make_pair(Suit::Hearts, Rank::Queen));
    EXPECT_EQ(c->cardFaceArray[2].first, Suit::Clubs);
    // Where no rank is fixed it is drawn at random, so only its range can be checked.
    for (std::size_t id : {0u, 2u, 5u, 70u}) {
        EXPECT_GE(static_cast<int>(c->cardFaceArray[id].second), 1);
        EXPECT_LE(static_cast<int>(c->cardFaceArray[id].second), 13);
    }
    EXPECT_NE(c->meshRenderer->SharedMesh(), mesh);  // the controller's own copy
    // A corner's UV is scaled into the image's rectangle. Vertex 0, corner 3 of a front: (0 + 1 x
    // 0.25, 0.5 + 0 x 0.5) = (0.25, 0.5). Vertex 1, corner 0 of the back: (0.5, 0 + 1 x 0.5).
    // Vertex 2, corner 0 of a front: (0, 0.5 + 0.5).
    const auto& painted = c->modifiedMesh->UVs(0);
    EXPECT_TRUE(Engine::Vector2::Distance({painted[0].x, painted[0].y}, {0.25f, 0.5f}) < 1e-5f);
    EXPECT_TRUE(Engine::Vector2::Distance({painted[1].x, painted[1].y}, {0.5f, 0.5f}) < 1e-5f);
    EXPECT_TRUE(Engine::Vector2::Distance({painted[2].x, painted[2].y}, {0.0f, 1.0f}) < 1e-5f);
    table.world.DestroyNow(root);
}

TEST_F(RiggedFixture, DurationComesFromTheLoopTimeOrTheClipAtMostNineSeconds) {
    struct Case {
        float loop, clipLength, expected;
    };
    // A loop time above zero wins over the clip's length; with a loop time of 0 the clip decides,
    // and 12 s is cut to 9.
    for (const Case& c : std::vector<Case>{{0, 12, 9}, {0, 4, 4}, {6, 12, 6}}) {
        Figure figure(deck(), playfield, screen, card, kDancerRig, AddClip(c.clipLength), c.loop,
                      0.0f);
        EXPECT_EQ(figure.GetDuration(), c.expected) << c.loop << " " << c.clipLength;
        EXPECT_EQ(figure.GetCancelDuration(), 0.5f);
    }
}

TEST_F(RiggedFixture, TheFigureGrowsPlaysSlidesOutAndEndsASecondLater) {
    // With a loop time of 3 s the figure grows from 0 to 0.5 s, slides out from 2.5 to 3 s, and
    // the safety timer ends it at 4 s.
    Figure figure(deck(), playfield, screen, card, kDancerRig, AddClip(4), 3.0f, 30.0f);
    figure.setDisplayingPreview(true);
    int completions = 0;
    figure.StartSequence([&] { ++completions; });
    auto* c = figure.controller();
    ASSERT_NE(c, nullptr);
    // root, c and arm point into the instantiated model, which the figure gives up when it ends;
    // the checks after completion therefore go through figure alone.
    Engine::Object& root = *c->parentTransform;
    // A copy of the resting place, since the slide is measured as a distance from it.
    const Engine::Vector3 home = c->homePosition;
    // The figure stands beyond the table camera's far plane.
    EXPECT_GT(home.z,
              table.game->camera->GetTransform().Position().z + table.game->camera->FarClip());
    // The table's own cards are hidden while the figure plays.
    for (KVTCard* k : deck()->myCards()) EXPECT_FALSE(k->cardComponents.renderer()->IsEnabled());
    // Turned 30 degrees about its vertical axis.
    const Engine::Vector3 ahead = root.GetTransform().Rotation() * Engine::Vector3{0, 0, 1};
    EXPECT_NEAR(std::fabs(ahead.x), 0.5f, 1e-4f);  // sin 30
    EXPECT_NEAR(ahead.y, 0.0f, 1e-4f);
    Engine::Object& arm = *root.FindChild("Model/Hips/Spine/ArmL");
    Advance(figure, 0.25f);
    // QuadOut at half its time: 1 - 0.5 x 0.5 = 0.75.
    EXPECT_NEAR(root.GetTransform().LocalScale().y, 0.75f, 0.02f);  // QuadOut halfway
    const Engine::Vector3 armEarly = arm.GetTransform().Position();
    Advance(figure, 2.25f);
    EXPECT_EQ(root.GetTransform().LocalScale().y, 1.0f);
    EXPECT_EQ(root.GetTransform().LocalPosition(), home);
    EXPECT_GT(Engine::Vector3::Distance(arm.GetTransform().Position(), armEarly), 0.1f);
    Advance(figure, 0.25f);  // 2.75 s: halfway through the slide, QuadIn
    // QuadIn at half its time covers a quarter of the 8 units: 8 x 0.25 = 2.
    EXPECT_NEAR(root.GetTransform().LocalPosition().x - home.x, 2.0f, 0.2f);
    Advance(figure, 0.35f);
    // The slide is over at 3 s and the figure stays at its end, yet the callback waits for the
    // timer.
    EXPECT_NEAR(root.GetTransform().LocalPosition().x - home.x, 8.0f, 1e-4f);
    EXPECT_EQ(completions, 0);
    Advance(figure, 0.85f);  // 3.95 s
    EXPECT_EQ(completions, 0);
    Advance(figure, 0.1f);  // the safety timer at 4 s
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(figure.prefabObject(), nullptr);
    EXPECT_FALSE(figure.hasTemplate());
    // The end also releases the template, so a figure has to be initialized again before it can be
    // replayed.
    figure.Initialize(deck(), playfield, screen, card);  // loads it again
    EXPECT_TRUE(figure.hasTemplate());
}

TEST_F(RiggedFixture, ACancelSlidesOutAtOnceAndASecondChangesNothing) {
    Figure figure(deck(), playfield, screen, card, kDancerRig, kDanceClip, 6.0f, 0.0f);
    figure.setDisplayingPreview(true);
    int completions = 0;
    figure.StartSequence([&] { ++completions; });
    Advance(figure, 0.2f);
    figure.CancelSequence(true, false);
    Advance(figure, 0.1f);
    // Comes 0.1 s into the slide. If it started the slide afresh, the end would move to 0.6 s
    // after the first cancel and the count at 0.55 s would still be 0.
    figure.CancelSequence(true, false);
    Advance(figure, 0.35f);
    EXPECT_EQ(completions, 0);
    Advance(figure, 0.1f);  // 0.5 s after the cancel
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(figure.prefabObject(), nullptr);
    // Immediate: at once, without a model.
    Figure other(deck(), playfield, screen, card, kDancerRig, kDanceClip, 6.0f, 0.0f);
    other.setDisplayingPreview(true);
    other.StartSequence([&] { ++completions; });
    // Completes inside the call itself, with no time advanced; the shared counter goes from 1 to
    // 2.
    other.CancelSequence(true, true);
    EXPECT_EQ(completions, 2);
}

TEST_F(RiggedFixture, AMissingRigLogsAndEndsByTheSafetyTimer) {
    // The loop time is 0, so the duration is the clip's 2 s even without a rig, and the timer
    // fires a second later, at 3 s. The failure is logged at the start but the callback still
    // comes only then.
    Figure figure(deck(), playfield, screen, card, "test/none.txt", AddClip(2), 0.0f, 0.0f);
    figure.setDisplayingPreview(true);
    int completions = 0;
    figure.StartSequence([&] { ++completions; });
    EXPECT_NE(table.log.All().find("Prefab does not have expected controller component"),
              std::string::npos);
    EXPECT_EQ(RunToEnd(figure, completions) > 2.9f, true);
    EXPECT_EQ(completions, 1);
}

TEST_F(RiggedFixture, APairSharesOneWiderCameraAndSlidesOutTogether) {
    Pair pair(deck(), playfield, screen, card,
              {{kDancerRig, AddClip(6), 0.0f, 0.0f}, {kDancerRig, AddClip(9), 0.0f, 0.0f}}, 2.0f);
    // The pair lasts as long as its shorter member.
    EXPECT_EQ(pair.GetDuration(), 6.0f);
    pair.setDisplayingPreview(true);
    // The preview flag set on the pair is handed on to its members.
    EXPECT_TRUE(pair.winningAnimationRigged3DModels[1]->isDisplayingPreview());
    int completions = 0;
    pair.StartSequence([&] { ++completions; });
    auto* left = pair.winningAnimationRigged3DModels[0]->controller();
    auto* right = pair.winningAnimationRigged3DModels[1]->controller();
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->physicalCamera.sensorSize, Engine::Vector2(72, 48));
    // Both figures are seen through the left one's camera, so the right one's must stay off.
    EXPECT_TRUE(left->animationCamera->IsEnabled());
    EXPECT_FALSE(right->animationCamera->IsEnabled());
    // A quarter of the view's width at the figures' depth: 0.25 x 72 x 7 / 50.
    const float b = 0.25f * 72.0f * 7.0f / 50.0f;
    EXPECT_NEAR(left->rigged3DModelTransform->GetTransform().Position().x, -b, 1e-3f);
    EXPECT_NEAR(right->rigged3DModelTransform->GetTransform().Position().x, b, 1e-3f);
    const float leftHome = left->homePosition.x, rightHome = right->homePosition.x;
    // Just before 5.5 s, where the shorter figure's slide begins; neither may have moved yet.
    Advance(pair, 5.45f);
    EXPECT_EQ(left->parentTransform->GetTransform().LocalPosition().x, leftHome);
    EXPECT_EQ(right->parentTransform->GetTransform().LocalPosition().x, rightHome);
    // The 9 s figure would not slide until 8.5 s by itself; it moves now because the pair cancels
    // it when the shorter one starts to leave.
    Advance(pair, 0.3f);  // both slide
    EXPECT_GT(left->parentTransform->GetTransform().LocalPosition().x, leftHome);
    EXPECT_GT(right->parentTransform->GetTransform().LocalPosition().x, rightHome);
    // A cancelled figure ends with its 0.5 s slide, while the one that ran its course waits for
    // its safety timer. The right controller belongs to the ended figure and is not read from here
    // on.
    Advance(pair, 0.3f);  // 6.05 s: the longer one was cancelled and is gone
    EXPECT_FALSE(pair.winningAnimationRigged3DModels[1]->isRunning);
    EXPECT_TRUE(pair.winningAnimationRigged3DModels[0]->isRunning);
    EXPECT_EQ(completions, 0);
    Advance(pair, 0.9f);  // 6.95 s
    EXPECT_EQ(completions, 0);
    Advance(pair, 0.1f);  // the shorter one's safety timer at 7 s ends the step
    EXPECT_EQ(completions, 1);
    // Both members have reported their end, but the pair passes on a single callback, after the
    // second.
    EXPECT_EQ(pair.animationsCompleted, 2);
}

}  // namespace
