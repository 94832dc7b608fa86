/*
 * Keeps a stock of winning deals per deal type and answers lookups by game id from that stock or
 * from the service. Filling runs as a chain: FillCache sends one request, OnFillCacheResponse
 * files the parsed deal, and FillSubsequentCache starts the next, until the type is full or a
 * reply adds nothing. Failed requests re-enter the chain through a short timer that carries a
 * retry count. Lookups by id stand outside the chain and add nothing to the stock. Replies and
 * timers capture a weak reference to alive_ and test it before they touch the manager.
 */
#include "events/winningdeals/KVTPlayableWinningDealsManager.h"

#include <string>
#include <utility>

#include "foundations/engine_bound/KVTUtilDevice.h"
#include "foundations/extensions/DelegateExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/data/KVTGameLogicState.h"
#include "game/base/data/KVTGameWonResult.h"

namespace KVT::WinningDeals {

using Common::KVTDealBase;
using Common::KVTLogger;
using Common::KVTRESTResponse;

namespace {

// Both parts are needed: the exchange must have completed and the service must have answered
// exactly OK. Another status, even a different 2xx code, counts as a failure and sends a cache
// fill down the retry path.
bool IsSuccess(const KVTRESTResponse& response) {
    return response.responseStatus == Common::KVTResponseStatus::Completed &&
           response.statusCode == Common::KVTHttpStatusCode::OK;
}

}  // namespace

void KVTPlayableWinningDealsManager::DoFirstUpdate() {
    Base::DoFirstUpdate();
    FillCache();
}

std::optional<KVTPlayableWinningDealsManager::QueryDictionary>
KVTPlayableWinningDealsManager::GetRequestParams(const KVTWinningDealRequestInfoBase& info) {
    // Casting the address rather than the reference makes a mismatch yield null instead of
    // throwing, so a wrong kind of request ends in the log line and an empty result.
    if (const auto* playable = dynamic_cast<const KVTPlayableWinningDealRequestInfo*>(&info))
        return GetPlayableWinningDealRequestParams(*playable);
    KVTLogger::LogError("Info object is null or an incorrect type.");
    return std::nullopt;
}

Common::KVTRESTRequestHandle KVTPlayableWinningDealsManager::RequestWinningDealAsynch(
    RESTResponseHandler handler) {
    return RequestWinningDealAsynch(std::move(handler), GetCurrentDealTypeIndex(), 0);
}

Common::KVTRESTRequestHandle KVTPlayableWinningDealsManager::RequestWinningDealAsynch(
    RESTResponseHandler handler, std::int32_t gameTypeID, std::int32_t gameID) {
    // The info object takes the game id first, the reverse of this method's parameters. Both are
    // plain 32-bit integers, so swapping them would still compile and would ask for the wrong
    // deal.
    const KVTPlayableWinningDealRequestInfo info(gameID, gameTypeID);
    // The info built above is of the accepted kind, so the empty dictionary matters only if an
    // override of GetRequestParams declines it; the request then goes out without parameters.
    QueryDictionary params = GetRequestParams(info).value_or(QueryDictionary{});
    return RequestWinningDealAsynch(params, std::move(handler));
}

void KVTPlayableWinningDealsManager::FillCache() {
    FillCache(GetCurrentDealTypeIndex(), 0, 0);
}

void KVTPlayableWinningDealsManager::FillCache(std::int32_t gameTypeID, std::int32_t retryCount,
                                               std::int32_t gameId) {
    if (IsCacheFull(gameTypeID)) return;
    // The lambda holds a weak copy on purpose: a shared copy would keep the marker alive by
    // itself, and the expiry test could no longer tell that the manager is gone.
    std::weak_ptr<char> alive = alive_;
    RequestWinningDealAsynch(
        [this, alive, gameTypeID, retryCount, gameId](const KVTRESTResponse& response) {
            if (alive.expired()) return;
            OnFillCacheResponse(response, gameTypeID, retryCount, gameId);
        },
        gameTypeID, gameId);
}

// Starts the next link of the chain with the retry count back at 0, so each further deal gets its
// own allowance of retries, and with game id 0 even when the previous request named a particular
// game.
void KVTPlayableWinningDealsManager::FillSubsequentCache(std::int32_t gameTypeID) {
    FillCache(gameTypeID, 0, 0);
}

void KVTPlayableWinningDealsManager::RetryFillCache(std::int32_t gameTypeID,
                                                    std::int32_t retryCount, std::int32_t gameId) {
    if (IsCacheFull(gameTypeID)) return;
    FillCache(gameTypeID, retryCount + 1, gameId);
}

void KVTPlayableWinningDealsManager::OnFillCacheResponse(const KVTRESTResponse& response,
                                                         std::int32_t gameTypeID,
                                                         std::int32_t retryCount,
                                                         std::int32_t gameId) {
    if (!IsSuccess(response)) {
        OnFillCacheRequestFailed(gameTypeID, retryCount, gameId);
        return;
    }
    // Fills for the same type can overlap, so the cache may have filled while this request was
    // under way; the reply is then dropped unparsed.
    if (IsCacheFull(gameTypeID)) return;
    auto parsed = ParseResponseXml(response.content);
    // An unreadable document ends the fill without a retry; the timer path serves failed requests
    // only.
    if (!parsed) return;
    // Must come before the deal is filed, because CacheWinningDealFromParserResult measures the
    // cache of the type it reads from this field.
    parsed->gameTypeId = gameTypeID;
    // A reply that adds nothing to this type's cache ends the fill, so a
    // service that keeps sending unusable deals is not asked without end.
    if (!CacheWinningDealFromParserResult(*parsed)) return;
    // One request is in flight per chain: a cache short of three deals is filled by three
    // requests, each sent after the previous deal was filed.
    if (!IsCacheFull(gameTypeID)) FillSubsequentCache(gameTypeID);
}

void KVTPlayableWinningDealsManager::OnFillCacheRequestFailed(std::int32_t gameTypeID,
                                                              std::int32_t retryCount,
                                                              std::int32_t gameId) {
    // The count is that of retries already made. The first request carries 0, failures at 0 to 4
    // schedule another attempt, and a failure at 5 gives up, so one deal costs at most six
    // requests.
    if (retryCount >= MAX_REQUEST_RETRIES) return;
    auto* timers = Timer::KVTTimerManager::instance();
    if (timers == nullptr) {
        KVTLogger::LogWarning("Winning deals: no timer manager, the cache fill is not retried");
        return;
    }
    std::weak_ptr<char> alive = alive_;
    timers->StartCountdownTimer(REQUEST_RETRY_DELAY_SECS,
                                [this, alive, gameTypeID, retryCount, gameId](auto&) {
                                    if (alive.expired()) return;
                                    // Passes the count unchanged, since RetryFillCache adds the 1;
                                    // raising it here as well would halve the number of attempts.
                                    RetryFillCache(gameTypeID, retryCount, gameId);
                                });
}

bool KVTPlayableWinningDealsManager::CacheWinningDealFromParserResult(
    KVTWinDealParserResult& parsed) {
    // Success is judged by growth, so whatever keeps a deal out looks the same to the caller: 3
    // deals before and 3 after gives false and stops the chain, 3 before and 4 after gives true.
    const std::int32_t before = GetCurrentCacheSize(parsed.gameTypeId);
    AddWinningDealToCache(CreateDealFromParserResult(&parsed));
    return GetCurrentCacheSize(parsed.gameTypeId) > before;
}

void KVTPlayableWinningDealsManager::GetWinningDealForGameID(std::int32_t gameID,
                                                             WinningDealReceived callback) {
    GetWinningDealForGameID(gameID, std::move(callback), GetCurrentDealTypeIndex());
}

void KVTPlayableWinningDealsManager::GetWinningDealForGameID(std::int32_t gameID,
                                                             WinningDealReceived callback,
                                                             std::int32_t dealTypeIndex) {
    // On a hit the callback runs before this method returns; on a miss it runs later, from the
    // reply. Callers must cope with both orders.
    if (auto cached = GetWinningDealFromCache(gameID, dealTypeIndex)) {
        Extensions::InvokeNullCheck(callback, std::move(cached));
        return;
    }
    std::weak_ptr<char> alive = alive_;
    RequestWinningDealAsynch(
        [this, alive, dealTypeIndex, callback](const KVTRESTResponse& response) {
            // If the manager is gone by now, the callback is not run at all.
            if (alive.expired()) return;
            HandleRESTResponseForWinningDeal(response, dealTypeIndex, callback);
        },
        dealTypeIndex, gameID);
}

void KVTPlayableWinningDealsManager::HandleRESTResponseForWinningDeal(
    const KVTRESTResponse& response, std::int32_t gameTypeID, const WinningDealReceived& callback) {
    DealPtr deal;
    if (IsSuccess(response)) {
        auto parsed = ParseResponseXml(response.content);
        if (parsed) parsed->gameTypeId = gameTypeID;
        // An unreadable document arrives here as a null pointer, so implementations of
        // CreateDealFromParserResult have to accept null. A failed request skips this step, and
        // the callback gets an empty deal.
        deal = CreateDealFromParserResult(parsed.get());
    }
    Extensions::InvokeNullCheck(callback, std::move(deal));
}

KVTPlayableWinningDealsManager::DealPtr KVTPlayableWinningDealsManager::GetWinningDealFromCache(
    std::int32_t gameId) {
    return GetWinningDealFromCache(gameId, GetCurrentDealTypeIndex());
}

KVTPlayableWinningDealsManager::DealPtr KVTPlayableWinningDealsManager::GetWinningDealFromCache(
    std::int32_t gameId, std::int32_t dealTypeIndex) {
    const auto* list = winningDealsCache.Find(dealTypeIndex);
    if (list == nullptr) return nullptr;
    for (const auto& deal : *list) {
        if (deal && deal->gameId == gameId) {
            // The caller receives the same deal object that the cache keeps, so this mark, and
            // later changes by the caller, are seen through both.
            deal->isFromCache = true;
            return deal;
        }
    }
    return nullptr;
}

KVTPlayableWinningDealsManager::DealPtr KVTPlayableWinningDealsManager::DequeueWinningDeal() {
    return DequeueWinningDeal(GetCurrentDealTypeIndex());
}

KVTPlayableWinningDealsManager::DealPtr KVTPlayableWinningDealsManager::DequeueWinningDeal(
    std::int32_t dealTypeIndex) {
    auto* list = winningDealsCache.Find(dealTypeIndex);
    if (list == nullptr || list->empty()) return nullptr;
    // The deal is moved out before its slot is erased, since erasing first would destroy the
    // entry. Taking a deal does not start a refill here.
    DealPtr deal = std::move(list->front());
    list->erase(list->begin());
    if (deal) deal->isFromCache = true;
    return deal;
}

void KVTPlayableWinningDealsManager::ReportNewDealOrSolution(
    const Common::KVTGameLogicState& state, const Common::KVTGameWonResult* wonResult) {
    const KVTDealBase* deal = state.currDealBase();
    if (deal == nullptr || deal->type != KVTDealBase::Type::Random) return;
    if (wonResult == nullptr) {
        KVTLogger::LogWarning("Winning deals: a won deal without its result is not reported");
        return;
    }
    const auto text = [](std::int32_t value) { return std::to_string(value); };
    // The values are copied into strings before the request is made, so neither the game state nor
    // the result has to outlive this call.
    QueryDictionary params{
        {"s", state.GetEncodedMoves()},
        {"l", text(deal->layoutId)},
        {"j", "0"},
        {"v", "0"},
        {"g", text(wonResult->score)},
        {"t", text(wonResult->time)},
        {"m", text(wonResult->moves)},
        {"d", deal->GetEncodedDealOrder()},
        {"a", GetValidNicknameUUID().value_or(".")},
        {"c", Common::KVTUtil::GetCountryCode(false).value_or(std::string())},
        {"u", text(wonResult->undosUsed)},
        {"h", text(wonResult->hintsUsed)},
    };
    // The handler captures nothing, so it needs no alive_ test and may run after the manager is
    // gone.
    DoWinningDealRequestAsynch(params, baseURL, randomDealsReportURL,
                               [](const KVTRESTResponse&) {});
}

Common::KVTRESTRequestHandle KVTPlayableWinningDealsManager::DebugFillCacheWithSpecificGame(
    std::function<void(bool)> callback, std::int32_t, std::int32_t) {
    Extensions::InvokeNullCheck(callback, false);
    return nullptr;
}

}  // namespace KVT::WinningDeals
