// The card quad, the shared shadow frame and the choice of art folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/KVTCard.h"
#include "game/base/tests/RecordingCardLoader.h"

using namespace KVT::Common;
using Engine::Rect;
using Engine::Vector2;

namespace {

// Publishes the world as the engine context for the length of one test. The destructor withdraws
// it before the members go, so the context does not point to a destroyed world.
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
    // The size matters for the ratio: the rectangle covers 0.1 * 1024 = 102.4 by 0.2 * 2048 =
    // 409.6 pixels, a ratio of 0.25.
    material->SetMainTexture(std::make_shared<Engine::Texture>(1024, 2048));
    // A ratio of -1 comes from the rectangle in the texture's pixels.
    logic().SetQuadImage(card.cardComponents, KVTCard::Side::Front, material,
                         Rect(0.5f, 0.25f, 0.1f, 0.2f), -1, 1);
    const Engine::Mesh& mesh = *card.cardComponents.mesh();
    // Height 1 times the ratio 0.25.
    EXPECT_FLOAT_EQ(mesh.Vertices()[2].x - mesh.Vertices()[0].x, 0.25f);
    // Top edge 0.25 + 0.2 and, on the next line, right edge 0.5 + 0.1.
    EXPECT_FLOAT_EQ(mesh.UVs(0)[1].y, 0.45f);
    EXPECT_FLOAT_EQ(mesh.UVs(0)[3].x, 0.6f);
    EXPECT_EQ(card.cardComponents.renderer()->SharedMaterial(), material);

    logic().SetQuadImage(card.cardComponents, KVTCard::Side::Back, material, Vector2(0.67f, 1.0f),
                         Rect(0, 0, 1, 1));
    // Back vertex 4 sits where front vertex 3 does: mirrored in space, not in UVs.
    EXPECT_FLOAT_EQ(mesh.Vertices()[4].x, 0.335f);
    // The right-hand corner in space carries the left edge of the picture, so the back reads
    // correctly when seen from behind.
    EXPECT_FLOAT_EQ(mesh.UVs(0)[4].x, 0.0f);
    // The touch box is the side's size grown by the collider scale.
    ASSERT_NE(card.cardComponents.collider(), nullptr);
    // The scale is 1.17: 0.67 * 1.17 = 0.7839 wide and 1 * 1.17 high.
    EXPECT_NEAR(card.cardComponents.collider()->size.x, 0.7839f, 1e-5);
    EXPECT_NEAR(card.cardComponents.collider()->size.y, 1.17f, 1e-5);
    // The front's normals face the viewer, the back's away from it.
    ASSERT_EQ(mesh.Normals().size(), 8u);
    EXPECT_FLOAT_EQ(mesh.Normals()[0].z, -1.0f);
    EXPECT_FLOAT_EQ(mesh.Normals()[7].z, 1.0f);

    // A second build keeps the mesh and the shadow.
    const Engine::Mesh* first = card.cardComponents.mesh();
    // Addresses are kept to show that rebuilding a card reuses its meshes, and that its shadow is
    // the loader's shared one.
    const Engine::Mesh* shadow = card.shadowComponents.mesh();
    loader.CreateCard(card, -1, 1);
    EXPECT_EQ(card.cardComponents.mesh(), first);
    EXPECT_EQ(card.shadowComponents.mesh(), shadow);
    EXPECT_EQ(shadow, logic().sharedShadowMesh().get());
}

TEST_F(Geometry, ShadowFrameLeavesItsHoleAtTheInsets) {
    Engine::Material material;
    // The inner rectangle runs from 0.1 to 0.9 of a unit square; centred on the origin, its edges
    // lie at -0.4 and 0.4.
    logic().UpdateSharedShadowMesh(material, {0, 0}, {0.1f, 0.1f, 0.8f, 0.8f}, {0, 0, 1, 1}, 1, 1);
    const auto& v = logic().sharedShadowMesh()->Vertices();
    ASSERT_EQ(v.size(), 8u);
    EXPECT_FLOAT_EQ(v[1].x, -0.4f);  // inner top-left
    EXPECT_FLOAT_EQ(v[1].y, 0.4f);
    EXPECT_FLOAT_EQ(v[5].x, 0.4f);  // inner bottom-right
    EXPECT_FLOAT_EQ(v[5].y, -0.4f);
    EXPECT_FLOAT_EQ(logic().sharedShadowMesh()->UVs(0)[3].y, 0.1f);
    // 48 indices are 16 triangles, twice the eight that a ring between two four-cornered outlines
    // needs.
    EXPECT_EQ(logic().sharedShadowMesh()->Triangles().size(), 48u);
}

