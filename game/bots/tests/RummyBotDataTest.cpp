// Rule switches, parameter lookup and seat weights, and the asset reader over
// the shipped assets and over broken documents.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "foundations/json/KVTJson.h"

#include "foundations/util/KVTRandom.h"
#include "game/bots/data/RummyBotAssetError.h"
#include "game/bots/data/RummyBotAssetReader.h"
#include "game/bots/data/RummyBotParametersLookupObject.h"
#include "game/bots/data/RummyBotRulesData.h"
#include "game/bots/tests/BotTestSupport.h"

using KVT::Common::KVTRandom;
using Rummy::Bots::RummyBotAssetError;
using Rummy::Bots::RummyBotAssetReader;
using Rummy::Bots::RummyBotParametersLookupObject;
using Rummy::Bots::RummyBotParametersObject;
using Rummy::Bots::RummyBotRulesData;

namespace {

// Whether the toggle test consumed a draw: the generator's next value is
// compared with an untouched twin.
bool ConsumesDraw(const RummyBotRulesData::Toggle& toggle) {
    // Both generators start from seed 77 and stay in step until one of them is used. One draw
    // inside HasAbility moves `used` on, so the next 32-bit values differ; without a draw they are
    // equal. The toggle's answer is dropped on purpose, since only the state of the generator
    // matters here.
    KVTRandom used(77), twin(77);
    toggle.HasAbility(&used);
    return used.NextU32() != twin.NextU32();
}

}  // namespace

TEST(RummyBotRulesDataTest, ToggleFiresAndDrawsAsItsLikelihoodSays) {
    struct Case {
        bool enabled;
        int likelihood;
        bool alwaysFires;
        bool neverFires;
        bool draws;
    };
    // Firing and drawing are separate questions. A likelihood of 0 or below, or of 100 or above,
    // fires without a roll, so an enabled toggle with likelihood 0 means "always", not "never".
    // With 99 a roll is made but cannot fail: rolls run from 0 to 99 and 99 <= 99 still fires.
    // Skipping or adding a draw would shift the later values of a seeded game.
    const Case cases[] = {
        {false, 50, false, true, false}, {true, 0, true, false, false},
        {true, -5, true, false, false},  {true, 100, true, false, false},
        {true, 250, true, false, false}, {true, 99, true, false, true},
    };
    for (const auto& c : cases) {
        const RummyBotRulesData::Toggle toggle{c.enabled, c.likelihood};
        SCOPED_TRACE(c.likelihood);
        EXPECT_EQ(ConsumesDraw(toggle), c.draws);
        for (int seed = 0; seed < 200; ++seed) {
            KVTRandom random(seed);
            const bool fired = toggle.HasAbility(&random);
            if (c.alwaysFires) {
                EXPECT_TRUE(fired);
            }
            if (c.neverFires) {
                EXPECT_FALSE(fired);
            }
        }
    }
}

TEST(RummyBotRulesDataTest, ToggleFiresOnRollsUpToItsLikelihood) {
    // Likelihood 1 fires on the rolls 0 and 1, 30 on 31 of the 100 values.
    for (int likelihood : {1, 30}) {
        const RummyBotRulesData::Toggle toggle{true, likelihood};
        for (int seed = 0; seed < 300; ++seed) {
            KVTRandom random(seed), twin(seed);
            // The twin predicts the roll. This holds as long as HasAbility makes Next(0, 100) its
            // first draw; another range or an earlier extra draw would break the match.
            const int roll = twin.Next(0, 100);
            EXPECT_EQ(toggle.HasAbility(&random), roll <= likelihood);
        }
    }
}

TEST(RummyBotRulesDataTest, ToggleWithoutGeneratorLogsAndFires) {
    BotTest::LogCapture log;
    // A likelihood of 40 needs a roll. With no generator to make it, an enabled toggle logs and
    // falls back to firing, while a disabled one still answers false.
    EXPECT_TRUE((RummyBotRulesData::Toggle{true, 40}.HasAbility(nullptr)));
    EXPECT_TRUE(log.Contains("Random capability is not available for bot."));
    EXPECT_FALSE((RummyBotRulesData::Toggle{false, 40}.HasAbility(nullptr)));
}

