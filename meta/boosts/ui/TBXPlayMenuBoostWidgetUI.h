#pragma once
// The boost widget on one play-menu layout: styled as the top button or as
// one between others.
//
// Data fields: those of TBXBoostWidgetUITooltip, "layoutType",
// "topButtonBackground", "midButtonBackground" (object ids).
#include "meta/boosts/ui/TBXBoostWidgetUITooltip.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/layout/KVTLayout.h"

namespace TBX::Boosts {

class TBXPlayMenuBoostWidgetUI : public TBXBoostWidgetUITooltip,
                                 public KVT::UI::KVTIMultiLayoutElement {
public:
    static void DescribeFields(Engine::FieldTable<TBXPlayMenuBoostWidgetUI> t);
    const KVT::UI::KVTLayout& layoutType() const override { return _layoutType; }

    KVT::UI::KVTLayout _layoutType;
    Engine::Handle<Engine::Object> topButtonBackground, midButtonBackground;
};

}  // namespace TBX::Boosts
