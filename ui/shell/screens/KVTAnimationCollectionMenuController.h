#pragma once
// The settings screen of the winning-animation collection: what the player
// has collected of the packs; its done button (and the back key) runs the
// action the UI manager gives it.
#include <functional>

#include "game/base/winning/KVTWinningAnimations.h"
#include "ui/shell/screens/KVTFlowScreenController.h"

namespace KVT::UI {

class KVTAnimationCollectionMenuController : public KVTFlowScreenController {
public:
    static void DescribeFields(Engine::FieldTable<KVTAnimationCollectionMenuController>& t) {
        KVTFlowScreenController::DescribeFields(t.As<KVTFlowScreenController>());
    }

    void SetWinningAnimationPacks(const Common::KVTWinningAnimations* argPacks) {
        packs = argPacks;
        SetBody(packs ? packs->GetAnimationPacksCollectedDescription() : std::string());
    }
    void SetDoneAction(std::function<void()> a) {
        SetButtonAction(ButtonSlot::Close, std::move(a));
    }

    const Common::KVTWinningAnimations* packs = nullptr;
};

}  // namespace KVT::UI
