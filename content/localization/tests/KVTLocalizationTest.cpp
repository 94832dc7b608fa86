/*
 * Checks how the language is chosen, how missing texts fall back to English, and how numbers,
 * times, months and percentages are written. Tests put language tables, device values and a stored
 * LANG preference on a LocEnvironment, call Install, and then read the static KVTLocalization
 * state. Values that shape start-up must therefore be set before Install. Logged messages are
 * checked as well as results, since a lookup that falls back may look right and still have to
 * report a miss. The last tests cover the services for lower layers and the authoring records.
 */
#include <gtest/gtest.h>

#include <limits>

#include "LocalizationTestSupport.h"
#include "content/localization/CultureFormat.h"
#include "content/localization/LocString.h"
#include "content/localization/LocalizationServices.h"
#include "content/localization/ParsedLocalizationInformation.h"
#include "content/localization/TBXLocStringConfiguration.h"
#include "engine/text/FontLibrary.h"
#include "foundations/engine_bound/KVTILocalizationTexts.h"
#include "game/base/data/services/KVTILocalization.h"

namespace {

using namespace LocTest;
using KVT::Testing::LogCapture;

constexpr auto kJanuary = LocKey::KVT::JANUARY;
constexpr auto kJoker = LocKey::Game::JOKER;

// Members are built in order and destroyed in reverse, so the log capture is in place before the
// environment exists and outlasts it.
class LocalizationTest : public ::testing::Test {
protected:
    LogCapture log{LogCapture::ErrorText::WithoutPrefix};
    LocEnvironment env;
};

// The numbers are written out because assets store raw keys: a changed hash would leave every
// stored number pointing at the wrong key or at none.
TEST_F(LocalizationTest, KeyValuesFollowTheHashRule) {
    EXPECT_EQ(Raw(LocKey::KVT::JANUARY), 545137756);
    EXPECT_EQ(Raw(LocKey::Game::JOKER), 185030701);
}

TEST_F(LocalizationTest, DeviceInPortugueseUsesItsTableAndSavesSystem) {
    env.tables["PT-BR"] = Table("PT-BR", {{Raw(kJanuary), "janeiro"}});
    env.device = DeviceLanguage::Portuguese;
    env.country = "BR";
    env.Install();
    EXPECT_EQ(KVTLocalization::currentLoadedLanguage(), "PT-BR");
    EXPECT_EQ(KVTLocalization::GetTranslatedValue(kJanuary), "janeiro");
    // The preference stores the mode, SYSTEM, and not the language it led to, PT-BR.
    EXPECT_EQ(env.prefs->GetString("LANG"), "SYSTEM");
    EXPECT_EQ(KVTLocalization::currentCulture(), "pt-BR");
    EXPECT_FALSE(KVTLocalization::IsLanguageEnglish());
}

// Czech has no table of its own here, so the device maps to English. That is a regular choice and
// not a fallback, which is why the fallback flag stays false. The culture still joins the language
// with the device's country, giving en-CZ.
TEST_F(LocalizationTest, DeviceWithoutOwnTableUsesEnglishWithItsCountry) {
    env.device = DeviceLanguage::Czech;
    env.country = "CZ";
    env.Install();
    EXPECT_TRUE(KVTLocalization::IsLanguageEnglish());
    EXPECT_FALSE(KVTLocalization::englishFallbackWasLoaded());
    EXPECT_EQ(KVTLocalization::currentCulture(), "en-CZ");
    EXPECT_EQ(KVTLocalization::GetTranslatedValue(kJanuary), "January");
}

TEST_F(LocalizationTest, DebugModeStartsInTheDeviceLanguageAndStoresSystem) {
    env.tables["DE"] = Table("DE", {{Raw(kJanuary), "Januar"}});
    env.device = DeviceLanguage::German;
    env.country = "DE";
    // This value names no language, so it must be replaced by SYSTEM; the table then follows the
    // device, here German.
    env.prefs->SetString("LANG", "GIBBERISH");
    env.Install();
    EXPECT_EQ(KVTLocalization::currentLanguageMode(), "SYSTEM");
    EXPECT_EQ(KVTLocalization::currentLoadedLanguage(), "DE");
    EXPECT_EQ(env.prefs->GetString("LANG"), "SYSTEM");
}

// The mode stays FR although the loaded language is EN, so the player's choice is not lost when
// its table is missing. Unlike the Czech device above, this case sets the fallback flag.
TEST_F(LocalizationTest, ChosenLanguageWithoutTableFallsBackToEnglish) {
    env.prefs->SetString("LANG", "FR");
    env.Install();
    EXPECT_EQ(KVTLocalization::currentLanguageMode(), "FR");
    EXPECT_EQ(KVTLocalization::currentLoadedLanguage(), "EN");
    EXPECT_TRUE(KVTLocalization::englishFallbackWasLoaded());
    EXPECT_EQ(KVTLocalization::currentCulture(), "en-GB");
    EXPECT_EQ(KVTLocalization::GetTranslatedValue(kJoker), "Joker");
}

TEST_F(LocalizationTest, MalformedTablesFallBackToEnglish) {
    // Three kinds of damage: text that is not JSON, an object whose fields have the wrong types,
    // and valid JSON that is not an object. Each must lead to English without stopping the
    // start-up.
    for (const std::string bad :
         {"{not json", R"({"keys": [1, 2], "translations": "x"})", R"([1, 2, 3])"}) {
        env.tables["DE"] = bad;
        env.prefs->SetString("LANG", "DE");
        env.Install();
        EXPECT_EQ(KVTLocalization::currentLoadedLanguage(), "EN") << bad;
        EXPECT_EQ(KVTLocalization::GetTranslatedValue(kJanuary), "January") << bad;
    }
}

// This table parses, so DE stays the loaded language, unlike with a malformed table. Its two keys
// and one text cannot be paired, so the whole table counts as empty: even 545137756, which has
// "Januar" at its position, is reported as missing and read from English.
TEST_F(LocalizationTest, TableWithUnequalListsIsEmptyAndMissesGoToEnglish) {
    env.tables["DE"] = R"({"keys": [545137756, 5], "translations": ["Januar"]})";
    env.prefs->SetString("LANG", "DE");
    env.Install();
    EXPECT_EQ(KVTLocalization::currentLoadedLanguage(), "DE");
    EXPECT_EQ(KVTLocalization::GetTranslatedValue(kJanuary), "January");
    EXPECT_TRUE(log.Contains("There were 2 keys and 1 translation values!"));
    EXPECT_TRUE(log.Contains("There was no translation for 545137756 in the DE language."));
}

// A key that is present with an empty text falls back silently, while a key that is absent is
// reported.
TEST_F(LocalizationTest, EmptyTextShowsEnglishAndUnknownKeyGivesEmptyText) {
    env.tables["DE"] = Table("DE", {{Raw(kJanuary), ""}});
    env.prefs->SetString("LANG", "DE");
    env.Install();
    EXPECT_EQ(KVTLocalization::GetTranslatedValue(kJanuary), "January");
    EXPECT_TRUE(log.errors.empty()) << log.All();  // present but empty: no message

    // 12345 is in neither table, so the lookup misses in DE, then in EN, and leaves one message
    // for each.
    EXPECT_EQ(KVTLocalization::GetTranslatedValue(12345, LocKey::Type::Game), "");
    EXPECT_TRUE(log.Contains("There was no translation for 12345 in the DE language."));
    EXPECT_TRUE(log.Contains("There was no translation for 12345 in the EN language."));
}

// With no English table there is nothing left to fall back to. Lookups must still return an empty
// text, with the missing file and the uninitialized strings both reported.
TEST_F(LocalizationTest, WithoutEnglishEveryLookupIsEmpty) {
    env.withEnglish = false;
    env.Install();
    EXPECT_EQ(KVTLocalization::GetTranslatedValue(kJanuary), "");
    EXPECT_TRUE(log.Contains("Was not able to find the English Localization file"));
    EXPECT_TRUE(log.Contains("English strings are not initialized"));
}

TEST_F(LocalizationTest, ChineseTraditionalUsesHongKongCultureWhateverTheCountry) {
    env.tables["ZH-HANT"] = Table("ZH-HANT", {});
    env.tables["ZH-HANS"] = Table("ZH-HANS", {});
    env.device = DeviceLanguage::ChineseTraditional;
    // Joining language and country would bring US into the culture; the two Chinese tables have
    // fixed cultures instead, zh-HK and zh-CN.
    env.country = "US";
    env.Install();
    EXPECT_EQ(KVTLocalization::currentCulture(), "zh-HK");
    KVTLocalization::SetLanguage("ZH-HANS", false);
    EXPECT_EQ(KVTLocalization::currentCulture(), "zh-CN");
}

TEST_F(LocalizationTest, SwitchingLanguageRaisesBothEventsAndSaves) {
    env.tables["DE"] = Table("DE", {{Raw(kJanuary), "Januar"}});
    env.Install();
    // Each handler notes the language loaded at the time it runs, so the list shows both the order
    // of the events and the moment of the switch.
    std::vector<std::string> seen;
    KVTLocalization::LanguageWillChange() +=
        [&] { seen.push_back("will:" + KVTLocalization::currentLoadedLanguage()); };
    KVTLocalization::LanguageChanged() +=
        [&] { seen.push_back("did:" + KVTLocalization::currentLoadedLanguage()); };
    // The unused assets go after the switch, while the game runs.
    env.releaseUnusedAssets = [&] { seen.push_back("release"); };
    KVTLocalization::SetLanguage("DE", true);
    KVTLocalization::SetLanguage("DE", true);  // same mode: nothing
    // The first event still sees EN, the second already sees DE, and the release comes last. Three
    // entries after two calls show that the repeated call raised nothing.
    EXPECT_EQ(seen, (std::vector<std::string>{"will:EN", "did:DE", "release"}));
    EXPECT_EQ(env.prefs->GetString("LANG"), "DE");
    EXPECT_EQ(KVTLocalization::GetTranslatedValue(kJanuary), "Januar");
    // The English table stays readable after the switch, which labels that always use English
    // depend on.
    EXPECT_EQ(KVTLocalization::GetEnglishString(kJanuary), "January");
}

TEST_F(LocalizationTest, EachLanguageBringsItsOwnFallbackFont) {
    Engine::Text::FontLibrary fonts(std::vector<std::filesystem::path>{});
    LocalizationLanguageAsset german;
    german._language = "DE";
    german._fallbackFont = "NotoSansDE";
    // Serialize writes the table, so the font name passes through the same text form that the
    // loader reads.
    env.tables["DE"] = german.Serialize();
    env.fonts = &fonts;
    env.Install();
    KVTLocalization::SetLanguage("DE", false);
    // The list is replaced on each switch and not extended, so a font from an earlier language
    // cannot linger.
    EXPECT_EQ(fonts.DefaultFallbacks(), std::vector<std::string>{"NotoSansDE"});
    // English names no font of its own: the German one goes, and the list
    // holds English's empty entry.
    KVTLocalization::SetLanguage("EN", false);
    EXPECT_EQ(fonts.DefaultFallbacks(), std::vector<std::string>{""});
}

TEST_F(LocalizationTest, OutsideTheRunningGameASwitchReleasesNothing) {
    env.tables["DE"] = Table("DE", {});
    // Set before Install; with the game not running, the switch still loads DE but must leave the
    // release hook uncalled.
    env.gameRunning = false;
    env.Install();
    int releases = 0;
    env.releaseUnusedAssets = [&] { ++releases; };
    KVTLocalization::SetLanguage("DE", false);
    EXPECT_EQ(KVTLocalization::currentLoadedLanguage(), "DE");
    EXPECT_EQ(releases, 0);
}

TEST_F(LocalizationTest, TheAppsReleaseOfUnusedAssetsRunsAfterALaterSwitch) {
    env.tables["DE"] = Table("DE", {{Raw(kJanuary), "Januar"}});
    env.Install();
    EXPECT_EQ(KVTLocalization::GetTranslatedValue(kJanuary), "January");
    int releases = 0;
    // The hook is handed over after Install here. Setting it must not disturb the installed
    // tables, which the lookup after the switch confirms.
    KVTLocalization::SetReleaseUnusedAssets([&] { ++releases; });
    KVTLocalization::SetLanguage("DE", false);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(KVTLocalization::GetTranslatedValue(kJanuary), "Januar") << "the state stays";
    // The hook captures the local counter by reference, so it is removed before the counter goes
    // out of scope.
    KVTLocalization::SetReleaseUnusedAssets(nullptr);
}

TEST_F(LocalizationTest, LanguageTableAndDeviceConversion) {
    env.Install();
    const auto names = KVTLocalization::GetSupportedLanguageStrings();
    const auto codes = KVTLocalization::GetSupportedLanguageCodes();
    // A wrong size ends the test before names is indexed below. The fixed positions also guard the
    // order of the entries, which code using an index relies on.
    ASSERT_EQ(names.size(), 21u);
    EXPECT_EQ(names[3], "English (EN)");
    EXPECT_EQ(codes[18], "ES-419");
    // Chinese without a script counts as Simplified, and a device language without a table of its
    // own maps to EN.
    EXPECT_EQ(ConvertEngineLocaleToLocalization(DeviceLanguage::Chinese), "ZH-HANS");
    EXPECT_EQ(ConvertEngineLocaleToLocalization(DeviceLanguage::Ukrainian), "EN");
    // Locale names come with underscores or hyphens, and with an encoding or a script part. In
    // zh-Hant-TW the script selects Traditional Chinese, and C names no language at all.
    EXPECT_EQ(DeviceLanguageFromLocale("pt_BR.UTF-8"), DeviceLanguage::Portuguese);
    EXPECT_EQ(DeviceLanguageFromLocale("zh-Hant-TW"), DeviceLanguage::ChineseTraditional);
    EXPECT_EQ(DeviceLanguageFromLocale("C"), DeviceLanguage::Unknown);
}

TEST_F(LocalizationTest, BanterLookupByNameAnswersFalseOnAnyMiss) {
    env.Install();
    // The old content makes sure that a successful lookup really writes to text.
    std::string text = "stale";
    EXPECT_TRUE(KVTLocalization::TryGetStringFromLoc("JOKER", text, true));
    EXPECT_EQ(text, "Joker");
    // A banter line found by its key name.
    EXPECT_TRUE(KVTLocalization::TryGetStringFromLoc("RMY_EMOTE_TEXT_LINE_10001", text, false));
    EXPECT_EQ(text, "Starting off with a steal.");
    EXPECT_FALSE(KVTLocalization::TryGetStringFromLoc("NO_SUCH_LINE", text, true));
    // This check has to come before the next call: with true as the last argument a miss is
    // silent, with false the same miss is logged.
    EXPECT_TRUE(log.errors.empty()) << log.All();
    EXPECT_FALSE(KVTLocalization::TryGetStringFromLoc("NO_SUCH_LINE", text, false));
    EXPECT_TRUE(log.Contains("Invalid Banter with Key: NO_SUCH_LINE"));
}

TEST_F(LocalizationTest, GetFormatsSafely) {
    env.Install();
    EXPECT_EQ(KVTLocalization::Get(LocKey::KVT::DEAL_NUMBER, 42), "Deal #42");
    // PAGE_COUNT needs two arguments and gets one. The unformatted text comes back and the
    // exception is logged, so a wrong call shows its placeholders and does not throw.
    EXPECT_EQ(KVTLocalization::Get(LocKey::KVT::PAGE_COUNT, 2),
              "{0} of {1}");  // missing argument: reported
    EXPECT_FALSE(log.exceptions.empty());
    // The overload taking a string finds no text; it only reports that the enums are to be used.
    EXPECT_EQ(KVTLocalization::Get("OLD_TEXT_KEY"), "");
    EXPECT_TRUE(
        log.Contains("Localization via string is deprecated. Use the LocKey enums: OLD_TEXT_KEY"));
    KVTLocalization::Add({{"A", "B"}});
    EXPECT_TRUE(log.Contains("Adding to the localization at runtime is not supported!"));
}

TEST_F(LocalizationTest, MonthsAndWrittenNumbers) {
    env.Install();
    EXPECT_EQ(KVTLocalization::GetMonthName(12), "December");
    EXPECT_EQ(KVTLocalization::GetMonthAbbreviation(2), "Feb");
    // Months run from 1 to 12, so the values just outside, 13 and 0, throw and are not clamped.
    EXPECT_THROW(KVTLocalization::GetMonthLocKey(13), std::invalid_argument);
    EXPECT_THROW(KVTLocalization::GetMonthName(0), std::invalid_argument);
    EXPECT_EQ(KVTLocalization::GetWrittenOutFormForInt(20, false, false), "Twenty");
    EXPECT_EQ(KVTLocalization::GetWrittenOutFormForInt(7, true, true), "seven");
    // 20 is still written as a word, while 21 and negative numbers come back as digits.
    EXPECT_EQ(KVTLocalization::GetWrittenOutFormForInt(21, false, false), "21");
    EXPECT_EQ(KVTLocalization::GetWrittenOutFormForInt(-1, false, false), "-1");
}

TEST_F(LocalizationTest, MonthNameInTitleCase) {
    // The table text is all upper case, so the result Mai shows that title case also lowers the
    // letters after the first.
    env.tables["DE"] = Table("DE", {{Raw(LocKey::KVT::MAY), "MAI"}});
    env.prefs->SetString("LANG", "DE");
    env.Install();
    EXPECT_EQ(KVTLocalization::GetMonthName(5, true), "Mai");
}

TEST_F(LocalizationTest, TimeTexts) {
    env.Install();
    EXPECT_EQ(KVTLocalization::ToTimeString(65), "1 min 5 sec");
    std::string b;
    // With the space reserved up front, the data pointer changes only if a call needs more than
    // that or swaps in another string. The longest text here, "T 10:00:00", has 10 characters.
    b.reserve(32);
    const auto* data = b.data();
    KVTLocalization::ToTimeString(65, b);
    EXPECT_EQ(b, "1:05");
    // The text is replaced, not appended to: "1:05" from the call before is gone.
    KVTLocalization::ToTimeString(600, b);
    EXPECT_EQ(b, "10:00");
    b = "T ";
    // This one appends, so the leading "T " stays; 36000 seconds are exactly 10 hours.
    KVTLocalization::AppendTimeStringHours(36000, b);
    EXPECT_EQ(b, "T 10:00:00");
    b.clear();
    // 3725 is 3600 + 2 * 60 + 5. The hour form pads each part to two digits, unlike the minute
    // form, which gave "1:05".
    KVTLocalization::AppendTimeStringHours(3725, b);
    EXPECT_EQ(b, "01:02:05");
    EXPECT_EQ(b.data(), data);  // the reused text never grew
    EXPECT_EQ(KVTLocalization::GetStringForDigit(10), "0");
}

TEST_F(LocalizationTest, PercentFollowsTheCulture) {
    env.Install();
    // The culture is passed by pointer; without one, as in the calls further down, the current
    // culture applies.
    const std::string german = "de-DE", turkish = "tr-TR";
    EXPECT_EQ(KVTLocalization::ToPercent(0.255, 1, &german), "25,5%");   // sign after: no space
    EXPECT_EQ(KVTLocalization::ToPercent(0.255, 1, &turkish), "%25,5");  // sign first
    // The country changes after Install and is followed by SetLanguage, so that the culture is
    // worked out again.
    env.country = "US";
    KVTLocalization::SetLanguage("EN", false);
    EXPECT_EQ(KVTLocalization::ToPercent(0.5, 0), "50%");
    // 12.3456 times 100 is 1234.56, so grouping and both decimals appear.
    EXPECT_EQ(KVTLocalization::ToPercent(12.3456, 2), "1,234.56%");
}

TEST_F(LocalizationTest, DelimitedNumbersAndFormatPairs) {
    env.tables["DE"] = Table("DE", {});
    env.country = "DE";
    env.prefs->SetString("LANG", "DE");
    env.Install();
    EXPECT_EQ(KVTLocalization::currentCulture(), "de-DE");
    EXPECT_EQ(LocalizationExtensions::ToDelimitedString(1234567), "1.234.567");
    // 4000000000 is above the signed 32-bit limit of 2147483647, so it would turn negative if the
    // unsigned overload went through a signed int.
    EXPECT_EQ(LocalizationExtensions::ToDelimitedString(std::uint32_t{4000000000u}),
              "4.000.000.000");
    // N2 asks for grouping and two decimals, so 1234.5 gains a trailing zero.
    EXPECT_EQ((KVTLocalizationFormatPair{1234.5, "N2"}.ToString()), "1.234,50");
}

// Runs one formatter through several cultures and compares it with FormatGrouped, so anything it
// keeps between calls must not change a result. Returning to de-DE after other cultures checks the
// way back as well.
TEST(GroupedNumberFormatter, AgreesWithTheGroupedFormatAndReusesItsText) {
    using KVT::Content::Culture::FormatGrouped;
    KVT::Content::Culture::GroupedNumberFormatter formatter;
    std::string out;
    out.reserve(64);
    const char* const storage = out.data();
    // Short values follow long ones, such as 33 after 1000, so leftover characters would show. The
    // smallest 64-bit value is included because its magnitude does not fit the signed type and
    // cannot be had by negation.
    for (const char* culture : {"en-US", "de-DE", "fr-FR", "", "de-DE"})
        for (std::int64_t value :
             {std::int64_t{0}, std::int64_t{7}, std::int64_t{999}, std::int64_t{1000},
              std::int64_t{33}, std::int64_t{1234567}, std::int64_t{-1234567},
              std::numeric_limits<std::int64_t>::min()}) {
            formatter.Format(value, culture, out);
            EXPECT_EQ(out, FormatGrouped(value, culture)) << culture << " " << value;
        }
    // The longest value has 19 digits, 6 separators and a sign. Even with separators of three
    // bytes that is 38 bytes, so the reserved 64 suffice and the storage must be the same.
    EXPECT_EQ(out.data(), storage);
}

TEST_F(LocalizationTest, LocStringKeysAndNames) {
    env.Install();
    const LocString none;
    EXPECT_FALSE(none.IsValid());
    EXPECT_EQ(none.Get(), "");

    // The serialized form is a bare number without its set, so FromSerialized has to find out that
    // it belongs to TBX and leave the KVT key invalid.
    const LocString card = LocString::FromSerialized(Raw(LocKey::TBX::TBX_SPECIAL_OPPONENT_X_OF_Y));
    EXPECT_TRUE(card.IsValid());
    EXPECT_EQ(card.TBXKey(), LocKey::TBX::TBX_SPECIAL_OPPONENT_X_OF_Y);
    EXPECT_EQ(card.KVTKey(), LocKey::KVT::INVALID_KEY);
    EXPECT_EQ(card.GetWith("Hat", 3), "Hat: win 3 games");

    EXPECT_EQ(LocString::GetKeyName(Raw(kJanuary)), "KVT.JANUARY");
    EXPECT_EQ(LocString::GetKeyName(Raw(kJoker)), "Game.JOKER");
    // Without a given type, an unknown number is returned as its own digits. With a type that does
    // not hold the key, as in the next call, the name is empty and an error is logged.
    EXPECT_EQ(LocString::GetKeyName(77), "77");
    EXPECT_EQ(LocString::GetKeyName(Raw(kJoker), LocKey::Type::TBX), "");
    EXPECT_TRUE(log.Contains("Error getting LocKey name for key 185030701 of type TBX"));

    auto vals = LocString::GetKVTEnumVals();
    EXPECT_FALSE(LocString::AreKVTEnumsDifferent(vals));
    // One missing value is enough for the list to count as different.
    vals.pop_back();
    EXPECT_TRUE(LocString::AreKVTEnumsDifferent(vals));
}

}  // namespace

