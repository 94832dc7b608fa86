#include "app/play/RummyPlayApplicationIdentity.h"

#include <string>
#include <utility>

#include "foundations/engine_bound/KVTEngineContext.h"
#include "ui/controls/KVTUIControlsHost.h"

namespace Rummy::App {

void SetApplicationIdentity(std::string_view name, std::string_view packageIdentifier) {
    auto info = KVT::Common::KVTEngineContext::SystemInfo();
    info.productName = std::string(name);
    info.packageIdentifier = std::string(packageIdentifier);
    KVT::Common::KVTEngineContext::SetSystemInfo(std::move(info));
    if (auto* host = KVT::UI::KVTUIControlsHost::instance()) host->productName = std::string(name);
}

}  // namespace Rummy::App
