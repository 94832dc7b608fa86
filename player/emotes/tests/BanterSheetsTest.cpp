// The banter configuration's spreadsheet side: the rows written back to each
// sheet, the check of a row's line ids against its texts, and the sheets and
// columns the import matches.
#include <gtest/gtest.h>

#include "player/emotes/TBXEmoteTextBanterSheets.h"

namespace {

using namespace TBX::Emotes;
using Config = TBXEmoteTextBanterConfiguration;
using Rows = std::vector<std::vector<std::string>>;

// Both exporters get the list and the configuration, since the loc keys in the fourth cell are
// built from the configuration's prefixes.
TEST(BanterSheets, TriggerAndAvatarRowsAreWrittenBackFiveCellsEach) {
    Config config;
    config.lineLocKeyPrefix = "RMY_EMOTE_TEXT_LINE_";
    config.avatarLocKeyPrefix = "AVATAR_LINE_";
    Config::TriggerItem drew;
    drew.condition = "Drew a joker";
    drew.lineIds = {10001, 10002};
    drew.lineTexts = {"Lucky!"};  // the second line has no text
    const std::vector<Config::TriggerItem> triggers{drew};
    // One trigger gives one row for each line id and repeats its condition. The id list sets the
    // count: 10002 has no text but keeps its row, with an empty last cell.
    EXPECT_EQ(Config::PlayerTriggerExporter().ExportRows(&triggers, &config),
              (Rows{{"", "Drew a joker", "", "RMY_EMOTE_TEXT_LINE_10001", "Lucky!"},
                    {"", "Drew a joker", "", "RMY_EMOTE_TEXT_LINE_10002", ""}}));
    Config::AvatarBanterItem avatar;
    avatar.avatarId = 7;
    avatar.uniqueLine = "Hello there";
    const std::vector<Config::AvatarBanterItem> avatars{avatar};
    // The avatar id is written plain in its own cell, but padded to three digits in the key: 7
    // becomes 007.
    EXPECT_EQ(Config::AvatarBanterExporter().ExportRows(&avatars, &config),
              (Rows{{"", "7", "", "AVATAR_LINE_007", "Hello there"}}));
}

TEST(BanterSheets, LineIdsAreCheckedWhereTheyHaveTexts) {
    Config config;
    config.lineLocKeyPrefix = "RMY_EMOTE_TEXT_LINE_";
    struct Case {
        std::vector<std::int32_t> ids;
        std::vector<std::string> texts;
        std::string message;
    };
    // Id 0 fails beside a text and passes beside an empty one. One id with two texts fails like a
    // missing id, and 99999 is positive but unknown to the localization.
    for (const Case& c :
         {Case{{10001, 10002}, {"a", "b"}, ""}, Case{{0}, {"a"}, "Value must be positive."},
          Case{{0}, {""}, ""}, Case{{10001}, {"a", "b"}, "Value must be positive."},
          Case{{99999}, {"a"}, "LocId: 99999 could not be found in the localization file."}}) {
        Config::TriggerItem row;
        row.lineIds = c.ids;
        row.lineTexts = c.texts;
        EXPECT_EQ(Config::LocValidator().Validate("", &row, &config), c.message) << c.message;
    }
}

TEST(BanterSheets, ListsAndColumnsNameTheirSheets) {
    const auto& lists = GetBanterSheetLists();
    ASSERT_EQ(lists.size(), 3u);
    EXPECT_EQ(lists[0].attribute.sheetName, "Bot Banter");
    EXPECT_EQ(lists[1].attribute.sheetName, "Player Banter");
    EXPECT_EQ(lists[2].attribute.sheetName, "Avatar Banter");
    for (const auto& l : lists) {
        // Asserted, because the next line calls it.
        ASSERT_TRUE(l.attribute.exportType) << l.field;
        EXPECT_NE(l.attribute.exportType(), nullptr);
    }
    // Checks both directions: lineIds must have a validator and the other columns must have none.
    for (const auto& c : GetTriggerItemColumns())
        EXPECT_EQ(static_cast<bool>(c.attribute.validatorType), c.field == "lineIds") << c.field;
    EXPECT_EQ(GetAvatarBanterItemColumns().back().attribute.columnNamePattern, "Unique Line");
}

}  // namespace
