/*
 * Creates the records behind each report-card statistic, links them so that a value set on one
 * reaches the others, and picks what the profile page and the after-game highlights show. A
 * definition names its records by key and finds them again by the same key in the bound statistics
 * object, so it holds no record pointers. The calls build on each other: generate the records and
 * hand them to the statistics object, bind it with OnLoadStatistics, then run the first update and
 * the game updates. Until a definition is bound its lookups find nothing, and the getters fall
 * back to null, false or -1.
 */
#include "player/reportcard/TBXReportCard.h"

#include <algorithm>

#include "foundations/logging/KVTLogger.h"

namespace TBX::ReportCard {

using KVT::Common::KVTLogger;
using KVT::Stats::CumulativeRecord;
using KVT::Stats::IIntegerValueRecord;
using KVT::Stats::IntRecord;
using KVT::Stats::MaximumRecord;
using KVT::Stats::Record;
using TBX::Stats::ThisWeekRecord;
using T = TBXReportCardTimeframe;

// The suffix ends the key a record is saved under, so changing one cuts existing saves off from
// their record. The current streak uses "Now": the statistic WinStreak gets the key
// rcWinStreakNow.
std::string TimeframeKeySuffix(T t) {
    switch (t) {
        case T::Lifetime:
            return "Lifetime";
        case T::BestWeek:
            return "BestWeek";
        case T::BestEver:
            return "BestEver";
        case T::ThisWeek:
            return "ThisWeek";
        case T::CurrentStreak:
            return "Now";
        case T::ThisGame:
            return "ThisGame";
        case T::BestThisWeek:
            return "BestThisWeek";
    }
    // A number outside the enumeration still gets a key of its own, such as a suffix of 9 for the
    // value 9, though MakeRecordByTimeframe makes no record for it.
    return std::to_string(static_cast<int>(t));
}

std::string GetLocKeyByTimeframe(T t) {
    switch (t) {
        case T::Lifetime:
            return "REPORTCARD_TIMEFRAME_LIFETIME";
        case T::BestWeek:
            return "REPORTCARD_TIMEFRAME_BEST_WEEK";
        case T::BestEver:
            return "REPORTCARD_TIMEFRAME_BEST_EVER";
        case T::ThisWeek:
            return "REPORTCARD_TIMEFRAME_THIS_WEEK";
        case T::CurrentStreak:
            return "REPORTCARD_TIMEFRAME_CURRENT_STREAK";
        case T::ThisGame:
            return "REPORTCARD_TIMEFRAME_THIS_GAME";
        case T::BestThisWeek:
            return "REPORTCARD_TIMEFRAME_BEST_THIS_WEEK";
    }
    return "INVALID_KEY";
}

std::optional<std::string> GetComparisonAwardLocKeyByTimeframe(T t) {
    if (t == T::BestEver) return "REPORTCARD_COMPARISON_BEST_EVER";
    if (t == T::BestThisWeek) return "REPORTCARD_COMPARISON_BEST_THIS_WEEK";
    return std::nullopt;
}

namespace {

// The cast gives null both for a missing record and for one without an integer value, so callers
// can pass a lookup result straight in.
std::optional<std::int32_t> IntValueOf(const Record* r) {
    if (auto* v = dynamic_cast<const IIntegerValueRecord*>(r)) return v->GetValue();
    return std::nullopt;
}

// Priority 0 sorts after every other priority.
template <typename Key>
void SortByPriority(std::vector<std::shared_ptr<TBXReportCardStatisticDefinition>>& list, Key key) {
    // The sort is stable, so statistics with equal priority keep the order they arrive in.
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
        const std::int32_t pa = key(*a), pb = key(*b);
        // Exactly one of the two is zero here, and that one goes last: priorities 0, 7, 3 come out
        // as 3, 7, 0.
        if ((pa == 0) != (pb == 0)) return pb == 0;
        return pa < pb;
    });
}

// Appends the records of every id found in the map. Empty and unknown ids add nothing, and an id
// listed twice adds its records twice.
void Gather(const std::vector<std::string>& ids, const AvailableLinkedStats& linked,
            std::vector<CumulativeRecord*>& out) {
    for (const std::string& id : ids) {
        if (id.empty()) continue;
        if (auto it = linked.find(id); it != linked.end()) {
            out.insert(out.end(), it->second.begin(), it->second.end());
        }
    }
}

}  // namespace

