/*
 * Answers the renderer's calls by method name from the stored packer results. Normalising changes
 * those results themselves, so a component array asked for afterwards holds normalised values,
 * while one made before keeps the old ones.
 */
#include "content/text/KVTTexturePackerResultsAndroidProxy.h"

namespace KVT::Common {

using Platform::Android::KVTAndroidValue;

KVTAndroidValue KVTTexturePackerResultsAndroidProxy::Invoke(const std::string& method,
                                                            const std::vector<KVTAndroidValue>&) {
    if (method == "GetWidth") return GetWidth();
    if (method == "GetHeight") return GetHeight();
    if (method == "NormalizePackedRects") {
        NormalizePackedRects();
        return {};
    }
    // A member pointer picks the component, so one loop serves the four array getters.
    float KVTRect::*component = nullptr;
    if (method == "GetPackedTextureX") component = &KVTRect::x;
    if (method == "GetPackedTextureY") component = &KVTRect::y;
    if (method == "GetPackedTextureWidth") component = &KVTRect::width;
    if (method == "GetPackedTextureHeight") component = &KVTRect::height;
    // A name matched nowhere above leaves the pointer null and gets an empty value.
    if (!component) return {};
    std::vector<float> values;
    values.reserve(results.packedRects.size());
    for (const KVTRect& r : results.packedRects) values.push_back(r.*component);
    return bridge_.NewFloatArray(values);
}

}  // namespace KVT::Common
