/*
 * Switches the look only: the flag goes to the component, and the button's click listeners stay as
 * they are.
 */
#include "ui/menus/leaderboards/KVTButtonDisabledLook.h"

#include "engine/core/Object.h"
#include "ui/framework/views/KVTLayoutAids.h"

namespace KVT::UI {

void SetButtonDisabledLook(Engine::Object& button, bool disabled) {
    if (auto* look = button.Find<KVTButtonVisualDisable>()) look->setShowDisabled(disabled);
}

}  // namespace KVT::UI
