/*
 * Boils the deal requests of several features down to the one to deal from: entries that ask for
 * nothing particular are filtered out, then the rest are compared by type. Input order settles
 * every tie, so callers put the request that should win first.
 */
#include "game/base/data/KVTDealDescription.h"

#include <algorithm>
#include <vector>

#include "foundations/logging/KVTLogger.h"

namespace KVT::Common {

KVTDealDescription KVTDealDescription::GetCombinedDealDescription(
    std::span<const KVTDealDescription> descriptions) {
    std::vector<KVTDealDescription> kept(descriptions.begin(), descriptions.end());
    // A lone Random request skips the filter and comes back unchanged, while two Random ones are
    // both dropped and end as Invalid.
    if (kept.size() > 1) {
        std::erase_if(kept, [](const KVTDealDescription& d) {
            return d.dealType == KVTDealBase::Type::Invalid ||
                   d.dealType == KVTDealBase::Type::Random;
        });
    }
    if (kept.empty()) return KVTDealDescription(KVTDealBase::Type::Invalid, "");
    if (kept.size() == 1) return kept.front();
    const bool sameType = std::all_of(kept.begin(), kept.end(), [&](const KVTDealDescription& d) {
        return d.dealType == kept.front().dealType;
    });
    if (sameType) {
        for (const auto& d : kept) {
            if (!d.dealInfo.empty()) return d;
        }
        return kept.front();
    }
    KVTLogger::LogError(
        "The stats for this goal have conflicting deal requirements. Make sure its configured "
        "properly. - Dealing based on first description.");
    return kept.front();
}

}  // namespace KVT::Common
