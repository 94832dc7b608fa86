#pragma once
// The card back made from the player's image, "CustomBack.png" in the
// persistent data folder; it counts only while the file exists.
#include <climits>
#include <cstdint>
#include <filesystem>

#include "game/base/services/KVTResourceDefinitions.h"

namespace KVT::Common {

class KVTCustomCardBackDefinition : public KVTCardBackDefinition {
public:
    static constexpr std::int32_t CUSTOM_CARD_BACK_ID = INT32_MIN;
    static constexpr const char* CUSTOM_CARD_BACK_FILE_NAME = "CustomBack.png";

    explicit KVTCustomCardBackDefinition(std::filesystem::path persistentDataPath);
    bool IsActive() const override;
    bool IsOptionAvailableForDeviceType() const override { return true; }
    std::filesystem::path GetCustomCardBackFilePath() const {
        return folder_ / CUSTOM_CARD_BACK_FILE_NAME;
    }

private:
    std::filesystem::path folder_;
};

}  // namespace KVT::Common