TEST(RummyBotRulesDataTest, RestrictionAppliesItsComparisonOnlyWhenEnabled) {
    // The restriction hands its own value to the comparison. With the value 5, a count of 6 is
    // restricted (6 > 5) and a count of 5 is not, so the limit itself is still allowed.
    const auto moreThan = [](int count) { return [count](int value) { return count > value; }; };
    EXPECT_TRUE((RummyBotRulesData::Restriction{true, 5}.DoesRestrict(moreThan(6))));
    EXPECT_FALSE((RummyBotRulesData::Restriction{true, 5}.DoesRestrict(moreThan(5))));
    EXPECT_FALSE((RummyBotRulesData::Restriction{false, 5}.DoesRestrict(moreThan(6))));
}

TEST(RummyBotParametersTest, LookupByNameLaterSetWinsAndSeatWeightsPrint) {
    auto first = std::make_shared<RummyBotParametersObject>();
    first->parameters.botName = "Twin";
    auto second = std::make_shared<RummyBotParametersObject>();
    second->parameters.botName = "Twin";
    // Each entry is a seat followed by its weight. The string keeps the order of adding, joins the
    // pairs with commas and is empty when there are no weights.
    second->seatWeights.Add({1, 50});
    second->seatWeights.Add({2, 25});
    RummyBotParametersLookupObject lookup;
    lookup.allParameters = {first, second};
    // The expected values are pointers, so this checks which of the two sets named "Twin" is
    // returned. An unknown name gives null, which callers have to handle.
    EXPECT_EQ(lookup.GetBotByName("Twin"), second);
    EXPECT_EQ(lookup.GetBotByName("Nobody"), nullptr);
    EXPECT_EQ(second->GetSeatWeightString(), "1:50,2:25");
    EXPECT_EQ(first->GetSeatWeightString(), "");
}

TEST(RummyBotAssetReaderTest, ShippedAssetsLoadWithEveryListFilled) {
    RummyBotAssetReader reader(BotTest::AssetsFolder());
    const auto library = reader.LoadDefinitions();
    ASSERT_TRUE(library.allBotParametersLookup);
    ASSERT_TRUE(library.playerHintsDefinition);
    // Three is also the minimum LoadDefinitions accepts for a difficulty; a shorter list makes it
    // throw.
    EXPECT_GE(library.normalBotDefinitions.size(), 3u);
    EXPECT_GE(library.hardBotDefinitions.size(), 3u);
    const auto& lookup = *library.allBotParametersLookup;
    ASSERT_TRUE(lookup.defaultParameters);
    for (const char* name : {"Normal", "Hard", "Hint"}) {
        auto set = lookup.GetBotByName(name);
        ASSERT_TRUE(set) << name;
        ASSERT_TRUE(set->parameters.rules);
    }
    // One file gives one shared object.
    EXPECT_EQ(library.normalBotDefinitions.front()->botParams, lookup.GetBotByName("Normal"));
    // The dereferenced rules are compared, not the pointers. Two files holding the same table
    // would have different pointers and still fail here.
    EXPECT_NE(*lookup.GetBotByName("Normal")->parameters.rules,
              *lookup.GetBotByName("Hard")->parameters.rules);

    const auto filters = reader.LoadDealFiltersLibrary();
    for (const auto* set : {filters->relaxedDeals.get(), filters->hardDeals.get()}) {
        // The chain tests each pointer before the next one is followed, and the ASSERT ends the
        // test before the roll limits are read through them.
        ASSERT_TRUE(set && set->filters && set->filters->opponentRules);
        EXPECT_GT(set->filters->maximumRolls, 0);
        // This is tighter than the reader, which accepts up to 100 rolls and also zero or negative
        // counts. Shipped filters have to stay within 1 to 10.
        EXPECT_LE(set->filters->maximumRolls, 10);
    }
}

