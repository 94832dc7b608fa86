#pragma once
// A handle to an asset made while the game runs (a texture decoded from
// downloaded bytes, a picture drawn by code): no loader keeps a record of it,
// so unloading the handle destroys the object. Code that hands the object to
// others keeps it alive through its own share only as long as it needs it.
#include <memory>
#include <string>
#include <utility>

#include "content/assets/KVTAsset.h"
#include "content/assets/KVTAssetTypeName.h"

namespace KVT::Assets {

template <typename T>
class KVTRuntimeAsset : public KVTAsset<T> {
public:
    explicit KVTRuntimeAsset(std::shared_ptr<T> asset) : KVTAsset<T>(std::move(asset)) {}

    std::string ToString() const override {
        return "[KVTRuntimeAsset-Asset:" + AssetName() +
               "-Type:" + std::string(AssetTypeName<T>()) +
               "-Loaded:" + this->LoadedText(this->isLoaded());
    }

protected:
    void PerformMemoryCleanup() override { this->_asset.reset(); }

private:
    std::string AssetName() const {
        if (!this->_asset) return "null";
        if constexpr (requires(const T& t) { t.Name(); })
            return std::string(this->_asset->Name());
        else
            return std::string(AssetTypeName<T>());
    }
};

}  // namespace KVT::Assets
