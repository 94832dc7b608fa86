#pragma once
// The get-X promotion's popup as a message box of the UI manager: title,
// text, the grey decline and blue get buttons, and the promotion's picture,
// or with a video creative the creative's file played as the box's animated
// image under the mask material (loaded from the resources) when one is
// named.
#include "services/crosspromo/KVTCrossPromoManagerServices.h"

namespace Engine {
class Resources;
}
namespace KVT::UI {
class KVTUIManager;
}

namespace Rummy::App {

// False when no box could be made.
bool ShowGetXPopupBox(KVT::UI::KVTUIManager& ui, Engine::Resources& resources,
                      KVT::CrossPromotion::KVTCrossPromoGetXPopup popup);

}  // namespace Rummy::App
