/*
 * Loads an object template, instantiates it under the parent and returns the boost widget found in
 * it, with a null result for each step that fails so that a single check covers them all.
 */
#include "meta/boosts/ui/TBXBoostWidgetInstantiate.h"

#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "foundations/logging/KVTLogger.h"
#include "meta/boosts/ui/TBXBoostWidgetUI.h"

namespace TBX::Boosts {

TBXBoostWidgetUI* InstantiateBoostWidget(const std::string& templatePath, Engine::Object& parent) {
    Engine::World& world = parent.GetWorld();
    auto widgetTemplate = world.GetResources().Load<Engine::ObjectTemplate>(templatePath);
    Engine::Object* object = widgetTemplate ? world.Instantiate(*widgetTemplate, &parent) : nullptr;
    auto* widget = object ? object->FindInChildren<TBXBoostWidgetUI>(true) : nullptr;
    if (!widget) {
        KVT::Common::KVTLogger::LogErrorFormat("Boosts | no boost widget in template {0}",
                                               templatePath);
        // An object without a boost widget is of no use to the caller, so it is removed rather
        // than left under the parent.
        if (object) world.Destroy(*object);
    }
    return widget;
}

}  // namespace TBX::Boosts
