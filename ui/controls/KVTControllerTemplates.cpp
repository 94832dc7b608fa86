/*
 * Keeps the parts that do not depend on the controller type out of
 * InstantiateControllerFromTemplate: the header's template calls these plain functions to log its
 * three failures and to find a fallback parent.
 */
#include "ui/controls/KVTControllerTemplates.h"

#include "engine/ui/Canvas.h"

namespace KVT::UI::ControllerTemplatesDetail {

void LogMissing(const std::string& path) {
    Common::KVTLogger::LogErrorFormat("UI template \"{0}\" is missing or unreadable", path);
}

void LogWithoutController(const std::string& path) {
    Common::KVTLogger::LogErrorFormat("UI template \"{0}\" has no controller of the screen's type",
                                      path);
}

void LogBuildError(const std::string& path, const std::exception& e) {
    Common::KVTLogger::LogErrorFormat("UI template \"{0}\" could not be built: {1}", path,
                                      std::string(e.what()));
}

Engine::Object* DefaultParent(KVTUIManagerBaseCore& manager) {
    auto* canvas = manager.GetUIRootCanvas();
    // With no root canvas this is null, and the caller hands that null to Instantiate as the
    // parent.
    return canvas ? &canvas->GetObject() : nullptr;
}

}  // namespace KVT::UI::ControllerTemplatesDetail
