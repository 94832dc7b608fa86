/*
 * Adds the layout type and the two button backgrounds to the fields of the tooltip widget, whose
 * own describer runs first on the same table.
 */
#include "meta/boosts/ui/TBXPlayMenuBoostWidgetUI.h"

#include "ui/framework/layout/KVTLayoutFields.h"

namespace TBX::Boosts {

void TBXPlayMenuBoostWidgetUI::DescribeFields(Engine::FieldTable<TBXPlayMenuBoostWidgetUI> t) {
    using W = TBXPlayMenuBoostWidgetUI;
    TBXBoostWidgetUITooltip::DescribeFields(t.As<TBXBoostWidgetUITooltip>());
    t.Field("layoutType", &W::_layoutType)
        .Field("topButtonBackground", &W::topButtonBackground)
        .Field("midButtonBackground", &W::midButtonBackground);
}

}  // namespace TBX::Boosts
