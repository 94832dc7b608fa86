#pragma once
// The winning deals of the service as the game logic asks for them: a cached
// deal, a deal by its game id and more deals for the cache. The playable
// winning-deals manager implements it and registers as its instance; without
// one (this game) every caller skips it.
#include <cstdint>
#include <functional>
#include <memory>

#include "foundations/core/KVTSingletonBehaviour.h"
#include "game/base/services/KVTIWinningDealsManagerBase.h"

namespace KVT::Common {

class KVTDealBase;

class KVTIPlayableWinningDealsManager
    : public KVTSingletonBehaviour<KVTIPlayableWinningDealsManager>,
      public virtual KVTIWinningDealsManagerBase {
public:
    // Receives the deal, or none when it could not be had.
    using WinningDealReceived = std::function<void(std::shared_ptr<KVTDealBase>)>;

    // Whether the cache holds a deal of the current deal type.
    virtual bool HasCachedWinningDeals() const = 0;
    // The deal of that game id of the current deal type: at once from the
    // cache, else from the service.
    virtual void GetWinningDealForGameID(std::int32_t gameID, WinningDealReceived callback) = 0;
    // Requests deals of the current deal type until its cache is full.
    virtual void FillCache() = 0;

protected:
    KVTIPlayableWinningDealsManager() = default;
};

}  // namespace KVT::Common
