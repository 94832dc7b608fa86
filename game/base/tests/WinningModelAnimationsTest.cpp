#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/base/tests/WinningAnimationsTestSupport.h"
#include "game/base/winning/KVTWinningAnimationCardCamera.h"
#include "game/base/winning/animations/KVTWinningAnimationModel3D.h"
#include "game/base/winning/animations/KVTWinningAnimationModel3DParser.h"

using namespace WinningTest;
using Parser = KVT::Common::KVTWinningAnimationModel3DParser;
using Model = KVT::Common::KVTWinningAnimationModel3D;

namespace {

struct ModelFixture : ::testing::Test, AnimationTable {};

TEST_F(ModelFixture, ModelLinesBecomePlacesInEngineAxes) {
    const auto places = Parser::ParseModel(
        "10h 1 2 3 0 0 0 1 1 1\n  13c  0.5 0 0 0 0 1.5707964 2 3 4  extra\r\n1s 0 0 0 0 0 0 1 1 "
        "1\n",
        deck());
    ASSERT_EQ(places.size(), 3u);  // a final line end adds no place
    EXPECT_EQ(places[0].card->GetRank(), KVTCard::Rank::Ten);
    EXPECT_EQ(places[0].card->GetSuit(), KVTCard::Suit::Hearts);
    EXPECT_EQ(places[0].name, "10h");
    EXPECT_EQ(places[0].position, Engine::Vector3(1, 3, 2));
    EXPECT_EQ(places[0].scale, Engine::Vector3(1, 1, 1));
    EXPECT_EQ(places[1].card->GetRank(), KVTCard::Rank::King);
    EXPECT_EQ(places[1].scale, Engine::Vector3(2, 4, 3));
    // Blender's z turn of a quarter is a quarter turn the other way about up.
    const auto right = places[1].rotation * Engine::Vector3{1, 0, 0};
    EXPECT_NEAR(right.z, 1.0f, 1e-5f);
    EXPECT_EQ(places[2].card->GetRank(), KVTCard::Rank::Ace);
    EXPECT_EQ(Parser::BlenderEulerAnglesToEngine({1, 2, 3}),
              Engine::Vector3(-1, -3, -2) * 57.29578f);
}

TEST_F(ModelFixture, ABadLineLogsAndKeepsTheEarlierPlaces) {
    struct Case {
        std::string text;
        std::size_t places;
    };
    for (const Case& c : std::vector<Case>{
             {"1s 0 0 0 0 0 0 1 1 1\n\n2s 0 0 0 0 0 0 1 1 1", 1},  // an empty line stops
             {"1S 0 0 0 0 0 0 1 1 1", 0},                          // upper-case suit
             {"1s 0 0 0 0 0 0 1 1", 0},                            // nine fields
             {"14s 0 0 0 0 0 0 1 1 1", 0},                         // no such rank
             {"1s\t0 0 0 0 0 0 1 1 1", 0},                         // tabs do not separate
         }) {
        table.log.errors.clear();
        EXPECT_EQ(Parser::ParseModel(c.text, deck()).size(), c.places) << c.text;
        EXPECT_TRUE(table.log.Contains("Error parsing Model3D: ")) << c.text;
    }
    // Numbers in the C locale; one that does not read counts as 0.
    const auto places = Parser::ParseModel("1s 1,5 x 2.5 0 0 0 1 1 1", deck());
    ASSERT_EQ(places.size(), 1u);
    EXPECT_EQ(places[0].position, Engine::Vector3(0, 2.5f, 0));
    AnimationTable small(3, 13);
    EXPECT_TRUE(Parser::ParseModel("1s 0 0 0 0 0 0 1 1 1", small.deck()).empty());
    EXPECT_TRUE(small.table.log.Contains("A full deck of cards was not generated"));
}

TEST_F(ModelFixture, ModelScalesFollowTheCardSizeAndTheFigureSpins) {
    Model model(deck(), playfield, screen, {0, 0, 64, 128},
                std::string_view("10h 1 2 3 0 0 0 1 1 1"));
    ASSERT_EQ(model.places().size(), 1u);
    EXPECT_FLOAT_EQ(model.places()[0].scale.x, 0.5f);  // cards 128 high: halved
    EXPECT_TRUE(model.isDataDrivenModel);
    if (model.beginType == Model::BeginType::FLYIN) {
        EXPECT_EQ(model.endType, Model::EndType::FLYINALLDIRECTIONS);
        EXPECT_FLOAT_EQ(model.GetDuration(), 11.0f);
    } else {
        EXPECT_FLOAT_EQ(model.GetDuration(), 8.5f);
    }
    int completions = 0;
    model.StartSequence([&] { ++completions; });
    EXPECT_FLOAT_EQ(model.treeScale(), 660.0f / 87.5f * 0.8f);
    Advance(model, 1.0f);
    EXPECT_GT(model.spinAngle, 0.0f);
    RunToEnd(model, completions);
    EXPECT_EQ(completions, 1);
}

TEST_F(ModelFixture, EveryStyleRunsOnAFigureWithoutSpread) {
    // Two places at the same height and depth: the height and depth shares
    // of the begin and wave delays are 0, never a division by zero.
    const std::string_view text = "1s 0 0 0 0 0 0 1 1 1\n2s 5 0 0 0 0 0 1 1 1";
    for (int b = 0; b < static_cast<int>(Model::BeginType::COUNT); ++b)
        for (int p = 0; p < static_cast<int>(Model::PerformanceType::COUNT); ++p) {
            Model model(deck(), playfield, screen, card, text);
            model.beginType = static_cast<Model::BeginType>(b);
            model.performanceType = static_cast<Model::PerformanceType>(p);
            model.endType = static_cast<Model::EndType>((b + p) % 4);
            int completions = 0;
            model.StartSequence([&] { ++completions; });
            Advance(model, 3.0f, 1.0f / 30);
            for (const auto& d : model.cardDestinations) {
                EXPECT_TRUE(std::isfinite(d.position.x) && std::isfinite(d.position.y)) << b << p;
                EXPECT_TRUE(std::isfinite(d.scale.x)) << b << p;
            }
            RunToEnd(model, completions, 1.0f / 30);
            EXPECT_EQ(completions, 1) << b << " " << p;
        }
}

TEST_F(ModelFixture, TheCodedFiguresPlaceTheirCards) {
    KVTWinningAnimationHouseOfCards house(deck(), playfield, screen, card);
    ASSERT_EQ(house.places().size(), 45u);
    EXPECT_EQ(house.smallTriangleCount, 15);
    EXPECT_EQ(house.beginType, Model::BeginType::DEAL);
    // The top triangle: the first three cards of the reversed suit order.
    const auto& top = house.places()[42];
    EXPECT_EQ(top.name, "Row4Col0Bottom");
    EXPECT_EQ(top.card->GetRank(), KVTCard::Rank::Jack);
    EXPECT_EQ(house.places()[43].card->GetRank(), KVTCard::Rank::King);
    EXPECT_EQ(house.places()[43].card->GetSuit(), KVTCard::Suit::Spades);
    EXPECT_EQ(house.places()[44].card->GetRank(), KVTCard::Rank::Queen);
    int completions = 0;
    house.StartSequence([&] { ++completions; });
    EXPECT_FLOAT_EQ(house.currentSpinSpeed, 45.0f);
    RunToEnd(house, completions);
    EXPECT_EQ(completions, 1);

    KVTWinningAnimationOutsideCylinder cylinder(deck(), playfield, screen, card);
    ASSERT_EQ(cylinder.places().size(), 52u);
    EXPECT_FLOAT_EQ(cylinder.GetDuration(), 7.5f);
    const float radius = 13 * 1.05f * card.width / (2 * 3.14159265f);
    EXPECT_NEAR(cylinder.places()[0].position.z, -radius, 1e-3f);
    EXPECT_NEAR(cylinder.places()[0].position.y, 1.5f * card.height, 1e-3f);  // ring 3 on top
    EXPECT_EQ(cylinder.places()[51].name, "Row0Col12");

    KVTWinningAnimationSaturn saturn(deck(), playfield, screen, card);
    EXPECT_EQ(saturn.places().size(), 51u);  // 39 on the sphere, 12 in the ring
    EXPECT_EQ(saturn.places()[39].name, "Ring_Card0");
    EXPECT_NEAR(saturn.places()[39].position.x, 1.5f * 2 * card.width, 1e-3f);

    // Seen from inside: the figure stands at three quarters of the way to
    // the rig's camera, whose near clip cuts the near half of it away.
    const auto rig = AddCameraRig(table.world);
    KVTWinningAnimationInsideCylinder inside(deck(), playfield, screen, card);
    inside.SetCameraRigTemplate(kCameraRig);
    inside.StartSequence({});
    ASSERT_NE(inside.cameraRootObject(), nullptr);
    auto* camera = inside.cameraRootObject()->FindInChildren<Engine::Camera>();
    ASSERT_NE(camera, nullptr);
    const float d = inside.cameraDistance();
    const auto& tree = inside.nodeHierarchy()->GetTransform();
    EXPECT_NEAR(tree.LocalPosition().z, -0.75f * d, 1e-2f);
    EXPECT_NEAR(camera->NearClip(), 0.25f * d, 1e-2f);
    int cut = 0;
    for (const auto& dest : inside.cardDestinations)
        cut += dest.destination->GetTransform().Position().z <
               camera->GetTransform().Position().z + camera->NearClip();
    EXPECT_GT(cut, 10);
    EXPECT_LT(cut, 42);
}

// The figure is seen through the rig instantiated beside the deck: each
// camera stands where its field of view shows the screen's height at the
// figure's plane, its far clip reaching as far as before, while the cards
// sit on the rig's layer; the clean-up takes the rig away and gives the
// cards their layer back.
TEST_F(ModelFixture, TheCameraRigStandsAtTheDistanceItsFieldOfViewGives) {
    const auto rig = AddCameraRig(table.world);
    Model model(deck(), playfield, screen, card, std::string_view("10h 1 2 3 0 0 0 1 1 1"));
    model.SetCameraRigTemplate(kCameraRig);
    model.SetCardLookForPerspective("", "Card3D");
    KVTCard* ten = model.places()[0].card;
    const int layer = ten->GetObject().Layer();
    int completions = 0;
    model.StartSequence([&] { ++completions; });
    Engine::Object* root = model.cameraRootObject();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Parent(), deck()->GetObject().Parent());
    auto* camera = root->FindInChildren<Engine::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(camera->Orthographic());
    const float d = 720.0f / (2.0f * std::tan(30.0f * 3.14159265f / 180.0f));
    EXPECT_NEAR(model.cameraDistance(), d, 1e-2f);
    EXPECT_NEAR(camera->GetTransform().LocalPosition().z, -d, 1e-2f);
    // The template's camera: far clip 1000 from z -10.
    EXPECT_NEAR(camera->FarClip(), 1000.0f - 10.0f + d, 1e-2f);
    EXPECT_EQ(ten->GetObject().Layer(), KVTWinningAnimationCardCamera::CARD_3D_LAYER);
    EXPECT_TRUE(camera->SeesLayer(KVTWinningAnimationCardCamera::CARD_3D_LAYER));
    Engine::Handle<Engine::Object> rigHandle(root);
    RunToEnd(model, completions);
    EXPECT_EQ(completions, 1);
    table.world.RunFrame(0.0);
    EXPECT_FALSE(rigHandle.IsAlive());
    EXPECT_EQ(model.cameraRootObject(), nullptr);
    EXPECT_EQ(ten->GetObject().Layer(), layer);
}

