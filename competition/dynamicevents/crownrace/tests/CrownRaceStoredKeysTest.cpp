// Every stored number a crown race's load reads, recorded as the event
// collection loads again what it saved in the middle of a race: a number no
// key table lists fails here, unless it is checked another way or on the list
// of work left, which only shrinks.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "competition/dynamicevents/crownrace/tests/CrownRaceTestKind.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTStoredKeysRecordingReader.h"

namespace TBX::DynamicEvent::PodiumCompetition::Testing {
namespace {

// Not checked yet: the keys the race's load reads with no range. This is the
// work still to do, not an exemption; an entry read no more unchecked fails
// until it is taken off.
const std::map<std::string_view, std::string_view> kNotCheckedYet{
    // TBXDynamicEventHistoricArchiveBase.cpp: the history's count.
    {"TBXEVENT_CTC_HISTORY_NumEntries", "TBXDynamicEventHistoricArchiveBase"},
    // TBXPodiumCompetitionProgressArchive.cpp.
    {"TBXEVENT_CTC_ACTIVE_COLLECTION_AMT", "TBXPodiumCompetitionProgressArchive"},
    {"TBXEVENT_CTC_ACTIVE_BOT_RANGE_MAX", "TBXPodiumCompetitionProgressArchive"},
    // TBXPodiumCompetitionParticipant.cpp, each participant.
    {"TBXEVENT_CTC_ACTIVE_P_#COLLECT_AMT", "TBXPodiumCompetitionParticipant"},
    {"TBXEVENT_CTC_ACTIVE_P_#LAST_BANNER_VIEWED_RANK", "TBXPodiumCompetitionParticipant"},
    {"TBXEVENT_CTC_ACTIVE_P_#LAST_COLLECT_INC", "TBXPodiumCompetitionParticipant"},
    {"TBXEVENT_CTC_ACTIVE_P_#LAST_SCREEN_VIEWED_COLLECTION_AMOUNT",
     "TBXPodiumCompetitionParticipant"},
    {"TBXEVENT_CTC_ACTIVE_P_#LAST_SCREEN_VIEWED_RANK", "TBXPodiumCompetitionParticipant"},
    // TBXPodiumCompetitionScoreTracker.cpp, each rival's tracker.
    {"TBXEVENT_CTC_ACTIVE_P_#TRACK_LAST_UPDATE", "TBXPodiumCompetitionScoreTracker"},
    {"TBXEVENT_CTC_ACTIVE_P_#TRACK_MID_MS_DUR_PER", "TBXPodiumCompetitionScoreTracker"},
    {"TBXEVENT_CTC_ACTIVE_P_#TRACK_MID_MS_SCORE", "TBXPodiumCompetitionScoreTracker"},
    {"TBXEVENT_CTC_ACTIVE_P_#TRACK_NEXT_UPDATE", "TBXPodiumCompetitionScoreTracker"},
    {"TBXEVENT_CTC_ACTIVE_P_#TRACK_RIVAL_INITIAL_MAX", "TBXPodiumCompetitionScoreTracker"},
    {"TBXEVENT_CTC_ACTIVE_P_#TRACK_RIVAL_LAST_TARGET", "TBXPodiumCompetitionScoreTracker"},
    {"TBXEVENT_CTC_ACTIVE_P_#TRACK_RIVAL_LAST_UPDATE", "TBXPodiumCompetitionScoreTracker"},
    {"TBXEVENT_CTC_ACTIVE_P_#TRACK_TARGET", "TBXPodiumCompetitionScoreTracker"},
};

TEST(CrownRaceStoredKeys, EveryNumberTheLoadReadsIsInAKeyTable) {
    CrownRaceWorld world;
    KVT::Common::KVTDictionaryStorage empty;
    world.events.collection.LoadMyData(empty);
    world.At(Day(0, 9));
    ASSERT_TRUE(world.manager->active());
    KVT::Common::KVTDictionaryStorage saved;
    world.events.collection.SaveMyData(saved);

    KVT::Testing::RecordingReader reader(saved);
    reader.owner = "TBXPodiumCompetitionManager";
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
}  // namespace TBX::DynamicEvent::PodiumCompetition::Testing
