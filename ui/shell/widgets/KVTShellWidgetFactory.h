#pragma once
// Makes the persistent shell widgets from their templates under a parent:
// the toolbar and the header (the UI manager initialises them with its
// layouts) and the Rummy card action buttons with their table effects.
#include <memory>
#include <vector>

#include "ui/shell/widgets/interfaces/KVTIShellWidgetFactory.h"

namespace Rummy::UI {
class RummyTableWidgets;
}

namespace KVT::UI {

class KVTShellWidgetFactory : public KVTIShellWidgetFactory {
public:
    KVTShellWidgetFactory();
    ~KVTShellWidgetFactory() override;

    KVTIToolbarController* CreateToolbar(std::string_view templatePath,
                                         Engine::Object& parent) override;
    KVTIHeaderController* CreateHeader(std::string_view templatePath,
                                       Engine::Object& parent) override;
    Rummy::UI::RummyITableEffects* CreateTableEffects() override;
    KVTIReplayControls* CreateReplayControls(std::string_view templatePath,
                                             Engine::Object& parent) override;
    // The last table effects made, for the table and the game controller to
    // reach (none before the first).
    Rummy::UI::RummyTableWidgets* tableWidgets() const;

private:
    std::vector<std::unique_ptr<Rummy::UI::RummyTableWidgets>> made;
};

}  // namespace KVT::UI
