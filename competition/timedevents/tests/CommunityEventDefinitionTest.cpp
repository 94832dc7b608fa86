/*
 * Feeds JSON texts to a community event definition and checks what it fills in, refuses, logs and
 * keeps. One good pair of texts goes through a shared helper that reads the variants, then the
 * config. Some tests start from that filled definition and damage it or update it again, while the
 * tests for refused texts start from an empty one. Failures are read twice, from the returned bool
 * and from the captured log, so the wording of the messages is part of what is held fixed here.
 */
#include <gtest/gtest.h>

#include "competition/timedevents/KVTCommunityEventDefinition.h"
#include "foundations/tests/KVTLogCaptureForTests.h"

namespace KVT::TimedEvents {
namespace {

using System::DateTime;

// The two raw strings join into one literal. The definition must keep this text character for
// character, since the first test compares lastAdParamsConfigString with it. Thresholds and
// requirements rise, and the two requirements match the two rewards lists in kVariants; the
// validation test relies on both facts.
constexpr const char* kConfig =
    R"({"serverID": 9, "helperThresholds": [2, 4], "helperTiers": [100, 10],)"
    R"( "startDate": "3/10/2025", "endDate": "3/17/2025", "tierRequirements": [10, 20]})";
constexpr const char* kVariants =
    R"({"a": {"ID": "red", "name": "Red", "rewards": [[{"resourceID": 1, "resourceType": 0}],)"
    R"( [{"resourceID": 2, "resourceType": 1, "resourcePath": "Art/x"}]]}})";

// The event ID is in neither text, so it is set by hand; the log messages name the event by it. A
// text that fails to parse marks the test as failed but still returns the definition, because
// EXPECT does not stop the function.
KVTCommunityEventDefinition Parsed(const char* config = kConfig, const char* variants = kVariants) {
    KVTCommunityEventDefinition definition;
    definition.eventId = "spring";
    EXPECT_TRUE(definition.AttemptUpdateVariants(variants));
    EXPECT_TRUE(definition.AttemptUpdateConfig(config));
    return definition;
}

TEST(CommunityDefinition, ATextOfEveryKeyFillsTheDefinition) {
    const auto definition = Parsed();
    EXPECT_EQ(definition.serverEventId, 9);
    // Dates are read month first: "3/10/2025" is 10 March, not 3 October.
    EXPECT_EQ(definition.startDate, DateTime(2025, 3, 10));
    EXPECT_EQ(definition.endDate, DateTime(2025, 3, 17));
    ASSERT_EQ(definition.tierRequirements.size(), 2u);
    EXPECT_EQ(definition.tierRequirements[1].requirementCount, 20);
    ASSERT_EQ(definition.Variants().size(), 1u);
    // The path comes from the second rewards list. The reward in the first list has no
    // resourcePath and is accepted without one.
    EXPECT_EQ(definition.Variants()[0].tierRewards[1].tierRewards[0].optionalResourcesPathName,
              "Art/x");
    EXPECT_EQ(definition.lastAdParamsConfigString, kConfig);
    KVT::Testing::LogCapture log;
    EXPECT_TRUE(definition.IsValid());
}

TEST(CommunityDefinition, BadConfigTextsFailWithTheReadersMessage) {
    // Every row is a config text with one fault and a part of the reason logged for it. A missing
    // list and an empty list give the same message. Equal start and end dates are refused too, so
    // the end must be strictly later. The number 5000000000 is above 4294967295, the largest
    // unsigned 32-bit value, so it must be refused instead of being cut down.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"startDate": "3/10/2025", "endDate": "3/17/2025"})",
         "List for 'tierRequirements' is empty or null"},
        {R"({"startDate": "3/10/2025", "endDate": "3/17/2025", "tierRequirements": []})",
         "List for 'tierRequirements' is empty or null"},
        {R"({"endDate": "3/17/2025", "tierRequirements": [1]})",
         "Date string for 'startDate' is empty or null"},
        {R"({"startDate": "March", "endDate": "3/17/2025", "tierRequirements": [1]})",
         "Date string not in correct format for key 'startDate'"},
        {R"({"startDate": "3/10/2025", "endDate": "3/10/2025", "tierRequirements": [1]})",
         "End date is before start date"},
        {R"({"startDate": "3/10/2025", "endDate": "3/17/2025", "tierRequirements": [1, "x"]})",
         "List for 'tierRequirements' has an item of an incorrect type"},
        {R"({"startDate": "3/10/2025", "endDate": "3/17/2025", "tierRequirements": [5000000000]})",
         "does not fit 32 bits"},
        {R"({"serverID": 5000000000, "startDate": "3/10/2025", "endDate": "3/17/2025", "tierRequirements": [1]})",
         "does not fit 32 bits"},
    };
    for (const auto& [text, message] : cases) {
        // A new definition for each row means the last check in the loop shows that a refused text
        // is not stored as the last accepted one.
        KVTCommunityEventDefinition definition;
        definition.eventId = "spring";
        KVT::Testing::LogCapture log;
        EXPECT_FALSE(definition.AttemptUpdateConfig(text)) << text;
        EXPECT_TRUE(log.Contains("Couldn't parse adparam config dictionary for spring")) << text;
        EXPECT_TRUE(log.Contains(message)) << text << log.All();
        EXPECT_TRUE(definition.lastAdParamsConfigString.empty());
    }
    // An empty text and a list at the top level are refused as well; just the result is checked
    // for these two.
    KVTCommunityEventDefinition definition;
    EXPECT_FALSE(definition.AttemptUpdateConfig(""));
    EXPECT_FALSE(definition.AttemptUpdateConfig("[1]"));
}

