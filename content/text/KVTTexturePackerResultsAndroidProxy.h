#pragma once
// The packer's results handed to the platform text renderer as its packer
// results interface: the bin's size and each packed rectangle's component
// as a new float array, in input order, and the results normalised in place
// when the renderer asks.
#include <memory>
#include <string>
#include <vector>

#include "content/cards/KVTTexturePacker.h"
#include "platform/android/KVTIAndroidCallBridge.h"

namespace KVT::Common {

class KVTTexturePackerResultsAndroidProxy : public Platform::Android::KVTIAndroidProxy {
public:
    static constexpr const char* INTERFACE_NAME =
        "com.quorvant.kvtraradorevodiveduvo.KVTTexturePackerResults";

    KVTTexturePackerResultsAndroidProxy(Platform::Android::KVTIAndroidCallBridge& bridge,
                                        KVTTexturePackerResults results)
        : results(std::move(results)), bridge_(bridge) {}

    std::string interfaceName() const override { return INTERFACE_NAME; }
    // "GetWidth", "GetHeight", "GetPackedTextureX", "GetPackedTextureY",
    // "GetPackedTextureWidth", "GetPackedTextureHeight", "NormalizePackedRects".
    Platform::Android::KVTAndroidValue Invoke(
        const std::string& method,
        const std::vector<Platform::Android::KVTAndroidValue>& args) override;

    std::int32_t GetWidth() const { return results.width; }
    std::int32_t GetHeight() const { return results.height; }
    void NormalizePackedRects() { results.NormalizePackedRects(); }

    KVTTexturePackerResults results;

private:
    Platform::Android::KVTIAndroidCallBridge& bridge_;
};

}  // namespace KVT::Common
