/*
 * Checks how finished events are remembered as text: the hash of start and end hours, the JSON
 * table per event id, its size limit and the merge of a local with a cloud table. A hash is two
 * hour counts joined by \x1f; a stored entry puts a state letter before it and \x1e after it, and
 * the entries of one id run together in one string. Entry writes that text by hand for the loading
 * checks, while the limit is also checked through Serialize.
 */
#include <gtest/gtest.h>

#include <string>

#include "competition/dynamicevents/TBXDynamicEventFinishedHashes.h"
#include "nlohmann/json.hpp"

namespace TBX::DynamicEvent {
namespace {

using KVT::System::DateTime;
namespace H = FinishedEventHashes;

const auto known = [](const std::string& id) { return id != "unknown"; };

std::string Entry(char state, int startHours, const std::string& endHours) {
    // Entry('F', 1, "24") gives F1, \x1f, 24, \x1e. The end is a string so that tests can also
    // write one that is no number.
    return std::string(1, state) + std::to_string(startHours) + '\x1f' + endHours + '\x1e';
}

TEST(FinishedEventHashes, HashesCountWholeHoursFromTheEpochAndReadBackTheirEnd) {
    struct Case {
        DateTime start, end;
        std::string hash;
    };
    // Part hours are cut off, so 05:59:59 counts as 5. The literals are split because a hex escape
    // takes in all hex digits that follow, so "\x1f" and "24" in one piece would be read as a
    // single escape.
    const Case cases[] = {
        {DateTime(2024, 1, 1, 0, 0, 0), DateTime(2024, 1, 2, 0, 0, 0),
         "0\x1f"
         "24"},
        {DateTime(2024, 1, 1, 5, 59, 59), DateTime(2024, 1, 1, 6, 0, 0),
         "5\x1f"
         "6"},
        // Before the epoch counts as 0.
        {DateTime(2023, 12, 31, 0, 0, 0), DateTime(2024, 1, 1, 1, 0, 0),
         "0\x1f"
         "1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(H::MakeHash(c.start, c.end), c.hash);
        EXPECT_EQ(H::SortingDateOfHash(c.hash),
                  H::Epoch().AddHours(static_cast<double>(H::WholeHoursSinceEpoch(c.end))));
    }
    // No separator, an end that is no number, three parts, a lone number and an end too large:
    // each gives the default date.
    for (const std::string bad : {"12", "1\x1fx",
                                  "1\x1f"
                                  "2\x1f"
                                  "3",
                                  "\x1f"
                                  "5",
                                  "1\x1f"
                                  "99999999999"})
        EXPECT_EQ(H::SortingDateOfHash(bad), DateTime()) << bad;
    // Empty parts do not count, so this reads as the two numbers 1 and 2, while the lone 5 above
    // is still only one part.
    EXPECT_EQ(H::SortingDateOfHash("\x1f"
                                   "1\x1f\x1f"
                                   "2"),
              H::Epoch().AddHours(2));
}

TEST(FinishedEventHashes, StoredTextLoadsWhatItCanAndSkipsTheRest) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t ids;
        std::size_t entriesOfDaily;
    };
    // Four pieces, of which the single character x is too short to hold a state and a hash, so
    // three entries remain.
    const nlohmann::json good = {
        {"daily", Entry('F', 1, "24") + Entry('R', 24, "48") + "x\x1e" + Entry('Z', 48, "72")}};
    const Case cases[] = {
        {"not json", "{oops", 0, 0},
        {"an array", "[1,2]", 0, 0},
        {"a number for an id", R"({"daily":5})", 0, 0},
        {"unknown id skipped",
         R"({"unknown":"F1)"
         "\x1f"
         R"(2)"
         "\x1e"
         R"("})",
         0, 0},
        {"one-character entries skipped", good.dump(), 1, 3},
    };
    for (const auto& c : cases) {
        std::vector<std::string> unknown;
        const auto table =
            H::Deserialize(c.text, known, [&](const std::string& id) { unknown.push_back(id); });
        EXPECT_EQ(table.size(), c.ids) << c.name;
        if (table.count("daily")) {
            EXPECT_EQ(table.at("daily").size(), c.entriesOfDaily) << c.name;
        }
    }
    const auto table = H::Deserialize(good.dump(), known, nullptr);
    const auto& daily = table.at("daily");
    EXPECT_EQ(daily
                  .at("1\x1f"
                      "24")
                  .eventState,
              EVENT_STATE::FINISHED);
    EXPECT_EQ(daily
                  .at("24\x1f"
                      "48")
                  .eventState,
              EVENT_STATE::REACTIVATED);
    // Any letter other than R or C reads as finished.
    EXPECT_EQ(daily
                  .at("48\x1f"
                      "72")
                  .eventState,
              EVENT_STATE::FINISHED);
    EXPECT_EQ(daily
                  .at("48\x1f"
                      "72")
                  .sortingDate,
              H::Epoch().AddHours(72));
}