TEST_F(ModelFixture, AnUnknownBeginOrPerformanceStyleIsLogged) {
    Model model(deck(), playfield, screen, card, std::string_view("1s 0 0 0 0 0 0 1 1 1"));
    model.beginType = static_cast<Model::BeginType>(7);
    model.performanceType = static_cast<Model::PerformanceType>(9);
    int completions = 0;
    model.StartSequence([&] { ++completions; });
    EXPECT_TRUE(table.log.Contains("Invalid begin type (7)"));
    RunToEnd(model, completions);
    EXPECT_TRUE(table.log.Contains("Invalid performanceType (9)"));
    EXPECT_EQ(completions, 1);
}

}  // namespace

namespace {

// The figure's cards draw lit by their facing while it plays (the shader the
// definition names, on the material the cards share) and flat again after.
TEST_F(ModelFixture, TheNamedCardShaderLightsTheCardsOnlyWhileTheFigurePlays) {
    Model model(deck(), playfield, screen, card, std::string_view("1s 0 0 0 0 0 0 1 1 1"));
    ASSERT_FALSE(model.places().empty());
    auto* renderer = model.places()[0].card->cardComponents.renderer();
    ASSERT_NE(renderer, nullptr);
    // The cards of one deck share one material.
    auto material = std::make_shared<Engine::Material>("Cards/Default");
    for (const auto& place : model.places())
        if (auto* r = place.card->cardComponents.renderer()) r->SetSharedMaterial(material);
    const std::string before = material->ShaderName();
    ASSERT_FALSE(material->State().litByFacing);
    model.SetCardLookForPerspective("Cards/Lit", "");
    int completions = 0;
    model.StartSequence([&] { ++completions; });
    EXPECT_EQ(material->ShaderName(), "Cards/Lit");
    EXPECT_TRUE(material->State().litByFacing);
    RunToEnd(model, completions);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(material->ShaderName(), before);
    EXPECT_FALSE(material->State().litByFacing);
}

}  // namespace
