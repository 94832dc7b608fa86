/*
 * Reads the size afresh from the engine context's current screen on each call and keeps no copy.
 */
#include "foundations/engine_bound/KVTScreen.h"

#include "engine/core/Screen.h"
#include "foundations/engine_bound/KVTEngineContext.h"

namespace KVT::Common {

int KVTScreen::width() {
    return KVTEngineContext::Screen().Width();
}

int KVTScreen::height() {
    return KVTEngineContext::Screen().Height();
}

}  // namespace KVT::Common