// ---- Definition ----

std::unique_ptr<Record> TBXReportCardStatisticDefinition::MakeRecordByTimeframe(
    T t, const AvailableLinkedStats& linked) {
    const std::string key = MakeStatisticSerializableKeyForTimeframe(t);
    switch (t) {
        case T::Lifetime: {
            // A lifetime value has three possible sources, tried in order: the combined record of
            // a linked id, a percentage of linked records, and a plain counter. A linked id that
            // the map doesn't know falls through to the next source.
            if (!linkedLifetimeId.empty()) {
                if (auto it = linked.find(linkedLifetimeId); it != linked.end()) {
                    return std::make_unique<TBX::Stats::CombinedAllModesCumulativeRecord>(
                        key, it->second);
                }
            }
            std::vector<CumulativeRecord*> divisors, values;
            Gather(linkedPercentageDivisorId, linked, divisors);
            // A percentage needs at least one record on both sides. With values but no divisor, or
            // the reverse, the statistic gets the plain counter below.
            if (!linkedPercentageValueId.empty() && !divisors.empty()) {
                Gather(linkedPercentageValueId, linked, values);
                if (!values.empty()) {
                    return std::make_unique<TBX::Stats::CalculatedPercentageRecord>(key, values,
                                                                                    divisors);
                }
            }
            return std::make_unique<CumulativeRecord>(key);
        }
        case T::BestWeek:
        case T::BestEver:
            return std::make_unique<TBX::Stats::TrackableMaximumRecord>(key);
        case T::ThisWeek:
            // The list of best-week records starts empty because the BestWeek record may not exist
            // yet; GenerateAllRequiredStatistics links the two once both are made.
            return std::make_unique<ThisWeekRecord>(key, KVT::System::DayOfWeek::Sunday, 0,
                                                    std::vector<MaximumRecord*>{}, false, false);
        case T::CurrentStreak:
            return std::make_unique<IntRecord>(key, KVT::Common::MergeStrategy::None);
        case T::ThisGame:
            return GenerateModelRecord(key);
        case T::BestThisWeek:
            return std::make_unique<ThisWeekRecord>(key, KVT::System::DayOfWeek::Sunday, 0,
                                                    std::vector<MaximumRecord*>{}, true, true);
    }
    // Reached only for a number outside the enumeration; the manager skips the null.
    return nullptr;
}

std::unique_ptr<Record> TBXReportCardStatisticDefinition::GenerateModelRecord(
    const std::string& key) {
    KVTLogger::LogErrorFormatAsException("This statistic {0} does not support a model record", key);
    return nullptr;
}

std::unique_ptr<Record> TBXReportCardModelStatisticDefinition::GenerateModelRecord(
    const std::string& key) {
    // ModelRecord wants a model object, but the figure comes from thisGameValue, so an empty
    // static object stands in and the getter never returns null.
    struct Model {};
    static const Model model;
    // The record keeps a pointer to this definition, so the definition must outlive it. The
    // function is looked up at the time of the call, which lets thisGameValue be set after the
    // record is made.
    return std::make_unique<TBX::Stats::ModelRecord<Model>>(
        key, [] { return &model; },
        [this](const Model&) { return thisGameValue ? thisGameValue() : 0; });
}

std::vector<TBXReportCardStatisticRecord> TBXReportCardStatisticDefinition::GetRecords(
    bool includeThisGameStats) const {
    std::vector<TBXReportCardStatisticRecord> out;
    if (!statistics) return out;
    for (const auto& link : statisticCriteria) {
        const T t = link.timeframeType;
        if (t == T::ThisGame && !includeThisGameStats) continue;
        if (auto* record = statistics->GetRecord(MakeStatisticSerializableKeyForTimeframe(t)))
            out.push_back({t, record});
    }
    return out;
}

Record* TBXReportCardStatisticDefinition::GetRecordByTimeframe(T t) const {
    // Searching the kept timeframes means that one not listed in statisticCriteria gives null,
    // even if the statistics object holds a record under its key.
    for (const auto& entry : GetRecords(true))
        if (entry.timeframe == t) return entry.record;
    return nullptr;
}

