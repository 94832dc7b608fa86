#pragma once
// The fields every catalogue entry of an avatar has (name, unique id, display
// order, flags, bundle and resource names): what the framework's avatar
// selector shows and hands back.
#include <cstdint>
#include <string>
#include <utility>

namespace KVT::Avatars {

struct KVTAvatarDefinition {
    virtual ~KVTAvatarDefinition() = default;
    std::int32_t uniqueId = 0;
    std::string name;
    std::int32_t displayOrder = 0;
    bool isDefault = false;
    bool isActive = true;
    bool isPremiumOption = false;
    bool isUnlockableReward = false;
    std::string assetBundleName;  // the classic art style's bundle
    std::string resourceName;

protected:
    void PopulateCommonInfo(std::int32_t id, std::string argName, std::int32_t order,
                            bool argDefault, bool argActive, bool argPremium) {
        uniqueId = id;
        name = std::move(argName);
        displayOrder = order;
        isDefault = argDefault;
        isActive = argActive;
        isPremiumOption = argPremium;
    }
};

}  // namespace KVT::Avatars
