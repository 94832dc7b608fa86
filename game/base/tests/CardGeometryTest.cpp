// The card quad, the shared shadow frame and the choice of art folder.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "game/base/KVTCard.h"
#include "game/base/tests/RecordingCardLoader.h"

using namespace KVT::Common;
using Engine::Rect;
using Engine::Vector2;

namespace {

struct Geometry : ::testing::Test {
    Geometry() { KVTEngineContext::SetWorld(&world); }
    ~Geometry() override { KVTEngineContext::SetWorld(nullptr); }
    Engine::World world;
    RecordingCardLoader loader;
    KVTCardLoaderLogic& logic() { return *loader.loaderLogic(); }
};

}  // namespace

TEST_F(Geometry, QuadSidesTakeTheirSizeAndRectangleAndTheBackIsMirrored) {
    auto& card = world.CreateObject("card").Add<KVTCard>();
    loader.CreateCard(card, -1, 1);
    auto material = std::make_shared<Engine::Material>();
    material->SetMainTexture(std::make_shared<Engine::Texture>(1024, 2048));
    // A ratio of -1 comes from the rectangle in the texture's pixels.
    logic().SetQuadImage(card.cardComponents, KVTCard::Side::Front, material,
                         Rect(0.5f, 0.25f, 0.1f, 0.2f), -1, 1);
    const Engine::Mesh& mesh = *card.cardComponents.mesh();
    EXPECT_FLOAT_EQ(mesh.Vertices()[2].x - mesh.Vertices()[0].x, 0.25f);
    EXPECT_FLOAT_EQ(mesh.UVs(0)[1].y, 0.45f);
    EXPECT_FLOAT_EQ(mesh.UVs(0)[3].x, 0.6f);
    EXPECT_EQ(card.cardComponents.renderer()->SharedMaterial(), material);

    logic().SetQuadImage(card.cardComponents, KVTCard::Side::Back, material, Vector2(0.67f, 1.0f),
                         Rect(0, 0, 1, 1));
    // Back vertex 4 sits where front vertex 3 does: mirrored in space, not in UVs.
    EXPECT_FLOAT_EQ(mesh.Vertices()[4].x, 0.335f);
    EXPECT_FLOAT_EQ(mesh.UVs(0)[4].x, 0.0f);
    EXPECT_NEAR(logic().ColliderSize({0.67f, 1}).x, 0.7839f, 1e-5);

    // A second build keeps the mesh and the shadow.
    const Engine::Mesh* first = card.cardComponents.mesh();
    const Engine::Mesh* shadow = card.shadowComponents.mesh();
    loader.CreateCard(card, -1, 1);
    EXPECT_EQ(card.cardComponents.mesh(), first);
    EXPECT_EQ(card.shadowComponents.mesh(), shadow);
    EXPECT_EQ(shadow, logic().sharedShadowMesh().get());
}

TEST_F(Geometry, ShadowFrameLeavesItsHoleAtTheInsets) {
    Engine::Material material;
    logic().UpdateSharedShadowMesh(material, {0, 0}, {0.1f, 0.1f, 0.8f, 0.8f}, {0, 0, 1, 1}, 1, 1);
    const auto& v = logic().sharedShadowMesh()->Vertices();
    ASSERT_EQ(v.size(), 8u);
    EXPECT_FLOAT_EQ(v[1].x, -0.4f);  // inner top-left
    EXPECT_FLOAT_EQ(v[1].y, 0.4f);
    EXPECT_FLOAT_EQ(v[5].x, 0.4f);  // inner bottom-right
    EXPECT_FLOAT_EQ(v[5].y, -0.4f);
    EXPECT_FLOAT_EQ(logic().sharedShadowMesh()->UVs(0)[3].y, 0.1f);
    EXPECT_EQ(logic().sharedShadowMesh()->Triangles().size(), 48u);
}

TEST(CardLayoutMatching, PicksTheArtFolderNearestTheWantedSizeLargerFirst) {
    KVTCardBackDefinition back;
    back.bundleName = "back_blue";
    for (const char* folder : {"1x", "2x", "3x"}) {
        KVTCardLayoutDefinition d;
        d.layoutSubFolder = folder;
        back.definitions.push_back(d);
    }
    KVT::UI::KVTLayout any;
    struct Case {
        Vector2 wanted;
        const char* folder;
    };
    for (const Case c : {Case{{102, 152}, "2x"}, Case{{150, 220}, "3x"}, Case{{67, 100}, "1x"},
                         Case{{80, 120}, "2x"}}) {
        KVTCardLayoutDefinition::matchWidthHeight = c.wanted;
        EXPECT_EQ(back.GetLayoutForType(&any)->layoutSubFolder, c.folder) << c.wanted.x;
    }
    EXPECT_EQ(back.GetRelativeAssetBundlePath(), "2x/back_blue");
    // A layout nobody serves falls back to the last definition.
    back.definitions[0].targetLayout.orientation = KVT::UI::KVTLayout::LayoutOrientations::Portrait;
    back.definitions[1].targetLayout.orientation = KVT::UI::KVTLayout::LayoutOrientations::Portrait;
    back.definitions[2].targetLayout.orientation = KVT::UI::KVTLayout::LayoutOrientations::Portrait;
    KVT::UI::KVTLayout landscape;
    landscape.orientation = KVT::UI::KVTLayout::LayoutOrientations::Landscape;
    EXPECT_EQ(back.GetLayoutForType(&landscape), &back.definitions[2]);
    KVTCardLayoutDefinition::matchWidthHeight = {102, 152};
}

TEST(CardLayoutMatching, FaceNamesFillTheFormatWithSuitAndRank) {
    KVTCardFaceDefinition face;
    face.cardAssetNames = {"c10", "h13", "x"};
    face.resourceName = "{0}{1}";
    EXPECT_EQ(face.GetResourceFileNames(), (std::vector<std::string>{"c10", "h13"}));
    face.resourceName = "card_{0}_{1}";
    EXPECT_EQ(KVTCardLoader::GetFaceSpriteName(KVTCard::Suit::Hearts, KVTCard::Rank::King, face),
              "card_h_13");
}
