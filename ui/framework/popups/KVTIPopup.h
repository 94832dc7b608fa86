#pragma once
// The marker of popups: a presentable view with no operations of its own,
// by which the UI manager tells a popup on show from other views.
#include "ui/framework/views/KVTViewInterfaces.h"

namespace KVT::UI::Popups {

class KVTIPopup : public virtual KVTIPresentableUIView {};

}  // namespace KVT::UI::Popups