std::int32_t TBXReportCardStatisticDefinition::GetValueForDescriptionForTimeframe(T t) const {
    // A missing record reads as -1, which GetDescriptionText takes as no text and which falls
    // below every positive highlights requirement.
    return IntValueOf(GetRecordByTimeframe(t)).value_or(-1);
}

// Seeds empty records from the older records named by the migration ids. Zero counts as empty, so
// a record that already has a value is left alone when this runs again.
void TBXReportCardStatisticDefinition::DoFirstUpdate(TBX::Stats::TBXStatistics& stats) {
    auto* bestEver = dynamic_cast<MaximumRecord*>(GetRecordByTimeframe(T::BestEver));
    auto* streak = dynamic_cast<IntRecord*>(GetRecordByTimeframe(T::CurrentStreak));
    auto* lifetime = dynamic_cast<CumulativeRecord*>(GetRecordByTimeframe(T::Lifetime));
    auto* bestWeek = dynamic_cast<MaximumRecord*>(GetRecordByTimeframe(T::BestWeek));
    // The streak is seeded only while best ever is still zero, so this must come before best ever
    // is seeded below; the other way round, the fresh best would block it.
    if (bestEver && !migrationRecordForCurrentStreakId.empty() && bestEver->value() == 0 &&
        streak && streak->value() == 0) {
        streak->SetValue(
            stats.GetHighestRecordValueFromAllModes(migrationRecordForCurrentStreakId));
    }
    // Lifetime takes the sum over the modes while best ever takes the highest: modes holding 3 and
    // 5 give a lifetime of 8 but a best of 5.
    if (lifetime && !migrationRecordForLifetimeId.empty() && lifetime->value() == 0) {
        lifetime->SetValue(stats.GetSumRecordValueFromAllModes(migrationRecordForLifetimeId));
    }
    if (bestEver && !migrationRecordForBestEverId.empty() && bestEver->value() == 0) {
        bestEver->SetValue(stats.GetHighestRecordValueFromAllModes(migrationRecordForBestEverId));
    }
    // A positive lifetime means some week counted at least one, so 1 is the lowest best week that
    // agrees with it. It reads the lifetime after the migration above, so a migrated total counts
    // too.
    if (bestWeek && lifetime && lifetime->value() > 0 && bestWeek->value() == 0) {
        bestWeek->SetValue(1);
    }
}

bool TBXReportCardStatisticDefinition::DidAchieveStatThisGame() const {
    const Record* r = GetRecordByTimeframe(T::ThisGame);
    // A statistic that doesn't list ThisGame has no model record here, so it never counts as
    // achieved and stays out of the highlights.
    auto* model = dynamic_cast<const TBX::Stats::TBXIModelRecord*>(r);
    return model && model->GetValue() > 0;
}

bool TBXReportCardStatisticDefinition::HasRecentlyIncreasedWeeklyBestRecords() const {
    for (T t : {T::BestWeek, T::BestThisWeek}) {
        // The first of the two records that supports marks answers alone; BestThisWeek is asked
        // only if BestWeek is missing or has no marks.
        if (auto* m =
                dynamic_cast<const TBX::Stats::TBXIMarkIncreasedRecord*>(GetRecordByTimeframe(t))) {
            return m->HasBeenIncreased();
        }
    }
    return false;
}

void TBXReportCardStatisticDefinition::MarkAsSeenIncreasedRecords() {
    for (const auto& link : statisticCriteria) {
        if (auto* m = dynamic_cast<TBX::Stats::TBXIMarkIncreasedRecord*>(
                GetRecordByTimeframe(link.timeframeType))) {
            m->MarkHasSeenIncrease();
        }
    }
}

bool TBXReportCardStatisticDefinition::HasComparisonAward(T t) const {
    if (std::find(allowedComparisonAwards.begin(), allowedComparisonAwards.end(), t) ==
        allowedComparisonAwards.end()) {
        return false;
    }
    const Record* other = nullptr;
    // Best ever is measured against the running streak, and against this game's value for
    // statistics that keep no streak.
    if (t == T::BestEver) {
        other = GetRecordByTimeframe(T::CurrentStreak);
        if (!other) other = GetRecordByTimeframe(T::ThisGame);
    } else {
        other = GetRecordByTimeframe(T::ThisWeek);
    }
    const auto a = IntValueOf(GetRecordByTimeframe(t));
    const auto b = IntValueOf(other);
    // Equality is enough because the links have already carried a new high into the best record: a
    // streak of 4 that lifts the best to 4 matches, while a streak of 4 under a best of 7 does
    // not.
    return a && b && *a == *b;
}

