// The house-ad records: their JSON texts (written by the JSON writer, so a
// link with quotes stays well-formed), the lists over records with ad data,
// and the shipped data with its pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/World.h"
#include "engine/render/RenderTypes.h"
#include "services/ads/KVTInternalAdsConfigs.h"
#include "services/ads/KVTInternalBannerAdDefinition.h"

using namespace KVT::Common;

namespace {

// Without data adBaseData stays an empty optional, which is how a test gets a record that has
// links but no ad to show.
KVTInternalImageAdsConfig ImageAd(const char* app, bool withData) {
    KVTInternalImageAdsConfig c;
    c.appName = app;
    c.kochavaurl = std::string("https://a.example/click?app=") + app;
    c.impressionUrl = std::string("https://a.example/imp?app=") + app;
    if (withData) {
        c.adBaseData.emplace();
        c.adBaseData->creative = std::string(app) + ".png";
        c.adBaseData->clickurl = "https://store.example/" + std::string(app);
    }
    return c;
}

// A file that cannot be opened gives an empty string and no error, so a missing data file shows up
// in the caller's next check.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(HouseAds, ARecordsTextHasTheAdsMembersThenBothLinksAndNoneWithoutAdData) {
    auto c = ImageAd("solitaire", true);
    // The link holds quotes and a backslash, which would break the text if it were pasted in
    // unescaped. Parsing it back has to give the same characters.
    c.kochavaurl = R"(https://a.example/c?q="x"\y)";
    // The ordered variant keeps the members as written; the plain json type would sort them by key
    // and hide their order.
    const auto j = nlohmann::ordered_json::parse(c.ToJSONString());
    std::vector<std::string> keys;
    for (const auto& [k, v] : j.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"creative", "lcreative", "creativeTablet",
                                              "lcreativeTablet", "clickurl", "altclickurl",
                                              "kochavaurl", "impurl"}));
    EXPECT_EQ(j["kochavaurl"], R"(https://a.example/c?q="x"\y)") << "kept whole, not cut";
    EXPECT_EQ(j["lcreative"], "") << "starts empty";
    EXPECT_EQ(ImageAd("spades", false).ToJSONString(), "");
    // The video record follows the same rule as the image record: an empty text until adBaseData
    // is there, then the links as well, even when they are empty.
    KVTInternalVideoAdsConfig v;
    EXPECT_EQ(v.ToJSONString(), "");
    v.adBaseData.emplace();
    v.adBaseData->creative = "clip.mp4";
    EXPECT_EQ(nlohmann::json::parse(v.ToJSONString())["impurl"], "");
}

// No records and no usable records are different results. Without records the text is empty, while
// the one video record without ad data gives a well-formed list with zero entries. Of the three
// image records, c has no data and is left out, so b is at index 1.
TEST(HouseAds, TheListsHoldTheRecordsWithAdDataAndAreEmptyWithoutRecords) {
    KVTInternalAdsConfigs configs;
    EXPECT_EQ(configs.ToImageAdsJSONString(), "");
    EXPECT_EQ(configs.ToVideoAdsJSONString(), "");
    configs.ads = {ImageAd("a", true), ImageAd("b", true), ImageAd("c", false)};
    const auto list = nlohmann::json::parse(configs.ToImageAdsJSONString());
    ASSERT_EQ(list["ads"].size(), 2u);
    EXPECT_EQ(list["ads"][1]["creative"], "b.png");
    configs.videoAds.emplace_back();
    EXPECT_EQ(nlohmann::json::parse(configs.ToVideoAdsJSONString())["videos"].size(), 0u);
}

TEST(HouseAds, MembersOfTheWrongKindKeepTheirDefaultsAndAreNamed) {
    std::string error;
    std::vector<std::string> warnings;
    // A root that is not an object fails the whole parse and fills error, unlike the wrong members
    // below, which only cost a warning each.
    EXPECT_FALSE(KVTInternalAdsConfigs::Parse("[1]", error, warnings));
    EXPECT_FALSE(error.empty());
    const auto parsed = KVTInternalAdsConfigs::Parse(
        R"({"internalAdsImageDirectory": 3, "ads": [{"appName": "x", "kochavaurl": true,
            "adBaseData": {"creative": "x.png"}}, 5], "videoAds": {}})",
        error, warnings);
    ASSERT_TRUE(parsed);
    // The number given for the directory is ignored and the built-in default path stays.
    EXPECT_EQ(parsed->internalAdsImageDirectory, "KVT/InternalAds/Images");
    ASSERT_EQ(parsed->ads.size(), 1u);
    EXPECT_EQ(parsed->ads[0].kochavaurl, "");
    EXPECT_EQ(parsed->ads[0].adBaseData->creative, "x.png");
    // One warning for each misfit: the directory given as a number, the link given as a boolean,
    // the 5 among the ads, and videoAds given as an object.
    EXPECT_EQ(warnings.size(), 4u);
    // For the banners a wrong kind at the top is a failure and not a warning, since there is no
    // list left to return.
    EXPECT_FALSE(ParseInternalBannerAdDefinitions(R"({"banners": 1})", error, warnings));
}

