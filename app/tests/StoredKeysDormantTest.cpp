// Every stored number the loads of the managers this game builds but does not
// attach read: each manager is made offscreen, saved, and loaded again from
// its own save through a reader that notes each numeric key. A number no key
// table lists fails here with its owner, unless it is among the keys checked
// another way, or on the list of work left (which only shrinks).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/tests/StoredKeysDormantManagers.h"
#include "events/braintraining/KVTBrainTrainingEventsManager.h"
#include "events/holiday/KVTHolidayEventsManager.h"
#include "events/hub/KVTEventsHubManager.h"
#include "events/jigsaw/KVTJigsawEventsManager.h"
#include "events/royalgarden/KVTRoyalGardenEventsManager.h"
#include "events/travel/KVTTravelEventsManager.h"
#include "events/travel/souvenir/KVTTravelSouvenirEventsManager.h"
#include "events/weekly/KVTWeeklyEventsManager.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTStoredKeysRecordingReader.h"
#include "foundations/time/DateTime.h"
#include "meta/achievements/TBXAchievementsLibrary.h"
#include "meta/achievements/TBXAchievementsManager.h"
#include "meta/goals/KVTGoalLibrary.h"
#include "meta/goals/KVTGoalsManager.h"
#include "meta/puzzles/KVTPuzzleProgress.h"
#include "services/sponsored/KVTSponsorshipManager.h"
#include "ui/menus/leaderboards/KVTLocalLeaderboard.h"
#include "ui/menus/social/RummySocialManager.h"

