// A framework source that names the card game's header: the prefix rule must
// refuse it.
#include "ui/shell/TBXMenuEntry.h"
