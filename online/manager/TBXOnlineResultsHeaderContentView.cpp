/*
 * Fills the results header with two labels: both are switched on by Populate, and the screen's
 * text goes into the lower one.
 */
#include "online/manager/TBXOnlineResultsHeaderContentView.h"

#include "engine/core/Object.h"

namespace TBX::Online {

void TBXOnlineResultsHeaderContentView::DescribeFields(
    Engine::FieldTable<TBXOnlineResultsHeaderContentView>& t) {
    t.Field("layoutType", &TBXOnlineResultsHeaderContentView::_layoutType)
        .Field("headerLabel", &TBXOnlineResultsHeaderContentView::headerLabel)
        .Field("subHeaderLabel", &TBXOnlineResultsHeaderContentView::subHeaderLabel);
}

void TBXOnlineResultsHeaderContentView::Populate() {
    // Each label is optional; a missing one is skipped.
    if (auto* header = headerLabel.Get()) header->GetObject().SetActive(true);
    if (auto* sub = subHeaderLabel.Get()) sub->GetObject().SetActive(true);
}

void TBXOnlineResultsHeaderContentView::SetHeaderLabel(const std::string& headerText) {
    // Sets only the text; the label becomes active through Populate.
    if (auto* sub = subHeaderLabel.Get()) sub->SetText(headerText);
}

}  // namespace TBX::Online
