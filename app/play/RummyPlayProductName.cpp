/*
 * Copies the engine's system facts, changes just the name and stores them back, so the other facts
 * survive; a controls' host made later gets nothing from this call.
 */
#include "app/play/RummyPlayProductName.h"

#include <string>
#include <utility>

#include "foundations/engine_bound/KVTEngineContext.h"
#include "ui/controls/KVTUIControlsHost.h"

namespace Rummy::App {

void SetProductName(std::string_view name) {
    auto info = KVT::Common::KVTEngineContext::SystemInfo();
    info.productName = std::string(name);
    KVT::Common::KVTEngineContext::SetSystemInfo(std::move(info));
    if (auto* host = KVT::UI::KVTUIControlsHost::instance()) host->productName = std::string(name);
}

}  // namespace Rummy::App
