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
const std::map<std::string_view, std::string_view> kNotCheckedYet{};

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
