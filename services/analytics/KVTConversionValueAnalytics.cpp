/*
 * Turns lifetime counter values into one-time milestone events. The constructor fills a map with
 * one ConversionEvent per kind, and the outer class only looks up the entry for a kind and passes
 * the value on. The entry compares the value with its milestone set and with its record of what
 * was logged before, then sends and records it. Saving and loading cover just those records: the
 * milestone sets and day thresholds are set up in code, so they have to be configured on each run.
 */
#include "services/analytics/KVTConversionValueAnalytics.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "services/analytics/KVTAnalyticsManager.h"

namespace KVT::Analytics {

using Type = KVTConversionEventType;

namespace {

// Both ends are included and the extra values are merged in, so Range(1, 3, {5, 8}) gives 1, 2, 3,
// 5 and 8. Each call builds a new set; kinds share milestones only when they are given the same
// pointer.
std::shared_ptr<std::set<int>> Range(int first, int last, std::initializer_list<int> more = {}) {
    auto values = std::make_shared<std::set<int>>();
    for (int v = first; v <= last; ++v) values->insert(v);
    values->insert(more.begin(), more.end());
    return values;
}

// Whether the kind also goes to the event service.
bool AlsoToEventService(Type type) {
    return type == Type::PaidInterstitialAndRVImpression || type == Type::LevelUp ||
           type == Type::GamesWon || type == Type::EventsBadgeEarned;
}

}  // namespace

KVTConversionValueAnalytics::ConversionEvent::ConversionEvent(
    KVTConversionEventType type, std::string prefix, std::string format,
    std::shared_ptr<std::set<int>> valueSet)
    : conversionEventType(type),
      storagePrefix(std::move(prefix)),
      eventNameFormatString(std::move(format)),
      values(std::move(valueSet)) {}

std::string KVTConversionValueAnalytics::ConversionEvent::NameFor(
    std::string_view valueText) const {
    std::string name = eventNameFormatString;
    // Replaces the first placeholder, whose length is 3, so "imp_{0}" with "7" becomes "imp_7". A
    // format without a placeholder is returned unchanged.
    if (const auto at = name.find("{0}"); at != std::string::npos) name.replace(at, 3, valueText);
    return name;
}

void KVTConversionValueAnalytics::ConversionEvent::LogEvent(int argValue,
                                                            std::string_view argEventNameOverride) {
    // The match is exact, not "at least": with milestones 10 and 12, a value of 11 logs nothing.
    if (!values->contains(argValue) || loggedValues.contains(argValue)) return;
    // The override changes only the name. The record is kept by value, so a value logged under an
    // override is not logged again under the default name.
    const std::string name = argEventNameOverride.empty() ? NameFor(std::to_string(argValue))
                                                          : std::string(argEventNameOverride);
    if (auto* analytics = KVTAnalyticsManager::instance()) {
        analytics->LogEvent(AnalyticsServices::FirebaseAndAppsFlyer, name, nullptr);
        if (AlsoToEventService(conversionEventType))
            analytics->LogEvent(AnalyticsServices::TreasureData, name, nullptr);
    }
    loggedValues.insert(argValue);
}

// Works independently of the milestone set and loggedValues; only dxValues decides. One call can
// log several thresholds: for "games_won_{0}", value 5 with thresholds 1, 3 and 7 on day 2 skips 1
// and logs "games_won_5xd3" and "games_won_5xd7".
void KVTConversionValueAnalytics::ConversionEvent::LogDxEvent(int argValue,
                                                              int argDaysSinceInstall) {
    auto thresholds = dxValues.find(argValue);
    if (thresholds == dxValues.end()) return;
    for (int t : thresholds->second) {
        // The record key is "5x3" while the event name has "5xd3". The key is what gets saved, so
        // changing its form would make old records miss and their events go out again.
        const std::string key = std::to_string(argValue) + "x" + std::to_string(t);
        // The threshold day itself still counts: threshold 3 is met on day 3 and missed on day 4.
        if (t < argDaysSinceInstall || loggedDxValues.contains(key)) continue;
        const std::string name = NameFor(std::to_string(argValue) + "xd" + std::to_string(t));
        if (auto* analytics = KVTAnalyticsManager::instance())
            analytics->LogEvent(AnalyticsServices::FirebaseAndAppsFlyer, name, nullptr);
        loggedDxValues.insert(key);
    }
}

// Writes the values with a blank after each, as in "1 2 5 ", and the Dx keys with commas between
// them, as in "5x3,5x7". LoadMyData splits on the same separators, so the two must change
// together.
void KVTConversionValueAnalytics::ConversionEvent::SaveMyData(Common::KVTIStorageWriter& w) {
    std::string logged;
    for (int v : loggedValues) logged += std::to_string(v) + " ";
    std::string dx;
    for (const auto& key : loggedDxValues) {
        if (!dx.empty()) dx += ",";
        dx += key;
    }
    w.SetString(LOGGED_VALUES_KEY, logged);
    w.SetString(LOGGED_DX_VALUES_KEY, dx);
}

void KVTConversionValueAnalytics::ConversionEvent::LoadMyData(Common::KVTIStorageReader& r) {
    const std::string logged = r.GetString(LOGGED_VALUES_KEY, "").value_or("");
    const std::string dx = r.GetString(LOGGED_DX_VALUES_KEY, "").value_or("");
    // Loading replaces the records in memory instead of adding to them; with nothing stored, both
    // sets end up empty.
    loggedValues.clear();
    std::string_view rest = logged;
    while (!rest.empty()) {
        const auto blank = rest.find(' ');
        const std::string_view item = rest.substr(0, blank);
        // The blank after the last value leaves an empty rest, which ends the loop; doubled blanks
        // give empty items, which are skipped.
        rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
        if (item.empty()) continue;
        int v = 0;
        const auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), v);
        // An item that is not wholly an integer, or does not fit an int, is recorded as 0, so "3
        // 4x 7 " loads as 0, 3 and 7.
        loggedValues.insert(ec == std::errc() && end == item.data() + item.size() ? v : 0);
    }
    loggedDxValues.clear();
    rest = dx;
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        // Dx keys are kept as text without parsing; one that matches no configured threshold has
        // no effect on logging and is written back at the next save.
        if (!item.empty()) loggedDxValues.emplace(item);
    }
}