std::optional<std::string> TBXReportCardStatisticDefinition::GetDescriptionText() const {
    const std::int32_t v = GetValueForDescriptionForTimeframe(descriptionTimeframe);
    if (v < 0) return std::nullopt;
    // The singular text is used for exactly 1 and only if there is one; 0 and larger values, or a
    // missing singular, use the general text.
    if (v == 1 && !descriptionSingularText.empty()) return descriptionSingularText;
    if (descriptionText.empty()) return std::nullopt;
    return descriptionText;
}

std::optional<std::string> TBXReportCardStatisticDefinition::GetComparisonAwardText() {
    // The cache is shared with GetEmphasisAwardText: whichever getter finds a text first decides
    // what both return until the cache is cleared.
    if (!runtimeCachedBadgeText.empty()) return runtimeCachedBadgeText;
    for (T t : allowedComparisonAwards) {
        if (!HasComparisonAward(t)) continue;
        if (auto key = GetComparisonAwardLocKeyByTimeframe(t)) {
            runtimeCachedBadgeText = *key;
            return runtimeCachedBadgeText;
        }
    }
    return std::nullopt;
}

std::optional<std::string> TBXReportCardStatisticDefinition::GetEmphasisAwardText(
    const std::function<std::optional<std::string>()>& pickEmphasisText) {
    // Without the cache each call could draw another random text, and the badge would change while
    // it is on show.
    if (!runtimeCachedBadgeText.empty()) return runtimeCachedBadgeText;
    // The default requirement of 0 turns the emphasis award off. With a requirement of 40, a value
    // of 40 earns it and 39 does not.
    if (emphasisAwardRequirement < 1) return std::nullopt;
    const auto v = IntValueOf(GetRecordByTimeframe(T::ThisGame));
    if (!v || *v < emphasisAwardRequirement) return std::nullopt;
    auto text = pickEmphasisText ? pickEmphasisText() : std::nullopt;
    if (text) runtimeCachedBadgeText = *text;
    return text;
}

std::optional<std::string> TBXReportCardConfiguration::GetRandomizedEmphasisAwardText(
    const std::function<int(int, int)>& randomRange) const {
    const int n = static_cast<int>(availableEmphasisAwardText.size());
    if (n < 1) {
        KVTLogger::LogErrorFormatAsException("WARNING, emphasis award text is empty");
        return std::nullopt;
    }
    // The clamp keeps the index valid even if the given range includes its upper end: with two
    // texts a result of 2 becomes 1. Without a random function the first text is used.
    const int i = std::clamp(randomRange ? randomRange(0, n) : 0, 0, n - 1);
    if (availableEmphasisAwardText[i].empty()) {
        KVTLogger::LogErrorFormatAsException("WARNING, emphasis award text is missing");
        return std::nullopt;
    }
    return availableEmphasisAwardText[i];
}

// ---- Manager ----