TEST(CommunityDefinition, OptionalKeysKeepOrResetTheirValues) {
    auto definition = Parsed();
    // A value other than 1 is needed here, or the reset to 1 further down could not be told from a
    // value that was kept.
    definition.eventBeforePlayableDayCount = 4;
    // The getter turns 7 into Wins instead of handing it on. The update below also carries a
    // goalType of 7 and still succeeds.
    definition.goalType = static_cast<KVTCommunityEventDefinition::CommunityEventGoal>(7);
    EXPECT_EQ(definition.GetGoalType(), KVTCommunityEventDefinition::CommunityEventGoal::Wins);
    EXPECT_TRUE(definition.AttemptUpdateConfig(
        R"({"goalType": 7, "serverID": "x", "helperTiers": [], "startDate": "3/10/2025",)"
        R"( "endDate": "3/17/2025", "tierRequirements": [10, 20]})"));
    EXPECT_EQ(definition.eventBeforePlayableDayCount, 1);  // reset to 1 when omitted
    EXPECT_EQ(definition.serverEventId, 9);                // another type keeps the old value
    EXPECT_EQ(definition.helperRankingTiers.size(), 2u);   // an empty list too
}

TEST(CommunityDefinition, BadVariantTextsFailWhole) {
    // The rewards are a list of tiers, each a list of dictionaries: [[]] is one tier with nothing
    // in it, and [[3]] is one tier holding a number. These two messages can name the variant
    // because its ID is present; the row without an ID gets a message about the key instead.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a": {"ID": "red", "name": "Red", "rewards": [[]]}})",
         "Variant 'red' has a tier without rewards"},
        {R"({"a": {"ID": "red", "name": "Red", "rewards": [[3]]}})",
         "Variant 'red' has non-dictionaries in one of its rewards lists"},
        {R"({"a": {"name": "Red", "rewards": [[{"resourceID": 1, "resourceType": 0}]]}})",
         "Key 'ID' is not in dictionary"},
        {R"([1, 2])", "not a dictionary"},
    };
    for (const auto& [text, message] : cases) {
        KVTCommunityEventDefinition definition;
        definition.eventId = "spring";
        KVT::Testing::LogCapture log;
        EXPECT_FALSE(definition.AttemptUpdateVariants(text)) << text;
        EXPECT_TRUE(log.Contains("Couldn't parse adparam variants dictionary for spring")) << text;
        EXPECT_TRUE(log.Contains(message)) << text << log.All();
    }
}

TEST(CommunityDefinition, ValidationChecksInOrder) {
    struct Case {
        std::function<void(KVTCommunityEventDefinition&)> damage;
        const char* message;
    };
    // Each row breaks a definition that is otherwise valid, so the message can be traced to that
    // one change. Adding a requirement of 30 keeps the values rising (10, 20, 30) but leaves three
    // requirements against two rewards lists, which gives the count message and not the
    // requirements one.
    const Case cases[] = {
        {[](auto& d) {
             // Equal neighbours are refused: requirements must rise strictly.
             d.tierRequirements = {KVTCommunityEventTierRequirements(10),
                                   KVTCommunityEventTierRequirements(10)};
         },
         "with invalid tier requirements"},
        {[](auto& d) {
             // These values do rise, so it is the 0 that is refused.
             d.tierRequirements = {KVTCommunityEventTierRequirements(0),
                                   KVTCommunityEventTierRequirements(5)};
         },
         "with invalid tier requirements"},
        {[](auto& d) {
             d.helperThresholdPerDay = {3, 2};
         },
         "with invalid helper thresholds"},
        {[](auto& d) { d.tierRequirements.emplace_back(30); }, "with inconsistent tier counts"},
        {[](auto& d) { d.serverEventId = 0; }, "with an invalid server ID"},
        {[](auto& d) { d.helperRankingTiers.clear(); }, "without helper ranking tiers"},
        {[](auto& d) { d.endDate = d.startDate; }, "with invalid dates"},
        {[](auto& d) { d.eventAfterPlayableDayCount = -1; },
         "with an invalid after playable day count"},
    };
    for (const auto& c : cases) {
        // Parsed anew for each row, so damage from one row cannot reach the next.
        auto definition = Parsed();
        c.damage(definition);
        KVT::Testing::LogCapture log;
        EXPECT_FALSE(definition.IsValid()) << c.message;
        EXPECT_TRUE(log.Contains(std::string("Trying to build event 'spring' ") + c.message))
            << c.message << log.All();
    }
}

TEST(CommunityDefinition, TheUpdatedDefinitionUsesTheSavedTextsWithoutNetwork) {
    const auto original = Parsed();
    // The result is tested as a whole before it is used, because a definition with no accepted
    // texts gives an empty one, as the second half of the test shows.
    const auto updated = original.AttemptToGetAdParamsUpdatedDefinition(true, true);
    ASSERT_TRUE(updated);  // no ad manager: the last accepted texts
    EXPECT_EQ(updated->endDate, DateTime(2025, 3, 17));
    EXPECT_EQ(updated->Variants().size(), 1u);
    KVTCommunityEventDefinition empty;
    empty.eventId = "none";
    EXPECT_FALSE(empty.AttemptToGetAdParamsUpdatedDefinition(true, true));
}

}  // namespace
}  // namespace KVT::TimedEvents
