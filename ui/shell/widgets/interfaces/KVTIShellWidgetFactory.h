#pragma once
// Makes the persistent shell widgets from their templates: the UI manager
// gives the directory path and the parent, the factory instantiates the
// template there and returns the widget, or none when the template is
// missing or holds no such widget. The widgets live in the scene.
#include <string_view>

namespace Engine {
class Object;
}

namespace KVT::UI {

class KVTIHeaderController;
class KVTIReplayControls;
class KVTIToolbarController;

class KVTIShellWidgetFactory {
public:
    virtual ~KVTIShellWidgetFactory() = default;
    virtual KVTIToolbarController* CreateToolbar(std::string_view templatePath,
                                                 Engine::Object& parent) = 0;
    virtual KVTIHeaderController* CreateHeader(std::string_view templatePath,
                                               Engine::Object& parent) = 0;
    // The solution replay's controls; none where the factory makes none.
    virtual KVTIReplayControls* CreateReplayControls(std::string_view /*templatePath*/,
                                                     Engine::Object& /*parent*/) {
        return nullptr;
    }
};

}  // namespace KVT::UI
