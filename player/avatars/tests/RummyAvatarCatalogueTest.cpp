// The generated avatar art: its catalogue loads, offers choices for every
// part, and composes into a picture; the drawn picture avatars.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/render/Texture.h"
#include "player/avatars/RummyAvatarCatalogue.h"
#include "player/avatars/RummyPictureAvatarFolder.h"

namespace {

using namespace Rummy::Avatars;
using TBX::Avatars::TBXOnlineAvatarData;

// Goes the whole way from the catalogue file on disk to pixels: load, pick part ids, turn the ids
// into definitions, then draw. A mismatch between the catalogue and its art files shows up here as
// a null picture or a wrong pixel.
TEST(RummyAvatarCatalogue, GeneratedArtComposesAnAvatar) {
    RummyCustomizationOptions options;
    ASSERT_TRUE(LoadAvatarCatalogue(RUMMY_SOURCE_DIR "/assets/avatars/catalogue.json", options));
    auto& c = options.onlineAvatarDefinitions;
    EXPECT_GE(c.GetBases(true).size(), 2u);
    EXPECT_GE(c.GetHairstyles(true).size(), 2u);
    EXPECT_GE(c.GetHairColors(true).size(), 2u);
    EXPECT_GE(c.GetOverlays(true).size(), 2u);
    EXPECT_GE(c.GetHats(true).size(), 2u);
    EXPECT_NE(options.FindAvatarDefinitionById(RummyCustomizationOptions::FLAG_AVATAR_ID_GERMANY),
              nullptr);
    EXPECT_NE(options.FindAvatarDefinitionById(RummyCustomizationOptions::FLAG_AVATAR_ID_USA),
              nullptr);

    TBXOnlineAvatarData a;
    // The picker hands back the low end of the range it is given, so the parts are the same on
    // each run and the pixels below can be compared with fixed values.
    a.RandomizeUnsetComponentIds(
        c, [](int lo, int) { return lo; }, true, nullptr, true);
    ASSERT_TRUE(a.IsValid(c));
    // The renderer's setters take definition objects, not ids, so the ids have to be resolved
    // against the catalogue before the record is handed over.
    a.ResolveDefinitions(c);
    TBX::Avatars::TBXOnlineAvatarRenderer renderer(MakeFileTextureLoader());
    renderer.SetComponentsFromAvatarData(a);
    // False asks for the picture the renderer keeps, not a temporary one owned by the caller.
    // Nothing has been drawn yet, so this call must draw.
    auto picture = renderer.RenderAvatarIfNeeded(false);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 128);
    EXPECT_EQ(picture->GetPixel(64, 64).a, 255);  // the face
    EXPECT_EQ(picture->GetPixel(1, 1).a, 0);      // outside the disc
    // Setting the variable to a path writes the picture there so that a person can look at it;
    // unset, it changes nothing in the test.
    if (const char* dump = std::getenv("RUMMY_AVATAR_DUMP")) picture->SavePng(dump);
}

// From assets/avatars, two steps up lead to the source root's own CMakeLists.txt, so the first
// null comes from the refused path and not from an absent file. The second name tries an absolute
// path.
TEST(RummyAvatarCatalogue, PathsLeavingTheFolderAreRefused) {
    const auto loader = MakeFileTextureLoader();
    EXPECT_EQ(loader(RUMMY_SOURCE_DIR "/assets/avatars", "../../CMakeLists.txt"), nullptr);
    EXPECT_EQ(loader(RUMMY_SOURCE_DIR "/assets/avatars", "/etc/passwd"), nullptr);
}

}  // namespace

