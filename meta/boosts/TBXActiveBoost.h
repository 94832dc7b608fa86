#pragma once
// One running boost: its definition and its expiry on the app clock.
#include <memory>

#include "foundations/time/DateTime.h"
#include "meta/boosts/TBXBoostDefinition.h"

namespace TBX::Boosts {

class TBXActiveBoost {
public:
    // The expiry is the override when it is set (not the zero date), else
    // now plus the definition's duration.
    TBXActiveBoost(std::shared_ptr<const TBXBoostDefinition> definition,
                   KVT::System::DateTime overrideExpiry);

    const TBXBoostDefinition& definition() const { return *definition_; }
    const std::string& boostTypeKey() const { return definition_->boostTypeKey; }
    KVT::System::DateTime expirationTime;

private:
    std::shared_ptr<const TBXBoostDefinition> definition_;
};

}  // namespace TBX::Boosts