// Works on the real files under assets, so it fails when the data names a picture that is not
// there. A change to the ads' data and the pictures it names have to go in together.
TEST(HouseAds, TheShippedDataNamesPicturesTheArtToolDrew) {
    const std::filesystem::path assets = std::filesystem::path(RUMMY_SOURCE_DIR) / "assets";
    std::string error;
    std::vector<std::string> warnings;
    const auto configs = KVTInternalAdsConfigs::Parse(ReadFile(assets / "ads" / "InternalAds.json"),
                                                      error, warnings);
    ASSERT_TRUE(configs) << error;
    EXPECT_TRUE(warnings.empty());
    EXPECT_GE(configs->ads.size(), 2u);
    EXPECT_EQ(configs->videoAds.size(), 1u);
    const auto banners = ParseInternalBannerAdDefinitions(
        ReadFile(assets / "ads" / "InternalBannerAds.json"), error, warnings);
    ASSERT_TRUE(banners) << error;
    EXPECT_GE(banners->size(), 2u);
    const auto images = assets / configs->internalAdsImageDirectory;
    // Follows adBaseData without checking it, so each shipped image ad must carry its ad data. An
    // empty name means that the ad has no picture for that shape and is skipped.
    for (const auto& ad : configs->ads)
        for (const auto* name : {&ad.adBaseData->creative, &ad.adBaseData->lcreative,
                                 &ad.adBaseData->creativeTablet, &ad.adBaseData->lcreativeTablet})
            if (!name->empty()) {
                EXPECT_TRUE(std::filesystem::exists(images / *name)) << *name;
            }
    for (const auto& b : *banners)
        EXPECT_TRUE(std::filesystem::exists(images / b.imageName)) << b.imageName;
    // The banners' pictures load as sprites of the whole picture.
    Engine::WorldSettings settings;
    // The loader resolves the image directory against this root, so it has to be the same assets
    // folder that was used for the file checks above.
    settings.resourceRoot = assets.string();
    Engine::World world(settings);
    Engine::RegisterRenderTypes(world);
    auto loaded = *banners;
    // Adds a banner whose picture does not exist, to show that a failed load is reported by the
    // banner's name, leaves its image null and does not stop the others.
    loaded.push_back({});
    loaded.back().name = "no picture";
    loaded.back().imageName = "none.png";
    std::vector<std::string> missing;
    LoadInternalBannerAdImages(loaded, world.GetResources(), configs->internalAdsImageDirectory,
                               missing);
    EXPECT_EQ(missing, std::vector<std::string>{"no picture"});
    // Leaves out the last entry, the added banner without a picture. Writing the bound as i + 1
    // avoids the wrap-around that size() - 1 would have on an empty list.
    for (std::size_t i = 0; i + 1 < loaded.size(); ++i) {
        ASSERT_TRUE(loaded[i].image) << loaded[i].name;
        EXPECT_EQ(loaded[i].image->TextureRect().width, 640) << loaded[i].name;
        EXPECT_EQ(loaded[i].image->TextureRect().height, 100) << loaded[i].name;
    }
    EXPECT_FALSE(loaded.back().image);
    // The video ad is an MP4 file the tool encoded: its first box is "ftyp".
    for (const auto& ad : configs->videoAds) {
        const auto video = assets / configs->internalAdsVideoDirectory / ad.adBaseData->creative;
        const std::string bytes = ReadFile(video);
        // Asserted first because substr throws when the text is shorter than its start position.
        // The size check also catches an empty result from a missing file.
        ASSERT_GT(bytes.size(), 1000u) << video;
        // An MP4 box begins with four bytes of length followed by four bytes of type, so the type
        // is read at offset 4.
        EXPECT_EQ(bytes.substr(4, 4), "ftyp") << video;
    }
}

}  // namespace
