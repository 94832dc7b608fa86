#pragma once
// The report card: for every configured statistic, records over several
// timeframes (lifetime, this week, best week, best ever, current streak, this
// game, best this week) kept in the statistics object and linked so that one
// update feeds the others; the profile-page order, the after-game highlights
// and their award texts. Texts are returned as text keys for the caller to
// translate.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundations/core/KVTISaveable.h"
#include "foundations/core/KVTIUpdatable.h"
#include "player/statistics/TBXStatistics.h"

namespace TBX::ReportCard {

enum class TBXReportCardTimeframe : std::int32_t {
    Lifetime = 0,
    BestWeek = 1,
    BestEver = 2,
    ThisWeek = 3,
    CurrentStreak = 4,
    ThisGame = 5,
    BestThisWeek = 6,
};

std::string TimeframeKeySuffix(TBXReportCardTimeframe t);
std::string GetLocKeyByTimeframe(TBXReportCardTimeframe t);
std::optional<std::string> GetComparisonAwardLocKeyByTimeframe(TBXReportCardTimeframe t);

// One timeframe a statistic keeps, as its configuration lists it. A bare
// timeframe converts to its link, so lists of timeframes read naturally.
struct TBXReportCardStatisticLink {
    TBXReportCardTimeframe timeframeType = TBXReportCardTimeframe::Lifetime;

    TBXReportCardStatisticLink() = default;
    TBXReportCardStatisticLink(TBXReportCardTimeframe t) : timeframeType(t) {}  // NOLINT
    bool operator==(const TBXReportCardStatisticLink&) const = default;
};

using AvailableLinkedStats = std::map<std::string, std::vector<KVT::Stats::CumulativeRecord*>>;

// One kept timeframe of a statistic with its record in the statistics object.
struct TBXReportCardStatisticRecord {
    TBXReportCardTimeframe timeframe;
    KVT::Stats::Record* record;
};

class TBXReportCardStatisticDefinition {
public:
    static constexpr std::string_view DEFAULT_SERIALIZATION_PREFIX = "rc";
    virtual ~TBXReportCardStatisticDefinition() = default;

    // The card's icon: a picture by resource path (the statistic's own art),
    // empty for none.
    std::string statisticIcon;
    std::string titleText, descriptionText, descriptionSingularText;  // text keys
    TBXReportCardTimeframe descriptionTimeframe = TBXReportCardTimeframe::ThisGame;
    // The kept timeframes in display order, each at most once.
    std::vector<TBXReportCardStatisticLink> statisticCriteria;
    std::int32_t emphasisAwardRequirement = 0;
    std::vector<TBXReportCardTimeframe> allowedComparisonAwards;
    bool allowedOnHighlights = true;
    std::int32_t reportCardPriority = 0;
    std::int32_t highlightsValueRequirement = 0;
    std::int32_t profilePagePriority = 0;
    std::string statisticId;
    std::string linkedLifetimeId;
    std::vector<std::string> linkedPercentageValueId, linkedPercentageDivisorId;
    std::string migrationRecordForLifetimeId, migrationRecordForBestEverId,
        migrationRecordForCurrentStreakId;
    std::string runtimeCachedBadgeText;

    std::string MakeStatisticSerializableKeyForTimeframe(TBXReportCardTimeframe t) const {
        return std::string(DEFAULT_SERIALIZATION_PREFIX) + statisticId + TimeframeKeySuffix(t);
    }
    std::unique_ptr<KVT::Stats::Record> MakeRecordByTimeframe(TBXReportCardTimeframe t,
                                                              const AvailableLinkedStats& linked);
    // The statistics object the records live in (set by the manager).
    void Bind(TBX::Stats::TBXStatistics* stats) { statistics = stats; }
    KVT::Stats::Record* GetRecordByTimeframe(TBXReportCardTimeframe t) const;
    // The records of the kept timeframes in display order (this game's only
    // when asked); timeframes without a record are left out.
    std::vector<TBXReportCardStatisticRecord> GetRecords(bool includeThisGameStats) const;
    void ClearRuntimeCachedBadgeText() { runtimeCachedBadgeText.clear(); }

