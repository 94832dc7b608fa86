#pragma once
// The play menu's promotion button: the per-layout templates, placing a
// button above the menu's buttons, filling it from the current promotion and
// removing it when the menu goes. Which promotion shows, when it may appear
// and what a tap does belong to the game's subclass.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"
#include "foundations/core/KVTSingletonManagerBehaviour.h"
#include "services/crosspromo/KVTCrossPromoPlayMenuButtonPromo.h"
#include "services/crosspromo/KVTCrossPromoPlayMenuButtonUI.h"
#include "ui/menus/playmenu/KVTICrossPromoPlayMenuManager.h"

namespace KVT::CrossPromotion {

class KVTCrossPromoPlayMenuManager
    : public Common::KVTSingletonManagerBehaviour<KVTCrossPromoPlayMenuManager>,
      public UI::KVTICrossPromoPlayMenuManager {
public:
    static KVTCrossPromoPlayMenuManager* instance() {
        return Common::KVTSingletonManagerBehaviour<KVTCrossPromoPlayMenuManager>::instance();
    }
    static bool FeatureIsSupported() { return instance() && instance()->featureSupported; }
    bool IsFeatureSupported() const override { return featureSupported; }

    void DoFirstUpdate() override {}
    void DoUpdate(Common::KVTTimeVals) override {}
    void LoadMyData(Common::KVTIStorageReader&) override {}
    void SaveMyData(Common::KVTIStorageWriter&) override {}
    virtual bool ReadyToShowPromotion() { return true; }
    virtual void UpdatePromotionUI(KVTCrossPromoPlayMenuButtonUI& button);
    virtual void SetCrossPromoSecondaryIcon(KVTCrossPromoPlayMenuButtonUI& button,
                                            const std::string& icon) {
        button.SetSecondaryIcon(icon);
    }

    void AttachCrossPromoButtonIfNeeded(UI::KVTPlayMenuElements& layout,
                                        Engine::Object& layoutGroup) override;
    void DetachCrossPromoButton() override;
    bool IsCrossPromoButtonActive(const UI::KVTPlayMenuElements& layout) const override;
    void TrySendQVXClickEvent();
    void TrySendQVXImpressionEvent();

    std::vector<Engine::ResourceHandle<Engine::ObjectTemplate>> layoutPrefabs;
    bool featureSupported = false;
    std::map<const UI::KVTPlayMenuElements*, Engine::Handle<KVTCrossPromoPlayMenuButtonUI>>
        activeInstances;
    std::shared_ptr<KVTCrossPromoPlayMenuButtonPromo> currentPromo;
};

}  // namespace KVT::CrossPromotion
