#pragma once
// The persistent strip with the number of the deal on the table. Its setters
// reach every layout's element, so the one shown after a rotation is
// current; the height is the displayed element's.
//
// Data fields: "layoutPrefabs".
#include <string_view>

#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/shell/widgets/dealnumber/KVTDealNumberLabelElement.h"
#include "ui/shell/widgets/interfaces/KVTIDealNumberLabel.h"

namespace KVT::UI {

class KVTDealNumberLabelController : public KVTMultiLayoutUI<KVTDealNumberLabelElement>,
                                     public virtual KVTIDealNumberLabel {
public:
    static void DescribeFields(Engine::FieldTable<KVTDealNumberLabelController>& t) {
        KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTDealNumberLabelElement>>());
    }

    Engine::Object& gameObject() override { return GetObject(); }
    void SetDealNumberText(std::string_view text) override;
    void SetLabelVisibility(bool visible) override;
    // An element made for any orientation takes both values in turn and
    // keeps the landscape one.
    void SetToggleVisibility(bool portraitVisible, bool landscapeVisible, bool animate) override;
    float GetLabelHeight() const;

protected:
    // In landscape a safe-area strip spans the full height, keeping its side insets.
    void UpdateRectTransformSize(KVTIMultiLayoutElementFull& element) override;
};

}  // namespace KVT::UI
