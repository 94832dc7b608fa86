/*
 * Builds winning animations from their definitions and checks by dynamic_cast that the expected
 * class comes out, with the definition's settings passed on. The fixture sets up a table and
 * registers the templates and rig assets that some definitions name by path, and its Build
 * overloads send definitions through GetWinningAnimation with the table's deck and rectangles.
 * Later tests also start the built animations: bounce trails through their camera copy, every
 * entry of the shipped list to its end, and a cylinder for the layer of its cards. The tests keep
 * the shared pointer alive beside each raw pointer they cast from it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/base/tests/WinningAnimationsTestSupport.h"
#include "game/base/winning/KVTWinningAnimationObject.h"
#include "game/base/winning/KVTWinningAnimationPath.h"
#include "game/base/winning/KVTWinningAnimationsList.h"
#include "game/base/winning/animations/KVTWinningAnimationArcade.h"
#include "game/base/winning/animations/KVTWinningAnimationBounce.h"
#include "game/base/winning/animations/KVTWinningAnimationBounceTrail.h"
#include "game/base/winning/animations/KVTWinningAnimationBounceTrailCamera.h"
#include "game/base/winning/animations/KVTWinningAnimationBouncingBall.h"
#include "game/base/winning/animations/KVTWinningAnimationBreakout.h"
#include "game/base/winning/animations/KVTWinningAnimationCastles.h"
#include "game/base/winning/animations/KVTWinningAnimationFigures.h"
#include "game/base/winning/animations/KVTWinningAnimationModel3D.h"
#include "game/base/winning/animations/KVTWinningAnimationParticles.h"
#include "game/base/winning/animations/KVTWinningAnimationPulse.h"
#include "game/base/winning/animations/KVTWinningAnimationSVG.h"
#include "game/base/winning/animations/KVTWinningAnimationSVGPath.h"
#include "game/base/winning/animations/KVTWinningAnimationSimpleParticles.h"
#include "game/base/winning/animations/KVTWinningAnimationSpider.h"
#include "game/base/winning/rigged/KVTWinningAnimationMultipleRigged3DModels.h"
#include "game/base/winning/rigged/KVTWinningAnimationRigged3DModel.h"

using namespace WinningTest;

namespace {

using Object = KVTWinningAnimationObject;
using A = Object::AnimType;
using H = Object::HardCodedAnimType;
using Animation = std::shared_ptr<KVTWinningAnimationBase>;

// The cast also succeeds for classes derived from T and gives false for a null animation, so a
// builder returning nothing fails the check instead of crashing. Where a kind's class may have a
// subclass among the other kinds, the caller has to rule that one out itself.
template <class T>
bool Is(const Animation& a) {
    return dynamic_cast<T*>(a.get()) != nullptr;
}

struct FactoryFixture : ::testing::Test, AnimationTable {
    // The body runs after the member initializers below, so the templates and rig assets have been
    // added to the world by the time the deck's visuals are rebuilt.
    FactoryFixture() {
        table.playfield->RebuildDeckVisuals(table.dealFace, table.dealBack, table.dealShadow);
    }
    // These members need table.world, which exists already because the AnimationTable base is
    // constructed before them. They keep the returned assets for the length of each test.
    std::shared_ptr<Engine::ObjectTemplate> confetti = AddConfettiTemplate(table.world);
    std::vector<std::shared_ptr<Engine::TextAsset>> rig = AddRigAssets(table.world);
    BounceTrailCameraAssets trailCamera = AddBounceTrailCamera(table.world);
    Animation Build(const Object& o) {
        return o.GetWinningAnimation(nullptr, deck(), playfield, screen, card);
    }
    // Sets the same four sides for whatever type is asked for, so a shape path has a valid side
    // count while the table of kinds can use one call for all its rows.
    Animation Build(A type, H hard) {
        Object o;
        o.animType = type;
        o.hardCodedAnimType = hard;
        o.sideCount = 4;
        return Build(o);
    }
};

// Goes through the hard-coded kinds in a table first, then takes the other families one by one,
// since each of those needs its own fields filled in and has its own result to look at.
TEST_F(FactoryFixture, EveryHardCodedKindAndFamilyBuildsItsAnimation) {
    // Each row pairs a kind with a predicate instead of a bare type, because a few kinds can only
    // be told apart by a mode or by the absence of a subclass.
    const std::vector<std::pair<H, std::function<bool(const Animation&)>>> hard{
        {H::PATH_Z, Is<KVTWinningAnimationPathZ>},
        {H::PATH_EIGHT, Is<KVTWinningAnimationPathEight>},
        {H::PATH_SQUARE, Is<KVTWinningAnimationPathSquare>},
        {H::BOUNCE_TRAILS_SEPARATE,
         [](const Animation& a) {
             // Both bounce trail kinds build the same class, so the mode is what separates them.
             // The null test comes first, so a wrong class gives false and is not dereferenced.
             auto* t = dynamic_cast<KVTWinningAnimationBounceTrail*>(a.get());
             return t && t->curMode == KVTWinningAnimationBounceTrail::BounceTrailMode::SPLIT;
         }},
        {H::BOUNCE_TRAILS,
         [](const Animation& a) {
             auto* t = dynamic_cast<KVTWinningAnimationBounceTrail*>(a.get());
             return t && t->curMode == KVTWinningAnimationBounceTrail::BounceTrailMode::NORMAL;
         }},
        {H::FLAG, Is<KVTWinningAnimationFlag>},
        {H::BOUNCING_BALLS, Is<KVTWinningAnimationBouncingBall>},
        {H::GEARS, Is<KVTWinningAnimationGears>},
        {H::NESTED_CIRCLES, Is<KVTWinningAnimationNestedCircles>},
        {H::FALL_DOWN, Is<KVTWinningAnimationFallDown>},
        {H::FALL_ZIGZAG, Is<KVTWinningAnimationFallZigZag>},
        {H::FANS, Is<KVTWinningAnimationFans>},
        {H::SQUARE_ZOOM_IN, Is<KVTWinningAnimationSquareZoomIn>},
        {H::BOUNCE, Is<KVTWinningAnimationBounce>},
        {H::RANDOM_POINTS, Is<KVTWinningAnimationRandomPoints>},
        {H::RANDOM_ZOOM_OUT, Is<KVTWinningAnimationRandomZoomOut>},
        {H::SPIDER, Is<KVTWinningAnimationSpider>},
        {H::SIMPLE_CASTLE,
         [](const Animation& a) {
             // A castle that collapses would satisfy the first cast too if its class derives from
             // the simple one, so the second condition makes sure the plain castle was built.
             return Is<KVTWinningAnimationSimpleCastle>(a) &&
                    !Is<KVTWinningAnimationCastleCollapse>(a);
         }},
        {H::CASTLE_COLLAPSE, Is<KVTWinningAnimationCastleCollapse>},
        {H::SPACE_INVADERS, Is<KVTWinningAnimationSpaceInvaders>},
        {H::PACMAN, Is<KVTWinningAnimationPacMan>},
        {H::BREAKOUT, Is<KVTWinningAnimationBreakout>},
        {H::SIMPLE_PARTICLE_EXPLOSION, Is<KVTWinningAnimationSimpleParticles>},
        {H::OUTSIDE_CYLINDER,
         [](const Animation& a) {
             // The same exclusion as for the castles, here between the outside and the inside
             // cylinder.
             return Is<KVTWinningAnimationOutsideCylinder>(a) &&
                    !Is<KVTWinningAnimationInsideCylinder>(a);
         }},
        {H::INSIDE_CYLINDER, Is<KVTWinningAnimationInsideCylinder>},
        {H::HOUSE_OF_CARDS, Is<KVTWinningAnimationHouseOfCards>},
        {H::SATURN, Is<KVTWinningAnimationSaturn>},
    };
    // The number is written out by hand: a kind added to the enum needs a row above and a higher
    // count here. It is asserted before the loop, so a lost row stops the test at once.
    ASSERT_EQ(hard.size(), 27u);  // every hard-coded kind
    // EXPECT lets the loop go on after a mismatch, so one run names every kind that builds the
    // wrong class.
    for (const auto& [kind, check] : hard)
        EXPECT_TRUE(check(Build(A::HARD_CODED, kind))) << Object::HardCodedAnimTypeName(kind);

    // animType is left at its default here, so this also shows that a definition naming only a
    // hard-coded kind is built as one.
    Object shrink;
    shrink.hardCodedAnimType = H::RANDOM_POINTS;
    shrink.shrinkAtEnd = true;
    const auto shrinking = Build(shrink);
    auto* points = dynamic_cast<KVTWinningAnimationRandomPoints*>(shrinking.get());
    ASSERT_NE(points, nullptr);
    EXPECT_TRUE(points->shrinkAtEnd);

    // The hard-coded kind is filled in as well, and the family must win: a PathZ coming back here
    // would mean animType was ignored.
    EXPECT_TRUE(Is<KVTWinningAnimationPathShape>(Build(A::PATH_SHAPE, H::PATH_Z)));
    // This local hides the fixture's member of the same name, which holds the template; the
    // definition reaches that template by its path alone.
    Object confetti;
    confetti.animType = A::PARTICLES;
    confetti.prefabToInstantiate.setAssetPath(kConfettiPath);
    // The two durations differ on purpose: with 5 and 2, a mix-up of the fields would show as a
    // cancel duration of 5.
    confetti.particleDuration = 5.0f;
    confetti.particleCancelDuration = 2.0f;
    const auto built = Build(confetti);
    auto* particles = dynamic_cast<KVTWinningAnimationParticles*>(built.get());
    ASSERT_NE(particles, nullptr);
    EXPECT_TRUE(particles->hasTemplate());
    EXPECT_FLOAT_EQ(particles->GetCancelDuration(), 2.0f);
    Object drawing;
    // An SVG without any shapes is enough, since only the class of the result is checked.
    drawing.textAsset = R"(<svg xmlns="http://www.w3.org/2000/svg"/>)";
    for (A family : {A::SVG, A::SVG_LEGACY}) {
        drawing.animType = family;
        EXPECT_TRUE(Is<KVTWinningAnimationSVG>(Build(drawing)));
    }
    Object model;
    model.animType = A::MODEL_3D;
    // One line of model text stands for one card, hence the single place expected below.
    model.textAsset = "1s 0 0 0 0 0 0 1 1 1";
    const auto built3D = Build(model);
    auto* model3D = dynamic_cast<KVTWinningAnimationModel3D*>(built3D.get());
    ASSERT_NE(model3D, nullptr);
    EXPECT_EQ(model3D->places().size(), 1u);
    Object rigged;
    rigged.animType = A::RIGGED_3D_MODEL;
    rigged.prefabToInstantiate.setAssetPath(kDancerRig);
    rigged.animationToPlay = kDanceClip;
    // The figure loops its clip for this time, so the 4 seconds come back as the animation's
    // duration.
    rigged.loopAnimationForTime = 4.0f;
    const auto builtRigged = Build(rigged);
    auto* figure = dynamic_cast<KVTWinningAnimationRigged3DModel*>(builtRigged.get());
    ASSERT_NE(figure, nullptr);
    EXPECT_TRUE(figure->hasTemplate());
    EXPECT_EQ(figure->GetDuration(), 4.0f);
    Object pair;
    pair.animType = A::MULTIPLE_RIGGED_3D_MODELS;
    // Each side gets its own copy of the rigged definition, so the pair shares no object with it
    // or between its halves.
    pair.leftWinningAnimationObject = std::make_shared<Object>(rigged);
    pair.rightWinningAnimationObject = std::make_shared<Object>(rigged);
    const auto builtPair = Build(pair);
    auto* two = dynamic_cast<KVTWinningAnimationMultipleRigged3DModels*>(builtPair.get());
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->winningAnimationRigged3DModels.size(), 2u);
    // The drawing keeps its SVG text from above; changing the family alone must lead to another
    // class.
    drawing.animType = A::SVG_PATH;
    drawing.stepSpeedFactor = 2.0f;
    auto path = Build(drawing);
    ASSERT_TRUE(Is<KVTWinningAnimationSVGPath>(path));
    // The cast needs no null check of its own, as the assertion before it ends the test on a wrong
    // class.
    EXPECT_EQ(dynamic_cast<KVTWinningAnimationSVGPath*>(path.get())->stepSpeedFactor, 2.0f);
}

// Both bounce trails get the camera template their definition names; the
// trails are drawn by a copy of it while the animation plays, and the
// template is let go at the end. Without a template the cards fly untrailed.
TEST_F(FactoryFixture, TheBounceTrailsDrawThroughTheCameraTemplateTheirDefinitionNames) {
    for (H kind : {H::BOUNCE_TRAILS, H::BOUNCE_TRAILS_SEPARATE}) {
        SCOPED_TRACE(Object::HardCodedAnimTypeName(kind));
        Object o;
        o.hardCodedAnimType = kind;
        o.prefabToInstantiate.setAssetPath(kBounceTrailCamera);
        const Animation built = Build(o);
        auto* trail = dynamic_cast<KVTWinningAnimationBounceTrail*>(built.get());
        ASSERT_NE(trail, nullptr);
        EXPECT_EQ(trail->cameraTemplatePath(), kBounceTrailCamera);
        EXPECT_TRUE(trail->hasCameraTemplate());
        // The completion callback is empty, so the animation has to cope with having nobody to
        // tell when it ends.
        trail->StartSequence({});
        KVTWinningAnimationBounceTrailCamera* camera = trail->trailCamera();
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera->GetObject().Name(), "BounceTrailCamera");
        EXPECT_EQ(camera->renderBlitMaterial, trailCamera.blit);
        ASSERT_NE(camera->camera(), nullptr);
        // The copied camera draws into the accumulation buffer and not straight to the screen,
        // which is where earlier card images can gather into a trail.
        EXPECT_EQ(camera->camera()->TargetTexture(), camera->accumulationBuffer());
        // A single frame of 1/60 s is enough to throw the first card, and no more than that one
        // may be in flight yet.
        trail->DoUpdate(KVTTimeVals(1.0f / 60, 1.0f / 60));
        ASSERT_EQ(trail->activeProjectiles.size(), 1u);
        // The thrown card is on the template's layer, the only one its camera sees.
        const int layer = trail->activeProjectiles[0].targetCard->GetObject().Layer();
        EXPECT_EQ(layer, camera->GetObject().Layer());
        // A culling mask has one bit per layer, so a card on layer 5, say, needs the mask 1 << 5 =
        // 32 and any further bit would let other things into the trail.
        EXPECT_EQ(camera->camera()->CullingMask(), 1u << layer);
        // If card and camera both sat on layer 0 the comparisons above would still agree, so this
        // line shows that a layer was really chosen.
        EXPECT_NE(layer, 0);
        trail->CancelSequence(false, true);
        EXPECT_EQ(trail->trailCamera(), nullptr);
        EXPECT_FALSE(trail->hasCameraTemplate());
    }
    // Looked at before the next part, which builds a trail without a template and expects a
    // message about it in the log.
    EXPECT_TRUE(table.log.errors.empty()) << table.log.All();

    Object untrailed;
    untrailed.hardCodedAnimType = H::BOUNCE_TRAILS;
    const Animation plain = Build(untrailed);
    EXPECT_TRUE(table.log.Contains("Bounce trail camera template"));
    int completions = 0;
    plain->StartSequence([&] { ++completions; });
    EXPECT_EQ(dynamic_cast<KVTWinningAnimationBounceTrail*>(plain.get())->trailCamera(), nullptr);
    RunToEnd(*plain, completions);
    EXPECT_EQ(completions, 1);
}

// The animations run one after another on the same deck, so each must leave the cards in a state
// the next can start from.
TEST_F(FactoryFixture, EveryShippedAnimationRunsHeadlessToItsEndAndHidesTheCards) {
    auto list = KVTWinningAnimationsList::LoadOrDefault(std::string(RUMMY_SOURCE_DIR) +
                                                        "/assets/results/winning_animations.json");
    // With an empty list the loop below would check nothing and pass, so the size is asserted
    // first.
    ASSERT_GT(list->winningAnimationObjects().size(), 7u);
    EXPECT_TRUE(table.log.errors.empty()) << table.log.All();
    for (const auto& object : list->winningAnimationObjects()) {
        auto a = Build(*object);
        a->Initialize(deck(), playfield, screen, card);
        // The test table's game counts as in progress: as a preview the
        // animation still shows and hides the cards.
        a->setDisplayingPreview(true);
        // Gives every card a known colour before the run, so the white expected afterwards means
        // the animation put back any tint it used.
        for (KVTCard* c : deck()->myCards()) c->SetVertexColor(Engine::Color::White());
        int completions = 0;
        a->StartSequence([&] { ++completions; });
        const float took = RunToEnd(*a, completions, 1.0f / 30.0f, 20.0f);
        EXPECT_EQ(completions, 1) << object->name;
        EXPECT_LE(took, 13.0f) << object->name;  // each kind's own length is tested with it
        EXPECT_FALSE(a->isRunning) << object->name;
        for (KVTCard* c : deck()->myCards()) {
            // The renderer is dereferenced on the next line, so a missing one must stop the test
            // here.
            ASSERT_NE(c->cardComponents.renderer(), nullptr);
            EXPECT_FALSE(c->cardComponents.renderer()->IsEnabled()) << object->name;
            EXPECT_EQ(c->GetLeftVertexColor(), Engine::Color::White()) << object->name;
        }
        a->CancelSequence(true, true);  // a late cancel calls nobody
        EXPECT_EQ(completions, 1) << object->name;
    }
    EXPECT_TRUE(table.log.errors.empty()) << table.log.All();
}

}  // namespace

namespace {

// The 3D figures draw their cards on the layer their definition names while
// they show ("Card3D"), and every card is back on "Default" afterwards; a
// name that is no layer keeps the deck's own.
TEST_F(FactoryFixture, ThreeDimensionalFiguresUseTheNamedCardLayerWhileTheyShow) {
    using CardCamera = KVTWinningAnimationCardCamera;
    Object o;
    o.animType = A::HARD_CODED;
    o.hardCodedAnimType = H::OUTSIDE_CYLINDER;
    o.cardLayerName = "Card3D";
    Animation figure = Build(o);
    auto* model = dynamic_cast<KVTWinningAnimationModel3D*>(figure.get());
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->animationIs3D);
    // The layer is already resolved from its name when the animation is built; the cards
    // themselves are looked at only after the start.
    EXPECT_EQ(model->animationCardLayer(), CardCamera::CARD_3D_LAYER);
    figure->StartSequence({});
    ASSERT_FALSE(model->cardDestinations.empty());
    // Hides the fixture's card rectangle inside this test body; Build still reads the fixture's
    // own member.
    KVTCard* card = model->cardDestinations[0].card;
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetObject().Layer(), CardCamera::CARD_3D_LAYER);
    figure->CancelSequence(false, true);
    for (const auto& d : model->cardDestinations) {
        // A destination may have no card, and those are passed over.
        if (d.card) {
            EXPECT_EQ(d.card->GetObject().Layer(), CardCamera::DEFAULT_LAYER);
        }
    }

    // Only the name changes, so the different layer below comes from the failed lookup. This
    // animation is never started, as the choice is made at build time.
    o.cardLayerName = "NoSuchLayer";
    Animation plain = Build(o);
    auto* keeps = dynamic_cast<KVTWinningAnimationModel3D*>(plain.get());
    ASSERT_NE(keeps, nullptr);
    EXPECT_EQ(keeps->animationCardLayer(), deck()->GetObject().Layer());
}

}  // namespace
