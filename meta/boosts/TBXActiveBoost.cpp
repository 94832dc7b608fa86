/*
 * Settles when a boost runs out at the moment it starts.
 */
#include "meta/boosts/TBXActiveBoost.h"

#include "foundations/time/KVTDateTime.h"

namespace TBX::Boosts {

TBXActiveBoost::TBXActiveBoost(std::shared_ptr<const TBXBoostDefinition> definition,
                               KVT::System::DateTime overrideExpiry)
    : definition_(std::move(definition)) {
    // Set in the body because expirationTime is declared before definition_ and would otherwise be
    // initialised first.
    expirationTime = overrideExpiry.Ticks() != 0
                         ? overrideExpiry
                         : KVT::Common::KVTDateTime::Now() + definition_->duration();
}

}  // namespace TBX::Boosts
