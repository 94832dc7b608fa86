// A dealt table drawn offscreen with the generated card art at 1x: every
// card of the deck lies face up on its own pile, and each card's corner
// index (rank and suit) in the frame is matched back to the art it came
// from among all faces.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <string>

#include <unistd.h>

#include "content/cards/KVTCardAtlasLoader.h"
#include "content/cards/KVTStandardCardArt.h"
#include "engine/backend/Backend.h"
#include "engine/backend/Host.h"
#include "engine/render/Texture.h"
#include "game/base/tests/TableFixture.h"

using namespace TableTest;
namespace fs = std::filesystem;

namespace {

// 536 divided by 8 is 67, the width of the 1x art, so one art pixel falls on one frame pixel and
// the two can be compared directly.
constexpr int kWidth = 536, kHeight = 800;  // an eighth of the width is a 1x card
constexpr int kColumns = 8;

// Lays out 52 piles of one open card in rows of eight: six full rows and a last one of four.
// Positions are fractions of the screen with y measured from the bottom. Pile 9 is column 1, row
// 1: x is 1.5 / 8 = 0.1875 and y is (800 - 60 - 110) / 800 = 0.7875.
std::string Layout() {
    std::string xml = R"(<layouts><layout name="whole deck" id="1">)";
    for (int i = 0; i < 52; ++i) {
        const float x = (static_cast<float>(i % kColumns) + 0.5f) / kColumns;
        // Rows are 110 pixels apart, which leaves 10 between cards 100 high, so no index is
        // covered. The division inside the cast is a whole-number one and must stay so to give the
        // row.
        const float y = (kHeight - 60.0f - 110.0f * static_cast<float>(i / kColumns)) / kHeight;
        xml += "<tableau cards=\"OO\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
               "\" CardsCount=\"1\"/>";
    }
    return xml + "</layout></layouts>";
}

// Mean difference of the corner index (the top-left 30% by 32%) between a
// frame region centred on (cx, cy) (rows from the top) and a face's art.
double IndexDifference(const Engine::Texture& shot, int left, int top, const Engine::Texture& art) {
    // For a 67 by 100 face this is 20 by 32 pixels.
    const int w = art.Width() * 30 / 100, h = art.Height() * 32 / 100;
    double sum = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const auto a = shot.GetPixel(left + x, top + y), b = art.GetPixel(x, y);
            sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        }
    }
    // Averages over the three colour channels, so the result is on the scale of one channel, from
    // 0 to 255. Alpha is left out.
    return sum / (w * h * 3);
}

}  // namespace

// Goes the whole way from art files through atlas, deal and rendering to a saved frame, then
// identifies each card by pixels alone. A wrong sprite rectangle, a flipped image or a shifted
// card would make another face match better or push the difference over the limit.
TEST(DealtTableRender, EveryFaceReadsBackAsItsOwnRankAndSuitAt1x) {
    const fs::path art = fs::path(RUMMY_SOURCE_DIR) / "assets" / "cards";
    const fs::path cache =
        fs::temp_directory_path() / ("dealt-table-" + std::to_string(::getpid()));
    fs::create_directories(cache);
    auto standard = KVT::Common::KVTStandardCardArt::Make();
    // The clock and the release callback are left empty.
    KVT::Common::KVTCardAtlasLoader atlasLoader({art, cache, "1.0", {}, {}});
    // Equal sizes give one shared atlas, hence the plain CardAtlas.dat checked below.
    atlasLoader.Init({67, 100}, {67, 100});
    atlasLoader.Configure(standard.faces[0].get(), standard.backs[0].get(),
                          standard.shadows[0].get());
    ASSERT_TRUE(atlasLoader.atlasLogic()->cardAtlas.ContainsSprite("h13"));
    EXPECT_TRUE(fs::exists(cache / "CardAtlas.dat"));

    Table t(kWidth, kHeight);
    // The table keeps plain pointers to the loader and definitions, which are declared before it
    // and so outlive it.
    t.dealLoader = &atlasLoader;
    t.dealFace = standard.faces[0].get();
    t.dealBack = standard.backs[0].get();
    t.dealShadow = standard.shadows[0].get();
    t.game->camera->SetBackgroundColor(Engine::Color(0.1f, 0.4f, 0.2f, 1));
    t.AddLayouts(Layout());
    t.playfield->LoadLayouts("allLayoutsXml");
    t.Deal(1);
    // Stops here if cards are not dealt at 1x, since the pixel comparison would mean nothing.
    ASSERT_NEAR(t.playfield->GetCurrentCardRect().width, 67, 0.5f);

    Engine::BackendConfig config;
    config.width = kWidth;
    config.height = kHeight;
    config.dpi = 160;
    Engine::Host host(Engine::CreateHeadlessBackend(config, nullptr), t.world);
    const fs::path file = cache / "frame.png";
    // Counted from the current frame, so frames already run during setup do not matter. Three
    // ahead matches the three frames run below.
    host.AddScreenshot({t.world.Clock().FrameCount() + 3, file});
    std::string error;
    host.Run(3, &error);
    ASSERT_EQ(error, "");
    auto shot = Engine::Texture::LoadFile(file, &error);
    ASSERT_TRUE(shot) << error;

    std::map<std::string, std::shared_ptr<Engine::Texture>> faces;
    for (char suit : {'s', 'd', 'c', 'h'})
        for (int rank = 1; rank <= 13; ++rank) {
            const std::string name = suit + std::to_string(rank);
            // The reference faces come straight from the art folder and not from the atlas, so an
            // error in packing cannot hide in both sides of the comparison.
            faces[name] = Engine::Texture::LoadFile(art / "1x" / "faces_classic" / (name + ".png"));
            ASSERT_TRUE(faces[name]) << name;
        }
    // No two faces share their corner index.
    for (auto a = faces.begin(); a != faces.end(); ++a)
        for (auto b = std::next(a); b != faces.end(); ++b)
            EXPECT_GT(IndexDifference(*a->second, 0, 0, *b->second), 2.0) << a->first << b->first;

    for (int i = 0; i < 52; ++i) {
        KVTCard* card = t.Stack(i).GetTopCard();
        ASSERT_NE(card, nullptr);
        // The expected name is taken from the card itself, so the test does not depend on the
        // order in which the deck was dealt.
        const std::string expected =
            KVT::Common::KVTCardLoader::GetFaceSpriteName(card->suit, card->rank, *t.dealFace);
        const Engine::Vector2 centre = t.ScreenOf(card->GetTransform().Position());
        const int left = static_cast<int>(std::lround(centre.x - 33.5f));
        // Screen y grows upwards while image rows count from the top, so y is flipped before half
        // the card height is taken off. A centre at 100.5, 630 gives left 67 and top 120.
        const int top = static_cast<int>(std::lround(kHeight - centre.y - 50.0f));
        std::string best;
        double bestDifference = std::numeric_limits<double>::max();
        for (const auto& [name, face] : faces) {
            // Allows one pixel of rounding each way, nine positions for each face, as a card's
            // centre can fall between pixels.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const double d = IndexDifference(*shot, left + dx, top + dy, *face);
                    if (d < bestDifference) bestDifference = d, best = name;
                }
        }
        EXPECT_EQ(best, expected) << "pile " << i;
        // Some face is always the closest, even in an empty frame, so the match must also be good
        // in itself.
        EXPECT_LT(bestDifference, 12.0) << expected;
    }
    // After a failure the folder stays, with the frame and atlas files in it, for a look at what
    // was drawn.
    if (!HasFailure()) fs::remove_all(cache);
}
