/*
 * Shows the results header's two labels and writes their texts; a label that is not assigned is
 * skipped, so a layout can do with only one of them.
 */
#include "competition/dynamicevents/tournament/TBXTimedTourneyResultsHeaderContentView.h"

#include "engine/core/Object.h"
#include "ui/framework/layout/KVTLayoutFields.h"

namespace TBX::DynamicEvent::TimedTourney {

using Header = TBXTimedTourneyResultsHeaderContentView;

void Header::DescribeFields(Engine::FieldTable<Header>& t) {
    t.Field("layoutType", &Header::_layoutType)
        .Field("tournamentLabel", &Header::tournamentLabel)
        .Field("headerLabel", &Header::headerLabel);
}

void Header::Populate() {
    for (auto* label : {tournamentLabel.Get(), headerLabel.Get()})
        if (label) label->GetObject().SetActive(true);
}

// The names cross here: the header text goes to tournamentLabel, while headerLabel takes the
// sub-header.
void Header::SetHeaderLabel(const std::string& headerText) {
    if (auto* label = tournamentLabel.Get()) label->SetText(headerText);
}

void Header::SetSubHeaderLabel(const std::string& text) {
    if (auto* label = headerLabel.Get()) label->SetText(text);
}

}  // namespace TBX::DynamicEvent::TimedTourney