    virtual std::int32_t GetValueForDescriptionForTimeframe(TBXReportCardTimeframe t) const;
    virtual void DoFirstUpdate(TBX::Stats::TBXStatistics& stats);
    virtual void UpdateGameStatistics() {}
    // Only model definitions make a this-game record.
    virtual std::unique_ptr<KVT::Stats::Record> GenerateModelRecord(const std::string& key);

    bool DidAchieveStatThisGame() const;
    bool HasRecentlyIncreasedWeeklyBestRecords() const;
    void MarkAsSeenIncreasedRecords();
    bool HasComparisonAward(TBXReportCardTimeframe t) const;
    std::optional<std::string> GetDescriptionText() const;
    std::optional<std::string> GetComparisonAwardText();
    // `pickEmphasisText` is the configuration's random pick.
    std::optional<std::string> GetEmphasisAwardText(
        const std::function<std::optional<std::string>()>& pickEmphasisText);

protected:
    TBX::Stats::TBXStatistics* statistics = nullptr;
};

// A statistic whose this-game value comes from the current game model.
class TBXReportCardModelStatisticDefinition : public TBXReportCardStatisticDefinition {
public:
    std::function<std::int32_t()> thisGameValue;  // 0 without a model
    std::unique_ptr<KVT::Stats::Record> GenerateModelRecord(const std::string& key) override;
};

struct TBXReportCardConfiguration {
    std::vector<std::shared_ptr<TBXReportCardStatisticDefinition>> statistics;
    std::vector<std::string> availableEmphasisAwardText;
    // Picks one emphasis text (random index from 0 to n - 1).
    std::optional<std::string> GetRandomizedEmphasisAwardText(
        const std::function<int(int, int)>& randomRange) const;
};

// Stores nothing of its own: its records live in the statistics object and
// are saved, loaded and merged with it; no per-frame work.
class TBXReportCardManager : public KVT::Common::KVTISaveable, public KVT::Common::KVTIUpdatable {
public:
    static constexpr std::string_view KEY_FIREBASE_REPORT_CARD_IN_FLOW =
        "player_profile_highlights_viewable";

    explicit TBXReportCardManager(TBXReportCardConfiguration argConfiguration)
        : configuration(std::move(argConfiguration)) {}
    ~TBXReportCardManager() override = default;

    void SaveMyData(KVT::Common::KVTIStorageWriter&) override {}
    void LoadMyData(KVT::Common::KVTIStorageReader&) override {}
    void DoUpdate(KVT::Common::KVTTimeVals) override {}

    // Whether the highlights follow a finished game (the remote switch).
    virtual bool isReportCardHighlightsShownInGameFlow() const { return firebaseAppShowHighlights; }
    virtual bool defaultInAppReportCardInFlowValue() const { return false; }
    // Reads the switch; `getBool` is the remote values' getter (key, default).
    void LoadFirebaseRemoteCallback(const std::function<bool(std::string_view, bool)>& getBool) {
        if (getBool)
            firebaseAppShowHighlights =
                getBool(KEY_FIREBASE_REPORT_CARD_IN_FLOW, defaultInAppReportCardInFlowValue());
    }

    KVT::Stats::KVTStatistics::RecordList GenerateAllRequiredStatistics(
        const AvailableLinkedStats& linked);
    // Binds the definitions to the statistics and rolls weekly records over.
    void OnLoadStatistics(TBX::Stats::TBXStatistics& stats);
    void DoFirstUpdate() override;
    void UpdateGameStatisticsOnGameCompleted();
    std::vector<std::shared_ptr<TBXReportCardStatisticDefinition>>
    GetAllAcceptableDefinitionsForPlayerProfile();
    std::vector<std::shared_ptr<TBXReportCardStatisticDefinition>>
    CalculateStatisticsToShowOnReportCard();
    void MarkAsSeenIncreasedRecords();
    const TBXReportCardConfiguration& GetConfiguration() const { return configuration; }

    bool firebaseAppShowHighlights = false;

private:
    TBXReportCardConfiguration configuration;
    TBX::Stats::TBXStatistics* statistics = nullptr;
};

}  // namespace TBX::ReportCard