TEST(RummyBotAssetReaderTest, ErrorsNameTheFileAndTheJsonPath) {
    RummyBotAssetReader reader(BotTest::AssetsFolder());
    const std::string normal = "parameters/Normal.json";
    const auto valid = KVT::Common::ParseJsonSafely([&] {
        std::ifstream in(BotTest::AssetsFolder() / normal);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }());
    ASSERT_TRUE(valid);

    struct Case {
        const char* what;
        std::function<void(KVT::Common::KVTJsonValue&)> edit;
        std::string expected;
    };
    const Case cases[] = {
        {"missing", [](auto& v) { v["parameters"]["rules"]["drawRules"].erase("connectCards"); },
         "x.json: /parameters/rules/drawRules/connectCards: missing field"},
        {"type", [](auto& v) { v["parameters"]["rules"]["checksGaps"]["likelihood"] = "often"; },
         "x.json: /parameters/rules/checksGaps/likelihood: expected an integer"},
        {"unknown", [](auto& v) { v["parameters"]["rules"]["tablePlayRules"]["canGoForRumy"] = 1; },
         "x.json: /parameters/rules/tablePlayRules/canGoForRumy: unknown field"},
        {"seat",
         [](auto& v) {
             // The value becomes an array with one object, hence the index 0 in the expected path.
             // 2.5 is a number but no integer, and it is refused, not cut down to 2.
             v["seatWeights"] = {{{"seat", 1}, {"weight", 2.5}}};
         },
         "x.json: /seatWeights/0/weight: expected an integer"},
    };
    for (const auto& c : cases) {
        // Each case edits its own copy of the valid document. The document then has one fault, and
        // the message must point at exactly that one.
        auto document = *valid;
        c.edit(document);
        try {
            // The second argument is a label for the messages; the text to parse is passed in
            // directly, so no file called x.json has to exist.
            RummyBotAssetReader::ParseParametersObject(document.dump(), "x.json");
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const RummyBotAssetError& e) {
            EXPECT_EQ(std::string(e.what()), c.expected) << c.what;
        }
    }
    EXPECT_THROW(RummyBotAssetReader::ParseRulesData("{\"checksGaps\": ", "bad.json"),
                 RummyBotAssetError);
    try {
        reader.LoadParametersObject("parameters/Missing.json");
        ADD_FAILURE();
    } catch (const RummyBotAssetError& e) {
        // Only the relative name is looked for, so the rest of the message may change without
        // breaking the test.
        EXPECT_NE(std::string(e.what()).find("parameters/Missing.json"), std::string::npos);
    }
}

TEST(RummyBotAssetReaderTest, DuplicateKeysAndHugeRollCountsAreRefused) {
    // Turns the outcome into a string: the message when the text is refused, "" when it is
    // accepted.
    auto errorOf = [](const std::string& text) -> std::string {
        try {
            RummyBotAssetReader::ParseDealFiltersLibrary(text, "deals.json");
        } catch (const RummyBotAssetError& e) {
            return e.what();
        }
        return "";
    };
    auto library = [](const std::string& filters) {
        // The null tier comes first, so the filters sit at index 1. The expected paths thereby
        // show that null entries are accepted and still counted.
        return R"({"leaguesDealsByTier": [null, {"filters": )" + filters + "}]}";
    };
    // `extra` is inserted right behind the maximumRolls number, inside the same object. That is
    // how a repeated key gets into the text, which a parsed JSON object could not hold.
    auto filters = [](int rolls, const std::string& extra = "") {
        return R"({"applyRulesToAllPlayers": false, "maximumRolls": )" + std::to_string(rolls) +
               extra +
               R"(, "opponentRules": {"blocksJokers": {"enabled": true, "likelihood": 0}}})";
    };
    // The values the filters define keep their meaning: no rolls, and a
    // likelihood outside 1..99 that always fires.
    EXPECT_EQ(errorOf(library(filters(0))), "");
    EXPECT_EQ(errorOf(library(filters(-3))), "");
    EXPECT_EQ(errorOf(library(filters(100))), "");
    EXPECT_EQ(errorOf(library(filters(101))),
              "deals.json: /leaguesDealsByTier/1/filters/maximumRolls: at most 100 rolls are "
              "allowed");
    // The second value is also above the limit of 100, yet the repetition is what gets reported.
    // The duplicate check therefore has to come before a value is judged.
    EXPECT_EQ(errorOf(library(filters(5, R"(, "maximumRolls": 100000)"))),
              "deals.json: /leaguesDealsByTier/1/filters/maximumRolls: this key is given twice");
    EXPECT_EQ(errorOf(R"({"hardDeals": null, "relaxedDeals": null, "hardDeals": null})"),
              "deals.json: /hardDeals: this key is given twice");
    // The same key in different objects is no duplicate.
    EXPECT_EQ(errorOf(R"({"hardDeals": {"filters": null}, "relaxedDeals": {"filters": null}})"),
              "");
    EXPECT_THROW(RummyBotAssetReader::ParseRulesData(
                     R"({"checksGaps": {"enabled": true, "enabled": false, "likelihood": 1}})",
                     "rules.json"),
                 RummyBotAssetError);
}

