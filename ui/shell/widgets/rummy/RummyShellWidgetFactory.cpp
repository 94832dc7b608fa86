/*
 * Passes toolbar, header and replay requests on to the framework's factory, and makes and owns the
 * Rummy table effects itself.
 */
#include "ui/shell/widgets/rummy/RummyShellWidgetFactory.h"

#include "ui/shell/widgets/rummy/RummyTableWidgets.h"

namespace Rummy::UI {

// Constructor and destructor are defined here because the header only forward-declares
// RummyTableWidgets, and unique_ptr needs the complete type to delete it.
RummyShellWidgetFactory::RummyShellWidgetFactory() = default;
RummyShellWidgetFactory::~RummyShellWidgetFactory() = default;

KVT::UI::KVTIToolbarController* RummyShellWidgetFactory::CreateToolbar(
    std::string_view templatePath, Engine::Object& parent) {
    return framework_.CreateToolbar(templatePath, parent);
}

KVT::UI::KVTIHeaderController* RummyShellWidgetFactory::CreateHeader(std::string_view templatePath,
                                                                     Engine::Object& parent) {
    return framework_.CreateHeader(templatePath, parent);
}

RummyITableEffects* RummyShellWidgetFactory::CreateTableEffects() {
    // Earlier effects are kept until the factory is destroyed, so pointers already handed out stay
    // valid when the vector grows.
    made.push_back(std::make_unique<RummyTableWidgets>());
    return made.back().get();
}

KVT::UI::KVTIReplayControls* RummyShellWidgetFactory::CreateReplayControls(
    std::string_view templatePath, Engine::Object& parent) {
    return framework_.CreateReplayControls(templatePath, parent);
}

RummyTableWidgets* RummyShellWidgetFactory::tableWidgets() const {
    return made.empty() ? nullptr : made.back().get();
}

}  // namespace Rummy::UI
