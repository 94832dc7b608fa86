#pragma once
// The game's widget factory: the framework's shell widgets and, besides them,
// the Rummy effects among the cards that the Rummy UI manager keeps in step.
#include "ui/shell/widgets/interfaces/KVTIShellWidgetFactory.h"

namespace Rummy::UI {

class RummyITableEffects;

class RummyIShellWidgetFactory : public KVT::UI::KVTIShellWidgetFactory {
public:
    // The effects among the cards (made once, kept by the factory).
    virtual RummyITableEffects* CreateTableEffects() = 0;
};

}  // namespace Rummy::UI