KVTConversionValueAnalytics::KVTConversionValueAnalytics() {
    const auto add = [this](Type type, std::string prefix, std::string format,
                            std::shared_ptr<std::set<int>> values) {
        // emplace keeps the first entry, so adding a kind twice would leave the second definition
        // unused.
        _events.emplace(
            type, ConversionEvent(type, std::move(prefix), std::move(format), std::move(values)));
    };
    // Both kinds hold this one set, so AddValuesToEvent on either widens the milestones of both.
    // Their logged records remain separate.
    auto impressions = Range(1, 20);
    add(Type::InterstitialImpression, "InterstitialImpression", "imp_{0}", impressions);
    add(Type::PaidInterstitialAndRVImpression, "PaidInterstitialAndRVImpression", "paid_imp_{0}",
        impressions);
    add(Type::BonusCompleted, "BonusCompleted", "bonus_completed_{0}", Range(1, 5));
    add(Type::GoalCompleted, "GoalCompleted", "goal_completed_{0}", Range(1, 10));
    add(Type::DailyChallengeCompleted, "DailyChallengeCompleted", "dailychallenge_completed_{0}",
        Range(1, 8));
    add(Type::GamesDealt, "gamesDealt", "games_dealt_{0}",
        Range(1, 10, {12, 14, 16, 18, 20, 25, 30, 35, 40, 45, 50, 75, 100}));
    // An empty set means that no plain milestone is logged until AddValuesToEvent supplies some.
    // It must still be a real set, because LogEvent dereferences the pointer without a check.
    add(Type::LevelUp, "LevelUp", "Level_{0}", std::make_shared<std::set<int>>());
    add(Type::LeaguesTierReached, "LeaguesTierReached", "LeaguesTier_{0}",
        std::make_shared<std::set<int>>());
    add(Type::GamesWon, "GamesWon", "games_won_{0}", std::make_shared<std::set<int>>());
    add(Type::Sessions, "Sessions", "sessions_{0}", std::make_shared<std::set<int>>());
    add(Type::EventsBadgeEarned, "EventsBadgeEarned", "badge_collected_{0}", Range(1, 30));
}