namespace {

using namespace Rummy::Avatars;

// The drawn picture avatars: the choosable list loads, every bot sprite id
// and every choosable picture has a picture of its own, flags come from the
// catalogue, and an id without a picture gives none.
TEST(RummyPictureAvatarFolder, DrawnPicturesForEverySpriteIdInUse) {
    RummyCustomizationOptions options;
    ASSERT_TRUE(LoadAvatarCatalogue(RUMMY_SOURCE_DIR "/assets/avatars/catalogue.json", options));
    // Both loads fill the same options object: the catalogue brings the flags looked up near the
    // end of this test, and this list brings the choosable pictures.
    ASSERT_TRUE(
        LoadPictureAvatars(RUMMY_SOURCE_DIR "/assets/avatars/pictures/pictures.json", options));
    ASSERT_GE(options.GetAvatars().size(), 4u);
    RummyPictureAvatarFolder folder(RUMMY_SOURCE_DIR "/assets/avatars/pictures", options);

    // The bots' sprite ids are listed as they stand, while a choosable picture's sprite id is its
    // own id plus 1000, so picture 3 is asked for as 1003.
    std::vector<std::int32_t> ids = {101, 102, 103, 104, 201, 202, 203, 204};
    for (const auto& picture : options.GetAvatars()) ids.push_back(1000 + picture->UniqueId());
    // Holds the encoded bytes of the pictures. Two equal pictures collapse into one entry, so the
    // final size matches the number of ids only if no picture repeats.
    std::set<std::vector<std::uint8_t>> distinct;
    for (std::int32_t id : ids) {
        SCOPED_TRACE(id);
        const auto texture = folder.GetSprite(id);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->Width(), texture->Height());
        EXPECT_EQ(texture->GetPixel(texture->Width() / 2, texture->Height() / 2).a, 255);
        // Compares pointers, not pixels: the second request has to give back the very same texture
        // object.
        EXPECT_EQ(folder.GetSprite(id), texture) << "read once";
        distinct.insert(texture->EncodePng());
    }
    EXPECT_EQ(distinct.size(), ids.size()) << "no two pictures alike";
    EXPECT_NE(folder.GetSprite(1000 + RummyCustomizationOptions::FLAG_AVATAR_ID_GERMANY), nullptr);
    // The misses take in zero, a negative id, one just under 1000, and 1946, which has the shape
    // of a short id plus 1000 but no picture behind it.
    for (std::int32_t missing : {0, 999, 1000 + 946, -5, 12345}) {
        SCOPED_TRACE(missing);
        EXPECT_EQ(folder.GetSprite(missing), nullptr);
    }
}

// A leagues participant names its picture: the folder's file of that name,
// with or without ".png", read once and shared with the id lookup; names
// that could leave the folder, and unknown names, give none.
TEST(RummyPictureAvatarFolder, PicturesByNameStayInTheFolder) {
    RummyCustomizationOptions options;
    // The options are left empty on purpose: neither the lookup by name nor the one for sprite id
    // 101 needs a loaded list.
    RummyPictureAvatarFolder folder(RUMMY_SOURCE_DIR "/assets/avatars/pictures", options);
    const auto byName = folder.GetSpriteByName("img_avatar_0101");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(folder.GetSpriteByName("img_avatar_0101.png"), byName);
    EXPECT_EQ(folder.GetSprite(101), byName) << "one read for both lookups";
    EXPECT_NE(folder.GetSpriteByName("img_avatar_0102"), byName);
    // Two of these paths would reach a real picture if simply joined to a folder, so null proves
    // the name itself is turned down. The bare ".png" leaves no name once the ending is gone, and
    // the doubled ending shows that just one ".png" is accepted.
    for (const char* bad :
         {"", ".png", "img_avatar_9999", "../pictures/img_avatar_0101", "pictures/img_avatar_0101",
          "/etc/passwd", "img avatar", "..", "img_avatar_0101.png.png"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(folder.GetSpriteByName(bad), nullptr);
    }
}

TEST(RummyPictureAvatarFolder, MalformedListIsRefused) {
    // The folder name is fixed, so leftovers of a run that stopped early may still be there.
    // Creating an existing folder is no error, and the streams below overwrite the old files.
    const auto dir = std::filesystem::temp_directory_path() / "player_avatars_picture_list";
    std::filesystem::create_directories(dir);
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the loader opens the file.
    std::ofstream(dir / "bad.json") << "{\"pictures\": [";
    std::ofstream(dir / "mixed.json")
        << R"({"pictures": [{"id": 3, "file": "a.png"}, {"id": "x"}, {"id": 4, "file": "../b.png"}]})";
    RummyCustomizationOptions options;
    EXPECT_FALSE(LoadPictureAvatars(dir / "bad.json", options));
    EXPECT_FALSE(LoadPictureAvatars(dir / "missing.json", options));
    // A list that parses counts as loaded even when entries are dropped: here the text id and the
    // path leading out of the folder go, and id 3 stays.
    EXPECT_TRUE(LoadPictureAvatars(dir / "mixed.json", options));
    // An assertion that stops the test, because the next line indexes the first element.
    ASSERT_EQ(options.avatarDefinitions.size(), 1u) << "the bad entries are skipped";
    EXPECT_EQ(options.avatarDefinitions[0]->UniqueId(), 3);
    std::filesystem::remove_all(dir);
}

}  // namespace
