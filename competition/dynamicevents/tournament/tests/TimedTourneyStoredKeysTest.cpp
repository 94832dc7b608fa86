// Every stored number a timed tournament's load reads, recorded as the event
// collection loads again what it saved in the middle of a tournament: a
// number no key table lists fails here, unless it is checked another way or
// on the list of work left, which only shrinks.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "competition/dynamicevents/tournament/tests/TimedTourneyTestKind.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTStoredKeysRecordingReader.h"

namespace TBX::DynamicEvent::TimedTourney::Testing {
namespace {

// Not checked yet: the keys the tournament's load reads with no range. This
// is the work still to do, not an exemption; an entry read no more unchecked
// fails until it is taken off.
const std::map<std::string_view, std::string_view> kNotCheckedYet{};

// Stored numbers no table lists that the load checks another way.
const std::map<std::string_view, std::string_view> kCheckedElsewhere{
    {"TBXEVENT_TTO_ACTIVE_Q_PAR_#_#_#",
     "an id looked up among the configured rivals, else no player: "
     "TBXTimedTourneyProgressArchive.cpp LoadMyData"},
    {"TBXEVENT_TTO_ACTIVE_M_WIN_#_#_#",
     "a team index, refused aloud outside its match's teams: "
     "TBXTimedTourneyProgressArchive.cpp LoadMyData"},
};

// The collection saved after the first game of a running tournament.
void SaveInTheMiddleOfATournament(TourneyWorld& world, KVT::Common::KVTDictionaryStorage& saved) {
    world.At(DateTime(2026, 6, 10, 13, 0, 0));
    ASSERT_TRUE(world.active());
    world.active()->AttemptToStartNewTournamentGame();
    world.manager->OnTimedTourneyGameCompleted(true);
    world.events.collection.SaveMyData(saved);
}

TEST(TimedTourneyStoredKeys, EveryNumberTheLoadReadsIsInAKeyTable) {
    TourneyWorld world;
    KVT::Common::KVTDictionaryStorage saved;
    SaveInTheMiddleOfATournament(world, saved);
    if (HasFatalFailure()) return;

    KVT::Testing::RecordingReader reader(saved);
    reader.owner = "TBXTimedTourneyManager";
    world.events.collection.LoadMyData(reader);
    ASSERT_FALSE(reader.reads.empty());
    const std::set<std::string> pendingRead =
        KVT::Testing::ExpectEveryKeyChecked(reader.reads, kCheckedElsewhere, kNotCheckedYet);
    for (const auto& [family, owner] : kNotCheckedYet)
        EXPECT_TRUE(pendingRead.contains(std::string(family)))
            << owner << "'s \"" << family
            << "\" is not read unchecked any more: take it off the list of keys not checked yet";
}

// A stored match winner that names no team of its match is refused aloud at
// the load (key and value named) and the match keeps no such winner.
TEST(TimedTourneyStoredKeys, AStoredWinnerOutsideItsMatchIsRefusedAloud) {
    TourneyWorld world;
    KVT::Common::KVTDictionaryStorage saved;
    SaveInTheMiddleOfATournament(world, saved);
    if (HasFatalFailure()) return;
    // The first match winner the load reads that the save holds.
    KVT::Testing::RecordingReader reader(saved);
    world.events.collection.LoadMyData(reader);
    std::string winnerKey;
    for (const auto& [key, read] : reader.reads)
        if (key.find("M_WIN_") != std::string::npos && saved.HasKey(key)) winnerKey = key;
    ASSERT_FALSE(winnerKey.empty()) << "the save holds no match winner";
    saved.SetInt(winnerKey, 99);
    std::vector<std::string> errors;
    const auto id = KVT::Common::KVTLogger::AddErrorListener(
        [&errors](const std::string& text) { errors.push_back(text); });
    world.events.collection.LoadMyData(saved);
    KVT::Common::KVTLogger::RemoveErrorListener(id);
    const bool named = std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
        return e.find("M_WIN_") != std::string::npos && e.find("99") != std::string::npos;
    });
    EXPECT_TRUE(named) << "no line names the stored winner 99";
}

}  // namespace
}  // namespace TBX::DynamicEvent::TimedTourney::Testing
