#pragma once
// The card-game goals screen: the framework goals screen that the card-game
// layer's UI manager recognises as its own (TBXUIManager::goalsScreenController)
// and keeps in step with screen-size changes while it is kept off screen.
#include "ui/shell/screens/KVTGoalsController.h"

namespace TBX::UI {

class TBXGoalsScreenController : public KVT::UI::KVTGoalsController {};

}  // namespace TBX::UI
