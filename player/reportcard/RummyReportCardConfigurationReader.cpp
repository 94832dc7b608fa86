/*
 * Turns a JSON text into a report card configuration, tolerating bad entries where it can. Small
 * helpers read one field each and answer a missing or mistyped value with an empty result or a
 * fallback instead of throwing. The public function checks the document's outer shape, then builds
 * one shared definition per accepted statistic, in document order, and collects the reasons for
 * refusals in the caller's error text. Only a wrong outer shape gives no configuration; a refused
 * statistic costs just itself.
 */
#include "player/reportcard/RummyReportCardConfigurationReader.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

namespace Rummy::ReportCard {

namespace {

using nlohmann::json;
using TBX::ReportCard::TBXReportCardTimeframe;
using Stat = RummyReportCardStatisticsDefinition::ModelStat;

// A timeframe by name or by number; numbers outside the enumeration are
// kept (they make no record).
std::optional<TBXReportCardTimeframe> TimeframeOf(const json& v) {
    static const std::map<std::string, TBXReportCardTimeframe> kNames = {
        {"Lifetime", TBXReportCardTimeframe::Lifetime},
        {"BestWeek", TBXReportCardTimeframe::BestWeek},
        {"BestEver", TBXReportCardTimeframe::BestEver},
        {"ThisWeek", TBXReportCardTimeframe::ThisWeek},
        {"CurrentStreak", TBXReportCardTimeframe::CurrentStreak},
        {"ThisGame", TBXReportCardTimeframe::ThisGame},
        {"BestThisWeek", TBXReportCardTimeframe::BestThisWeek},
    };
    // The range is checked before narrowing to 32 bits: 4294967296 would otherwise turn into 0 and
    // pass for another timeframe. A number with a fraction part, even 1.0, is neither an integer
    // nor a string here and is refused below.
    if (v.is_number_integer()) {
        const auto n = v.get<std::int64_t>();
        if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
        return static_cast<TBXReportCardTimeframe>(static_cast<std::int32_t>(n));
    }
    if (!v.is_string()) return std::nullopt;
    const auto it = kNames.find(v.get<std::string>());
    if (it == kNames.end()) return std::nullopt;
    return it->second;
}

// Unlike a timeframe, a number is accepted only if it equals one of the named figures, because the
// figure later selects the calculation and an unlisted one would have none.
std::optional<Stat> StatOf(const json& v) {
    static const std::map<std::string, Stat> kNames = {
        {"GameWonByPlayer", Stat::GameWonByPlayer},
        {"BestRoundScore", Stat::BestRoundScore},
        {"TotalScoreBlowout", Stat::TotalScoreBlowout},
        {"ExcellentRounds", Stat::ExcellentRounds},
        {"Streak", Stat::Streak},
    };
    if (v.is_number_integer()) {
        for (const auto& [name, stat] : kNames)
            if (static_cast<std::int64_t>(stat) == v.get<std::int64_t>()) return stat;
        return std::nullopt;
    }
    if (!v.is_string()) return std::nullopt;
    const auto it = kNames.find(v.get<std::string>());
    if (it == kNames.end()) return std::nullopt;
    return it->second;
}

// Missing and non-string values both come back as an empty string, so a caller cannot tell them
// from an authored empty text.
std::string TextOf(const json& e, const char* key) {
    const auto it = e.find(key);
    return it != e.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The fallback covers a missing or non-integer value; an integer that is too large is clamped
// instead, so 3000000000 becomes 2147483647.
std::int32_t IntOf(const json& e, const char* key, std::int32_t fallback) {
    const auto it = e.find(key);
    if (it == e.end() || !it->is_number_integer()) return fallback;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(it->get<std::int64_t>(), INT32_MIN, INT32_MAX));
}

// Skips entries that are not strings and keeps the rest in order, repeats included.
std::vector<std::string> TextsOf(const json& e, const char* key) {
    std::vector<std::string> out;
    const auto it = e.find(key);
    if (it == e.end() || !it->is_array()) return out;
    for (const auto& v : *it)
        if (v.is_string()) out.push_back(v.get<std::string>());
    return out;
}

// Each timeframe once, in the order first named.
std::vector<TBXReportCardTimeframe> TimeframesOf(const json& e, const char* key) {
    std::vector<TBXReportCardTimeframe> out;
    const auto it = e.find(key);
    if (it == e.end() || !it->is_array()) return out;
    for (const auto& v : *it) {
        const auto t = TimeframeOf(v);
        // The comparison is on the converted value, so a name and its number count as the same
        // timeframe: BestEver, BestWeek, BestEver gives two entries.
        if (t && std::find(out.begin(), out.end(), *t) == out.end()) out.push_back(*t);
    }
    return out;
}

// The kept timeframes: objects {"timeframeType": timeframe}, each timeframe
// once, in the order first named; entries without a known timeframe dropped.
std::vector<TBX::ReportCard::TBXReportCardStatisticLink> LinksOf(const json& e, const char* key) {
    std::vector<TBX::ReportCard::TBXReportCardStatisticLink> out;
    const auto it = e.find(key);
    if (it == e.end() || !it->is_array()) return out;
    for (const auto& v : *it) {
        // The key must be known to exist before the lookup below, since operator[] on a const json
        // object may not be used with a missing key.
        if (!v.is_object() || !v.contains("timeframeType")) continue;
        const auto t = TimeframeOf(v["timeframeType"]);
        // Both the search and the insertion use a bare timeframe where a link is stored, so the
        // link type must keep comparing with one and converting from one.
        if (t && std::find(out.begin(), out.end(), *t) == out.end()) out.push_back(*t);
    }
    return out;
}

// Appends a reason, with "; " between reasons; a null `error` means that the caller does not want
// them.
void Note(std::string* error, const std::string& text) {
    if (!error) return;
    if (!error->empty()) *error += "; ";
    *error += text;
}

}  // namespace

// Success is told by the returned optional, not by `error`: a configuration can come back together
// with notes about statistics left out. An empty array gives a configuration without statistics.
std::optional<TBX::ReportCard::TBXReportCardConfiguration> ReadRummyReportCardConfiguration(
    const std::string& text, const RummyAppModelSource& appModel, std::string* error) {
    if (error) error->clear();
    // With exceptions turned off, malformed text yields a discarded value, which the next check
    // refuses along with non-object documents.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Note(error, "the report card's configuration is not a JSON object");
        return std::nullopt;
    }
    const auto list = root.find("statistics");
    if (list == root.end() || !list->is_array()) {
        Note(error, "the report card's configuration has no \"statistics\" array");
        return std::nullopt;
    }
    TBX::ReportCard::TBXReportCardConfiguration config;
    config.availableEmphasisAwardText = TextsOf(root, "availableEmphasisAwardText");
    std::set<std::string> ids;
    for (const json& e : *list) {
        // Entries that are not objects are dropped without a note.
        if (!e.is_object()) continue;
        const std::string id = TextOf(e, "statisticId");
        const auto stat =
            e.contains("modelRecordType") ? StatOf(e["modelRecordType"]) : std::nullopt;
        // This check comes before the id is recorded, so a refused entry does not reserve its id
        // and a later valid entry may still use it.
        if (id.empty() || !stat) {
            Note(error, "a statistic without an id or a known figure (\"" + id + "\")");
            continue;
        }
        // insert() reports false for a known id, so the first listing wins and the later one is
        // dropped.
        if (!ids.insert(id).second) {
            Note(error, "the statistic \"" + id + "\" is listed twice");
            continue;
        }
        auto d = std::make_shared<RummyReportCardStatisticsDefinition>(*stat);
        d->statisticId = id;
        // The definition is already constructed, but it looks this function up only when a value
        // is asked for, so assigning it now is early enough.
        d->getAppModel = appModel;
        d->statisticIcon = TextOf(e, "statisticIcon");
        d->titleText = TextOf(e, "titleText");
        d->descriptionText = TextOf(e, "descriptionText");
        d->descriptionSingularText = TextOf(e, "descriptionSingularText");
        // A missing or unknown timeframe leaves the definition's own default in place, as does a
        // non-boolean allowedOnHighlights below.
        if (e.contains("descriptionTimeframe"))
            if (auto t = TimeframeOf(e["descriptionTimeframe"])) d->descriptionTimeframe = *t;
        d->statisticCriteria = LinksOf(e, "statisticCriteria");
        d->emphasisAwardRequirement = IntOf(e, "emphasisAwardRequirement", 0);
        d->allowedComparisonAwards = TimeframesOf(e, "allowedComparisonAwards");
        if (const auto it = e.find("allowedOnHighlights"); it != e.end() && it->is_boolean())
            d->allowedOnHighlights = it->get<bool>();
        d->reportCardPriority = IntOf(e, "reportCardPriority", 0);
        d->highlightsValueRequirement = IntOf(e, "highlightsValueRequirement", 0);
        d->profilePagePriority = IntOf(e, "profilePagePriority", 0);
        d->linkedLifetimeId = TextOf(e, "linkedLifetimeId");
        d->linkedPercentageValueId = TextsOf(e, "linkedPercentageValueId");
        d->linkedPercentageDivisorId = TextsOf(e, "linkedPercentageDivisorId");
        d->migrationRecordForLifetimeId = TextOf(e, "migrationRecordForLifetimeId");
        d->migrationRecordForBestEverId = TextOf(e, "migrationRecordForBestEverId");
        d->migrationRecordForCurrentStreakId = TextOf(e, "migrationRecordForCurrentStreakId");
        config.statistics.push_back(std::move(d));
    }
    return config;
}

}  // namespace Rummy::ReportCard
