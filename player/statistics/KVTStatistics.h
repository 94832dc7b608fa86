#pragma once
// The statistics store: named records plus six plain counters, saved in the
// save store, merged with cloud copies, reset on request. A game subclasses it
// to build its records and to turn results into record updates.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "foundations/core/KVTICloudSaveable.h"
#include "foundations/core/KVTISaveable.h"
#include "player/statistics/KVTStatRecords.h"

namespace KVT::Stats {

// What the store's deal hooks need to know of a deal.
struct KVTStatisticsDeal {
    virtual ~KVTStatisticsDeal() = default;
    bool canViewShowMeHowToWin = false;
    std::int32_t layoutId = 0;
};

// One entry of the statistics menu: an id, a name key and the value text.
// One entry of the statistics menu: a collapsible header or a statistic whose
// value text is computed each time the list shows it.
struct KVTStatisticsMenuEntry {
    enum class Kind { Header, Stat };
    Kind kind = Kind::Stat;
    std::string id;
    std::string nameKey;
    std::function<std::string()> getValue;   // statistics
    std::function<bool()> getCollapsed;      // headers
    std::function<void(bool)> setCollapsed;  // headers: writes the user setting
};

// Player statistics for analytics: ints, and floats for averages.
using KVTPlayerStats = std::map<std::string, std::variant<std::int32_t, float>>;

class KVTStatistics : public Common::KVTISaveable, public Common::KVTICloudSaveable {
public:
    using RecordList = std::vector<std::unique_ptr<Record>>;

    static constexpr std::string_view STAT_KEY_WITH_FORMAT = "{0}_{1}";
    static constexpr std::string_view STAT_DEAL_FORMAT = "deal_{0}";
    static constexpr std::string_view STAT_LAYOUT_FORMAT = "layout_{0}";
    static constexpr std::string_view STAT_WINNING_DEAL = "winning";
    static constexpr std::string_view STAT_RANDOM_DEAL = "random";
    static constexpr std::string_view STAT_LIFETIME_RV_WATCHED = "LifetimeRVWatched";

    // Files every record by key (a repeated key keeps the first) and adds the
    // "LifetimeRVWatched" counter.
    explicit KVTStatistics(RecordList argRecords);
    ~KVTStatistics() override = default;
    KVTStatistics(const KVTStatistics&) = delete;
    KVTStatistics& operator=(const KVTStatistics&) = delete;

    // Lookups: null when the key has no record or one of another kind.
    Record* GetRecord(std::string_view key) const;
    CumulativeRecord* GetCumulativeRecord(std::string_view key) const;
    MaximumRecord* GetMaximumRecord(std::string_view key) const;
    MinimumRecord* GetMinimumRecord(std::string_view key) const;
    AverageRecord* GetAverageRecord(std::string_view key) const;
    IntRecord* GetIntRecord(std::string_view key) const;
    SingleIntRecord* GetSingleIntRecord(std::string_view key) const;
    RecentValuesRecord* GetRecentValuesRecord(std::string_view key) const;
    template <typename T>
    T* GetRecordOfKind(std::string_view key) const {
        return dynamic_cast<T*>(GetRecord(key));
    }
    // Every record, in the order built.
    const RecordList& GetRecords() const { return records; }

    // Batch updates over keys; missing keys and other kinds are skipped.
    std::vector<std::int32_t> UpdateCumulativeRecord(std::int32_t value,
                                                     const std::vector<std::string>& keys);
    std::vector<bool> UpdateMinMaxRecord(std::int32_t value, const std::vector<std::string>& keys);
    std::vector<float> UpdateAverageRecord(std::int32_t value,
                                           const std::vector<std::string>& keys);
    void UpdateIntRecord(std::int32_t value, const std::vector<std::string>& keys);
    std::vector<std::int32_t> UpdateRecentValuesRecord(std::int32_t value,
                                                       const std::vector<std::string>& keys);
    void IncrementAllRecentValuesRecord(std::int32_t delta, const std::vector<std::string>& keys);
    void RemoveLastRecentValuesRecord(const std::vector<std::string>& keys);
    // A debugging aid: the recent-values records under the keys, logged to
    // the debug log of development builds; changes nothing.
    void PrintLastRecentValuesRecord(const std::vector<std::string>& keys) const;
    void CopyRecord(std::string_view from, std::string_view to);

    // Game hooks.
    virtual std::vector<std::string> GetKeysForDeal(const KVTStatisticsDeal& deal,
                                                    std::string_view baseKey);
    virtual std::vector<KVTStatisticsMenuEntry> GetEntriesForStatisticsMenu() { return {}; }
    virtual std::int32_t GetNumGamesEverWon() const { return numGamesEverWon; }
    virtual void UpdateGameStartedStatistics(const KVTStatisticsDeal& deal, bool isReplay);
    virtual void AddPlayerStatsToDictionary(KVTPlayerStats& dictionary);
    virtual void ResetGamesPlayed() { numGamesEverStarted = 0; }
    virtual bool ShouldAvoidBestScoresMergeSync(Common::KVTIStorageReader&, const Record&) {
        return false;
    }
    // The cloud save's free-transfer merge takes the larger of two totals.
    virtual bool IsPerformingFreeTransferMerge() const {
        return isPerformingFreeTransferMerge && isPerformingFreeTransferMerge();
    }
    // Whether the cloud save merges the free edition's data now.
    std::function<bool()> isPerformingFreeTransferMerge;

