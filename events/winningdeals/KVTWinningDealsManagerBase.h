#pragma once
// The common base of the managers fed by the winning-deals service (the daily
// challenges and the playable winning deals): it signs and sends the request
// and report calls, keeps a small cache of received deals per deal type,
// saves and restores that cache, and reads the service's deal documents. What
// a request holds, which deal type is current and how the cache is filled
// belong to the concrete manager.
//
// The signature is an unsalted MD5 over the sorted parameters, as the
// service expects it: it detects a garbled request and authenticates nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "events/winningdeals/KVTWinDealParser.h"
#include "events/winningdeals/KVTWinningDealRequestInfoBase.h"
#include "events/winningdeals/KVTWinningDealsCache.h"
#include "events/winningdeals/KVTWinningDealsSigning.h"
#include "foundations/core/KVTSingletonManagerBehaviour.h"
#include "game/base/services/KVTIWinningDealsManagerBase.h"
#include "services/rest/KVTNetworkingManager.h"

namespace KVT::WinningDeals {

template <typename ManagerType>
class KVTWinningDealsManagerBase : public Common::KVTSingletonManagerBehaviour<ManagerType>,
                                   public virtual Common::KVTIWinningDealsManagerBase {
public:
    using DealPtr = KVTWinningDealsCache::DealPtr;
    using QueryDictionary = Common::KVTNetworkingManager::QueryDictionary;
    using RESTResponseHandler = Common::KVTNetworkingManager::RESTResponseHandler;

    // Deals per type at which the cache counts as full.
    static constexpr std::int32_t MAX_CACHE_COUNT_DEFAULT = 1;

    // The service's address and command paths, from the app's settings for
    // the running platform.
    std::string baseURL;
    std::string winningDealsRequestURL;
    std::string winningDealsReportURL;
    std::string createAliasURL;

    // Seconds before a request gives up.
    virtual std::int32_t RequestTimeout() const = 0;
    // The storage prefix of one cached deal, with {0} for its number, and the
    // key of the count.
    virtual std::string GetWinningDealsKey() const = 0;
    virtual std::string GetWinningDealsCacheCountKey() const = 0;
    virtual std::optional<QueryDictionary> GetRequestParams(
        const KVTWinningDealRequestInfoBase& info) = 0;
    // The request and report commands; "signature" is added to the caller's
    // parameters.
    virtual Common::KVTRESTRequestHandle RequestWinningDealAsynch(QueryDictionary& params,
                                                                  RESTResponseHandler callback) {
        return DoWinningDealRequestAsynch(params, baseURL, winningDealsRequestURL,
                                          std::move(callback));
    }
    virtual Common::KVTRESTRequestHandle ReportWinningDealStatsAsynch(
        QueryDictionary& params, RESTResponseHandler callback) {
        return DoWinningDealRequestAsynch(params, baseURL, winningDealsReportURL,
                                          std::move(callback));
    }
    virtual DealPtr CreateGameDeal() = 0;
    virtual std::int32_t GetCurrentDealTypeIndex() const = 0;
    virtual std::int32_t GetDealTypeIndexFromDeal(const Common::KVTDealBase& deal) const = 0;
    virtual void FillCache() = 0;
    virtual std::unique_ptr<KVTWinDealParserResult> ParseResponseXml(const std::string& content) {
        return KVTWinDealParser().ParseXml(content);
    }

    // The signed GET of the base address joined with the command path.
    Common::KVTRESTRequestHandle DoWinningDealRequestAsynch(QueryDictionary& params,
                                                            const std::string& base,
                                                            const std::string& command,
                                                            RESTResponseHandler callback) {
        SignWinningDealRequest(params);
        return Common::KVTNetworkingManager::ExecuteAsyncRESTRequest(
            Common::KVTRESTMethod::GET, base, command, std::move(callback), params,
            RequestTimeout());
    }

    static std::int32_t GetMaxCacheCount() { return MAX_CACHE_COUNT_DEFAULT; }
    void ClearCache() { winningDealsCache.Clear(); }
    std::int32_t GetCurrentCacheSize(std::int32_t typeIndex) const {
        return winningDealsCache.Size(typeIndex);
    }
    bool HasCachedWinningDeals(std::int32_t typeIndex) const {
        return winningDealsCache.Size(typeIndex) > 0;
    }
    bool HasCachedWinningDeals() const { return HasCachedWinningDeals(GetCurrentDealTypeIndex()); }
    bool IsCacheFull(std::int32_t typeIndex) const {
        return winningDealsCache.Find(typeIndex) &&
               winningDealsCache.Size(typeIndex) >= MAX_CACHE_COUNT_DEFAULT;
    }
    bool IsCacheFull() const { return IsCacheFull(GetCurrentDealTypeIndex()); }
    void AddWinningDealToCache(DealPtr deal) {
        if (!deal) return;
        const std::int32_t type = GetDealTypeIndexFromDeal(*deal);
        winningDealsCache.Add(std::move(deal), type);
    }
    bool RemoveDealFromCache(const Common::KVTDealBase& deal) {
        return winningDealsCache.Remove(deal, GetDealTypeIndexFromDeal(deal));
    }
    bool CacheContainsDealId(const Common::KVTDealBase& deal) const {
        return winningDealsCache.ContainsDealId(deal, GetDealTypeIndexFromDeal(deal));
    }

    void DoFirstUpdate() override {}
    void DoUpdate(Common::KVTTimeVals) override {}
    void SaveMyData(Common::KVTIStorageWriter& writer) override {
        winningDealsCache.Save(writer, GetWinningDealsKey(), GetWinningDealsCacheCountKey());
    }
    void LoadMyData(Common::KVTIStorageReader& reader) override {
        winningDealsCache.Load(
            reader, GetWinningDealsKey(), GetWinningDealsCacheCountKey(),
            [this] { return CreateGameDeal(); },
            [this](const Common::KVTDealBase& deal) { return GetDealTypeIndexFromDeal(deal); });
    }

    KVTWinningDealsCache winningDealsCache;

protected:
    KVTWinningDealsManagerBase() = default;
};

}  // namespace KVT::WinningDeals