namespace {

using KVT::Testing::RecordingReader;
using Reads = std::map<std::string, RecordingReader::Read>;

// The manager saved into a store, then loaded from it through the reader.
template <typename Manager>
void SaveAndLoad(Manager& manager, RecordingReader& reader,
                 KVT::Common::KVTDictionaryStorage& store) {
    manager.SaveMyData(store);
    manager.LoadMyData(reader);
}

// A manager made with no arguments, saved and loaded again.
template <typename Manager>
void MadeSavedAndLoaded(RecordingReader& reader, KVT::Common::KVTDictionaryStorage& store) {
    Manager manager;
    SaveAndLoad(manager, reader, store);
}

// Each dormant manager, made as its own tests make it, by name.
using Record = std::function<void(RecordingReader&, KVT::Common::KVTDictionaryStorage&)>;
const std::vector<std::pair<std::string_view, Record>>& DormantManagers() {
    static const std::vector<std::pair<std::string_view, Record>> managers{
        {"KVTGoalsManager",
         [](auto& reader, auto& store) {
             KVT::Goals::KVTGoalsManager goals(std::make_shared<KVT::Goals::KVTGoalLibrary>(),
                                               true);
             SaveAndLoad(goals, reader, store);
         }},
        {"TBXGoalsManager", MadeSavedAndLoaded<AppTest::StandInCardGameGoalsManager>},
        {"TBXAchievementsManager",
         [](auto& reader, auto& store) {
             TBX::Achievements::TBXAchievementsManager achievements(
                 std::make_shared<TBX::Achievements::TBXAchievementsLibrary>());
             SaveAndLoad(achievements, reader, store);
         }},
        {"KVTWeeklyEventsManager", MadeSavedAndLoaded<KVT::Events::KVTWeeklyEventsManager>},
        {"KVTEventsHubManager", MadeSavedAndLoaded<KVT::Events::KVTEventsHubManager>},
        {"KVTHolidayEventsManager",
         MadeSavedAndLoaded<KVT::Events::Holiday::KVTHolidayEventsManager>},
        {"KVTJigsawEventsManager", MadeSavedAndLoaded<KVT::Events::Jigsaw::KVTJigsawEventsManager>},
        {"KVTTravelEventsManager", MadeSavedAndLoaded<KVT::Events::Travel::KVTTravelEventsManager>},
        {"KVTTravelSouvenirEventsManager",
         MadeSavedAndLoaded<KVT::Events::TravelSouvenir::KVTTravelSouvenirEventsManager>},
        {"KVTBrainTrainingEventsManager", MadeSavedAndLoaded<AppTest::StandInBrainTrainingManager>},
        {"KVTRoyalGardenEventsManager",
         MadeSavedAndLoaded<KVT::Events::RoyalGarden::KVTRoyalGardenEventsManager>},
        {"TBXTimedTourneyManager", MadeSavedAndLoaded<AppTest::StandInTimedTourneyManager>},
        {"KVTSponsorshipManager", MadeSavedAndLoaded<KVT::Sponsorship::KVTSponsorshipManager>},
        {"TBXDailyChallengerManager",
         [](auto& reader, auto& store) {
             // A day on record, so that its month and its day are read.
             AppTest::StandInDailyChallenger challenger;
             challenger.archives().SetDataForDay(
                 KVT::System::DateTime(2024, 3, 15),
                 KVT::Common::KVTDailyChallengeStatus::CompletedOnTime, 120, 300, 40);
             SaveAndLoad(challenger, reader, store);
         }},
        {"TBXOnlineGameManager",
         [](auto& reader, auto& store) {
             // A match on record, so that its opponent is stored.
             AppTest::StandInOnlineGameManager online;
             online.OnOnlineGameWon();
             SaveAndLoad(online, reader, store);
         }},
        {"TBXLeaguesRulesetManager", MadeSavedAndLoaded<AppTest::StandInRulesetManager>},
        {"KVTPuzzleManager",
         [](auto& reader, auto& store) {
             // A puzzle in progress and a piece awarded, as a save holds them.
             AppTest::StandInPuzzleManager puzzles;
             KVT::Common::KVTDictionaryStorage held;
             held.SetBool(KVT::Common::KVTPuzzleManager::HAS_PUZZLE_IN_PROGRESS_KEY, true);
             held.SetInt(std::string(KVT::Common::KVTPuzzleManager::CURR_PUZZLE_PROGRESS_KEY) +
                             std::string(KVT::Common::KVTPuzzleProgress::PUZZLE_DESCRIPTOR_ID_KEY),
                         AppTest::StandInPuzzleManager::PUZZLE_ID);
             held.SetDateTime(KVT::Common::KVTPuzzleManager::LAST_PIECE_AWARDED_KEY,
                              KVT::System::DateTime(2024, 3, 15));
             puzzles.LoadMyData(held);
             SaveAndLoad(puzzles, reader, store);
         }},
        {"KVTMiniGameBase", MadeSavedAndLoaded<AppTest::StandInMiniGame>},
        {"KVTLocalLeaderboardsManager",
         [](auto& reader, auto& store) {
             // One entry on the all-time board of one type.
             using Scope = KVT::UI::KVTLocalLeaderboard::TimeScope;
             KVT::UI::KVTLocalLeaderboardsManager boards;
             boards.RegisterLeaderboard(0, Scope::AllTime);
             boards.GetLeaderboard(0, Scope::AllTime)
                 ->InsertNewEntry(KVT::UI::KVTLocalLeaderboardEntry(
                     KVT::System::DateTime(2024, 3, 15), 90, 300, 40));
             SaveAndLoad(boards, reader, store);
         }},
        {"RummySocialManager", MadeSavedAndLoaded<KVT::Social::RummySocialManager>},
    };
    return managers;
}

// Stored numbers of the dormant managers no key table lists that are checked
// where they load, each with where.
const std::map<std::string_view, std::string_view> kCheckedElsewhere{
    // Floats, which the tables do not hold.
    {"PaceOfPrevWeeklyEvent", "StoredClamp: events/weekly/KVTWeeklyEventsManagerStorage.cpp"},
    {"PaceOfTwicePrevWeeklyEvent", "StoredClamp: events/weekly/KVTWeeklyEventsManagerStorage.cpp"},
    // A cache's count, under the key its manager gives.
    {"DailyChallengeDealCount", "StoredClamp: events/winningdeals/KVTWinningDealsCache.cpp Load"},
    {"numPuzzlesCompleted",
     "StoredClamp to the puzzles: meta/puzzles/KVTPuzzleManagerServices.cpp"},
    {"currPuzzleProgresspuzzleDescriptorIdKey",
     "the puzzles, else named and the progress unused: meta/puzzles/KVTPuzzleProgress.cpp"},
};

// Not checked yet: the keys the dormant managers' loads read with no range.
// This is the work still to do, not an exemption; the list only shrinks: an
// entry read no more unchecked fails until it is taken off.
const std::map<std::string_view, std::string_view> kNotCheckedYet{};

TEST(StoredKeysDormant, EveryNumberADormantManagersLoadReadsIsInAKeyTableOrCheckedElsewhere) {
    Reads reads;
    for (const auto& [name, record] : DormantManagers()) {
        SCOPED_TRACE(name);
        KVT::Common::KVTDictionaryStorage store;
        RecordingReader reader(store);
        reader.owner = std::string(name);
        record(reader, store);
        // The sponsorship's store holds flags only, the social's a flag and
        // a text.
        if (name != "KVTSponsorshipManager" && name != "RummySocialManager") {
            EXPECT_FALSE(reader.reads.empty()) << name << "'s load read no number";
        }
        reads.insert(reader.reads.begin(), reader.reads.end());
    }
    const std::set<std::string> pendingRead =
        KVT::Testing::ExpectEveryKeyChecked(reads, kCheckedElsewhere, kNotCheckedYet);
    for (const auto& [family, owner] : kNotCheckedYet)
        EXPECT_TRUE(pendingRead.contains(std::string(family)))
            << owner << "'s \"" << family
            << "\" is not read unchecked any more: take it off the list of keys not checked yet";
}

}  // namespace
