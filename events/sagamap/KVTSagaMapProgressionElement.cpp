/*
 * Copies one view of the data source into the bar's texts and fill.
 */
#include "events/sagamap/KVTSagaMapProgressionElement.h"

namespace KVT::SagaMap {

void KVTSagaMapProgressionElement::ReloadViewData() {
    if (!dataSource) return;
    const auto view = KVT::SagaMap::ReloadViewData(dataSource);
    textCurrentTitle = view.title;
    // Without a formatter both labels keep their previous text.
    if (format_) {
        barLvlLabel = format_("PROGRESSION_BAR_LEVEL", view.level, 0);
        barXPLabel = format_("PROGRESSION_BAR_XP", view.xpSinceLevel, view.xpToNextLevel);
    }
    sliderXPFill = view.fill;
}

}  // namespace KVT::SagaMap
