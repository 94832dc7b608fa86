/*
 * Tests the card atlas: the bytes of its table, saving and loading through a .png and .dat pair,
 * refusal of damaged or mismatched files, and trimming to the space its sprites use. The file
 * tests share a fixture that builds a small three-sprite atlas in a temporary folder, and they
 * damage its files at byte offsets worked out from the table layout. The trim test also runs the
 * packer directly, to compare its bin with the smaller atlas.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <vector>

#include "content/cards/KVTAtlas.h"
#include "content/cards/KVTTexturePacker.h"
#include "engine/render/Texture.h"

namespace fs = std::filesystem;
using KVT::Common::KVTAtlas;

namespace {

// Gives each test a folder of its own, named after the test, and removes it with its contents
// afterwards.
struct AtlasFiles : ::testing::Test {
    fs::path dir =
        fs::temp_directory_path() /
        ("atlas_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path name = dir / "CardAtlas.png";
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    static std::shared_ptr<Engine::Texture> Solid(int w, int h, Engine::Color32 c, const char* n) {
        auto t = std::make_shared<Engine::Texture>(w, h, n);
        t->Fill(c);
        return t;
    }
    // Two opaque cards in different colours and one fully transparent sprite. Their order matters,
    // as a test expects the names back as s1, h13, Shadow.
    void Build(KVTAtlas& atlas, const std::string& code) {
        const std::vector<std::shared_ptr<Engine::Texture>> textures{
            Solid(67, 100, {255, 255, 255, 255}, "s1"), Solid(67, 100, {200, 0, 0, 255}, "h13"),
            Solid(30, 20, {0, 0, 0, 0}, "Shadow")};
        atlas.RegenerateAtlas(textures);
        atlas.validationString = code;
    }
    std::vector<std::uint8_t> Bytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void Write(const fs::path& p, const std::vector<std::uint8_t>& b) {
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before a test loads the file.
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
};

}  // namespace

TEST_F(AtlasFiles, TableBytesFollowTheFileFormat) {
    KVTAtlas atlas(nullptr, {{"s1", {0.25f, 0.5f, 0.125f, 1}}});
    atlas.validationString = std::string(130, 'x');  // a length of two 7-bit groups
    const auto bytes = atlas.EncodeTable();
    // Version 4, length prefix 2, code 130, sprite count 4, name length 1, name 2, then four
    // floats of 4 bytes each: 159 in all.
    ASSERT_EQ(bytes.size(), 4u + 2 + 130 + 4 + 1 + 2 + 16);
    EXPECT_EQ(bytes[0], 1);
    // The low seven bits of 130 are 2, and the high bit says that another group follows: 0x80 + 2
    // = 0x82. The next byte holds the remaining 1.
    EXPECT_EQ(bytes[4], 0x82);  // 130 = 0b1'0000010
    EXPECT_EQ(bytes[5], 0x01);
    // The count starts after the version, the prefix and the code, at 4 + 2 + 130 = 136, lowest
    // byte first.
    EXPECT_EQ(bytes[136], 1);  // one sprite
    EXPECT_EQ(bytes[140], 2);
    EXPECT_EQ(bytes[141], 's');
    // 0.25f little-endian
    EXPECT_EQ((std::vector<std::uint8_t>(bytes.begin() + 143, bytes.begin() + 147)),
              (std::vector<std::uint8_t>{0, 0, 0x80, 0x3E}));
}

TEST_F(AtlasFiles, SavesAndLoadsInPackingOrderAndChecksTheCode) {
    KVTAtlas built;
    Build(built, "1.0-3-7-1-102x152");
    ASSERT_TRUE(built.SaveToFile(name));
    EXPECT_TRUE(fs::exists(dir / "CardAtlas.dat"));
    EXPECT_FALSE(fs::exists(dir / "CardAtlas.dat.tmp"));

    KVTAtlas loaded;
    // A code that does not match fails the load, yet the code found in the file is kept and no
    // texture is set.
    EXPECT_FALSE(loaded.LoadFromFile(name, "1.1-3-7-1-102x152", false));
    EXPECT_EQ(loaded.validationString, "1.0-3-7-1-102x152");
    EXPECT_FALSE(loaded.atlasTexture);
    ASSERT_TRUE(loaded.LoadFromFile(name, "1.0-3-7-1-102x152", false));
    EXPECT_EQ(loaded.SpriteNames(), (std::vector<std::string>{"s1", "h13", "Shadow"}));
    ASSERT_TRUE(loaded.atlasTexture);
    EXPECT_EQ(loaded.atlasTexture->Width(), built.atlasTexture->Width());
    const auto* h13 = loaded.Item("h13");
    ASSERT_NE(h13, nullptr);
    EXPECT_EQ(h13->spriteRect, built.Item("h13")->spriteRect);
    // Samples three pixels in from the sprite's left and bottom edges, away from its border. The
    // table's y counts from the bottom and GetPixel's rows from the top, hence the flip in row.
    const int px = static_cast<int>(h13->spriteRect.x * loaded.atlasTexture->Width()) + 3;
    const int row = loaded.atlasTexture->Height() - 1 -
                    static_cast<int>(h13->spriteRect.y * loaded.atlasTexture->Height()) - 3;
    EXPECT_EQ(loaded.atlasTexture->GetPixel(px, row), (Engine::Color32{200, 0, 0, 255}));
    EXPECT_EQ(loaded.Item("c2"), nullptr);
}

TEST_F(AtlasFiles, DamagedCachesAreRefusedAndLeaveTheAtlasAsItWas) {
    KVTAtlas built;
    Build(built, "code");
    ASSERT_TRUE(built.SaveToFile(name));
    const auto good = Bytes(dir / "CardAtlas.dat");
    const auto goodPng = Bytes(dir / "CardAtlas.png");

    std::vector<std::uint8_t> version2 = good;
    version2[0] = 2;
    std::vector<std::uint8_t> hugeCount = good;
    hugeCount[4 + 1 + 4] = 0xFF;  // count's top byte
    std::vector<std::uint8_t> badUtf8 = good;
    // Index 14 follows 4 bytes of version, 1 of code length, 4 of code, 4 of count and 1 of name
    // length. 0xC0 cannot occur in valid UTF-8.
    badUtf8[4 + 1 + 4 + 4 + 1] = 0xC0;  // first sprite name's first byte
    const std::vector<std::vector<std::uint8_t>> damaged{
        {}, std::vector<std::uint8_t>(good.begin(), good.end() - 3), version2, hugeCount, badUtf8};
    // Each damaged table meets a new atlas, under both values of the last argument, and must leave
    // it without sprites.
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        Write(dir / "CardAtlas.dat", damaged[i]);
        KVTAtlas atlas;
        EXPECT_FALSE(atlas.LoadFromFile(name, "code", false)) << i;
        EXPECT_FALSE(atlas.LoadFromFile(name, "code", true)) << i;
        EXPECT_EQ(atlas.Count(), 0u) << i;
    }
    Write(dir / "CardAtlas.dat", good);

    // An image that does not decode, or is not the size the table was made for.
    Write(dir / "CardAtlas.png", {1, 2, 3});
    KVTAtlas broken;
    EXPECT_FALSE(broken.LoadFromFile(name, "code", false));
    EXPECT_EQ(broken.Count(), 0u);
    // A readable image this time, so only its size can give it away.
    Engine::Texture(300, 200).SavePng(dir / "CardAtlas.png");
    EXPECT_FALSE(broken.LoadFromFile(name, "code", false));
    Write(dir / "CardAtlas.png", goodPng);
    // With the right image back, the same atlas object loads, so the earlier failures left nothing
    // behind that blocks it.
    EXPECT_TRUE(broken.LoadFromFile(name, "code", false));

    // Without its image the table counts as absent.
    fs::remove(dir / "CardAtlas.png");
    EXPECT_FALSE(broken.DoesFileExist(name, "code"));
    // Deleting still succeeds when only the .dat is left.
    EXPECT_TRUE(KVTAtlas::DeleteAtlasFilesForPath(name));
    EXPECT_FALSE(fs::exists(dir / "CardAtlas.dat"));
}

// A whole table replaces the atlas's table; a damaged one, or one made for
// another code, leaves the previous table in place (the code read is kept
// all the same), read straight or through the cache files.
TEST_F(AtlasFiles, AWholeTableReplacesTheTableAndADamagedOneKeepsIt) {
    KVTAtlas built;
    Build(built, "code");
    const auto good = built.EncodeTable();
    std::vector<std::uint8_t> hugeCount = good;
    // The count is stored lowest byte first, so its fourth byte turns 3 into 0x7F000003: still
    // positive as a signed 32-bit number, but far more entries than the bytes can hold.
    hugeCount[4 + 1 + 4 + 3] = 0x7F;  // count's top byte
    std::vector<std::uint8_t> badName = good;
    badName[4 + 1 + 4 + 4 + 1] = 0xC0;  // the first sprite name is not UTF-8
    // One table to read, the code to ask for, and whether the old table should give way to it.
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* code;
        bool replaces;
    };
    const std::vector<Case> cases{
        {"whole", good, "code", true},
        {"short", std::vector<std::uint8_t>(good.begin(), good.end() - 3), "code", false},
        {"last entry cut", std::vector<std::uint8_t>(good.begin(), good.end() - 16), "code", false},
        {"huge count", hugeCount, "code", false},
        {"bad name", badName, "code", false},
        {"other code", good, "other", false},
    };
    const std::vector<std::string> old{"old"};
    const std::vector<std::string>& fresh = built.SpriteNames();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KVTAtlas atlas(nullptr, {{"old", {0, 0, 1, 1}}});
        KVTAtlas::TableReader reader(std::span(c.bytes).subspan(4));  // after the version
        EXPECT_EQ(atlas.LoadVersion1(reader, c.code), c.replaces);
        EXPECT_EQ(atlas.SpriteNames(), c.replaces ? fresh : old);
        // Holds for the failing cases too: the code stands before the count and the entries, so it
        // is read before any of the damage is met.
        EXPECT_EQ(atlas.validationString, "code");

        // The same through the cache files, the image kept with its table.
        ASSERT_TRUE(built.SaveToFile(name));
        Write(dir / "CardAtlas.dat", c.bytes);
        KVTAtlas cached(Solid(4, 4, {1, 2, 3, 255}, "old"), {{"old", {0, 0, 1, 1}}});
        const auto oldTexture = cached.atlasTexture;
        EXPECT_EQ(cached.LoadFromFile(name, c.code, false), c.replaces);
        EXPECT_EQ(cached.SpriteNames(), c.replaces ? fresh : old);
        // Compares pointers: the old texture must stay exactly when the old table stays, so that
        // sprites and image never come from different atlases.
        EXPECT_EQ(cached.atlasTexture == oldTexture, !c.replaces);
        EXPECT_EQ(cached.LoadFromFile(name, c.code, true), c.replaces);
        EXPECT_EQ(cached.SpriteNames(), c.replaces ? fresh : old);
    }
}

TEST_F(AtlasFiles, AFailedWriteLeavesNoPartialFiles) {
    KVTAtlas built;
    Build(built, "code");
    // The parent folder does not exist, so the write must fail. The empty check below also shows
    // that the folder was not created on the way.
    const fs::path missing = dir / "no-such-folder" / "CardAtlas.png";
    EXPECT_FALSE(built.SaveToFile(missing));
    EXPECT_TRUE(fs::is_empty(dir));
}

// Nine cards fill a bin of 512 by 256 to about half: the atlas
// keeps the corner they take, and each card reads back where its sprite
// says, with the packer's transparent padding beyond the last column and row.
TEST(AtlasTrim, KeepsOnlyTheCornerItsSpritesTakeAndEverySpriteReadsBackAsItsTexture) {
    std::vector<std::shared_ptr<Engine::Texture>> textures;
    // Colours encode x, y and the card number, with highest values 198, 198 and 160, so none wraps
    // at 255. A shifted, flipped or swapped card would therefore read back differently.
    for (int i = 0; i < 9; ++i) {
        auto t = std::make_shared<Engine::Texture>(67, 100, "c" + std::to_string(i));
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 67; ++x)
                t->SetPixel(x, y,
                            {static_cast<std::uint8_t>(x * 3), static_cast<std::uint8_t>(y * 2),
                             static_cast<std::uint8_t>(i * 20), 255});
        textures.push_back(std::move(t));
    }
    KVTAtlas atlas;
    atlas.RegenerateAtlas(textures);
    ASSERT_TRUE(atlas.atlasTexture);
    const Engine::Texture& a = *atlas.atlasTexture;
    // The packer's bin for these cards, and the corner they take of it.
    const std::vector<Engine::Vector2> sizes(9, Engine::Vector2{67, 100});
    const auto bin = KVT::Common::KVTTexturePacker::PackRectangles(
        sizes, 4, 4, KVT::Common::KVTTexturePacker::DEFAULT_PADDING, 8192, false);
    EXPECT_EQ(bin.width, 512);
    EXPECT_EQ(bin.height, 256);
    // Each card takes 68 by 101 with its padding of 1. Nine of them lie in five columns and two
    // rows, giving 340 by 202 out of the 512 by 256 bin.
    EXPECT_EQ(a.Width(), 5 * 68);
    EXPECT_EQ(a.Height(), 2 * 101);
    int right = 0, top = 0;
    for (const auto& t : textures) {
        const auto* sprite = atlas.Item(t->Name());
        ASSERT_NE(sprite, nullptr);
        // Rounded, because a fraction multiplied back by the atlas width can land just under the
        // whole pixel, and a plain cast would then lose one.
        const int x0 = static_cast<int>(std::lround(sprite->spriteRect.x * a.Width()));
        const int y0 = static_cast<int>(std::lround(sprite->spriteRect.y * a.Height()));
        EXPECT_EQ(std::lround(sprite->spriteRect.width * a.Width()), 67);
        EXPECT_EQ(std::lround(sprite->spriteRect.height * a.Height()), 100);
        // Tracks the farthest card edges without padding. The samples below include the first and
        // last row and column of each card, so an offset of one pixel shows.
        right = std::max(right, x0 + 67);
        top = std::max(top, y0 + 100);
        // Rows from the bottom in the table, from the top in the texture.
        for (int y = 0; y < 100; y += 33)
            for (int x = 0; x < 67; x += 22)
                EXPECT_EQ(a.GetPixel(x0 + x, a.Height() - (y0 + 100) + y), t->GetPixel(x, y))
                    << t->Name() << " at " << x << "," << y;
    }
    // Exactly one pixel of padding remains past the outermost cards, which the alpha checks below
    // find transparent. Row 0 is the top row of the texture.
    EXPECT_EQ(right + 1, a.Width());
    EXPECT_EQ(top + 1, a.Height());
    for (int y = 0; y < a.Height(); ++y) EXPECT_EQ(a.GetPixel(a.Width() - 1, y).a, 0) << y;
    for (int x = 0; x < a.Width(); ++x) EXPECT_EQ(a.GetPixel(x, 0).a, 0) << x;
}
