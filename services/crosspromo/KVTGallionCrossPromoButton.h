#pragma once
// The Gallion edition's results-tray button: filled from the Gallion
// manager's tray list at its index instead of the cross-promotion manager.
// Without the Gallion manager (this game) it reports not ready and hides.
//
// Data fields: those of the promotion button, "gallionDataIndex".
#include <cstdint>

#include "services/crosspromo/KVTCrossPromoButton.h"
#include "services/crosspromo/KVTGallionCrossPromoSpotData.h"

namespace KVT::CrossPromotion {

class KVTGallionCrossPromoButton : public KVTCrossPromoButton {
public:
    static void DescribeFields(Engine::FieldTable<KVTGallionCrossPromoButton>& t);

    bool IsCrossPromoButtonReady() const override;
    void SetupCrossPromoButton() override;
    static void ClickGallionButtonAction(const KVTGallionCrossPromoSpotData& spot);

    std::int32_t gallionDataIndex = 0;
};

}  // namespace KVT::CrossPromotion
