#pragma once
// What kind of deal a feature asks for: a deal type and an info text (such as
// the number of the deal wanted), and the rule that merges several requests.
#include <span>
#include <string>

#include "game/base/data/KVTDealBase.h"

namespace KVT::Common {

struct KVTDealDescription {
    KVTDealDescription(KVTDealBase::Type argDealType, std::string argDealInfo)
        : dealType(argDealType), dealInfo(std::move(argDealInfo)) {}

    bool operator==(const KVTDealDescription&) const = default;

    // With several descriptions, Invalid and Random ones are dropped. None left:
    // (Invalid, ""). One: that one. Several of one type: the first with an info
    // text, else the first. Several types: a logged conflict and the first.
    static KVTDealDescription GetCombinedDealDescription(
        std::span<const KVTDealDescription> descriptions);

    KVTDealBase::Type dealType;
    std::string dealInfo;
};

}  // namespace KVT::Common
