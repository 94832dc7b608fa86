/*
 * Declares the abstract singleton through which game code checks and fills a cache of winning
 * deals and asks for one by game ID, the deal arriving through a callback.
 */
#pragma once
// The server-supplied winning deals and their leaderboards.
#include <cstdint>
#include <functional>
#include <memory>

#include "foundations/core/KVTSingletonBehaviour.h"
#include "game/base/services/KVTIWinningDealsManagerBase.h"

namespace KVT::Common {

// A forward declaration suffices, since the callback names the deal only through a shared_ptr.
class KVTDealBase;

class KVTPlayableWinningDealsManager : public KVTSingletonBehaviour<KVTPlayableWinningDealsManager>,
                                       public KVTIWinningDealsManagerBase {
public:
    using OnDealLoaded = std::function<void(std::shared_ptr<KVTDealBase>)>;
    virtual bool HasCachedDeals() const = 0;
    virtual void GetWinningDealForGameID(std::int32_t gameId, const OnDealLoaded& reply) = 0;
    virtual void FillCache() = 0;

protected:
    KVTPlayableWinningDealsManager() = default;
};

}  // namespace KVT::Common