TEST(RummyBotAssetReaderTest, DefinitionListsAndReferencesAreChecked) {
    const auto folder = std::filesystem::temp_directory_path() / "rummy_bot_assets_test";
    // Leftovers of an aborted run must go first: copying onto an existing file fails unless
    // overwriting is asked for.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "parameters");
    std::filesystem::copy(BotTest::AssetsFolder() / "parameters", folder / "parameters");
    std::filesystem::copy(BotTest::AssetsFolder() / "BotParametersLookup.json", folder);
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the reader opens it. Each call replaces the previous document.
    auto write = [&](const std::string& text) { std::ofstream(folder / "defs.json") << text; };
    auto errorOf = [&]() -> std::string {
        try {
            RummyBotAssetReader(folder).LoadDefinitions("defs.json");
        } catch (const RummyBotAssetError& e) {
            return e.what();
        }
        return "";
    };
    const std::string def =
        R"({"uniqueID": %, "avatarSpriteId": 0, "botParams": "parameters/Normal.json"})";
    auto withId = [&](int id) {
        std::string text = def;
        text.replace(text.find('%'), 1, std::to_string(id));
        return text;
    };
    // The hint uses id 1, the normal list 2 to 4 and the hard list 5 to 7. Ids must be unique
    // across the three places, not just within a list.
    const std::string three = "[" + withId(2) + "," + withId(3) + "," + withId(4) + "]";
    const std::string hard = "[" + withId(5) + "," + withId(6) + "," + withId(7) + "]";
    auto document = [&](const std::string& hint, const std::string& normal) {
        return R"({"allBotParametersLookup": "BotParametersLookup.json", "playerHintsDefinition": )" +
               hint + R"(, "normalBotDefinitions": )" + normal + R"(, "hardBotDefinitions": )" +
               hard + "}";
    };
    // The unchanged document has to load. Only then do the later errors follow from the single
    // change made in each of them.
    write(document(withId(1), three));
    EXPECT_EQ(errorOf(), "");
    write(document(withId(1), "[" + withId(2) + "," + withId(3) + "]"));
    EXPECT_EQ(errorOf(),
              "defs.json: /normalBotDefinitions: each difficulty needs at least three definitions");
    // The hint now shares id 2 with the first normal definition. The error names the normal one,
    // because the hint's id has been taken by then.
    write(document(withId(2), three));
    EXPECT_EQ(errorOf(),
              "defs.json: /normalBotDefinitions/0/uniqueID: this unique id is already used by "
              "another definition");
    std::string escaping = withId(1);
    // 22 is the length of "parameters/Normal.json", so the whole name is replaced. The new one
    // climbs out of the folder and is refused for that.
    escaping.replace(escaping.find("parameters/Normal.json"), 22, "../Normal.json");
    write(document(escaping, three));
    EXPECT_EQ(errorOf(),
              "defs.json: /playerHintsDefinition/botParams: a file name must stay inside the "
              "assets folder");
    std::filesystem::remove_all(folder);
}
