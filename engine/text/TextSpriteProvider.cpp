/*
 * Holds one process-wide fallback provider as a plain pointer that is not owned; setting null
 * removes it again.
 */
#include "engine/text/TextSpriteProvider.h"

namespace Engine::Text {

namespace {
const TextSpriteProvider* unknownSpriteAssetHandler = nullptr;
}

void SetUnknownSpriteAssetHandler(const TextSpriteProvider* handler) {
    unknownSpriteAssetHandler = handler;
}

const TextSpriteProvider* UnknownSpriteAssetHandler() {
    return unknownSpriteAssetHandler;
}

}  // namespace Engine::Text
