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
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/RummyGameManager.h"
#include "app/play/RummyPlayApp.h"
#include "foundations/core/KVTISaveable.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/util/KVTStoredKeyTable.h"

namespace {

using KVT::Common::KVTISaveable;
using KVT::Common::KVTIStorageReader;

// A reader over the app's own store that notes every numeric key read, with
// the prefix it was read under and the manager being loaded.
class RecordingReader final : public KVTIStorageReader {
public:
    struct Read {
        std::string owner;
        std::string prefix;
        std::string key;
        std::string kind;
    };

    explicit RecordingReader(KVTIStorageReader& inner) : inner_(inner) {}

    // The manager whose load runs; its reads are noted under this name.
    std::string owner;
    // Full (prefixed) key to its first read. Reads are noted from the const
    // getters of the interface.
    mutable std::map<std::string, Read> reads;

    bool GetBool(std::string_view key, bool d) const override { return inner_.GetBool(key, d); }
    float GetFloat(std::string_view key, float d) const override {
        Note(key, "float");
        return inner_.GetFloat(key, d);
    }
    std::int32_t GetInt(std::string_view key, std::int32_t d) const override {
        Note(key, "int");
        return inner_.GetInt(key, d);
    }
    std::uint32_t GetUInt(std::string_view key, std::uint32_t d) const override {
        Note(key, "uint");
        return inner_.GetUInt(key, d);
    }
    std::int64_t GetLong(std::string_view key, std::int64_t d) const override {
        Note(key, "long");
        return inner_.GetLong(key, d);
    }
    std::uint64_t GetULong(std::string_view key, std::uint64_t d) const override {
        Note(key, "ulong");
        return inner_.GetULong(key, d);
    }
    std::optional<std::string> GetString(std::string_view key,
                                         std::optional<std::string> d) const override {
        return inner_.GetString(key, std::move(d));
    }
    KVT::System::DateTime GetDateTime(std::string_view key,
                                      KVT::System::DateTime d) const override {
        Note(key, "date");
        return inner_.GetDateTime(key, d);
    }
    bool HasKey(std::string_view key) const override { return inner_.HasKey(key); }
    // The object loads through this reader, so its reads are noted too.
    void LoadMyDataWithPrefix(KVTISaveable& object, std::string_view prefix) override {
        AddKeyPrefix(prefix);
        struct Remove {
            RecordingReader& reader;
            std::string_view prefix;
            ~Remove() { reader.RemoveKeyPrefix(prefix); }
        } remove{*this, prefix};
        object.LoadMyData(*this);
    }
    void AddKeyPrefix(std::string_view prefix) override {
        prefix_.append(prefix);
        inner_.AddKeyPrefix(prefix);
    }
    void RemoveKeyPrefix(std::string_view prefix) override {
        if (std::string_view(prefix_).ends_with(prefix))
            prefix_.resize(prefix_.size() - prefix.size());
        inner_.RemoveKeyPrefix(prefix);
    }

private:
    void Note(std::string_view key, const char* kind) const {
        const std::string full = prefix_ + std::string(key);
        reads.try_emplace(full, Read{owner, prefix_, std::string(key), kind});
    }

    KVTIStorageReader& inner_;
    std::string prefix_;
};

// A stored key with each run of digits as "#": one entry stands for the keys
// of every slot, participant or index.
std::string Family(std::string_view key) {
    std::string family;
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (key[i] < '0' || key[i] > '9') {
            family += key[i];
            continue;
        }
        family += '#';
        while (i + 1 < key.size() && key[i + 1] >= '0' && key[i + 1] <= '9') ++i;
    }
    return family;
}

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
    {"Stats.GamesStarted", "StoredClamp, game/base/services/KVTStatisticsBase.cpp"},
    {"Stats.GamesWon", "StoredClamp, game/base/services/KVTStatisticsBase.cpp"},
    {"Stats.GamesLost", "StoredClamp, game/base/services/KVTStatisticsBase.cpp"},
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

// Plays a game for a while and saves it, so the store holds what a player's
// save holds, then runs the whole load again over it through the recording
// reader; writes one line a read ("owner, prefix, key, kind" with tabs) to
// `out`. The exit status of the run: 0 when the reads were written.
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
        RecordingReader reader(manager->GetDefaultStorageReader());
        if (!RecordTheAppsLoad(reader)) return true;
        std::ofstream file(out);
        for (const auto& [full, read] : reader.reads)
            file << read.owner << '\t' << read.prefix << '\t' << read.key << '\t' << read.kind
                 << '\n';
        written = static_cast<bool>(file);
        return true;
    };
    const int status = Rummy::App::RunPlayApp(
        {"--headless", "--skip-consent-popup", "--skip-how-to-play", "--data-dir", data.string(),
         "--auto-person", "--seed", "7", "--bot-delay", "0", "--frames", "5000"},
        std::filesystem::read_symlink("/proc/self/exe").string(), &watch);
    return status == 0 && written ? 0 : 1;
}

// Whether a key table lists the read key (as read, or with its prefix).
bool InATable(const RecordingReader::Read& read, const std::string& full) {
    for (const auto* table : KVT::Common::KVTStoredKeyTable::All())
        if (table->Lists(read.key) || table->Lists(full)) return true;
    return false;
}

TEST(StoredKeysRead, EveryNumberTheAppsLoadReadsIsInAKeyTableOrCheckedElsewhere) {
    const auto base =
        std::filesystem::temp_directory_path() / ("StoredKeysRead-" + std::to_string(::getpid()));
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base);
    const auto out = base / "reads.txt";
    // The app runs in a process of its own: what it leaves behind (its
    // singletons, its link registrations) reaches no later test.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) ::_exit(RecordInTheApp(base / "data", out));
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    std::map<std::string, RecordingReader::Read> reads;
    {
        std::ifstream file(out);
        std::string line;
        while (std::getline(file, line)) {
            std::vector<std::string> fields;
            std::size_t start = 0;
            for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos;
                 start = tab + 1)
                fields.push_back(line.substr(start, tab - start));
            fields.push_back(line.substr(start));
            if (fields.size() != 4) continue;
            reads.try_emplace(fields[1] + fields[2],
                              RecordingReader::Read{fields[0], fields[1], fields[2], fields[3]});
        }
    }
    std::filesystem::remove_all(base);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the app did not reach its recording load";
    ASSERT_FALSE(reads.empty());

    std::set<std::string> pendingRead;
    for (const auto& [full, read] : reads) {
        if (InATable(read, full)) continue;
        const std::string family = Family(full);
        if (kCheckedElsewhere.contains(family)) continue;
        if (kNotCheckedYet.contains(family)) {
            pendingRead.insert(family);
            continue;
        }
        ADD_FAILURE() << read.owner << " reads \"" << full << "\" (" << read.kind
                      << ") with no range: list it in its manager's key table with its check";
    }
    for (const auto& [family, owner] : kNotCheckedYet)
        EXPECT_TRUE(pendingRead.contains(std::string(family)))
            << owner << "'s \"" << family
            << "\" is not read unchecked any more: take it off the list of keys not checked yet";
    std::cout << reads.size() << " numeric keys read; " << pendingRead.size()
              << " key families not checked yet\n";
}

}  // namespace
