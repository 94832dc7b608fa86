// Every stored number a timed tournament's load reads, recorded as the event
// collection loads again what it saved in the middle of a tournament: a
// number no key table lists fails here, unless it is on the list of work
// left, which only shrinks.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "competition/dynamicevents/tournament/tests/TimedTourneyTestKind.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTStoredKeysRecordingReader.h"

namespace TBX::DynamicEvent::TimedTourney::Testing {
namespace {

// Not checked yet: the keys the tournament's load reads with no range. This
// is the work still to do, not an exemption; an entry read no more unchecked
// fails until it is taken off.
const std::map<std::string_view, std::string_view> kNotCheckedYet{
    // TBXDynamicEventProgressArchiveBase.cpp (every dynamic event's).
    {"TBXEVENT_TTO_ACTIVE_START_DATE", "TBXDynamicEventProgressArchiveBase"},
    {"TBXEVENT_TTO_ACTIVE_END_DATE", "TBXDynamicEventProgressArchiveBase"},
    {"TBXEVENT_TTO_ACTIVE_VIEWED_FINISHED_EVENT", "TBXDynamicEventProgressArchiveBase"},
    // TBXTimedTourneyProgressArchive.cpp LoadMyData.
    {"TBXEVENT_TTO_ACTIVE_NUM_STAGES_WON", "TBXTimedTourneyProgressArchive"},
    {"TBXEVENT_TTO_ACTIVE_NUM_STAGES_COMPLETED", "TBXTimedTourneyProgressArchive"},
    {"TBXEVENT_TTO_ACTIVE_NUM_RETRIES", "TBXTimedTourneyProgressArchive"},
    {"TBXEVENT_TTO_ACTIVE_Q_PAR_#_#_#", "TBXTimedTourneyProgressArchive"},
    {"TBXEVENT_TTO_ACTIVE_M_WIN_#_#_#", "TBXTimedTourneyProgressArchive"},
};

TEST(TimedTourneyStoredKeys, EveryNumberTheLoadReadsIsInAKeyTable) {
    TourneyWorld world;
    world.At(DateTime(2026, 6, 10, 13, 0, 0));
    ASSERT_TRUE(world.active());
    world.active()->AttemptToStartNewTournamentGame();
    world.manager->OnTimedTourneyGameCompleted(true);
    KVT::Common::KVTDictionaryStorage saved;
    world.events.collection.SaveMyData(saved);

    KVT::Testing::RecordingReader reader(saved);
    reader.owner = "TBXTimedTourneyManager";
    world.events.collection.LoadMyData(reader);
    ASSERT_FALSE(reader.reads.empty());
    const std::set<std::string> pendingRead =
        KVT::Testing::ExpectEveryKeyChecked(reader.reads, {}, kNotCheckedYet);
    for (const auto& [family, owner] : kNotCheckedYet)
        EXPECT_TRUE(pendingRead.contains(std::string(family)))
            << owner << "'s \"" << family
            << "\" is not read unchecked any more: take it off the list of keys not checked yet";
}

}  // namespace
}  // namespace TBX::DynamicEvent::TimedTourney::Testing
