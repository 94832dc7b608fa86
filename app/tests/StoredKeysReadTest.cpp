// Every stored number the app's load reads, recorded as the running app loads
// all its saved managers from its own save: a number that no manager's key
// table lists, and that is not one of the few keys below whose every value is
// valid or that are checked another way, fails here with its owner. A key
// added to a load without its check is found this way.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/RummyGameManager.h"
#include "app/play/RummyPlayApp.h"
#include "foundations/core/KVTISaveable.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "foundations/tests/KVTStoredKeysRecordingReader.h"
#include "foundations/time/DateTime.h"
#include "foundations/util/KVTStoredKeyTable.h"

namespace {

using KVT::Common::KVTIStorageReader;
using KVT::Testing::ExpectEveryKeyChecked;
using KVT::Testing::Family;
using KVT::Testing::InATable;
using KVT::Testing::RecordingReader;

// Stored numbers no key table lists that are checked where they load, each
// with where, and the few whose every stored value is valid.
const std::map<std::string_view, std::string_view> kCheckedElsewhere{
    // Every number is a seed.
    {"Players_#BotRandomSeed", "a bot's random seed: any number seeds it"},
    {"Players_#BotUniqueID",
     "an id looked up among the bots, never an index: app/play/RummyPlayPlayer.cpp BotDefinition"},
    // The settings, each against the values it can take, with a line.
    {"Handedness", "its set: app/settings/RummyAppUserSettings.cpp LoadChecked"},
    {"tapToMoveOption", "its set: app/settings/RummyAppUserSettings.cpp LoadChecked"},
    {"botsDifficulty", "its set: app/settings/RummyAppUserSettings.cpp LoadChecked"},
    {"numberOfDecks", "its set: app/settings/RummyAppUserSettings.cpp LoadChecked"},
    {"numberOfJokers", "its set: app/settings/RummyAppUserSettings.cpp LoadChecked"},
    {"numberOfPlayers", "its set: app/settings/RummyAppUserSettings.cpp LoadChecked"},
    {"winScorePoints", "the players' scores: app/settings/RummyAppUserSettings.cpp LoadChecked"},
    {"autoHandSortingSetting", "its set: app/settings/RummyAppUserSettings.cpp LoadChecked"},
    {"Profile_Progression_Level", "StoredClamp, player/profile/KVTPlayerProfile.cpp"},
    {"Profile_Progression_Exp", "StoredClamp, player/profile/KVTPlayerProfile.cpp"},
    {"Profile_Progression_Title_ID", "StoredClamp, player/profile/KVTPlayerProfile.cpp"},
    {"StreakFreezeFreezesAvailable", "StoredClamp, meta/streak/KVTStreakFreezeInventory.cpp"},
    {"StreakSubscriptionActiveDuration", "StoredClamp, meta/streak/KVTTimedInventoryItem.cpp"},
    {"StreakSubscriptionsubscriptionDuration",
     "StoredClamp, meta/streak/KVTStreakSubscriptionInventory.cpp"},
    {"NumGamesEverPlayed", "StoredClamp, player/statistics/KVTStatistics.cpp"},
    {"NumGamesEverWon", "StoredClamp, player/statistics/KVTStatistics.cpp"},
    {"NumGamesEverLost", "StoredClamp, player/statistics/KVTStatistics.cpp"},
    {"NumGamesReplayed", "StoredClamp, player/statistics/KVTStatistics.cpp"},
    {"KVTStat.LifetimeRVWatched", "a cumulative record: StoredClamp, KVTStatRecords.cpp"},
    {"LogicStateGameplayTimer", "StoredClamp, game/base/data/KVTGameLogicState.cpp"},
    {"CurrentDealLayoutId", "StoredClamp, game/base/data/KVTDealBase.cpp"},
    {"CurrentDealType", "a kind of deal, else refused with a line: game/base/data/KVTDealBase.cpp"},
    {"Profile_Progression_Title_Gender",
     "a gender, else refused with a line: player/profile/KVTPlayerProfile.cpp ToGender"},
    // The game in progress is refused, its saves kept aside, when one is out.
    {"LogicStateCurrentRoundIndex", "StoredInRange, game/controller/RummyGameSerializedData.cpp"},
    {"LogicStateCurrentRoundDealerIndex",
     "StoredInRange, game/controller/RummyGameSerializedData.cpp"},
    {"GameScorePointThreshold", "StoredInRange, game/controller/RummyGameSerializedData.cpp"},
    {"Players_#TotalScore", "StoredInRange, game/controller/RummyGameSerializedData.cpp"},
    {"Players_#RoundScore", "StoredInRange, game/controller/RummyGameSerializedData.cpp"},
    // Ids looked up in the catalogue; one it lacks is named and the default used.
    {"KVTGameLogic.CurrentBackgroundID", "the catalogue, game/base/logic/KVTGameLogicVisuals.cpp"},
    {"KVTGameLogic.LastBackgroundID", "the catalogue, game/base/logic/KVTGameLogicVisuals.cpp"},
    {"KVTGameLogic.CurrentCardBackID", "the catalogue, game/base/logic/KVTGameLogicVisuals.cpp"},
    {"KVTGameLogic.LastCardBackID", "the catalogue, game/base/logic/KVTGameLogicVisuals.cpp"},
    {"KVTGameLogic.CurrentCardFaceID", "the catalogue, game/base/logic/KVTGameLogicVisuals.cpp"},
    {"KVTGameLogic.LastCardFaceID", "the catalogue, game/base/logic/KVTGameLogicVisuals.cpp"},
    {"KVTGameLogic.CurrentCardSpotID", "the catalogue, game/base/logic/KVTGameLogicVisuals.cpp"},
    {"UsersCurrAvatarID", "StoredInRange, player/avatars/RummyAvatarManager.cpp"},
    {"EquippedEmote_#_#",
     "the catalogue, else the slot's own emote with the line: TBXEmoteManager.cpp"},
    // Indexes into a list the configuration gives, checked against it where used.
    {"CurrentPromotionAppCycleIndex",
     "against the app list where used: services/crosspromo/RummyCrossPromoPlayMenuManager.cpp"},
    {"ResultPromoIndex", "against the promos where used: KVTCrossPromoManagerSpots.cpp"},
    {"ACTIVE_BOOST_XP_BOOST",
     "an expiry cut to the furthest ahead with a line: meta/boosts/TBXBoostManager.cpp Bounded"},
    {"user_remote_segment", "StoredInRange, services/remoteconfig/KVTABTestManager.cpp"},
    {"v_#_#_#_Friendly_Banter_AB.CollapseSource",
     "StoredInRange over the sources: services/remoteconfig/KVTABTest.cpp"},
    {"v_#_#_#_Friendly_Banter_AB.UserBucketID",
     "a bucket of the test's configuration, else none: services/remoteconfig/KVTABTest.cpp"},
    {"SeasonsBadgeArchivesOldestYearArchive",
     "years refused with a line unless valid: "
     "competition/leagues/TBXLeaguesSeasonsBadgeArchives.cpp"},
    {"SeasonsBadgeArchivesNewestYearArchive",
     "years refused with a line unless valid: "
     "competition/leagues/TBXLeaguesSeasonsBadgeArchives.cpp"},
    // Rivals by id: one the configuration lacks is dropped with a line.
    {"CurrentTierParticipantData_#ParticipantID",
     "the rivals' configuration: competition/leagues/TBXLeaguesManagerStorage.cpp"},
    {"CurrentTierParticipantData_#UNIQUE_ID_BEFORE_REPLACEMENT_OVERRIDE",
     "the rivals' configuration where used, else an unused rival: TBXLeaguesParticipantData.cpp"},
    {"CurrentLeaguesGamePlayerIDs_#",
     "the tier's rivals, else the configuration, with a line: TBXLeaguesManagerStorage.cpp"},
    {"LEAGUES_SPECIAL_OPPONENT_ACTIVE_UNIQUE_ID",
     "an archive loaded, else 0 with the line: TBXSpecialOpponentManager.cpp"},
};

// Not checked yet: the keys the app's load reads with no range, by owner
// (none now).
// This is the work still to do, not an exemption: each is to get its entry
// in its manager's key table. The list only shrinks: an entry whose key is
// checked now (or read no more) fails until it is taken off, and a key read
// unchecked that is not here fails.
const std::map<std::string_view, std::string_view> kNotCheckedYet{};

// Stored numbers of a cloud copy no key table lists that the cloud merge
// checks where it reads them, each with where.
const std::map<std::string_view, std::string_view> kMergeCheckedElsewhere{
    {"ACTIVE_BOOST_XP_BOOST",
     "an expiry cut to the furthest ahead with a line, as the load: TBXBoostManager.cpp Bounded"},
    {"Handedness", "its set, else the current setting with a line: RummyAppUserSettings.cpp"},
    {"tapToMoveOption", "its set, else the current setting with a line: RummyAppUserSettings.cpp"},
    // The load's own readers, with their checks and lines.
    {"CurrentTierParticipantData_#ParticipantID",
     "the load's LoadAllParticipantData: competition/leagues/TBXLeaguesManagerStorage.cpp"},
    {"CurrentTierParticipantData_#UNIQUE_ID_BEFORE_REPLACEMENT_OVERRIDE",
     "the load's LoadAllParticipantData: competition/leagues/TBXLeaguesManagerStorage.cpp"},
    {"CurrentLeaguesGamePlayerIDs_#",
     "the load's LoadAllParticipantData: competition/leagues/TBXLeaguesManagerStorage.cpp"},
    {"SeasonsBadgeArchivesOldestYearArchive",
     "the archives' own load, years refused with a line: TBXLeaguesSeasonsManager.cpp"},
    {"SeasonsBadgeArchivesNewestYearArchive",
     "the archives' own load, years refused with a line: TBXLeaguesSeasonsManager.cpp"},
    {"StreakFreezeFreezesAvailable",
     "the inventory's own load (StoredClamp): meta/streak/KVTDailyStreakManagerRecord.cpp"},
    {"UsersCurrAvatarID", "StoredInRange, as the load: player/avatars/RummyAvatarManager.cpp"},
    // Ids looked up in the catalogue with the load's lookups; one it lacks is named.
    {"KVTGameLogic.CurrentBackgroundID",
     "the catalogue, the load's lookup: game/base/logic/KVTGameLogicSaving.cpp"},
    {"KVTGameLogic.CurrentCardBackID",
     "the catalogue, the load's lookup: game/base/logic/KVTGameLogicSaving.cpp"},
    {"KVTGameLogic.CurrentCardFaceID",
     "the catalogue, the load's lookup: game/base/logic/KVTGameLogicSaving.cpp"},
    {"KVTGameLogic.CurrentCardSpotID",
     "the catalogue, named where taken: game/base/logic/KVTGameLogicSaving.cpp"},
    {"LEAGUES_SPECIAL_OPPONENT_ACTIVE_UNIQUE_ID",
     "an archive, else the active one kept with the line: TBXSpecialOpponentManager.cpp"},
};

// The managers the game manager loads by name, to name the owner of a read;
// what the rest of its load reads (its own keys, the prompts, the sub-managers,
// the game logic) is the game manager's.
constexpr std::string_view kManagerNames[] = {"KVTCloudSaveManager",
                                              "KVTDailyStreakManager",
                                              "KVTServerTimeManager",
                                              "KVTUserDataRightsManager",
                                              "KVTNotificationManager",
                                              "KVTCrossPromoManager",
                                              "KVTSponsorshipManager",
                                              "KVTCrossPromoPlayMenuManager",
                                              "KVTGoalsManager",
                                              "KVTWeeklyEventsManager",
                                              "KVTEventsHubManager",
                                              "KVTHolidayEventsManager",
                                              "KVTJigsawEventsManager",
                                              "KVTTravelEventsManager",
                                              "KVTTravelSouvenirEventsManager",
                                              "KVTBrainTrainingEventsManager",
                                              "KVTAuthenticationManager",
                                              "KVTFrameRateLimiter",
                                              "KVTThreadManager",
                                              "KVTAnalyticsManager",
                                              "KVTABTestManager",
                                              "KVTDynamicContentManager",
                                              "KVTAdManager",
                                              "KVTAppRater",
                                              "KVTPlayerProfile",
                                              "KVTProgressionManager",
                                              "TBXAssetBundleAssetManager",
                                              "TBXEmoteManager",
                                              "TBXLeaguesManager",
                                              "TBXIOnlineGameManager",
                                              "KVTSocialManager",
                                              "TBXBoostManager",
                                              "TBXPlayerProfileManager",
                                              "RummyHintManager"};

using Reads = std::map<std::string, RecordingReader::Read>;

// Loads every saved manager of the running app through the recording reader:
// first each named manager on its own (to name the owner), then the game
// manager's whole load, as the app runs it at its first update. False
// without a game manager.
bool RecordTheAppsLoad(RecordingReader& reader) {
    auto* manager =
        dynamic_cast<Rummy::App::RummyGameManager*>(KVT::Common::KVTGameManagerBase::instance());
    if (manager == nullptr) return false;
    for (const std::string_view name : kManagerNames)
        if (auto* m = manager->managers.Find(name)) {
            reader.owner = std::string(name);
            m->LoadMyData(reader);
        }
    reader.owner = "RummyGameManager";
    manager->LoadMyData(reader);
    return true;
}

// The owner of what the merge reads from the cloud copy.
constexpr std::string_view kFromTheCloudCopy = "the cloud merge (from the cloud copy)";

// Runs the game manager's cloud merge (every manager's merge of a cloud copy,
// as the cloud client runs it) with the app's own save as the cloud copy:
// once with the same save as the previous cloud copy, once with none (a
// first merge), so that the paths of both are taken. The keys read from
// either copy go to `reads`, under the copy they were read from; the
// stored-value lines the merges logged (none: the app's own save holds no
// value out of its range) to `lines`.
void RecordTheAppsCloudMerges(KVT::Common::KVTGameManagerBase& manager,
                              std::map<std::string, RecordingReader::Read>& reads,
                              std::vector<std::string>& lines) {
    KVT::Testing::LogCapture log;
    KVTIStorageReader& saved = manager.GetDefaultStorageReader();
    KVT::Common::KVTDictionaryStorage none;
    for (KVTIStorageReader* previousCopy : {&saved, static_cast<KVTIStorageReader*>(&none)}) {
        RecordingReader cloud(saved);
        RecordingReader previous(*previousCopy);
        cloud.owner = std::string(kFromTheCloudCopy);
        previous.owner = "the cloud merge (from the previous cloud copy)";
        manager.isPrevCloudDataBeingMergedEmpty = previousCopy == &none;
        manager.MergeNewDataFromCloud(cloud, previous);
        for (const auto* r : {&cloud, &previous}) reads.insert(r->reads.begin(), r->reads.end());
    }
    manager.isPrevCloudDataBeingMergedEmpty = false;
    for (const std::string& line : log.errors)
        if (line.find("Stored value") != std::string::npos) lines.push_back(line);
}

// Every key of a table the cloud merge read from the cloud copy, just below
// and just above its range, in a cloud copy of the app's own save, merged
// against that save as the previous copy: one line "key, value, 1 or 0"
// (tabs) a key and value, 1 when the stored-value line naming the key (as
// its table lists it) and the value was logged.
std::vector<std::string> WalkTheAppsCloudMerge(
    KVT::Common::KVTGameManagerBase& manager,
    const std::map<std::string, RecordingReader::Read>& merged) {
    std::vector<std::string> walked;
    const auto* saved =
        dynamic_cast<const KVT::Common::KVTDictionaryStorage*>(&manager.GetDefaultStorageReader());
    if (saved == nullptr) return walked;
    for (const auto& [full, read] : merged) {
        if (read.owner != kFromTheCloudCopy) continue;
        // The key as its table lists it: with its prefix, else as read.
        std::string listedAs = full;
        const auto* table = KVT::Common::KVTStoredKeyTable::Listing(full);
        if (table == nullptr) {
            listedAs = read.key;
            table = KVT::Common::KVTStoredKeyTable::Listing(read.key);
        }
        if (table == nullptr) continue;
        const KVT::Common::KVTStoredKeyRange& entry = *table->Entry(listedAs);
        for (const std::int64_t value : {entry.min - 1, entry.max + 1}) {
            // No int lies above a range that ends at the largest int.
            if (!entry.isDate && entry.max == std::numeric_limits<std::int32_t>::max() &&
                value > entry.max)
                continue;
            KVT::Common::KVTDictionaryStorage cloud, previous;
            for (const auto& e : saved->GetDictionary()) {
                cloud.SetValue(e.key, e.value);
                previous.SetValue(e.key, e.value);
            }
            // A date is stored in its binary form (its ticks, for a date of
            // no kind), a number past 32 bits as a long.
            if (entry.isDate)
                cloud.SetLong(full, KVT::System::DateTime(value).ToBinary());
            else if (entry.isFloat)
                cloud.SetFloat(full, static_cast<float>(value));
            else if (value >= std::numeric_limits<std::int32_t>::min() &&
                     value <= std::numeric_limits<std::int32_t>::max())
                cloud.SetInt(full, static_cast<std::int32_t>(value));
            else
                cloud.SetLong(full, value);
            RecordingReader cloudReader(cloud), previousReader(previous);
            KVT::Testing::LogCapture log;
            manager.MergeNewDataFromCloud(cloudReader, previousReader);
            const bool lined = log.All().find("Stored value \"" + listedAs + "\" of " +
                                              std::to_string(value)) != std::string::npos;
            walked.push_back(full + '\t' + std::to_string(value) + '\t' + (lined ? "1" : "0"));
        }
    }
    return walked;
}

// Plays a game for a while and saves it, so the store holds what a player's
// save holds, then runs the whole load again over it through the recording
// reader; writes one line a read ("owner, prefix, key, kind, checked" with
// tabs) to `out`. The exit status of the run: 0 when the reads were written.
int RecordInTheApp(const std::filesystem::path& data, const std::filesystem::path& out) {
    bool written = false;
    int framesAfterStart = 0;
    Rummy::App::RummyPlayWatch watch;
    watch.onFrame = [&](double) {
        auto* manager = KVT::Common::KVTGameManagerBase::instance();
        if (manager == nullptr || !manager->isInitialized) return false;
        if (++framesAfterStart < 600) return false;
        manager->SavePreferences(true, false,
                                 KVT::Common::KVTGameManagerBase::CloudSaveType::DontSave);
        // The load's reads as the load left them: the merges' checks below
        // are no checks of the load.
        Reads loaded;
        {
            RecordingReader reader(manager->GetDefaultStorageReader());
            if (!RecordTheAppsLoad(reader)) return true;
            loaded = reader.reads;
        }
        std::map<std::string, RecordingReader::Read> merged;
        std::vector<std::string> storedValueLines;
        RecordTheAppsCloudMerges(*manager, merged, storedValueLines);
        const std::vector<std::string> walked = WalkTheAppsCloudMerge(*manager, merged);
        std::ofstream file(out);
        for (const std::string& line : walked) file << "walk\t" << line << '\n';
        for (const std::string& line : storedValueLines) file << "line\t" << line << '\n';
        for (const auto& [reads, pass] : {std::pair{&loaded, "load"}, {&merged, "merge"}})
            for (const auto& [full, read] : *reads)
                file << pass << '\t' << read.owner << '\t' << read.prefix << '\t' << read.key
                     << '\t' << read.kind << '\t' << (read.checked ? '1' : '0') << '\n';
        written = static_cast<bool>(file);
        return true;
    };
    const int status = Rummy::App::RunPlayApp(
        {"--headless", "--skip-consent-popup", "--skip-how-to-play", "--data-dir", data.string(),
         "--auto-person", "--seed", "7", "--bot-delay", "0", "--frames", "5000"},
        std::filesystem::read_symlink("/proc/self/exe").string(), &watch);
    return status == 0 && written ? 0 : 1;
}

// What the running app read: its load's keys and its cloud merge's.
struct AppsReads {
    Reads load;
    Reads merge;
    // The keys of the tables the merge read out of their ranges.
    struct Walked {
        std::string key;
        std::string value;
        bool lined = false;
    };
    std::vector<Walked> walked;
    // The stored-value lines the merges of the app's own save logged.
    std::vector<std::string> mergeLines;
    bool recorded = false;
};

// Runs the app once for every test here, in a process of its own: what it
// leaves behind (its singletons, its link registrations) reaches no later
// test.
const AppsReads& TheAppsReads() {
    static const AppsReads recorded = [] {
        AppsReads r;
        const auto base = std::filesystem::temp_directory_path() /
                          ("StoredKeysRead-" + std::to_string(::getpid()));
        std::filesystem::remove_all(base);
        std::filesystem::create_directories(base);
        const auto out = base / "reads.txt";
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == -1) return r;
        if (child == 0) ::_exit(RecordInTheApp(base / "data", out));
        int status = 0;
        if (::waitpid(child, &status, 0) != child) return r;
        std::ifstream file(out);
        std::string line;
        while (std::getline(file, line)) {
            std::vector<std::string> fields;
            std::size_t start = 0;
            for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos;
                 start = tab + 1)
                fields.push_back(line.substr(start, tab - start));
            fields.push_back(line.substr(start));
            if (fields.size() >= 2 && fields[0] == "line") {
                r.mergeLines.push_back(line.substr(5));
                continue;
            }
            if (fields.size() == 4 && fields[0] == "walk") {
                r.walked.push_back({fields[1], fields[2], fields[3] == "1"});
                continue;
            }
            if (fields.size() != 6) continue;
            (fields[0] == "merge" ? r.merge : r.load)
                .try_emplace(fields[2] + fields[3],
                             RecordingReader::Read{fields[1], fields[2], fields[3], fields[4],
                                                   fields[5] == "1"});
        }
        std::filesystem::remove_all(base);
        r.recorded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        return r;
    }();
    return recorded;
}

