#pragma once
// Builds a screen controller from its template and initialises it with the
// UI manager's layouts. A template that is missing, malformed or without the
// controller is logged with its file and the place in it, nothing of it is
// left in the scene, and the caller gets none.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneDataError.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "foundations/logging/KVTLogger.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::UI {

namespace ControllerTemplatesDetail {
void LogMissing(const std::string& path);
void LogWithoutController(const std::string& path);
void LogBuildError(const std::string& path, const std::exception& e);
Engine::Object* DefaultParent(KVTUIManagerBaseCore& manager);
}  // namespace ControllerTemplatesDetail

template <typename UIType>
UIType* InstantiateControllerFromTemplate(KVTUIManagerBaseCore& manager, Engine::World& world,
                                          const std::string& path,
                                          Engine::Object* parent = nullptr) {
    namespace D = ControllerTemplatesDetail;
    auto controllerTemplate =
        path.empty() ? nullptr : world.GetResources().Load<Engine::ObjectTemplate>(path);
    if (!controllerTemplate) {
        D::LogMissing(path);
        return nullptr;
    }
    if (!parent) parent = D::DefaultParent(manager);
    Engine::Handle<Engine::Object> object;
    try {
        object = world.Instantiate(*controllerTemplate, parent);
        UIType* controller = object ? object->template Find<UIType>() : nullptr;
        if (!controller) {
            D::LogWithoutController(path);
            if (object) world.DestroyNow(*object);
            return nullptr;
        }
        controller->Init(KVTUIManagerBaseCore::currentLayout(), manager.supportedLayouts());
        return controller;
    } catch (const std::exception& e) {
        // An element template that does not fit fails inside Init.
        D::LogBuildError(path, e);
        if (auto* o = object.Get()) world.DestroyNow(*o);
        return nullptr;
    }
}

}  // namespace KVT::UI
