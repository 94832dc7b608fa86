// The card graphics asset and the textures-as-bytes list read from their
// shipped documents: every face set, back and shadow with its art folders,
// the card proportions chosen per layout, and entries that do not read left
// out.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "meta/customize/KVTCardGraphicsDocuments.h"

namespace fs = std::filesystem;
using namespace KVT::Common;
using KVT::UI::KVTLayout;

namespace {

// The tests read the real assets under the source folder that the build passes in, so an edit to
// those JSON documents can change what is expected below.
const fs::path kCustomize = fs::path(RUMMY_SOURCE_DIR) / "assets" / "customize";

// Only the device varies; orientation, aspect ratio and platform stay fixed, so two layouts made
// here can differ in nothing but phone against tablet.
KVTLayout Layout(KVTLayout::LayoutDevices device) {
    return KVTLayout(device, KVTLayout::LayoutOrientations::Portrait,
                     KVTLayout::LayoutAspectRatios::SixteenNine,
                     KVTLayout::LayoutPlatforms::Android);
}

TEST(CardGraphicsDocuments, TheShippedCardGraphicsReadWithTheirFoldersAndProportions) {
    std::string error;
    const auto graphics =
        KVTCardGraphicsDocuments::LoadCardGraphics(kCustomize / "card_graphics.json", &error);
    // Fatal on purpose: everything after it dereferences the result.
    ASSERT_TRUE(graphics) << error;
    ASSERT_FALSE(graphics->cardFaces.empty());
    ASSERT_FALSE(graphics->cardBacks.empty());
    ASSERT_FALSE(graphics->shadows.empty());
    // The first face set: 52 cards and two jokers named by its format, art in
    // three sizes of which the wanted card size picks its folder.
    const KVTCardFaceDefinition& face = *graphics->cardFaces.front();
    const auto names = face.GetResourceFileNames();
    // Four suits of 13 make 52 names, at 0 to 51, and the two jokers bring the total to 54; index
    // 51 is therefore the thirteenth card of the last suit.
    ASSERT_EQ(names.size(), 54u);
    EXPECT_EQ(names.front(), "s1");
    EXPECT_EQ(names[51], "h13");
    const KVTLayout phone = Layout(KVTLayout::LayoutDevices::Phone);
    // The wanted card size is static and shared by the whole process. It is put back below, since
    // tests run later would otherwise pick their art folders by the size left here.
    const Engine::Vector2 wanted = KVTCardLayoutDefinition::matchWidthHeight;
    KVTCardLayoutDefinition::matchWidthHeight = {150, 220};
    EXPECT_EQ(face.GetLayoutForType(&phone)->layoutSubFolder, "3x");
    KVTCardLayoutDefinition::matchWidthHeight = {102, 152};
    EXPECT_EQ(face.GetLayoutForType(&phone)->layoutSubFolder, "2x");
    KVTCardLayoutDefinition::matchWidthHeight = wanted;
    for (const auto& back : graphics->cardBacks) EXPECT_EQ(back->definitions.size(), 3u);
    EXPECT_GT(graphics->shadows.front()->definitions.front().emptyMiddlePercent.width, 0.0f);

    // The proportions: the first record whose layout matches, else the last.
    ASSERT_EQ(graphics->cardDimensionDefinitions.size(), 2u);
    const auto& records = graphics->cardDimensionDefinitions;
    const KVTLayout tablet = Layout(KVTLayout::LayoutDevices::Tablet);
    EXPECT_EQ(graphics->GetCardDimensionsForLayout(&phone), &records[0]);
    // A null layout ends at the same record as the tablet: without a match the last one serves.
    EXPECT_EQ(graphics->GetCardDimensionsForLayout(&tablet), &records[1]);
    EXPECT_EQ(graphics->GetCardDimensionsForLayout(nullptr), &records[1]);
    // Two copies of the phone record, told apart only by the shadow height of the second. The
    // tablet matches neither, so reading 2.0 proves that the fallback is the last record and not
    // the first.
    KVTCardGraphicsDefinition phoneOnly;
    phoneOnly.cardDimensionDefinitions = {records[0], records[0]};
    phoneOnly.cardDimensionDefinitions[1].cardShadowHeight = 2.0f;
    EXPECT_EQ(phoneOnly.GetCardDimensionsForLayout(&tablet)->cardShadowHeight, 2.0f);
    // With no records there is nothing to fall back on, so callers have to expect null.
    EXPECT_EQ(KVTCardGraphicsDefinition{}.GetCardDimensionsForLayout(&phone), nullptr);
}

TEST(CardGraphicsDocuments, TheTexturesAsBytesListReadsItsFoldersAndFilters) {
    std::string error;
    const auto list = KVTCardGraphicsDocuments::LoadTextureAsBytesList(
        kCustomize / "texture_bytes_list.json", &error);
    ASSERT_TRUE(list) << error;
    ASSERT_EQ(list->items.size(), 2u);
    EXPECT_EQ(list->items[0].folderPath, "cards/customize");
    EXPECT_FALSE(list->items[0].searchFoldersRecursively);
    EXPECT_EQ(list->items[1].onlyIncludeIfFileNameContains, "felt");
    EXPECT_EQ(list->items[1].excludeIfFileNameContains, "");
    EXPECT_TRUE(list->items[1].searchFoldersRecursively);
}

TEST(CardGraphicsDocuments, EntriesThatDoNotReadAreLeftOutAndAnUnreadableFileIsRefused) {
    // The process id in the folder name keeps test runs going on at the same time out of each
    // other's files.
    const fs::path dir =
        fs::temp_directory_path() / ("card-graphics-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The stream is a temporary, closed and flushed at the end of the statement, so the loader
    // below finds the whole text on disk.
    std::ofstream(dir / "graphics.json") << R"({
      "cardBacks": [
        {"id": 1, "name": "blue", "bundle": "back_blue", "resource": "back_blue",
         "layouts": [{"folder": "2x"}]},
        {"id": 2, "name": "no folders", "bundle": "b", "resource": "b"},
        {"id": 3, "name": "bad layout", "bundle": "b", "resource": "b",
         "layouts": [{"folder": "2x", "targetLayout": [1, 2]}]},
        {"id": 1, "name": "id taken", "bundle": "b", "resource": "b",
         "layouts": [{"folder": "2x"}]}],
      "cardDimensionDefinitions": [{"cardWidthHeightRatio": 0.7, "targetLayout": [1]}],
      "items": "not a list"})";
    std::ofstream(dir / "broken.json") << "[1, 2";
    std::string error;
    const auto graphics = KVTCardGraphicsDocuments::LoadCardGraphics(dir / "graphics.json", &error);
    ASSERT_TRUE(graphics) << error;
    // Of four backs only the first stays: the second has no layouts, the third a target layout
    // that does not read, and the fourth repeats id 1, which "blue" already holds.
    ASSERT_EQ(graphics->cardBacks.size(), 1u);
    EXPECT_EQ(graphics->cardBacks[0]->name, "blue");
    EXPECT_TRUE(graphics->cardDimensionDefinitions.empty());
    // The same document goes through the other loader. Its "items" is a string, which yields an
    // empty list and not a refusal: only a file that cannot be parsed or opened gives null.
    const auto list =
        KVTCardGraphicsDocuments::LoadTextureAsBytesList(dir / "graphics.json", &error);
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->items.empty());
    for (const char* name : {"broken.json", "missing.json"}) {
        // Cleared each round, or the message of the first file would satisfy the check for the
        // second.
        error.clear();
        EXPECT_FALSE(KVTCardGraphicsDocuments::LoadCardGraphics(dir / name, &error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
    fs::remove_all(dir);
}

}  // namespace