TEST(StoredKeysRead, EveryNumberTheAppsLoadReadsIsInAKeyTableOrCheckedElsewhere) {
    const AppsReads& reads = TheAppsReads();
    ASSERT_TRUE(reads.recorded) << "the app did not reach its recording load";
    ASSERT_FALSE(reads.load.empty());
    const std::set<std::string> pendingRead =
        ExpectEveryKeyChecked(reads.load, kCheckedElsewhere, kNotCheckedYet);
    for (const auto& [family, owner] : kNotCheckedYet)
        EXPECT_TRUE(pendingRead.contains(std::string(family)))
            << owner << "'s \"" << family
            << "\" is not read unchecked any more: take it off the list of keys not checked yet";
    std::cout << reads.load.size() << " numeric keys read; " << pendingRead.size()
              << " key families not checked yet\n";
}

// Every number the app's cloud merge takes from a cloud copy (or from the
// previous one) is a key of a table, or checked where the merge reads it.
TEST(StoredKeysRead, EveryNumberTheAppsCloudMergeReadsIsInAKeyTableOrCheckedElsewhere) {
    const AppsReads& reads = TheAppsReads();
    ASSERT_TRUE(reads.recorded) << "the app did not reach its recording merge";
    ASSERT_FALSE(reads.merge.empty());
    ExpectEveryKeyChecked(reads.merge, kMergeCheckedElsewhere, {},
                          KVT::Testing::CheckedBy::AListingTable);
    // The app's own save holds every value in its range: its merge names none.
    for (const std::string& line : reads.mergeLines) ADD_FAILURE() << "the merge logged: " << line;
    std::cout << reads.merge.size() << " numeric keys read by the cloud merge\n";
}

// Every key of a table that the app's cloud merge reads from a cloud copy is
// brought into its range there, with the line naming the key and the value,
// as the load brings it.
TEST(StoredKeysRead, EveryListedKeyTheAppsCloudMergeReadsOutOfItsRangeIsResetWithItsLine) {
    const AppsReads& reads = TheAppsReads();
    ASSERT_TRUE(reads.recorded) << "the app did not reach its recording merge";
    ASSERT_FALSE(reads.walked.empty());
    for (const auto& w : reads.walked)
        EXPECT_TRUE(w.lined) << "the cloud merge takes \"" << w.key << "\" of " << w.value
                             << " with no stored-value line";
    std::cout << reads.walked.size() << " out-of-range values merged\n";
}

}  // namespace