// Gives null for a kind that is not in the map, which the callers treat as nothing to do. Map
// entries do not move, so the pointer stays usable while the entry exists.
KVTConversionValueAnalytics::ConversionEvent* KVTConversionValueAnalytics::Find(Type type) {
    auto found = _events.find(type);
    return found == _events.end() ? nullptr : &found->second;
}

void KVTConversionValueAnalytics::LogEvent(KVTConversionEventType argEvent, std::int32_t argValue) {
    auto* event = Find(argEvent);
    if (event == nullptr) return;
    event->LogEvent(argValue, {});
    // Runs whether or not the plain milestone was logged, since a value may have only day
    // thresholds. LogEventWithNameOverride has no such step.
    event->LogDxEvent(argValue, GetCalendarDaysSinceInstall());
}

void KVTConversionValueAnalytics::LogEventWithNameOverride(KVTConversionEventType argEvent,
                                                           std::int32_t argValue,
                                                           std::string_view argEventNameOverride) {
    if (auto* event = Find(argEvent)) event->LogEvent(argValue, argEventNameOverride);
}

// Adding a value logs nothing by itself; it takes effect the next time the counter is reported
// with exactly that value.
void KVTConversionValueAnalytics::AddValuesToEvent(KVTConversionEventType argEvent,
                                                   std::initializer_list<int> argValues) {
    if (auto* event = Find(argEvent)) event->values->insert(argValues.begin(), argValues.end());
}

void KVTConversionValueAnalytics::AddDxValuesToEvent(KVTConversionEventType argEvent, int argValue,
                                                     int argDayThreshold) {
    if (auto* event = Find(argEvent)) event->dxValues[argValue].insert(argDayThreshold);
}

// Counts date changes rather than full 24-hour spans: an install at 23:50 is one day old at 00:10.
// Without a manager or an install date source the answer is 0, which meets every threshold of 0 or
// more.
int KVTConversionValueAnalytics::GetCalendarDaysSinceInstall() const {
    auto* analytics = KVTAnalyticsManager::instance();
    if (analytics == nullptr || !analytics->facts.freshInstallDateTime) return 0;
    const auto install = analytics->facts.freshInstallDateTime().Date();
    const auto today = Common::KVTDateTime::Now().Date();
    // Rounds instead of truncating, so a difference a hair under a whole number of days does not
    // lose a day.
    return static_cast<int>(std::lround((today - install).TotalDays()));
}

void KVTConversionValueAnalytics::SaveMyData(Common::KVTIStorageWriter& w) {
    // The prefix keeps the entries' identical key names apart, for example "CVA_LevelUp".
    // LoadMyData builds the same prefix, so renaming one cuts a kind off from its saved records.
    for (auto& [type, event] : _events)
        w.SaveMyDataWithPrefix(event, std::string(STORAGE_PREFIX_FORMAT) + event.storagePrefix);
}

void KVTConversionValueAnalytics::LoadMyData(Common::KVTIStorageReader& r) {
    for (auto& [type, event] : _events)
        r.LoadMyDataWithPrefix(event, std::string(STORAGE_PREFIX_FORMAT) + event.storagePrefix);
}

}  // namespace KVT::Analytics
