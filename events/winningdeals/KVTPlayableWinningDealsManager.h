#pragma once
// The winning deals a player can ask for: a small cache of deals per deal
// type that refills itself from the service (retried when the service fails),
// a particular deal by its game id, and the report of won random deals with
// their moves so that the service can add them. Abstract: a game supplies the
// current deal type, the request parameters and the making of a deal from a
// parsed document.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "events/winningdeals/KVTPlayableWinningDealRequestInfo.h"
#include "events/winningdeals/KVTWinningDealsManagerBase.h"
#include "game/base/services/KVTIPlayableWinningDealsManager.h"

namespace KVT::Common {
class KVTGameLogicState;
}

namespace KVT::WinningDeals {

class KVTPlayableWinningDealsManager
    : public KVTWinningDealsManagerBase<KVTPlayableWinningDealsManager>,
      public Common::KVTIPlayableWinningDealsManager {
    using Base = KVTWinningDealsManagerBase<KVTPlayableWinningDealsManager>;

public:
    using WinningDealReceived = Common::KVTIPlayableWinningDealsManager::WinningDealReceived;
    using Base::FillCache;
    using Base::HasCachedWinningDeals;
    using Base::RequestWinningDealAsynch;

    // Retries of a failed cache fill, and the seconds before each.
    static constexpr std::int32_t MAX_REQUEST_RETRIES = 5;
    static constexpr float REQUEST_RETRY_DELAY_SECS = 0.1f;

    // The service call that receives won random deals, and the one held for
    // better solutions (no operation here sends to it).
    std::string randomDealsReportURL;
    std::string betterSolutionsReportURL;

    static KVTPlayableWinningDealsManager* instance() { return Base::instance(); }

    std::int32_t RequestTimeout() const override { return 10; }

    // What the game supplies.
    virtual QueryDictionary GetPlayableWinningDealRequestParams(
        const KVTPlayableWinningDealRequestInfo& info) = 0;
    virtual DealPtr CreateDealFromParserResult(KVTWinDealParserResult* parsed) = 0;
    // The profile's nickname UUID when the player has a valid nickname; the
    // report sends "." without one.
    virtual std::optional<std::string> GetValidNicknameUUID() const { return std::nullopt; }

    // The base's first update, then a fill of the current type's cache.
    void DoFirstUpdate() override;

    // The subclass's parameters for a playable request; none (with an error
    // line) for any other kind of request.
    std::optional<QueryDictionary> GetRequestParams(
        const KVTWinningDealRequestInfoBase& info) override;
    // A request for any deal of the current type, or for (type, game id).
    Common::KVTRESTRequestHandle RequestWinningDealAsynch(RESTResponseHandler handler);
    Common::KVTRESTRequestHandle RequestWinningDealAsynch(RESTResponseHandler handler,
                                                          std::int32_t gameTypeID,
                                                          std::int32_t gameID);

    bool HasCachedWinningDeals() const override { return Base::HasCachedWinningDeals(); }
    // Requests deals until the type's cache is full; a failed request is
    // retried up to MAX_REQUEST_RETRIES times, REQUEST_RETRY_DELAY_SECS apart.
    void FillCache() override;
    void FillCache(std::int32_t gameTypeID, std::int32_t retryCount, std::int32_t gameId);
    virtual void FillSubsequentCache(std::int32_t gameTypeID);
    void RetryFillCache(std::int32_t gameTypeID, std::int32_t retryCount, std::int32_t gameId);

    // A cached deal of that id answers at once; otherwise the service is asked
    // once and its deal (not cached) or none reaches the callback.
    void GetWinningDealForGameID(std::int32_t gameID, WinningDealReceived callback) override;
    void GetWinningDealForGameID(std::int32_t gameID, WinningDealReceived callback,
                                 std::int32_t dealTypeIndex);
    // The first cached deal of the type with that id; it stays cached.
    DealPtr GetWinningDealFromCache(std::int32_t gameId);
    DealPtr GetWinningDealFromCache(std::int32_t gameId, std::int32_t dealTypeIndex);
    // Takes the oldest cached deal of the type out of the cache.
    DealPtr DequeueWinningDeal();
    DealPtr DequeueWinningDeal(std::int32_t dealTypeIndex);

    // Sends a won random deal with its moves and results; other deals, or a
    // game without its won result, send nothing. The reply is ignored.
    void ReportNewDealOrSolution(const Common::KVTGameLogicState& state,
                                 const Common::KVTGameWonResult* wonResult);

    // Answers false at once and sends nothing.
    Common::KVTRESTRequestHandle DebugFillCacheWithSpecificGame(std::function<void(bool)> callback,
                                                                std::int32_t gameTypeID,
                                                                std::int32_t gameId);

protected:
    KVTPlayableWinningDealsManager() = default;

private:
    void OnFillCacheResponse(const Common::KVTRESTResponse& response, std::int32_t gameTypeID,
                             std::int32_t retryCount, std::int32_t gameId);
    void OnFillCacheRequestFailed(std::int32_t gameTypeID, std::int32_t retryCount,
                                  std::int32_t gameId);
    // Files the deal made of the result; false when the type's cache did not grow.
    bool CacheWinningDealFromParserResult(KVTWinDealParserResult& parsed);
    void HandleRESTResponseForWinningDeal(const Common::KVTRESTResponse& response,
                                          std::int32_t gameTypeID,
                                          const WinningDealReceived& callback);

    // Replies and timers that outlive the manager find this expired.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace KVT::WinningDeals
