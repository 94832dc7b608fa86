#pragma once
// A catalogue entry of an avatar: a resource definition (name, unique id,
// display order, flags, bundle and resource names), what the framework's
// avatar selector shows and hands back.
#include <cstdint>
#include <string>
#include <utility>

#include "content/assets/KVTResourceDefinition.h"

namespace KVT::Avatars {

struct KVTAvatarDefinition : Assets::KVTResourceDefinition {
protected:
    void PopulateCommonInfo(std::int32_t id, std::string argName, std::int32_t order,
                            bool argDefault, bool argActive, bool argPremium) {
        _uniqueId = id;
        name = std::move(argName);
        _displayOrder = order;
        _isDefault = argDefault;
        _isActive = argActive;
        _isPremiumOption = argPremium;
    }
};

}  // namespace KVT::Avatars