namespace {

using namespace LocTest;

// Lower layers ask through their own interfaces, by their own enum or by key name, and must get
// the same texts as KVTLocalization, including the English fallback: QUEEN is not in the German
// table.
TEST(LocalizationServices, LowerLayersReadTheTablesWhileInstalled) {
    LocEnvironment env;
    env.tables["DE"] =
        Table("DE", {{Raw(LocKey::KVT::CARD_SUIT_HEARTS), "Herz"},
                     {Raw(LocKey::KVT::SEND_MAIL_CHOOSER_TITLE), "E-Mail senden mit..."}});
    env.prefs->SetString("LANG", "DE");
    env.Install();
    {
        // The block limits the life of services: the interfaces answer while it exists, and the
        // last check shows that its destructor withdraws the instance.
        LocalizationServices services;
        EXPECT_EQ(KVT::Localization::KVTILocalization::GetTranslatedValue(
                      KVT::Localization::LocKey::KVT::CARD_SUIT_HEARTS),
                  "Herz");
        EXPECT_EQ(KVT::Localization::KVTILocalization::GetTranslatedValue(
                      KVT::Localization::LocKey::KVT::QUEEN),
                  "Queen");
        const auto* texts = KVT::Common::KVTILocalizationTexts::Instance();
        // The pointer is used right below, so a null ends the test here.
        ASSERT_NE(texts, nullptr);
        EXPECT_EQ(texts->GetTranslatedValue("SEND_MAIL_CHOOSER_TITLE"), "E-Mail senden mit...");
        EXPECT_EQ(texts->GetTranslatedValue("NOT_A_KEY"), "");
        EXPECT_EQ(texts->CurrentLoadedLanguage(), "DE");
    }
    EXPECT_EQ(KVT::Common::KVTILocalizationTexts::Instance(), nullptr);
}

}  // namespace

