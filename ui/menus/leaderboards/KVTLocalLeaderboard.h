#pragma once
// The device-local leaderboards: the best results of won games per
// leaderboard type and time scope (this week, this month, all time), ten
// ranks each; weekly and monthly boards forget results older than 7 and 30
// days. The manager keeps the boards by (type, scope) and saves them under
// "WeeklyLeaderboard_{0}_", "MonthlyLeaderboard_{0}_" or
// "AllTimeLeaderboard_{0}_" with "NumEntries" and one "{i}." prefix per
// entry ("Score", "Time", "Moves", "Date"), then
// "HasUnviewedLocalLeaderboardEntries". An entry whose stored date or score
// is missing is dropped on load; the others load.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundations/core/KVTICloudSaveable.h"
#include "foundations/core/KVTSingletonManagerBehaviour.h"
#include "foundations/time/DateTime.h"
#include "game/base/data/KVTGameWonResult.h"
#include "ui/menus/leaderboards/KVTLeaderboardEntry.h"

namespace KVT::UI {

class KVTLocalLeaderboardEntry : public KVTLeaderboardEntry {
public:
    using KVTLeaderboardEntry::Update;
    KVTLocalLeaderboardEntry() = default;
    KVTLocalLeaderboardEntry(System::DateTime argDate, std::int32_t argScore, std::int32_t argTime,
                             std::int32_t argMoves)
        : date(argDate) {
        Update(argScore, argTime, argMoves);
    }
    void Update(System::DateTime argDate, std::int32_t argScore, std::int32_t argTime,
                std::int32_t argMoves) {
        date = argDate;
        KVTLeaderboardEntry::Update(argScore, argTime, argMoves);
    }
    void UpdateDate(System::DateTime argDate) { date = argDate; }
    std::string ToString() const override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    // Higher score first; between equal scores the later date first.
    int CompareTo(const KVTLocalLeaderboardEntry& other) const;
    bool Equals(const KVTLocalLeaderboardEntry& other) const {
        return date == other.date && score == other.score;
    }

    System::DateTime date = System::DateTime::MinValue();
};

class KVTLocalLeaderboard : public Common::KVTISaveable {
public:
    enum class TimeScope : std::int32_t { Week = 0, Month = 1, AllTime = 2 };
    static constexpr std::int32_t NUM_LEADERBOARD_RANKS = 10;
    static constexpr std::int32_t INVALID_RANK = -1;
    // A stored entry count above this is taken as damage and read as this.
    static constexpr std::int32_t MAX_STORED_ENTRIES = 1000;
    static std::int32_t GetMaxDaysForTimeScope(TimeScope scope);

    explicit KVTLocalLeaderboard(TimeScope scope) : timeScope(scope) {}

    // Rank 1-10 of the new result, or -1 (also without a result).
    std::int32_t OnGameWon(const Common::KVTGameWonResult* result);
    std::size_t InsertNewEntry(const KVTLocalLeaderboardEntry& entry);
    void ClearExtraEntries();
    void ClearAllEntries() { entries.clear(); }
    const KVTLocalLeaderboardEntry* operator[](std::int64_t index) const;
    std::size_t Count() const { return entries.size(); }
    std::string ToString() const;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;

    TimeScope timeScope;
    std::vector<KVTLocalLeaderboardEntry> entries;
    // The app clock.
    std::function<System::DateTime()> now;

private:
    System::DateTime Now() const;
};

struct KVTLocalLeaderboardResult {
    std::int32_t rank;
    std::int32_t leaderboardType;
    KVTLocalLeaderboard::TimeScope timeScope;
};

class KVTLocalLeaderboardsManager
    : public Common::KVTSingletonManagerBehaviour<KVTLocalLeaderboardsManager>,
      public Common::KVTICloudSaveable {
public:
    using Key = std::pair<std::int32_t, KVTLocalLeaderboard::TimeScope>;

    void RegisterLeaderboard(std::int32_t type);
    void RegisterLeaderboard(std::int32_t type, KVTLocalLeaderboard::TimeScope scope);
    KVTLocalLeaderboard* GetLeaderboard(std::int32_t type, KVTLocalLeaderboard::TimeScope scope);
    std::vector<KVTLocalLeaderboardResult> UpdateLeaderboardsForGameWonResult(
        std::int32_t type, const Common::KVTGameWonResult* result);
    void MarkAllEntriesAsViewed() { hasUnviewedEntries = false; }
    void ClearAllEntries();
    static std::string GetSerializationKeyPrefix(std::int32_t type,
                                                 KVTLocalLeaderboard::TimeScope scope);

    void DoFirstUpdate() override {}
    void DoUpdate(Common::KVTTimeVals) override {}
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    void SaveFreeToGallionCloudData(Common::KVTIStorageWriter& writer) override {
        SaveMyData(writer);
    }
    void MergeNewDataFromCloud(Common::KVTIStorageReader& newData,
                               Common::KVTIStorageReader& previousData) override;

    std::map<Key, std::unique_ptr<KVTLocalLeaderboard>> leaderboards;
    bool hasUnviewedEntries = false;
    // The app clock, given to every board.
    std::function<System::DateTime()> now;
};

}  // namespace KVT::UI
