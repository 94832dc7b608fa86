#pragma once
// The marker of menus (the play menu, a contextual tooltip menu): a
// presentable view with no operations of its own, by which a caller can ask
// the view stack whether a menu is up (IsShowingUI<KVTIMenu>).
#include "ui/framework/views/KVTViewInterfaces.h"

namespace KVT::UI {

class KVTIMenu : public virtual KVTIPresentableUIView {};

}  // namespace KVT::UI