KVT::Stats::KVTStatistics::RecordList TBXReportCardManager::GenerateAllRequiredStatistics(
    const AvailableLinkedStats& linked) {
    KVT::Stats::KVTStatistics::RecordList out;
    for (const auto& def : configuration.statistics) {
        // These pointers stay valid after the records move into the list, since only ownership
        // moves and not the records themselves.
        std::map<T, Record*> made;
        for (const auto& link : def->statisticCriteria) {
            const T t = link.timeframeType;
            auto r = def->MakeRecordByTimeframe(t, linked);
            if (!r) continue;
            made[t] = r.get();
            out.push_back(std::move(r));
        }
        auto get = [&](T t) { return made.count(t) ? made[t] : nullptr; };
        // Linking waits for a second pass because a timeframe may be listed before its partner,
        // and a link needs both records.
        for (const auto& link : def->statisticCriteria) {
            const T t = link.timeframeType;
            if (t == T::ThisWeek) {
                auto* week = dynamic_cast<ThisWeekRecord*>(get(T::ThisWeek));
                auto* best = dynamic_cast<MaximumRecord*>(get(T::BestWeek));
                if (week && best) week->LinkBestWeekRecords({best});
            } else if (t == T::Lifetime) {
                auto* week = dynamic_cast<ThisWeekRecord*>(get(T::ThisWeek));
                if (!week) continue;
                // The combined record has to be tested first. It is derived from the modes, so the
                // week is linked to each mode's own counter instead.
                if (dynamic_cast<TBX::Stats::CombinedAllModesCumulativeRecord*>(get(T::Lifetime))) {
                    // The lookup cannot throw: a combined record is made only if this id was found
                    // in the same map.
                    for (CumulativeRecord* mode : linked.at(def->linkedLifetimeId)) {
                        mode->AddLinkedIntRecord(*week);
                    }
                } else if (auto* life = dynamic_cast<CumulativeRecord*>(get(T::Lifetime))) {
                    life->AddLinkedIntRecord(*week);
                }
            } else if (t == T::BestEver) {
                auto* bestEver = dynamic_cast<MaximumRecord*>(get(T::BestEver));
                auto* bestThisWeek = dynamic_cast<ThisWeekRecord*>(get(T::BestThisWeek));
                if (bestEver && bestThisWeek) bestEver->AddLinkedIntRecord(*bestThisWeek);
            } else if (t == T::CurrentStreak) {
                auto* streak = dynamic_cast<IntRecord*>(get(T::CurrentStreak));
                auto* bestEver = dynamic_cast<MaximumRecord*>(get(T::BestEver));
                // Together with the link above this forms a chain, in which a new streak reaches
                // best ever and from there the best of this week.
                if (streak && bestEver) streak->AddLinkedIntRecord(*bestEver);
            }
        }
    }
    return out;
}

void TBXReportCardManager::OnLoadStatistics(TBX::Stats::TBXStatistics& stats) {
    // The manager and its definitions keep this plain pointer, so the statistics object must
    // outlive their use of it.
    statistics = &stats;
    for (const auto& def : configuration.statistics) def->Bind(&stats);
    stats.UpdateAllThisWeekRolloverDates();
}

void TBXReportCardManager::DoFirstUpdate() {
    if (!statistics) return;
    for (const auto& def : configuration.statistics) def->DoFirstUpdate(*statistics);
}

void TBXReportCardManager::UpdateGameStatisticsOnGameCompleted() {
    for (const auto& def : configuration.statistics) def->UpdateGameStatistics();
}

std::vector<std::shared_ptr<TBXReportCardStatisticDefinition>>
TBXReportCardManager::GetAllAcceptableDefinitionsForPlayerProfile() {
    if (statistics) statistics->UpdateAllThisWeekRolloverDates();
    // Sorting works on a copy, so the configured order survives. The definitions themselves are
    // shared, so clearing their badge texts below affects every holder.
    auto list = configuration.statistics;
    SortByPriority(list, [](const auto& d) { return d.profilePagePriority; });
    for (const auto& d : list) d->ClearRuntimeCachedBadgeText();
    return list;
}

std::vector<std::shared_ptr<TBXReportCardStatisticDefinition>>
TBXReportCardManager::CalculateStatisticsToShowOnReportCard() {
    if (statistics) statistics->UpdateAllThisWeekRolloverDates();
    std::vector<std::shared_ptr<TBXReportCardStatisticDefinition>> kept;
    // Starting from the profile list makes equal report-card priorities follow the profile order.
    // It also clears the badge texts, so each calculation lets the awards be chosen anew.
    for (const auto& d : GetAllAcceptableDefinitionsForPlayerProfile()) {
        if (!d->allowedOnHighlights || !d->DidAchieveStatThisGame()) continue;
        // A requirement of 0 sets no threshold. The value compared is the one the description
        // shows, not always this game's: a streak of 1 with a requirement of 2 is left out.
        if (d->highlightsValueRequirement > 0 &&
            d->GetValueForDescriptionForTimeframe(d->descriptionTimeframe) <
                d->highlightsValueRequirement) {
            continue;
        }
        kept.push_back(d);
    }
    SortByPriority(kept, [](const auto& d) { return d.reportCardPriority; });
    return kept;
}

void TBXReportCardManager::MarkAsSeenIncreasedRecords() {
    for (const auto& def : configuration.statistics) def->MarkAsSeenIncreasedRecords();
}

}  // namespace TBX::ReportCard