    // The local leaderboards, while their manager exists: emptied when
    // another device reset the statistics, merged and exported with them.
    struct LocalLeaderboards {
        std::function<void()> clearAllEntries;
        std::function<void(Common::KVTIStorageWriter&)> saveFreeToGallionCloudData;
        std::function<void(Common::KVTIStorageReader&, Common::KVTIStorageReader*)>
            mergeNewDataFromCloud;
    };
    void SetLocalLeaderboards(LocalLeaderboards hooks) { localLeaderboards = std::move(hooks); }
    virtual bool ShouldAvoidLocalLeaderboardMergeSync(Common::KVTIStorageReader&) { return false; }
    // Whether the maker's server-hosted cloud client is merging now; its
    // merges also add up the four game counters.
    std::function<bool()> isServerHostedCloudMerging;

    // The deals the player completed in the holiday and travel events, told
    // by each event's manager while it exists; an unset count is no manager.
    struct EventDealsCompleted {
        std::function<std::int32_t()> holiday;
        std::function<std::int32_t()> travel;
    };
    void SetEventDealsCompleted(EventDealsCompleted counts) {
        eventDealsCompleted = std::move(counts);
    }
    // Games won outside the events: the games ever won less the deals
    // completed in each event whose manager exists.
    std::int32_t GetNonEventGamesEverWon() const;

    // The platform achievements of a single-int statistic: the record's value
    // goes to the social manager's completed or progress report, when the
    // manager exists and the record has data.
    template <typename SocialManager, typename Definitions>
    void SetIntStatisticAchievementCompleted(std::string_view key,
                                             const Definitions& definitions) const {
        ReportAchievement<SocialManager>(key, [&definitions](SocialManager& social, int value) {
            social.SetAchievementsCompleted(value, definitions);
        });
    }
    template <typename SocialManager, typename Definitions>
    void SetIntStatisticAchievementProgress(std::string_view key,
                                            const Definitions& definitions) const {
        ReportAchievement<SocialManager>(key, [&definitions](SocialManager& social, int value) {
            social.SetAchievementsProgress(value, definitions);
        });
    }
    // The value of the single-int record under the key; none without data.
    std::optional<std::int32_t> GetAchievementValue(std::string_view key) const;

    std::int32_t GetNumGamesEverStarted() const { return numGamesEverStarted; }
    std::int32_t GetNumGamesEverLost() const { return numGamesEverLost; }
    std::int64_t GetNumGamesReplayed() const { return numGamesReplayed; }
    std::int32_t GetLatestResetRequestCounter() const { return latestResetRequestCounter; }
    std::int32_t GetLastResetRequestHandled() const { return lastResetRequestHandled; }
    static int GetWinPercentagePrecisionForGames(std::int32_t totalGames) {
        return totalGames < 5000 ? 2 : 4;
    }

    // Persistence.
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    void SaveFreeToGallionCloudData(Common::KVTIStorageWriter& writer) override;
    void MergeNewDataFromCloud(Common::KVTIStorageReader& newData,
                               Common::KVTIStorageReader& previousData) override;
    // previousData may be absent (no merge before).
    void MergeNewDataFromCloud(Common::KVTIStorageReader& newData,
                               Common::KVTIStorageReader* previousData);
    void ResetPlayerAccountData();
    void ResetAllRecords();
    void ResetAllRecordsWithExceptions(const std::set<std::string>* keys);
    void OnAllRecordsReset() { ++latestResetRequestCounter; }

    static constexpr std::string_view NUM_GAMES_STARTED_KEY = "NumGamesEverPlayed";
    static constexpr std::string_view NUM_GAMES_WON_KEY = "NumGamesEverWon";
    static constexpr std::string_view NUM_GAMES_LOST_KEY = "NumGamesEverLost";
    static constexpr std::string_view NUM_GAMES_REPLAYED_KEY = "NumGamesReplayed";
    static constexpr std::string_view LATEST_RESET_KEY = "latestResetRequestCounter";
    static constexpr std::string_view LAST_RESET_HANDLED_KEY = "lastResetRequestHandled";

protected:
    template <typename SocialManager, typename Report>
    void ReportAchievement(std::string_view key, const Report& report) const {
        auto* social = SocialManager::instance();
        const auto value = GetAchievementValue(key);
        if (social && value) report(*social, *value);
    }
    void SaveResetCounters(Common::KVTIStorageWriter& writer);
    // Merges one record by its kind (step 4 of the cloud merge).
    void MergeRecord(Record& record, Common::KVTIStorageReader& newData,
                     Common::KVTIStorageReader* previousData);

    std::int32_t numGamesEverStarted = 0;
    std::int32_t numGamesEverWon = 0;
    std::int32_t numGamesEverLost = 0;
    std::int64_t numGamesReplayed = 0;
    std::int32_t latestResetRequestCounter = 0;
    std::int32_t lastResetRequestHandled = 0;

private:
    EventDealsCompleted eventDealsCompleted;
    LocalLeaderboards localLeaderboards;
    RecordList records;
    std::map<std::string, Record*, std::less<>> byKey;
};

}  // namespace KVT::Stats
