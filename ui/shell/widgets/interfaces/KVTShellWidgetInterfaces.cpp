// Anchors the vtables of the shell widget interfaces in one object file.
#include "ui/shell/widgets/interfaces/KVTIHeaderController.h"
#include "ui/shell/widgets/interfaces/KVTIPlayMenuController.h"
#include "ui/shell/widgets/interfaces/KVTIPlayMenuFlow.h"
#include "ui/shell/widgets/interfaces/KVTIShellWidgetFactory.h"
#include "ui/shell/widgets/interfaces/KVTIToolbarController.h"
