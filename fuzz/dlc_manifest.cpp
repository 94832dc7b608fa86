// The downloadable-content manifest, as the endpoint (or anyone on the way)
// could send it: parsed, or refused with std::runtime_error; each promotion of
// a parsed manifest is made (its dates read as local times) or skipped.
#include <stdexcept>

#include "fuzz/FuzzSupport.h"
#include "services/remoteconfig/dlc/KVTDynamicContentJson.h"
#include "services/remoteconfig/dlc/KVTDynamicContentPromo.h"

using namespace KVT::DynamicContent;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    KVTDynamicContentJsonManifest manifest;
    try {
        manifest = KVTDynamicContentJsonManifest::Parse(Fuzz::Text(data, size));
    } catch (const std::runtime_error&) {
        return 0;
    }
    for (const auto& entry : manifest.promotions) {
        const auto promo = KVTDynamicContentPromo::CreateFromJson(entry, nullptr);
        if (promo) Fuzz::Check(promo->promotionId == entry.promoId);
    }
    return 0;
}
