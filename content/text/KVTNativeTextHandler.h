#pragma once
// Strings rendered by the platform into one atlas whose sprite names are the
// strings. One request is pending at a time: a new one replaces it, and an
// answer to an older request, or one with fewer places than strings, is
// dropped.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/cards/KVTAtlas.h"
#include "content/text/KVTNativeTextRenderer.h"

namespace KVT::Common {

class KVTNativeTextAtlas : public KVTAtlas {
public:
    using KVTAtlas::KVTAtlas;
};

class KVTNativeTextHandler {
public:
    using OnNativeTextAtlasCreated = std::function<void(std::unique_ptr<KVTNativeTextAtlas>)>;

    explicit KVTNativeTextHandler(std::unique_ptr<KVTINativeTextRendererLogic> logic)
        : _logic(std::move(logic)) {}

    void RenderTextToAtlas(const std::vector<std::string>& strings, float fontSize, float maxWidth,
                           OnNativeTextAtlasCreated onAtlasCreated, Engine::Color colour);
    // The renderer's answer.
    void OnNativeTextHasRendered(const KVTNativeTextRendering& rendering);
    // Pixel i goes to column i mod W of row H - 1 - i div W counted from the
    // bottom, which is row i div W of our top-down textures.
    static std::shared_ptr<Engine::Texture> TextureFromArgb(std::int32_t width, std::int32_t height,
                                                            const std::vector<std::int32_t>& argb);

private:
    std::unique_ptr<KVTINativeTextRendererLogic> _logic;
    std::uint64_t pendingRequest_ = 0;
    std::uint64_t nextRequest_ = 0;
    OnNativeTextAtlasCreated onCompleteCB;
    std::vector<std::string> lastRenderedStrings;
};

// A renderer over the engine's fonts, for machines without a platform one:
// each string on one line, clipped to the maximum width.
class KVTEngineTextRendererLogic : public KVTINativeTextRendererLogic {
public:
    KVTEngineTextRendererLogic();
    ~KVTEngineTextRendererLogic() override;
    void RenderText(std::uint64_t requestId, const std::vector<std::string>& strings,
                    float fontSize, float maxWidth, std::int32_t argbColour,
                    const OnRendered& onRendered) override;

private:
    struct Fonts;
    std::unique_ptr<Fonts> fonts_;
};

}  // namespace KVT::Common