namespace {

TEST(LocalizationAuthoring, SecondTextForALanguageIsRefused) {
    KVT::Testing::LogCapture log{KVT::Testing::LogCapture::ErrorText::WithoutPrefix};
    KVT::Content::ParsedLocalizationInformation info;
    info._key = "JOKER";
    EXPECT_TRUE(info.AddLanguageValue("DE", "Joker"));
    EXPECT_FALSE(info.AddLanguageValue("DE", "Narr"));
    // The refused text must leave no trace: the first one is still stored.
    EXPECT_EQ(info._languageTranslations["DE"], "Joker");
    EXPECT_TRUE(log.Contains(
        "Trying to add a translation for DE to the 'JOKER' key when one already exists."));
}

// Goes through the three states in turn: no configuration, a configuration without a key, and one
// with a key. Only the last reads a text, which is why the environment is installed.
TEST(LocalizationAuthoring, EmojiTextIsEmptyWithoutConfigurationOrKey) {
    LocTest::LocEnvironment env;
    env.Install();
    TBX::Content::TBXLocStringConfiguration config;
    EXPECT_EQ(TBX::Content::GameEmojiText(nullptr), "");
    EXPECT_EQ(TBX::Content::GameEmojiText(&config), "");
    config.gameEmojiRepresentation = KVT::Content::LocString(KVT::Content::LocKey::Game::APPTITLE);
    EXPECT_EQ(TBX::Content::GameEmojiText(&config), "Rummy");
}

}  // namespace
