#pragma once
// The "signature" parameter of a winning-deals request: the unsalted MD5 of
// the other parameters in byte order of their keys, as key=value pairs with
// encoded values. An earlier signature in the list is replaced, never signed.
#include "services/rest/KVTNetworkingManager.h"

namespace KVT::WinningDeals {

void SignWinningDealRequest(Common::KVTNetworkingManager::QueryDictionary& params);

}  // namespace KVT::WinningDeals
