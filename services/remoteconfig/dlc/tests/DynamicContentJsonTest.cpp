// The shipped sample manifest reads whole: its promotion with its window and
// targets, and both backgrounds with their modes and crop values.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "services/remoteconfig/dlc/KVTDynamicContentBackgroundDefinition.h"
#include "services/remoteconfig/dlc/KVTDynamicContentJson.h"
#include "services/remoteconfig/dlc/KVTDynamicContentPromo.h"

namespace {

using namespace KVT::DynamicContent;
using Bg = KVT::Common::KVTBackgroundDefinition;

TEST(DynamicContentJson, TheSampleManifestReadsWhole) {
    std::ifstream in(std::string(RUMMY_SOURCE_DIR) + "/assets/dlc/sample_manifest.json");
    std::stringstream text;
    text << in.rdbuf();
    const auto manifest = KVTDynamicContentJsonManifest::Parse(text.str());
    ASSERT_EQ(manifest.promotions.size(), 1u);
    const auto promo = KVTDynamicContentPromo::CreateFromJson(manifest.promotions[0], nullptr);
    ASSERT_TRUE(promo);
    EXPECT_EQ(promo->promotionId, "sunset_launch");
    EXPECT_EQ(promo->targetBackgroundIds, (std::vector<std::int32_t>{900, 901}));
    EXPECT_TRUE(promo->badgeSettings);
    EXPECT_LT(promo->minDate, promo->maxDate);
    ASSERT_EQ(manifest.backgrounds.size(), 2u);
    const auto night =
        KVTDynamicContentBackgroundDefinition::CreateFromJson(manifest.backgrounds[1], nullptr);
    ASSERT_TRUE(night);
    EXPECT_EQ(night->name, "Night Sky");
    EXPECT_EQ(night->scaleMode, Bg::BgScaleMode::ScaleToFit);
    EXPECT_EQ(night->horizontalJustification, Bg::BgPortraitCropMode::Left);
    EXPECT_FLOAT_EQ(night->xScalePortrait, 1.2f);
    EXPECT_FALSE(night->IsActive()) << "without a cache its thumbnail is never there";
    EXPECT_TRUE(night->needsMainAssetDownload());
}

TEST(DynamicContentJson, DateTextsReadAsLocalTimes) {
    struct Case {
        const char* text;
        bool reads;
    };
    for (const auto& c :
         {Case{"2027-06-10T12:00:00Z", true}, Case{"2027-06-10T14:00:00+02:00", true},
          Case{"2027-06-10T12:00:00", true}, Case{"2027-06-10", true},
          Case{"2027-06-10T12:00:00.250Z", true}, Case{"10/06/2027", false}, Case{"", false},
          Case{"2027-06-10T12:00:00Zjunk", false}, Case{"2027-01-01T10:0r0:00Z", false},
          Case{"2027-06-10T12:00:00+9223372036854775808", false},
          Case{"2027-06-10T12:00:00-99:99", false}, Case{"2027-06-10 12:00:00", true},
          // Without seconds only the local form reads; a format that asks for
          // seconds is never given such a text (it would read a NaN).
          Case{"2027-06-10T12:00", true}, Case{"2027-06-10T12:00Z", false},
          Case{"2027-06-10T12:00+02:00", false}, Case{"2027-06-10 12:00", false}})
        EXPECT_EQ(KVTDynamicContentPromo::ParseLocalDateTime(c.text).has_value(), c.reads)
            << c.text;
    EXPECT_EQ(KVTDynamicContentPromo::ParseLocalDateTime("2027-06-10T12:00:00Z"),
              KVTDynamicContentPromo::ParseLocalDateTime("2027-06-10T14:00:00+02:00"));
    EXPECT_EQ(KVTDynamicContentPromo::ParseLocalDateTime("2027-06-10T12:00"),
              KVTDynamicContentPromo::ParseLocalDateTime("2027-06-10T12:00:00"));
}

// Numbers that are no whole numbers skip their entry like a wrong type: a
// fraction or 1e300 read into an id was an undefined conversion.
TEST(DynamicContentJson, AFractionForAWholeNumberSkipsItsEntry) {
    const auto manifest = KVTDynamicContentJsonManifest::Parse(
        R"({"promotions": [{"promoId": "a", "targetBackgrounds": [900, 1e300]},
                           {"promoId": "b", "targetBackgrounds": [900, 901]}],
            "backgrounds": [{"name": "x", "uniqueId": 2.5}, {"name": "y", "displayOrder": -1e19},
                            {"name": "z", "uniqueId": 7}]})");
    ASSERT_EQ(manifest.promotions.size(), 1u);
    EXPECT_EQ(manifest.promotions[0].promoId, "b");
    EXPECT_EQ(manifest.promotions[0].targetBackgrounds, (std::vector<std::int32_t>{900, 901}));
    ASSERT_EQ(manifest.backgrounds.size(), 1u);
    EXPECT_EQ(manifest.backgrounds[0].uniqueId, 7);
}

}  // namespace
