/*
 * Turns a template path into a live widget under the given parent and returns its controller
 * through an interface. The makers share one helper and differ only in the controller type they
 * look for. Callers must expect null: it stands for an empty path, a template that does not load,
 * an object that is not made or one without that controller.
 */
#include "ui/shell/widgets/KVTShellWidgetFactory.h"

#include "engine/core/World.h"
#include "ui/shell/widgets/header/KVTHeaderController.h"
#include "ui/shell/widgets/replay/KVTReplayController.h"
#include "ui/shell/widgets/toolbar/KVTToolbarController.h"

namespace KVT::UI {

namespace {
template <typename T>
T* Make(std::string_view path, Engine::Object& parent) {
    if (path.empty()) return nullptr;
    // The world is taken from the parent, so the template is loaded and the object made in the
    // world the parent lives in.
    Engine::World& world = parent.GetWorld();
    auto objectTemplate = world.GetResources().Load<Engine::ObjectTemplate>(path);
    if (!objectTemplate) return nullptr;
    Engine::Object* object = world.Instantiate(*objectTemplate, &parent);
    return object ? object->Find<T>() : nullptr;
}
}  // namespace

KVTIToolbarController* KVTShellWidgetFactory::CreateToolbar(std::string_view templatePath,
                                                            Engine::Object& parent) {
    return Make<KVTToolbarController>(templatePath, parent);
}

KVTIHeaderController* KVTShellWidgetFactory::CreateHeader(std::string_view templatePath,
                                                          Engine::Object& parent) {
    return Make<KVTHeaderController>(templatePath, parent);
}

KVTIReplayControls* KVTShellWidgetFactory::CreateReplayControls(std::string_view templatePath,
                                                                Engine::Object& parent) {
    return Make<KVTReplayController>(templatePath, parent);
}

}  // namespace KVT::UI
