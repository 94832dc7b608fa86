/*
 * Sends strings to the Android plug-in through the call bridge and turns its answers back into
 * plain data. RenderText only starts the work; the plug-in then calls the proxy's Invoke, first
 * for places for the string images and later with the finished atlas. Each of the two handlers
 * releases the object it was given once it is done with it. The request id stays on this side, in
 * the proxy, and is put on the rendering so that the receiver can tell a late answer from a
 * current one.
 */
#include "content/text/KVTAndroidTextRendererLogic.h"

#include <memory>
#include <optional>

#include "content/text/KVTTexturePackerResultsAndroidProxy.h"
#include "foundations/util/KVTUtil.h"

namespace KVT::Common {

using Platform::Android::AsInt;
using Platform::Android::AsObject;
using Platform::Android::KVTAndroidKind;
using Platform::Android::KVTAndroidObject;
using Platform::Android::KVTAndroidValue;
using Platform::Android::KVTIAndroidCallBridge;

namespace {

// Releases a bridge object when it goes, also when a step throws.
class Released {
public:
    Released(KVTIAndroidCallBridge& bridge, KVTAndroidObject object)
        : bridge_(bridge), object_(object) {}
    ~Released() {
        // An empty handle is skipped, so a guard may be made for an argument that did not come.
        if (object_) bridge_.Release(object_);
    }
    // A copy would release the same handle a second time.
    Released(const Released&) = delete;
    Released& operator=(const Released&) = delete;

private:
    KVTIAndroidCallBridge& bridge_;
    KVTAndroidObject object_;
};

std::vector<float> Floats(KVTIAndroidCallBridge& bridge, KVTAndroidObject target,
                          const char* method) {
    // The array comes back as an object handle first, and ReadFloats copies its elements out.
    return bridge.ReadFloats(AsObject(bridge.Call(target, method, {}, KVTAndroidKind::Object)));
}

}  // namespace

void KVTAndroidTextRendererLogic::RenderText(std::uint64_t requestId,
                                             const std::vector<std::string>& strings,
                                             float fontSize, float maxWidth,
                                             std::int32_t argbColour,
                                             const OnRendered& onRendered) {
    const KVTAndroidObject callback = bridge_.CreateProxy(
        std::make_shared<KVTAndroidTextRendererLogicCB>(bridge_, requestId, onRendered));
    std::vector<std::optional<std::string>> encoded;
    encoded.reserve(strings.size());
    for (const std::string& s : strings) encoded.push_back(KVTUtil::EncodeStringForAndroidJava(s));
    const KVTAndroidObject array = bridge_.NewStringArray(encoded);
    // The array is needed only for the call below, and the guard frees it even if that call
    // throws.
    const Released releaseArray(bridge_, array);
    bridge_.CallStatic(
        TEXT_RENDERER_CLASS, "RenderText",
        {array, static_cast<double>(fontSize), static_cast<double>(maxWidth), callback, argbColour},
        KVTAndroidKind::None);
}

KVTAndroidValue KVTAndroidTextRendererLogicCB::Invoke(const std::string& method,
                                                      const std::vector<KVTAndroidValue>& args) {
    // Both callbacks take one object, so further arguments are ignored. An unknown method does
    // nothing and answers an empty value, as OnNativeTextRendered does.
    const KVTAndroidObject object = args.empty() ? KVTAndroidObject{} : AsObject(args[0]);
    if (method == "PackRectangles") return PackRectangles(object);
    if (method == "OnNativeTextRendered") OnNativeTextRendered(object);
    return {};
}

KVTAndroidValue KVTAndroidTextRendererLogicCB::PackRectangles(KVTAndroidObject dims) {
    const Released releaseDims(bridge_, dims);
    // The dimensions object carries the widths as its x and the heights as its y.
    const std::vector<float> widths = Floats(bridge_, dims, "GetPackedX");
    const std::vector<float> heights = Floats(bridge_, dims, "GetPackedY");
    // The engine renderer packs with the same function, so both renderers lay out their strings
    // alike. The results go back as a proxy that the plug-in can query.
    return bridge_.CreateProxy(std::make_shared<KVTTexturePackerResultsAndroidProxy>(
        bridge_, PackNativeTextRectangles(widths, heights)));
}

void KVTAndroidTextRendererLogicCB::OnNativeTextRendered(KVTAndroidObject atlas) {
    // Declared first, so the atlas is released last, after the callback has returned or a read has
    // thrown. The rendering holds copies and does not depend on the handle.
    const Released releaseAtlas(bridge_, atlas);
    KVTNativeTextRendering rendering;
    rendering.requestId = requestId_;
    rendering.width = AsInt(bridge_.Call(atlas, "GetAtlasWidth", {}, KVTAndroidKind::Int));
    rendering.height = AsInt(bridge_.Call(atlas, "GetAtlasHeight", {}, KVTAndroidKind::Int));
    rendering.argbPixels = bridge_.ReadInts(
        AsObject(bridge_.Call(atlas, "GetAtlasColors", {}, KVTAndroidKind::Object)));
    rendering.x = Floats(bridge_, atlas, "GetPackedX");
    rendering.y = Floats(bridge_, atlas, "GetPackedY");
    rendering.widths = Floats(bridge_, atlas, "GetPackedWidths");
    rendering.heights = Floats(bridge_, atlas, "GetPackedHeights");
    // Sizes and counts are not checked here; KVTNativeTextHandler does that before it builds an
    // atlas.
    if (textRenderedCB) textRenderedCB(rendering);
}

}  // namespace KVT::Common
