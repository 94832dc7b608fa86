#pragma once
// The card back made from the player's image, "CustomBack.png" in the
// persistent data folder; it counts only while the file exists.
#include <climits>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/base/services/KVTResourceDefinitions.h"

namespace KVT::Common {

class KVTCustomCardBackDefinition : public KVTCardBackDefinition {
public:
    static constexpr std::int32_t CUSTOM_CARD_BACK_ID = INT32_MIN;
    static constexpr const char* CUSTOM_CARD_BACK_FILE_NAME = "CustomBack.png";

    explicit KVTCustomCardBackDefinition(std::filesystem::path persistentDataPath);
    std::shared_ptr<KVTResourceDefinition> Clone() const override {
        return std::make_shared<KVTCustomCardBackDefinition>(*this);
    }
    bool IsActive() const override;
    bool IsOptionAvailableForDeviceType() const override { return true; }
    std::filesystem::path GetCustomCardBackFilePath() const {
        return folder_ / CUSTOM_CARD_BACK_FILE_NAME;
    }
    // The image's full path: where the picture lies and the one resource file.
    std::string GetRelativeAssetBundlePath() const override {
        return GetCustomCardBackFilePath().string();
    }
    std::vector<std::string> GetResourceFileNames() const override {
        return {GetCustomCardBackFilePath().string()};
    }
    // The picture at a full path, read from the file with its alpha and
    // clamped edges, named with the resource name ("CustomBack") as the card
    // atlas knows it; null when the file is missing or does not decode.
    std::shared_ptr<Engine::Texture> LoadAsset(Engine::Resources& resources,
                                               const std::string& assetName) const override;
    std::shared_ptr<Engine::Texture> LoadDefaultAsset(Engine::Resources& resources) override {
        return LoadAsset(resources, GetCustomCardBackFilePath().string());
    }

private:
    std::filesystem::path folder_;
};

}  // namespace KVT::Common
