/*
 * Builds card atlases from the real art folder into a temporary cache folder and checks which
 * files appear, which sprites the table holds and which validation code it carries. The fixture's
 * Make creates a loader over that cache, so calling it twice in one test plays two program runs
 * that share files but not memory. Time and asset releases reach the loader through callbacks into
 * the fixture, which lets a test set the clock and count the releases. A few static flags on the
 * card loader outlive a single test, so they are reset before each one.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <climits>
#include <filesystem>
#include <fstream>

#include "content/cards/KVTCardAtlasLoader.h"
#include "content/cards/KVTStandardCardArt.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "game/base/KVTCard.h"
#include "game/base/KVTDeck.h"
#include "game/base/customization/KVTCustomCardBackDefinition.h"

namespace fs = std::filesystem;
using namespace KVT::Common;

namespace {

// Members are destroyed in reverse order, so the loader, declared last, goes before the clock and
// the counter its callbacks refer to. Keep it last when adding members.
struct AtlasLogic : ::testing::Test {
    // Process id and test name together keep parallel runs and neighbouring tests out of each
    // other's cache.
    fs::path cache = fs::temp_directory_path() /
                     ("atlas-logic-" + std::to_string(::getpid()) + "-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
    KVTStandardCardArt art = KVTStandardCardArt::Make();
    KVT::Testing::LogCapture log;
    // The loader reads this through a callback at the moment it needs the time, so assigning to it
    // moves the clock.
    float now = 0;
    int releases = 0;  // asks to let go of unused assets
    std::unique_ptr<KVTCardAtlasLoader> loader;

    // The three flags are static and would carry over from an earlier test in the same process;
    // with detection left on, a build could be judged invalid and not saved.
    void SetUp() override {
        fs::create_directories(cache);
        KVTCardLoader::optInInvalidAtlasDetection = false;
        KVTCardLoader::needsRetryOfGeneratingCardAtlas = false;
        KVTCardLoader::generatingCardAtlasNumberOfAttemptedRetries = 0;
    }
    void TearDown() override { fs::remove_all(cache); }
    // Replaces the loader, which ends the previous one: a logic reference from an earlier call
    // must not be used after the next call. The new loader starts with an empty table but sees
    // whatever files its predecessor left in the cache.
    KVTCardAtlasLoaderLogic& Make(Engine::Vector2 portrait, Engine::Vector2 landscape,
                                  std::string version = "1.0") {
        loader = std::make_unique<KVTCardAtlasLoader>(KVTCardAtlasLoaderLogic::Settings{
            fs::path(RUMMY_SOURCE_DIR) / "assets" / "cards", cache, version, [this] { return now; },
            [this] { ++releases; }});
        loader->Init(portrait, landscape);
        return *loader->atlasLogic();
    }
    const KVTCardFaceDefinition* face() const { return art.faces[0].get(); }
    const KVTCardBackDefinition* back() const { return art.backs[0].get(); }
    const KVTCardShadowDefinition* shadow() const { return art.shadows[0].get(); }
    // Directory iteration has no defined order, so the names are sorted to be comparable with a
    // fixed list. Only the top level of the cache is listed.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(cache)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
};

}  // namespace

// Equal portrait and landscape sizes make one atlas serve both layouts, so there is a single pair
// of files without an orientation in the name. Its code ends in the size with one added to each
// side: 102 by 152 becomes 103x153.
TEST_F(AtlasLogic, SharedArtWritesOnePairWhoseCodeCarriesTheLandscapeSizePlusOne) {
    auto& logic = Make({102, 152}, {102, 152});
    int calls = 0;
    // Adding the flag counts successes only. The count is checked on the next line, so the
    // completion has to run before Configure returns.
    logic.Configure(
        face(), back(), shadow(), [&](bool ok) { calls += ok; }, nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Files(), (std::vector<std::string>{"CardAtlas.dat", "CardAtlas.png"}));
    EXPECT_EQ(logic.cardAtlas.validationString, "1.0-1-1-1-103x153");
    // 52 cards, two jokers, the back and the shadow.
    EXPECT_EQ(logic.cardAtlas.Count(), 56u);
    // The shared material has to point at the new atlas texture, or cards would be drawn from
    // another image with the new sprite rectangles.
    EXPECT_EQ(logic.cardDefaultMaterial()->GetTexture(Engine::Material::kMainTexture),
              logic.cardAtlas.atlasTexture);
}

// Different sizes need an atlas per orientation, and both are written in one Configure call
// although just one stays in memory.
TEST_F(AtlasLogic, SeparateArtWritesBothPairsAndKeepsTheCurrentOne) {
    auto& logic = Make({67, 100}, {188, 280});
    // Set before Configure, because it decides which of the two atlases is still loaded
    // afterwards; here 1 keeps the portrait one, as the 67x100 in the code shows.
    logic.currentOrientation = 1;
    logic.Configure(face(), back(), shadow(), {}, nullptr);
    EXPECT_EQ(Files(),
              (std::vector<std::string>{"CardAtlasLandscape.dat", "CardAtlasLandscape.png",
                                        "CardAtlasPortrait.dat", "CardAtlasPortrait.png"}));
    EXPECT_EQ(logic.cardAtlas.validationString, "1.0-1-1-1-67x100");
    // Sprite rectangles are fractions of the atlas, so the width times the texture width gives
    // back the 67 pixels of a portrait card.
    const Engine::Rect r = logic.cardAtlas.Item("s1")->spriteRect;
    EXPECT_NEAR(r.width * logic.cardAtlas.atlasTexture->Width(), 67, 1e-3);
}

// Walks through the sources in order of cost: the table in memory, then the files, then a full
// build. The callback count tells them apart, since a request already met by memory does not call
// back.
TEST_F(AtlasLogic, LoadForLayoutUsesMemoryThenCacheAndRebuildsStaleOrDamagedOnes) {
    auto& logic = Make({102, 152}, {102, 152});
    int calls = 0, events = 0;
    // This subscription belongs to the first loader. The later ones made in this test do not add
    // to the event count.
    loader->onCardAtlasChanged += [&] { ++events; };
    auto count = [&](bool) { ++calls; };
    logic.LoadForLayout(KVTLayoutOrientation::Portrait, face(), back(), shadow(), count, nullptr);
    EXPECT_EQ(calls, 1);  // nothing cached: built
    logic.LoadForLayout(KVTLayoutOrientation::Portrait, face(), back(), shadow(), count, nullptr);
    EXPECT_EQ(calls, 1);  // already current: no callback, no event
    EXPECT_EQ(events, 1);

    // A new run finds the cache.
    auto& second = Make({102, 152}, {102, 152});
    second.LoadForLayout(KVTLayoutOrientation::Portrait, face(), back(), shadow(), count, nullptr);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(second.cardAtlas.Count(), 56u);

    // Another app version, and a truncated table, are rebuilt and rewritten.
    auto& third = Make({102, 152}, {102, 152}, "1.1");
    // The app version opens the validation code, so files written by 1.0 do not count as a cache
    // for 1.1 even though their names are the same.
    EXPECT_FALSE(
        third.DoestAtlasFileExist(KVTLayoutOrientation::Portrait, face(), back(), shadow()));
    third.LoadForLayout(KVTLayoutOrientation::Portrait, face(), back(), shadow(), count, nullptr);
    EXPECT_EQ(third.cardAtlas.validationString, "1.1-1-1-1-103x153");
    // Cuts the table to 40 bytes and leaves the image whole, so the failure has to be noticed
    // while reading the table.
    fs::resize_file(cache / "CardAtlas.dat", 40);
    // Same version and sizes as the third loader, which leaves the damage as the one reason to
    // rebuild.
    auto& fourth = Make({102, 152}, {102, 152}, "1.1");
    fourth.LoadForLayout(KVTLayoutOrientation::Portrait, face(), back(), shadow(), count, nullptr);
    EXPECT_EQ(fourth.cardAtlas.Count(), 56u);
    // Proves that the rebuild also replaced the damaged file on disk, not just the table in
    // memory.
    EXPECT_TRUE(
        fourth.DoestAtlasFileExist(KVTLayoutOrientation::Portrait, face(), back(), shadow()));
}

// The existence check has to compare a stored code without reading it into the live table, because
// cards on screen keep using that table while the question is asked.
TEST_F(AtlasLogic, CheckingForACacheLeavesTheAtlasInUseAlone) {
    auto& logic = Make({102, 152}, {102, 152});
    logic.Configure(face(), back(), shadow(), {}, nullptr);
    // Holds on to the texture so the last check compares identity: an equal picture loaded again
    // would not pass.
    const auto texture = logic.cardAtlas.atlasTexture;
    // Another back's cache is absent; asking must not touch the live table.
    EXPECT_FALSE(logic.DoestAtlasFileExist(KVTLayoutOrientation::Portrait, face(),
                                           art.backs[1].get(), shadow()));
    EXPECT_EQ(logic.cardAtlas.validationString, "1.0-1-1-1-103x153");
    EXPECT_TRUE(logic.cardAtlas.ContainsSprite("back_blue"));
    EXPECT_EQ(logic.cardAtlas.atlasTexture, texture);
}

// Both sizes end in a half and go to the even neighbour: 102.5 becomes 102 and 103.5 becomes 104.
// Rounding halves up would give 103x104. The landscape size differs, so nothing is added to the
// sides.
TEST_F(AtlasLogic, ValidationCodeRoundsHalvesToEvenAndShowsTheCustomBack) {
    auto& logic = Make({102.5f, 103.5f}, {102, 152});
    KVTCardBackDefinition custom;
    // The lowest 32-bit value prints with its own minus sign, which is why two hyphens stand
    // together in the code. The back's id is the middle one of the three.
    custom._uniqueId = INT32_MIN;
    EXPECT_EQ(logic.GetValidationCode(1, face(), &custom, shadow()), "1.0-1--2147483648-1-102x104");
}

// Covers three stages: what makes an atlas invalid, what happens when a build ends with an invalid
// one, and how a limited number of retries is handed out until a good build clears the state.
TEST_F(AtlasLogic, InvalidAtlasesAreKeptUncachedAndRetriedAfterTheWaits) {
    auto& logic = Make({102, 152}, {102, 152});
    logic.cardAtlas.atlasTexture = std::make_shared<Engine::Texture>(63, 64);
    EXPECT_FALSE(logic.IsAtlasValid());
    // At 64 by 64 the check gets as far as looking at the pixels, as the log line shows. A valid
    // atlas needs both a fully transparent and a fully opaque pixel; this one starts with opaque
    // ones alone.
    auto opaque = std::make_shared<Engine::Texture>(64, 64);
    opaque->Fill({255, 255, 255, 255});
    logic.cardAtlas.atlasTexture = opaque;
    EXPECT_FALSE(logic.IsAtlasValid());
    EXPECT_TRUE(log.Contains("hasFullyTransparentPixel:F, hasFullyOpaquePixel:T"));
    // One clear pixel in the last corner is enough, so the scan has to reach the end of the image.
    opaque->SetPixel(63, 63, {0, 0, 0, 0});
    EXPECT_TRUE(logic.IsAtlasValid());

    // An atlas with no art at all is too small: flagged, not saved.
    KVTCardLoader::optInInvalidAtlasDetection = true;
    KVTCardBackDefinition missing;
    // Matches no picture, and face and shadow are null, so the build has nothing to pack.
    missing.resourceName = "nothing";
    // The failure is stamped with this time, and the waits below are measured from 10.
    now = 10;
    logic.Configure(nullptr, &missing, nullptr, {}, nullptr);
    EXPECT_TRUE(KVTCardLoader::needsRetryOfGeneratingCardAtlas);
    EXPECT_TRUE(Files().empty());
    // The first retry is due one second after the failure, so 10.9 is refused and 11.0 is granted.
    // Each granted call uses up a retry; asking is therefore not free of side effects.
    EXPECT_FALSE(KVTCardLoader::CheckIfShouldRetryGeneratingAtlasToFixInvalidTexture(10.9f));
    EXPECT_TRUE(KVTCardLoader::CheckIfShouldRetryGeneratingAtlasToFixInvalidTexture(11.0f));
    EXPECT_TRUE(KVTCardLoader::CheckIfShouldRetryGeneratingAtlasToFixInvalidTexture(12.0f));
    // The third waits three seconds; then no more.
    EXPECT_FALSE(KVTCardLoader::CheckIfShouldRetryGeneratingAtlasToFixInvalidTexture(12.9f));
    EXPECT_TRUE(KVTCardLoader::CheckIfShouldRetryGeneratingAtlasToFixInvalidTexture(13.0f));
    // Three retries have been granted, so even a long wait brings no fourth.
    EXPECT_FALSE(KVTCardLoader::CheckIfShouldRetryGeneratingAtlasToFixInvalidTexture(100.0f));
    // A good build after the failures reports how many retries it took and is written to the cache
    // again.
    logic.Configure(face(), back(), shadow(), {}, nullptr);
    EXPECT_TRUE(log.Contains("Fixed Invalid Card Atlas: retries 3."));
    EXPECT_FALSE(Files().empty());
    KVTCardLoader::optInInvalidAtlasDetection = false;
}

TEST_F(AtlasLogic, CardSidesShowTheirSpritesAndAMissingOneLeavesTheCard) {
    Engine::World world;
    // The context keeps this address, and the world is a local of the test; the pointer is cleared
    // at the end before the world is destroyed.
    KVTEngineContext::SetWorld(&world);
    auto& logic = Make({102, 152}, {102, 152});
    logic.Configure(face(), back(), shadow(), {}, nullptr);
    // The deck writes a card's rank and suit; it has no loader of its own here.
    auto& deck = world.CreateObject("deck").Add<KVTDeck>();
    // King of hearts becomes the sprite name h13: the suit letter followed by the rank as a
    // number.
    auto& card = *deck.CreateCard(KVTCard::Rank::King, KVTCard::Suit::Hearts);
    loader->CreateCard(card, face(), back(), -1, 1);
    const Engine::Mesh* mesh = card.cardComponents.mesh();
    ASSERT_NE(mesh, nullptr);
    const Engine::Rect h13 = logic.cardAtlas.Item("h13")->spriteRect;
    // Corner 0 of the quad takes the left edge of the sprite and corner 2 its top edge, because
    // rectangles start at the bottom left and y grows upwards.
    EXPECT_FLOAT_EQ(mesh->UVs(0)[0].x, h13.x);
    EXPECT_FLOAT_EQ(mesh->UVs(0)[2].y, h13.y + h13.height);
    // The art's own ratio: 102 by 152.
    EXPECT_NEAR(mesh->Vertices()[2].x * 2, 102.0f / 152.0f, 1e-4);
    // A copy, not a reference, so that it still holds the old values if the call below changes the
    // mesh.
    const auto before = mesh->UVs(0);
    KVTCardFaceDefinition other;
    // The placeholders take suit and rank, giving xh13, which is in no atlas. The card must then
    // keep the picture it already shows.
    other.resourceName = "x{0}{1}";
    loader->SetCardImage(card, KVTCard::Side::Front, &other, -1, 1);
    EXPECT_EQ(card.cardComponents.mesh()->UVs(0), before);
    EXPECT_TRUE(log.Contains("SetCardImage FAILED: missing card path xh13, skipped"));
    std::shared_ptr<Engine::Texture> texture;
    Engine::Rect rect;
    loader->GetRawBackImage(back(), texture, rect);
    EXPECT_EQ(texture, logic.cardAtlas.atlasTexture);
    EXPECT_EQ(rect, logic.cardAtlas.Item("back_blue")->spriteRect);
    KVTEngineContext::SetWorld(nullptr);
}

// Every rebuild lets its loaded art go and asks the engine to release what
// nothing holds any more: once for a shared atlas, once per orientation for
// separate ones; an atlas read back from its cache builds nothing and asks
// nothing.
TEST_F(AtlasLogic, EveryRebuildAsksTheEngineToReleaseUnusedAssets) {
    auto& shared = Make({102, 152}, {102, 152});
    shared.Configure(face(), back(), shadow(), {}, nullptr);
    EXPECT_EQ(releases, 1);
    // Cleared between the stages so each expectation counts the releases of one loader alone.
    releases = 0;
    // The cache already holds the shared pair, but separate sizes use other file names, so both
    // orientations are built here: two releases.
    auto& separate = Make({102, 152}, {188, 280});
    separate.Configure(face(), back(), shadow(), {}, nullptr);
    EXPECT_EQ(releases, 2);
    releases = 0;
    auto& again = Make({102, 152}, {188, 280});
    // Same sizes and version as the loader before, so the portrait pair just written matches and
    // nothing is built.
    again.LoadForLayout(KVTLayoutOrientation::Portrait, face(), back(), shadow(), {}, nullptr);
    EXPECT_EQ(releases, 0) << "read back from the cache";
}

// The back is its definition's own picture: the player's card back is read by
// its definition from wherever its file lies, with its alpha, as "CustomBack".
TEST_F(AtlasLogic, TheBackIsTheBackDefinitionsOwnPicture) {
    // Lies inside the cache folder, so TearDown removes it as well.
    const fs::path photos = cache / "photos";
    fs::create_directories(photos);
    // The left half is transparent and the right half opaque, so the picture carries real alpha.
    Engine::Texture picture(8, 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 8; ++x)
            picture.SetPixel(x, y, {200, 30, 30, static_cast<std::uint8_t>(x < 4 ? 0 : 255)});
    // The picture has to be on disk under the expected name before the definition is created and
    // the atlas is built from it.
    ASSERT_TRUE(picture.SavePng(photos / KVTCustomCardBackDefinition::CUSTOM_CARD_BACK_FILE_NAME));
    const KVTCustomCardBackDefinition custom(photos);
    auto& logic = Make({102, 152}, {102, 152});
    logic.Configure(face(), &custom, shadow(), {}, nullptr);
    EXPECT_EQ(logic.cardAtlas.validationString, "1.0-1--2147483648-1-103x153");
    // Still 56 sprites: the player's picture takes the place of the standard back instead of being
    // added to it.
    EXPECT_EQ(logic.cardAtlas.Count(), 56u);
    ASSERT_TRUE(logic.cardAtlas.ContainsSprite("CustomBack"));
    EXPECT_FALSE(logic.cardAtlas.ContainsSprite(back()->resourceName));
}

// A face set whose folder holds no image files but the raw bytes of each
// face (as "<name>.bytes") is read from those bytes, each named after its
// file; a file that is no image is logged and left out.
TEST_F(AtlasLogic, AFaceSetStoredAsRawBytesIsReadFromItsBytes) {
    // A separate art root inside the cache, so the set with raw bytes is the only one the loader
    // can find there.
    const fs::path root = cache / "art";
    fs::create_directories(root / "raw_faces");
    for (const char* name : {"s1", "h13"}) {
        // This local hides the fixture's face() inside the loop.
        Engine::Texture face(10, 14);
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x < 10; ++x)
                face.SetPixel(x, y, {20, 40, 60, static_cast<std::uint8_t>(y < 2 ? 0 : 255)});
        ASSERT_TRUE(face.SavePng(root / "raw_faces" / (std::string(name) + ".png")));
        // Only the extension changes; the content is still an encoded PNG. The loader therefore
        // has to recognise the image by its bytes, and the sprite name comes from the file name
        // without its extension.
        fs::rename(root / "raw_faces" / (std::string(name) + ".png"),
                   root / "raw_faces" / (std::string(name) + ".bytes"));
    }
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the loader reads the folder.
    std::ofstream(root / "raw_faces" / "notes.bytes") << "not an image";
    KVTCardFaceDefinition raw;
    raw._uniqueId = 9;
    raw.assetBundleName = "raw_faces";
    // Suit and rank with nothing around them, for example s1 and h13, to match the file names
    // above.
    raw.resourceName = "{0}{1}";
    raw.definitions.emplace_back();  // serves any layout
    // Built by hand because Make fixes the art root to the project's own assets.
    KVTCardAtlasLoader rawLoader(KVTCardAtlasLoaderLogic::Settings{
        root, cache, "1.0", [this] { return now; }, [this] { ++releases; }});
    rawLoader.Init({102, 152}, {102, 152});
    auto& logic = *rawLoader.atlasLogic();
    // Back and shadow are null and simply add no sprite, so the count is that of the two readable
    // faces.
    logic.Configure(&raw, nullptr, nullptr, {}, nullptr);
    EXPECT_EQ(logic.cardAtlas.Count(), 2u);
    EXPECT_TRUE(logic.cardAtlas.ContainsSprite("s1"));
    EXPECT_TRUE(logic.cardAtlas.ContainsSprite("h13"));
    EXPECT_TRUE(log.Contains("notes.bytes"));
}

TEST_F(AtlasLogic, TheAtlasRebuildsFromTheDefinitionsPresentThenLetsTheArtGoAndCompletes) {
    const fs::path root = fs::path(RUMMY_SOURCE_DIR) / "assets" / "cards";
    Engine::Resources resources(root);
    resources.RegisterLoader<Engine::Texture>({".png"}, [](const std::string& path, std::string b) {
        // The span only views the string's bytes, which live until this call returns; decoding has
        // to finish within it.
        return Engine::Texture::LoadFromMemory(
            std::span(reinterpret_cast<const std::uint8_t*>(b.data()), b.size()), path);
    });
    KVTAtlas atlas;
    std::vector<std::string> steps;
    // Each step notes the validation code at the moment it runs. That makes the order visible: an
    // empty code at the release, the new one at completion.
    const KVTAtlas::ArtSource source{root, &resources,
                                     [&] { steps.push_back("release " + atlas.validationString); }};
    // The null in the middle has to be skipped without ending the list, or the back behind it
    // would be lost.
    const KVT::Assets::KVTResourceDefinition* const definitions[] = {face(), nullptr, back()};
    atlas.RegenerateAltasFromAssetBundleInPath(
        [&](bool ok) { steps.push_back((ok ? "done " : "failed ") + atlas.validationString); },
        "code-7", definitions, source);
    // The art went before the code was stored; the completion sees the code.
    EXPECT_EQ(steps, (std::vector<std::string>{"release ", "done code-7"}));
    EXPECT_EQ(atlas.Count(), 55u) << "52 cards, two jokers and the back";
    EXPECT_TRUE(atlas.ContainsSprite(back()->resourceName));
    // Without a completion the rebuild is the same.
    atlas.RegenerateAltasFromAssetBundleInPath({}, "code-8", definitions, source);
    EXPECT_EQ(atlas.validationString, "code-8");
}
