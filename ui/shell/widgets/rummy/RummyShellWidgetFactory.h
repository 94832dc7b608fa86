#pragma once
// Makes the persistent shell widgets of the game: the framework's toolbar,
// header and replay controls from their templates (through the framework's
// factory) and the Rummy card action buttons with their table effects.
#include <memory>
#include <vector>

#include "ui/shell/widgets/KVTShellWidgetFactory.h"
#include "ui/shell/widgets/interfaces/RummyIShellWidgetFactory.h"

namespace Rummy::UI {

class RummyTableWidgets;

class RummyShellWidgetFactory : public RummyIShellWidgetFactory {
public:
    RummyShellWidgetFactory();
    ~RummyShellWidgetFactory() override;

    KVT::UI::KVTIToolbarController* CreateToolbar(std::string_view templatePath,
                                                  Engine::Object& parent) override;
    KVT::UI::KVTIHeaderController* CreateHeader(std::string_view templatePath,
                                                Engine::Object& parent) override;
    RummyITableEffects* CreateTableEffects() override;
    KVT::UI::KVTIReplayControls* CreateReplayControls(std::string_view templatePath,
                                                      Engine::Object& parent) override;
    // The last table effects made, for the table and the game controller to
    // reach (none before the first).
    RummyTableWidgets* tableWidgets() const;

private:
    KVT::UI::KVTShellWidgetFactory framework_;
    std::vector<std::unique_ptr<RummyTableWidgets>> made;
};

}  // namespace Rummy::UI