TEST(CardLayoutMatching, PicksTheArtFolderNearestTheWantedSizeLargerFirst) {
    KVTCardBackDefinition back;
    back.assetBundleName = "back_blue";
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
    // 80 by 120 is closer to 67 by 100, which gets 1x, than to 102 by 152, which gets 2x. It still
    // gets 2x, because a larger picture is preferred to one that must be enlarged.
    for (const Case c : {Case{{102, 152}, "2x"}, Case{{150, 220}, "3x"}, Case{{67, 100}, "1x"},
                         Case{{80, 120}, "2x"}}) {
        // The wanted size is static and shared by the definitions, so it is set before each
        // lookup.
        KVTCardLayoutDefinition::matchWidthHeight = c.wanted;
        EXPECT_EQ(back.GetLayoutForType(&any)->layoutSubFolder, c.folder) << c.wanted.x;
    }
    // Relies on the size left by the last case, which chose 2x.
    EXPECT_EQ(back.GetRelativeAssetBundlePath(), "2x/back_blue");
    // A layout nobody serves falls back to the last definition.
    back.definitions[0].targetLayout.orientation = KVT::UI::KVTLayout::LayoutOrientations::Portrait;
    back.definitions[1].targetLayout.orientation = KVT::UI::KVTLayout::LayoutOrientations::Portrait;
    back.definitions[2].targetLayout.orientation = KVT::UI::KVTLayout::LayoutOrientations::Portrait;
    KVT::UI::KVTLayout landscape;
    landscape.orientation = KVT::UI::KVTLayout::LayoutOrientations::Landscape;
    EXPECT_EQ(back.GetLayoutForType(&landscape), &back.definitions[2]);
    // Restored because the static value outlives this test.
    KVTCardLayoutDefinition::matchWidthHeight = {102, 152};
}

// Every error logged while the object lives.
struct LoggedErrors {
    // The listener holds this, so the destructor has to remove it before the object goes. The text
    // arrives as a view and is copied into lines.
    LoggedErrors() {
        id = KVTLogger::AddErrorListener([this](std::string_view t) { lines.emplace_back(t); });
    }
    ~LoggedErrors() { KVTLogger::RemoveErrorListener(id); }
    std::vector<std::string> lines;
    KVTLogger::ListenerId id;
};

TEST(CardLayoutMatching, FaceNamesAreReadOnceIntoSuitsAndRanks) {
    KVTCardFaceDefinition face;
    LoggedErrors errors;
    // A suit is the first letter of a name and a rank its number: card_d_07 gives c and 7, not d.
    // The names x and 7 lack one of the two and leave zeros in both lists.
    face.cardList.SetCardAssetNames({"c10", "h13", "x", "7", "card_d_07", "s1"});
    face.resourceName = "{0}{1}";
    const auto& list = face.cardList;
    EXPECT_EQ(list.cardSuits(), (std::vector<char>{'c', 'h', '\0', '\0', 'c', 's'}));
    EXPECT_EQ(list.cardRanks(), (std::vector<std::int32_t>{10, 13, 0, 0, 7, 1}));
    // The two names without a letter or a digit are logged once and left out.
    EXPECT_EQ(errors.lines.size(), 2u);
    // Six names yield four files. The third comes out as c7, since file names are rebuilt from
    // suit and rank and lose the leading zero.
    EXPECT_EQ(face.GetResourceFileNames(), (std::vector<std::string>{"c10", "h13", "c7", "s1"}));
    EXPECT_EQ(errors.lines.size(), 2u);  // the caches are kept
    // Changing the pattern alone is enough: {0} takes the suit and {1} the rank.
    face.resourceName = "card_{0}_{1}";
    EXPECT_EQ(face.GetResourceFileNames().front(), "card_c_10");
    EXPECT_EQ(KVTCardLoader::GetFaceSpriteName(KVTCard::Suit::Hearts, KVTCard::Rank::King, face),
              "card_h_13");
    // New names of the same count are read again, not served from the old caches.
    face.cardList.SetCardAssetNames({"d2", "d3", "d4", "d5", "d6", "d7"});
    EXPECT_EQ(face.GetResourceFileNames().back(), "card_d_7");
}

TEST(CardLayoutMatching, AllCardFacesAreTheImagesOfTheChosenArtFolder) {
    // The process id keeps test runs going on at the same time out of each other's folders.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("rummy-faces-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    for (const char* folder : {"1x/faces", "2x/faces"})
        std::filesystem::create_directories(root / folder);
    Engine::Texture art(4, 6);
    // Written out of order, while the result is expected sorted by name.
    for (const char* name : {"h13", "c2", "s1"})
        ASSERT_TRUE(art.SavePng(root / "2x/faces" / (std::string(name) + ".png")));
    // Lies in the folder that is not chosen, so d9 must not turn up in the result.
    ASSERT_TRUE(art.SavePng(root / "1x/faces/d9.png"));
    // The text file is passed over without an error; the false picture below is tried and logged.
    std::ofstream(root / "2x/faces/notes.txt") << "not art";
    std::ofstream(root / "2x/faces/t1.png") << "not a picture";
    KVTCardFaceDefinition face;
    face.assetBundleName = "faces";
    face.definitions.resize(2);
    face.definitions[0].layoutSubFolder = "1x";
    face.definitions[1].layoutSubFolder = "2x";
    // Selects 2x of the two definitions, and so the folder 2x/faces.
    KVTCardLayoutDefinition::matchWidthHeight = {102, 152};
    LoggedErrors errors;
    const auto faces = face.LoadAllCardFaces(root);
    std::vector<std::string> names;
    for (const auto& t : faces) names.push_back(t->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"c2", "h13", "s1"}));
    EXPECT_EQ(errors.lines.size(), 1u);  // the picture that does not decode
    EXPECT_TRUE(face.LoadAllCardFaces(root / "missing").empty());
    // A missing folder gives an empty list and adds one error to the one from the false picture.
    EXPECT_EQ(errors.lines.size(), 2u);
    std::filesystem::remove_all(root);
}
