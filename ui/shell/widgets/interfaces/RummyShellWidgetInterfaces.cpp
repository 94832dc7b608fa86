// Anchors the vtables of the game's shell widget interfaces in one object file.
#include "ui/shell/widgets/interfaces/RummyIShellWidgetFactory.h"
#include "ui/shell/widgets/interfaces/RummyITableEffects.h"