TEST(FinishedEventHashes, OnlyTheNewestFiftyTwoPerIdAreKeptAndUnreadableDatesGoFirst) {
    TBXFinishedEventHashTable table;
    auto& entries = table["daily"];
    for (int i = 0; i < 60; ++i) {
        Cloud_FinishedEventsEntry entry;
        entry.finishedEventHash =
            H::MakeHash(H::Epoch().AddHours(24 * i), H::Epoch().AddHours(24 * i + 24));
        entry.sortingDate = H::SortingDateOfHash(entry.finishedEventHash);
        entries[entry.finishedEventHash] = entry;
    }
    // Its end cannot be read, and it has to rank as older than the 60 real entries.
    Cloud_FinishedEventsEntry broken;
    broken.finishedEventHash = "5\x1fzz";
    entries[broken.finishedEventHash] = broken;
    // Indexing alone creates an id with no entries, which Serialize leaves out.
    table["empty"];

    const std::string text = H::Serialize(table);
    const auto json = nlohmann::json::parse(text);
    EXPECT_FALSE(json.contains("empty"));
    const auto reloaded = H::Deserialize(text, known, nullptr);
    const auto& kept = reloaded.at("daily");
    ASSERT_EQ(kept.size(), 52u);
    EXPECT_FALSE(kept.count("5\x1fzz"));
    EXPECT_TRUE(
        kept.count(H::MakeHash(H::Epoch().AddHours(24 * 59), H::Epoch().AddHours(24 * 60))));
    // Of 60 days the newest 52 stay, so days 0 to 7 fall away: day 7 is the last one dropped and
    // day 8 the oldest kept.
    EXPECT_FALSE(kept.count(H::MakeHash(H::Epoch().AddHours(24 * 7), H::Epoch().AddHours(24 * 8))));
    EXPECT_TRUE(kept.count(H::MakeHash(H::Epoch().AddHours(24 * 8), H::Epoch().AddHours(24 * 9))));

    // Loading keeps the limit too, whatever the stored text holds.
    std::string many;
    for (int i = 0; i < 60; ++i) many += Entry('F', i, std::to_string(i + 1));
    many += Entry('F', 0, "bad");
    EXPECT_EQ(
        H::Deserialize(nlohmann::json{{"daily", many}}.dump(), known, nullptr).at("daily").size(),
        52u);
}

TEST(FinishedEventHashes, MergeAddsWhatIsMissingAndRemovedBeatsReactivatedBeatsFinished) {
    const auto S = [](EVENT_STATE s) {
        Cloud_FinishedEventsEntry e;
        e.eventState = s;
        return e;
    };
    using E = EVENT_STATE;
    struct Case {
        E local, cloud, merged;
    };
    // The stronger state wins from either side: a reactivation survives a merge with a plain
    // finish, and a removal is not undone by a reactivation from the cloud.
    const Case cases[] = {
        {E::FINISHED, E::FINISHED, E::FINISHED},
        {E::FINISHED, E::REACTIVATED, E::REACTIVATED},
        {E::REACTIVATED, E::FINISHED, E::REACTIVATED},
        {E::FINISHED, E::FULLY_REMOVED, E::FULLY_REMOVED},
        {E::FULLY_REMOVED, E::REACTIVATED, E::FULLY_REMOVED},
    };
    for (const auto& c : cases) {
        TBXFinishedEventHashTable local{{"daily", {{"h", S(c.local)}}}};
        const TBXFinishedEventHashTable cloud{
            {"daily", {{"h", S(c.cloud)}, {"other", S(E::FINISHED)}}},
            {"weekly", {{"w", S(E::REACTIVATED)}}}};
        // Changes local and leaves cloud as it is. The shared h is settled by state, while other
        // and the whole weekly id exist only in the cloud and are added, which makes two entries
        // for daily.
        H::Merge(local, cloud);
        EXPECT_EQ(local["daily"]["h"].eventState, c.merged);
        EXPECT_EQ(local["daily"].size(), 2u);
        EXPECT_EQ(local["weekly"]["w"].eventState, E::REACTIVATED);
    }
}

}  // namespace
}  // namespace TBX::DynamicEvent
