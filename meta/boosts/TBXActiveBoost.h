#pragma once
// One running boost: its definition and its expiry on the app clock.
#include <memory>
#include <optional>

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
    // The definition's play-menu widget template for the layout, if any.
    std::optional<std::string> TryGetPlayMenuPrefabToInstantiate(
        const KVT::UI::KVTLayout& layout) const {
        return definition_->GetPrefabForPlayMenuLayout(layout);
    }
    // The widget template of the definition for a screen location, if any.
    std::optional<std::string> TryGetPrefabToInstantiate(const std::string& locationKey) const {
        return definition_->GetPrefabForLocationStringIfAny(locationKey);
    }
    KVT::System::DateTime expirationTime;

private:
    std::shared_ptr<const TBXBoostDefinition> definition_;
};

}  // namespace TBX::Boosts
