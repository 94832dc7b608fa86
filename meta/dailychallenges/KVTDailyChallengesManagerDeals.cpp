// The deal of a day: from the cache when it holds it, else asked of the
// winning-deals service; and the cache, filled with the next playable days.
#include <algorithm>

#include "foundations/logging/KVTLogger.h"
#include "meta/dailychallenges/KVTDailyChallengesManager.h"

namespace KVT::Common {

using System::DateTime;

std::int32_t KVTDailyChallengesManager::GetDailyChallengeDealTypeIndex(
    bool useDealTypeFromCurrentDeal) const {
    // Passing false gives the fixed index 0 whatever deal is being played. The cache lookup by
    // date alone and FillCache both pass false, so they read the same list of the cache.
    return useDealTypeFromCurrentDeal ? GetCurrentDealTypeIndex() : 0;
}

KVTNetworkRequestHandle KVTDailyChallengesManager::GetChallengeForDay(
    DateTime date, DateTime, const OnChallengeLoaded& callback) {
    // A cache hit runs the callback before this method returns and hands back a default handle. A
    // miss answers through the request's callback instead, so a caller must be ready for its
    // callback to run while it is still inside this call.
    if (DealPtr cached = GetDailyChallengeFromCache(date, GetDailyChallengeDealTypeIndex(false))) {
        if (callback) callback(std::move(cached));
        return {};
    }
    // The REST layer owns the request until it ends; the caller gets a handle.
    return KVTNetworkRequestHandle(RequestWinningDealAsynch(date, [callback](DealPtr deal) {
        if (callback) callback(std::move(deal));
    }));
}

KVTRESTRequestHandle KVTDailyChallengesManager::RequestWinningDealAsynch(
    DateTime date, DailyChallengeReceived callback) {
    const KVTDailyChallengeRequestInfo info(0, date);
    // The info made above is of the type that GetRequestParams casts to, so the empty dictionary
    // only serves to unwrap the optional.
    QueryDictionary params = GetRequestParams(info).value_or(QueryDictionary{});
    return Base::RequestWinningDealAsynch(
        params, [this, alive = std::weak_ptr<int>(alive_), date,
                 callback = std::move(callback)](const KVTRESTResponse& response) {
            // A reply after the manager is gone has nobody to build its deal.
            DealPtr deal = alive.expired() ? nullptr : HandleRESTResponseForDay(response, date);
            // The callback runs in every case, with null when the manager is gone or the reply
            // gave no deal. A callback that uses the manager therefore needs its own alive check,
            // as the one in FillCache has.
            if (callback) callback(std::move(deal));
        });
}

std::optional<KVTDailyChallengesManager::QueryDictionary>
KVTDailyChallengesManager::GetRequestParams(
    const WinningDeals::KVTWinningDealRequestInfoBase& info) {
    // The pointer form of dynamic_cast gives null for another info type, where the reference form
    // would throw.
    const auto* daily = dynamic_cast<const KVTDailyChallengeRequestInfo*>(&info);
    if (daily == nullptr) {
        KVTLogger::LogError("Info object is null or an incorrect type.");
        return std::nullopt;
    }
    return GetDailyChallengeRequestParams(*daily);
}

KVTDailyChallengesManager::DealPtr KVTDailyChallengesManager::HandleRESTResponseForDay(
    const KVTRESTResponse& response, DateTime date) {
    // Only a completed reply with status 200 carries a deal.
    if (response.responseStatus != KVTResponseStatus::Completed ||
        response.statusCode != KVTHttpStatusCode::OK)
        return nullptr;
    // A reply that can't be parsed ends as null, just like a failed request, so callers can't tell
    // the two apart. The date comes from the request and not from the reply.
    const auto result = ParseResponseXml(response.content);
    if (!result) return nullptr;
    return CreateDealFromParserResult(*result, date);
}

// ---------------------------------------------------------------------------
// The cache

KVTDailyChallengesManager::DealPtr KVTDailyChallengesManager::FindCachedDeal(
    DateTime date, std::int32_t dealTypeIndex) const {
    const auto* deals = winningDealsCache.Find(dealTypeIndex);
    if (deals == nullptr) return nullptr;
    // Both sides are cut to the day, so asking for 5 March 14:30 finds a deal dated 5 March 00:00.
    const DateTime day = date.Date();
    for (const DealPtr& deal : *deals) {
        if (deal && deal->date.Date() == day) {
            // The mark is set on the cached deal itself, through the pointer, although the method
            // is const. CacheContainsDate also comes through here, so merely asking whether a day
            // is cached sets it too.
            deal->isFromCache = true;
            return deal;
        }
    }
    return nullptr;
}

KVTDailyChallengesManager::DealPtr KVTDailyChallengesManager::GetDailyChallengeFromCache(
    DateTime date) const {
    return FindCachedDeal(date, GetDailyChallengeDealTypeIndex(false));
}

KVTDailyChallengesManager::DealPtr KVTDailyChallengesManager::GetDailyChallengeFromCache(
    DateTime date, std::int32_t dealTypeIndex) const {
    return FindCachedDeal(date, dealTypeIndex);
}

bool KVTDailyChallengesManager::CacheContainsDate(DateTime date) const {
    return GetDailyChallengeFromCache(date) != nullptr;
}

bool KVTDailyChallengesManager::CacheContainsDate(DateTime date, std::int32_t dealTypeIndex) const {
    return GetDailyChallengeFromCache(date, dealTypeIndex) != nullptr;
}

std::vector<DateTime> KVTDailyChallengesManager::GetDailyChallengeDatesInCache(
    std::int32_t dealTypeIndex) const {
    // The dates come out in list order with their times cut off, and the result is empty when the
    // type has no list. FillCache passes them on as the days it already holds.
    std::vector<DateTime> dates;
    if (const auto* deals = winningDealsCache.Find(dealTypeIndex)) {
        for (const DealPtr& deal : *deals) {
            if (deal) dates.push_back(deal->date.Date());
        }
    }
    return dates;
}

bool KVTDailyChallengesManager::CheckIfCacheIsValid() const {
    auto& record = const_cast<KVTDailyChallengesManager*>(this)->archives();
    for (const auto& [type, deals] : winningDealsCache.lists()) {
        for (const DealPtr& deal : deals) {
            if (!deal) continue;
            // One deal whose day is not playable or is already completed makes the whole cache
            // invalid, and ValidateCache then empties all of it. ClearInvalidCachedDeals applies
            // the same test but removes just the deals that fail it.
            if (!record.CheckIfDateIsPlayable(deal->date) ||
                record.HasChallengeBeenCompleted(deal->date))
                return false;
        }
    }
    return true;
}

void KVTDailyChallengesManager::ValidateCache() {
    if (!CheckIfCacheIsValid()) ClearCache();
}

bool KVTDailyChallengesManager::ClearInvalidCachedDeals() {
    auto& record = archives();
    // The deals are gathered first and removed afterwards, because removing from the lists while
    // the loops walk them could invalidate their iterators.
    std::vector<DealPtr> invalid;
    for (const auto& [type, deals] : winningDealsCache.lists()) {
        for (const DealPtr& deal : deals) {
            if (deal && (!record.CheckIfDateIsPlayable(deal->date) ||
                         record.HasChallengeBeenCompleted(deal->date)))
                invalid.push_back(deal);
        }
    }
    for (const DealPtr& deal : invalid) Base::RemoveDealFromCache(*deal);
    // True means that nothing had to be removed, false that at least one deal was invalid.
    return invalid.empty();
}

void KVTDailyChallengesManager::RemoveDealFromCache(const KVTDealBase& deal) {
    Base::RemoveDealFromCache(deal);
}

void KVTDailyChallengesManager::FillCache() {
    ValidateCache();
    if (IsCacheFull()) return;
    const std::int32_t typeIndex = GetDailyChallengeDealTypeIndex(false);
    // With a maximum of 7 and 5 deals cached for this type, 2 dates are asked for below.
    const std::int32_t free = GetMaxCacheCount() - GetCurrentCacheSize(typeIndex);
    if (free < 0) {
        ClearCache();
        return;
    }
    const DateTime today = ServerNow().Date();
    const std::vector<DateTime> dates = archives().GetNextAvailableDailyChallengeDates(
        today, today, free, GetDailyChallengeDatesInCache(typeIndex));
    for (const DateTime& date : dates) {
        GetChallengeForDay(date, today, [this, alive = std::weak_ptr<int>(alive_)](DealPtr deal) {
            // The alive check has to come before anything that touches the manager, as a reply can
            // arrive after it is gone. A null deal leaves its place empty until a later FillCache.
            if (alive.expired() || !deal) return;
            // Room and duplicates are tested again for each reply, since other replies may have
            // added deals after the free places were counted.
            if (IsCacheFull() || CacheContainsDealId(*deal)) return;
            AddWinningDealToCache(std::move(deal));
        });
    }
}

}  // namespace KVT::Common
