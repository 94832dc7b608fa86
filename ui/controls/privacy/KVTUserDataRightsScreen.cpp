/*
 * Closes a data-rights screen through the UI manager and instantiates the template for the four
 * element types, which lets the body of Dismiss stay in this source file; without a manager,
 * Dismiss does nothing and the screen stays.
 */
#include "ui/controls/privacy/KVTUserDataRightsScreen.h"

#include "ui/controls/KVTUIControlsHost.h"
#include "ui/controls/privacy/KVTUserDataRightsConfirmationController.h"
#include "ui/controls/privacy/KVTUserDataRightsStatusScreens.h"

namespace KVT::UI {

template <typename Elements>
void KVTUserDataRightsScreen<Elements>::Dismiss() {
    if (auto* manager = KVTUIControlsHost::UIManager())
        manager->DismissView(this, nullptr, {}, true, true, true);
}

template class KVTUserDataRightsScreen<KVTUserDataRightsConfirmationElements>;
template class KVTUserDataRightsScreen<KVTUserDataRightsOptOutElements>;
template class KVTUserDataRightsScreen<KVTUserDataRightsRequestStatusElements>;
template class KVTUserDataRightsScreen<KVTUserDataRightsRevokedElements>;

}  // namespace KVT::UI
