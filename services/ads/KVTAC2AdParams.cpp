/*
 * Ties the object's lifetime to its subscription on the facade's params-ready event, added at
 * construction, removed at destruction and forwarded to OnAdParamsReady.
 */
#include "services/ads/KVTAC2AdParams.h"

namespace KVT::Common {

KVTAC2AdParams::KVTAC2AdParams(Quorvant::Engine::AdControl2::AdControl& controller)
    : adController(controller) {
    adController.adParamsReady.Add(this, 0,
                                   [this](const void*, const auto&) { OnAdParamsReady(); });
}

KVTAC2AdParams::~KVTAC2AdParams() {
    adController.adParamsReady.Remove(this, 0);
}

}  // namespace KVT::Common
