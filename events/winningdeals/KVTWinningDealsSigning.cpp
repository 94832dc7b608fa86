/*
 * Signs a parameter list in place: any old signature is dropped, a new one is computed over what
 * remains and is then appended as the last entry.
 */
#include "events/winningdeals/KVTWinningDealsSigning.h"

#include <algorithm>

#include "foundations/util/KVTUtil.h"

namespace KVT::WinningDeals {

void SignWinningDealRequest(Common::KVTNetworkingManager::QueryDictionary& params) {
    std::erase_if(params, [](const auto& entry) { return entry.first == "signature"; });
    std::string signature =
        Common::KVTUtil::CalcServerSignatureFromDictionary(params, true, std::nullopt);
    params.emplace_back("signature", std::move(signature));
}

}  // namespace KVT::WinningDeals
