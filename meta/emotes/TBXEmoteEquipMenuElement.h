#pragma once
// One layout of the equipped-emote menu screen: only the layout it serves.
//
// Data fields: "layoutType" (a layout; a fresh one by default).
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/layout/KVTLayout.h"

namespace TBX::Customization {

class TBXEmoteEquipMenuElement : public Engine::Component, public KVT::UI::KVTIMultiLayoutElement {
public:
    static void DescribeFields(Engine::FieldTable<TBXEmoteEquipMenuElement>& t) {
        t.Field("layoutType", &TBXEmoteEquipMenuElement::layoutType_);
    }
    const KVT::UI::KVTLayout& layoutType() const override { return layoutType_; }

private:
    KVT::UI::KVTLayout layoutType_;
};

}  // namespace TBX::Customization
