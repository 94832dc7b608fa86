#pragma once
// The cross-promotion button above the play menu's buttons, as the menu
// sees it. The cross-promotion feature registers as the instance; without
// it (or while it is unsupported) no button is attached.
#include "foundations/core/KVTSingletonBehaviour.h"

namespace Engine {
class Object;
}

namespace KVT::UI {

class KVTPlayMenuElements;

class KVTICrossPromoPlayMenuManager
    : public Common::KVTSingletonBehaviour<KVTICrossPromoPlayMenuManager> {
public:
    static bool FeatureIsSupported() {
        return instance() != nullptr && instance()->IsFeatureSupported();
    }
    // The scene's switch of the feature.
    virtual bool IsFeatureSupported() const { return true; }
    // Attaches the button for the layout into its column of buttons.
    virtual void AttachCrossPromoButtonIfNeeded(KVTPlayMenuElements& layout,
                                                Engine::Object& layoutGroup) = 0;
    virtual bool IsCrossPromoButtonActive(const KVTPlayMenuElements& layout) const = 0;
    virtual void DetachCrossPromoButton() = 0;

protected:
    KVTICrossPromoPlayMenuManager() = default;
};

}  // namespace KVT::UI
