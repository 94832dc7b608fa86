#pragma once
// The renderer of a platform without one: it answers every request at once
// with no picture and no places, so the caller gets no atlas.
#include "content/text/KVTNativeTextRenderer.h"

namespace KVT::Common {

class KVTUnsupportedTextRenderLogic : public KVTINativeTextRendererLogic {
public:
    void RenderText(std::uint64_t requestId, const std::vector<std::string>&, float, float,
                    std::int32_t, const OnRendered& onRendered) override {
        KVTNativeTextRendering none;
        none.requestId = requestId;
        if (onRendered) onRendered(none);
    }
};

}  // namespace KVT::Common
