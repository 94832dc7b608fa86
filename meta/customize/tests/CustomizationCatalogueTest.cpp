/*
 * Checks how the customization catalogue is read from JSON and how the options made from it answer
 * lookups, defaults, dark mode and the player's own pictures. The fixture loads the shipped
 * catalogue with an empty temporary folder for those pictures, and a test switches the custom
 * entries on by putting files there. The lists as read stay apart from the run-time copies that
 * the getters hand out, and several tests compare pointers to tell which of the two they got. The
 * remaining tests need no shipped data: they parse short texts or fill in definitions by hand.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include <typeinfo>

#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "game/base/customization/KVTCustomBackgroundDefinition.h"
#include "game/base/customization/KVTCustomCardBackDefinition.h"
#include "meta/customize/KVTCustomizationCatalogue.h"
#include "meta/customize/KVTCustomizeItem.h"

namespace fs = std::filesystem;
using namespace KVT::Common;

namespace {

// The folder name joins the process id and the test's name, so tests run in parallel never see
// each other's pictures. A fatal failure in SetUp keeps the test body from running, which is why
// the tests use the options without checking them again.
struct Options : ::testing::Test {
    fs::path dir = fs::temp_directory_path() /
                   ("options-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<KVTCustomizationOptions> options;
    void SetUp() override {
        fs::create_directories(dir);
        std::string error;
        options = KVTCustomizationCatalogue::LoadFile(
            fs::path(RUMMY_SOURCE_DIR) / "assets/customize/catalogue.json", dir, &error);
        ASSERT_TRUE(options) << error;
    }
    void TearDown() override { fs::remove_all(dir); }
    // One byte that is no picture is enough where only the file's existence counts; tests that
    // load pictures save real ones.
    void Touch(const char* name) { std::ofstream(dir / name) << "x"; }
};

}  // namespace

TEST_F(Options, CustomEntriesCountOnlyWhileAllTheirFilesExist) {
    // The three felts, the dark-mode felt and the photo entry.
    ASSERT_EQ(options->GetCustomizationBackgrounds().size(), 5u);
    // The photo entry is known by the smallest 32-bit id, which the checks below use to tell it
    // from the default with id 1.
    EXPECT_EQ(options->GetCustomizationBackgrounds().back()->UniqueId(), INT32_MIN);
    // The portrait file alone is not enough: the default still comes back until the landscape file
    // exists too.
    Touch("CustomBackground_por.jpg");
    EXPECT_EQ(options->GetCustomBackground()->UniqueId(), 1);  // the default
    Touch("CustomBackground_ls.jpg");
    EXPECT_EQ(options->GetCustomBackground()->UniqueId(), INT32_MIN);

    EXPECT_EQ(options->GetCustomCardBack()->UniqueId(), 1);
    Touch("CustomBack.png");
    EXPECT_EQ(options->GetCustomCardBack()->resourceName, "CustomBack");
    // The two kinds of lookup differ on an unknown id: the plain one gives null, the other falls
    // back to the default, here id 1.
    EXPECT_EQ(options->GetCardBackForId(99), nullptr);
    EXPECT_EQ(options->GetCardFaceForIdOrDefault(99)->UniqueId(), 1);
    EXPECT_EQ(options->GetCardFaceWithName("FourColor")->UniqueId(), 2);
    EXPECT_TRUE(options->GetCardFaceWithName("FourColor")->is4ColorCardFace);
}

TEST_F(Options, TheRunTimeOptionsAreCopiesTheGameMayChange) {
    // Held by their common base, so that one set of checks serves all three kinds.
    struct Case {
        const char* kind;
        std::shared_ptr<KVTResourceDefinition> source, shown;
    };
    for (const Case& c :
         {Case{"face", options->cardFaces[0], options->GetCustomizationCardFaces()[0]},
          Case{"back", options->cardBacks[0], options->GetCustomizationCardBacks()[0]},
          Case{"background", options->backgrounds[0], options->GetCustomizationBackgrounds()[0]}}) {
        SCOPED_TRACE(c.kind);
        // A different object, but of the same dynamic type: typeid of the dereferenced pointers
        // would expose a copy cut down to its base class.
        ASSERT_NE(c.shown, c.source);
        EXPECT_EQ(typeid(*c.shown), typeid(*c.source));
        EXPECT_EQ(c.shown->UniqueId(), c.source->UniqueId());
        EXPECT_EQ(c.shown->resourceName, c.source->resourceName);
        // A reward locking the option shown leaves the catalogue's as read.
        c.shown->SetIsActive(false);
        EXPECT_TRUE(c.source->IsActive());
    }
    // A field of the derived class has to survive the copying as well, not just those of the
    // common base.
    EXPECT_TRUE(options->GetCustomizationCardFaces()[1]->is4ColorCardFace);
}

TEST_F(Options, ThePlayersPicturesLoadFromTheirFilesAsThePickerNamesThem) {
    // Each picture a colour of its own, with some transparency.
    const auto save = [&](const fs::path& file, Engine::Color32 colour) {
        Engine::Texture picture(4, 4);
        picture.Fill(colour);
        ASSERT_TRUE(picture.SavePng(file));
    };
    // The photo entry is the last background as long as no dynamic ones have been added after it.
    auto background = options->GetCustomizationBackgrounds().back();
    auto* custom = dynamic_cast<KVTCustomBackgroundDefinition*>(background.get());
    ASSERT_NE(custom, nullptr);
    // Four colours for four files, so a single pixel tells which file was loaded, and an alpha of
    // 100 that shows whether transparency was kept.
    save(custom->GetPortraitName(), {10, 20, 30, 100});
    save(custom->GetLandscapeName(), {40, 50, 60, 100});
    save(custom->GetPortraitThumbnailName(), {70, 80, 90, 100});
    save(custom->GetLandscapeThumbnailName(), {100, 110, 120, 100});
    Engine::Resources resources(fs::path(RUMMY_SOURCE_DIR) / "assets");

    // The tiles show the thumbnail of the orientation, opaque; a thumbnail
    // is not the photo shown.
    const auto portraitTile = custom->GetCustomizationUIAssetNames(KVTLayoutOrientation::Portrait);
    ASSERT_EQ(portraitTile, std::vector<std::string>{custom->GetPortraitThumbnailName().string()});
    EXPECT_EQ(custom->GetCustomizationUIAssetNames(KVTLayoutOrientation::Landscape).at(0),
              custom->GetLandscapeThumbnailName().string());
    const auto thumb = KVT::UI::LoadCustomizationTexture(resources, *custom, portraitTile[0]);
    ASSERT_NE(thumb, nullptr);
    // The colour is that of the portrait thumbnail, and its alpha has gone from 100 to 255.
    EXPECT_EQ(thumb->GetPixel(1, 1), Engine::Color32(70, 80, 90, 255));
    EXPECT_EQ(thumb->Wrap(), Engine::TextureWrap::Clamp);
    // Loading a tile leaves the record of the last photo empty, so the background still asks to be
    // loaded. If a thumbnail counted, the full photo would be taken for loaded already.
    EXPECT_TRUE(custom->lastLoadedFile.empty());
    EXPECT_TRUE(custom->ShouldReloadBackground());

    // The photo shown is the current orientation's (portrait without a UI).
    EXPECT_EQ(custom->GetDefaultAssetName(), custom->GetPortraitName().string());
    EXPECT_EQ(custom->GetResourceFileNames(),
              std::vector<std::string>{custom->GetPortraitName().string()});
    const auto photo = custom->LoadDefaultAsset(resources);
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->GetPixel(1, 1), Engine::Color32(10, 20, 30, 255));
    // Loading the photo itself notes its path, and with that noted the background no longer asks
    // for a reload.
    EXPECT_EQ(custom->lastLoadedFile, custom->GetPortraitName());
    EXPECT_FALSE(custom->ShouldReloadBackground());

    // The card back keeps its alpha and carries the name the card atlas knows.
    auto back = options->GetCustomizationCardBacks().back();
    auto* customBack = dynamic_cast<KVTCustomCardBackDefinition*>(back.get());
    ASSERT_NE(customBack, nullptr);
    // Before its file is saved the card back loads as null, without any fallback picture.
    EXPECT_EQ(KVT::UI::LoadCustomizationTexture(
                  resources, *customBack,
                  customBack->GetCustomizationUIAssetNames(KVTLayoutOrientation::Portrait).at(0)),
              nullptr);
    save(customBack->GetCustomCardBackFilePath(), {200, 10, 10, 128});
    const auto tile = KVT::UI::LoadCustomizationTexture(
        resources, *customBack,
        customBack->GetCustomizationUIAssetNames(KVTLayoutOrientation::Portrait).at(0));
    ASSERT_NE(tile, nullptr);
    // Unlike the background's 100, this alpha of 128 comes through unchanged.
    EXPECT_EQ(tile->GetPixel(1, 1), Engine::Color32(200, 10, 10, 128));
    EXPECT_EQ(tile->Name(), "CustomBack");
    const auto shownBack = customBack->LoadDefaultAsset(resources);
    ASSERT_NE(shownBack, nullptr);
    EXPECT_EQ(shownBack->Name(), "CustomBack");
}

TEST_F(Options, DefaultsSkipWhatTheDeviceCannotShow) {
    // Differs from a plain background only in saying that the device cannot show it. It is also
    // flagged as the default, so the flag and the availability pull in opposite directions.
    struct Unavailable : KVTBackgroundDefinition {
        bool IsOptionAvailableForDeviceType() const override { return false; }
    };
    auto hidden = std::make_shared<Unavailable>();
    hidden->_uniqueId = 7;
    hidden->_isDefault = true;
    auto shown = std::make_shared<KVTBackgroundDefinition>();
    shown->_uniqueId = 8;
    // The new list is followed by a rebuild of the run-time definitions, since it is those that
    // the lookups answer from.
    options->UpdateBackgrounds({hidden, shown});
    options->LoadRuntimeDefinitions();
    // Id 42 is unknown, so a default is wanted. Id 7 has the flag but cannot be shown, and the
    // choice passes to 8, which has no flag at all.
    EXPECT_EQ(options->GetBackgroundForIdOrDefault(42)->UniqueId(), 8);
    EXPECT_EQ(options->GetBackgroundForIdOrDefault(7)->UniqueId(), 7);  // active and asked for
}

TEST_F(Options, DynamicBackgroundsReplaceInPlaceOrComeAfterTheCustomEntry) {
    auto replacement = std::make_shared<KVTBackgroundDefinition>();
    replacement->_uniqueId = 2;
    auto fresh = std::make_shared<KVTBackgroundDefinition>();
    fresh->_uniqueId = 50;
    // Id 2 is already in the list, at index 1, and is replaced there; id 50 is new and goes to the
    // end. Five entries thus become six, and the photo entry stays at index 4.
    options->AddDynamicBackgrounds({replacement, fresh});
    const auto& list = options->GetCustomizationBackgrounds();
    // The felts (the dark-mode one included), the photo entry, then the new one.
    ASSERT_EQ(list.size(), 6u);
    // The very object that was passed in, not a copy of it.
    EXPECT_EQ(list[1], replacement);
    EXPECT_EQ(list[4]->UniqueId(), INT32_MIN);
    EXPECT_EQ(list[5], fresh);
}

TEST_F(Options, DarkModeChoicesAreTheLookedUpObjects) {
    // The 3 is the card face's id. The check goes by the object that this id looks up, so face 3
    // belongs to dark mode and face 1 does not.
    options->darkModeDefinition = {true, 3, 2, 2};
    EXPECT_TRUE(options->IsDarkModeAvailable());
    EXPECT_TRUE(options->IsResourceDefinitionForDarkMode(options->GetCardFaceForId(3).get()));
    EXPECT_FALSE(options->IsResourceDefinitionForDarkMode(options->GetCardFaceForId(1).get()));
}

// The shipped dark-mode trio is drawn and waits, not offered, until the game
// offers dark mode: then its three entries are switched on with it.
TEST_F(Options, TheShippedDarkModeTrioHasItsOwnArt) {
    EXPECT_FALSE(options->IsDarkModeAvailable());
    const auto face = options->GetCardFaceForId(4);
    const auto back = options->GetCardBackForId(4);
    const auto felt = options->GetBackgroundForId(4);
    // Fatal, as all three are dereferenced from here on. Looking up by id finds them although they
    // are inactive.
    ASSERT_TRUE(face && back && felt);
    EXPECT_FALSE(face->IsActive() || back->IsActive() || felt->IsActive());
    const fs::path cards = fs::path(RUMMY_SOURCE_DIR) / "assets/cards";
    // One card, h12, is checked for the whole face set; the back and the felt are single pictures.
    // Faces and backs lie in their bundle's folder under the card size, felts in a folder shared
    // by all.
    EXPECT_TRUE(fs::exists(cards / "2x" / face->assetBundleName / "h12.png"));
    EXPECT_TRUE(fs::exists(cards / "2x" / back->assetBundleName / (back->resourceName + ".png")));
    EXPECT_TRUE(fs::exists(cards / "backgrounds" / (felt->resourceName + ".png")));
    // The offer is made in two steps, the flag and then the three entries, and the getters are
    // asked only after both.
    options->darkModeDefinition.darkModeAvailable = true;
    for (KVTResourceDefinition* d :
         std::initializer_list<KVTResourceDefinition*>{face.get(), back.get(), felt.get()})
        d->SetIsActive(true);
    EXPECT_EQ(options->GetDarkModeCardFaceDefinition(), face);
    EXPECT_EQ(options->GetDarkModeCardBackDefinition(), back);
    EXPECT_EQ(options->GetDarkModeBackgroundDefinition(), felt);
}

TEST(BackgroundDefinition, CropsToTheViewAndFitsWhenAsked) {
    KVTBackgroundDefinition bg;
    // A 16:9 landscape view shows the full width and the bottom of a square image.
    Engine::Rect r = bg.GetUVRectForBackground(16, 9);
    EXPECT_FLOAT_EQ(r.width, 1);
    EXPECT_FLOAT_EQ(r.height, 9.0f / 16);
    EXPECT_FLOAT_EQ(r.y, 0);
    // Portrait: full height, the middle of the width.
    r = bg.GetUVRectForBackground(9, 16);
    // The same 0.5625 now applies to the width. The rest, 0.4375, is halved for the middle, so x
    // is 0.21875; justified to the right below, the whole 0.4375 lies to the left.
    EXPECT_FLOAT_EQ(r.width, 9.0f / 16);
    EXPECT_FLOAT_EQ(r.x, (1 - 9.0f / 16) * 0.5f);
    bg.horizontalJustification = KVTBackgroundDefinition::BgPortraitCropMode::Right;
    EXPECT_FLOAT_EQ(bg.GetUVRectForBackground(9, 16).x, 1 - 9.0f / 16);
    // Fitting takes the whole image, whatever the view's shape, and the justification set just
    // before no longer matters.
    bg.scaleMode = KVTBackgroundDefinition::BgScaleMode::ScaleToFit;
    EXPECT_EQ(bg.GetUVRectForBackground(9, 16), Engine::Rect(0, 0, 1, 1));
    bg.rotationMode = KVTBackgroundDefinition::BgRotationMode::RotateInLandscape;
    // The view's proportions decide: wider than high turns the picture, higher than wide does not.
    EXPECT_TRUE(bg.ShouldRotate(16, 9));
    EXPECT_FALSE(bg.ShouldRotate(9, 16));
}

namespace {

// Art whose size is given per layout: the definition for the layout at hand
// carries its dimensions.
TEST(ResourceDimensionDefinition, TheMatchingLayoutGivesItsArtSize) {
    KVTLayoutResourceDefinitionOf<KVTResourceDimensionDefinition> art;
    // The phone comes first on purpose: an answer that simply took the first definition would give
    // 1080 x 1920 and fail.
    art.definitions.resize(2);
    art.definitions[0].targetLayout.device = KVT::UI::KVTLayout::LayoutDevices::Phone;
    art.definitions[0].resourceDimensions = {1080, 1920};
    art.definitions[1].targetLayout.device = KVT::UI::KVTLayout::LayoutDevices::Tablet;
    art.definitions[1].resourceDimensions = {1536, 2048};
    KVT::UI::KVTLayout tablet;
    tablet.device = KVT::UI::KVTLayout::LayoutDevices::Tablet;
    ASSERT_NE(art.GetLayoutForType(&tablet), nullptr);
    EXPECT_EQ(art.GetLayoutForType(&tablet)->resourceDimensions, Engine::Vector2(1536, 2048));
}

}  // namespace

// Entries the catalogue cannot take are refused one by one; the rest load.
TEST(CustomizationCatalogue, RefusesIncompleteAndRepeatedEntriesOneByOne) {
    // Of the four faces two remain: the second repeats id 1 and the third has no id, while the
    // inactive fourth is still taken. The bare 7 among the backs is no entry and is dropped,
    // leaving one.
    const std::string text = R"({
        "cardFaces": [{"id": 1, "name": "A", "bundle": "a", "resource": "{0}{1}"},
                      {"id": 1, "name": "Again", "bundle": "b", "resource": "{0}{1}"},
                      {"name": "NoId", "bundle": "c", "resource": "x"},
                      {"id": 4, "name": "Four", "bundle": "d", "resource": "x", "active": false}],
        "cardBacks": [{"id": 1, "name": "Back", "bundle": "b", "resource": "b"}, 7],
        "cardShadows": [{"id": 1, "name": "S", "bundle": "s", "resource": "s"}],
        "backgrounds": [{"id": 2, "name": "Bg", "bundle": "bg", "resource": "bg", "mini": "bg_small"}],
        "darkMode": {"available": true, "cardFaceId": 1, "cardBackId": 1, "backgroundId": 2}
    })";
    std::string error;
    // The pictures' folder does not exist, which does not keep the catalogue from loading.
    auto options = KVTCustomizationCatalogue::LoadText(text, "test.json", "/nonexistent", &error);
    ASSERT_TRUE(options) << error;
    ASSERT_EQ(options->cardFaces.size(), 2u);
    EXPECT_EQ(options->cardFaces[0]->name, "A");  // the first of an id wins
    EXPECT_EQ(options->cardFaces[1]->UniqueId(), 4);
    EXPECT_FALSE(options->cardFaces[1]->IsActive());
    EXPECT_EQ(options->cardBacks.size(), 1u);
    EXPECT_EQ(options->backgrounds[0]->miniAsset, "bg_small");
    // The picker's tile of a background is its thumbnail.
    EXPECT_EQ(options->GetCustomizationBackgrounds()[0]->GetCustomizationUIAssetNames(
                  KVTLayoutOrientation::Landscape),
              std::vector<std::string>{"bg_small"});
    EXPECT_TRUE(options->IsDarkModeAvailable());
    // Dark mode answers with the run-time copies, the same objects the picker lists, and not with
    // the entries as read.
    EXPECT_EQ(options->GetDarkModeCardFaceDefinition(), options->GetCustomizationCardFaces()[0]);
    EXPECT_EQ(options->GetDarkModeBackgroundDefinition(),
              options->GetCustomizationBackgrounds()[0]);
}

TEST(CustomizationCatalogue, RefusesADocumentWithoutSomethingOfEachKind) {
    std::string error;
    // Three ways to be refused as a whole: text that is not JSON, JSON that is a list where an
    // object is wanted, and an object with no faces and none of the other kinds. Each gives null
    // and a message, and the message is cleared every round so that an old one cannot pass for a
    // new one.
    for (const char* text : {"not json", "[]", R"({"cardFaces": []})"}) {
        error.clear();
        EXPECT_FALSE(KVTCustomizationCatalogue::LoadText(text, "t.json", "/x", &error)) << text;
        EXPECT_FALSE(error.empty());
    }
}
