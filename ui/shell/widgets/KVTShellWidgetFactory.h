#pragma once
// Makes the persistent shell widgets from their templates under a parent:
// the toolbar, the header (the UI manager initialises them with its layouts)
// and the replay controls.
#include "ui/shell/widgets/interfaces/KVTIShellWidgetFactory.h"

namespace KVT::UI {

class KVTShellWidgetFactory : public KVTIShellWidgetFactory {
public:
    KVTIToolbarController* CreateToolbar(std::string_view templatePath,
                                         Engine::Object& parent) override;
    KVTIHeaderController* CreateHeader(std::string_view templatePath,
                                       Engine::Object& parent) override;
    KVTIReplayControls* CreateReplayControls(std::string_view templatePath,
                                             Engine::Object& parent) override;
};

}  // namespace KVT::UI
