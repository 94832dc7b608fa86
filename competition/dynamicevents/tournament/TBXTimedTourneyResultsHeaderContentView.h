#pragma once
// The results header of a daily-tournament game: the tournament's title and
// the header text the results screen passes on as its sub-header.
//
// Data fields: "layoutType", "tournamentLabel", "headerLabel" (Label ids).
#include <string>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "ui/shell/widgets/results/TBXBaseResultsHeaderContentView.h"

namespace TBX::DynamicEvent::TimedTourney {

class TBXTimedTourneyResultsHeaderContentView
    : public TBX::TBXITimedTourneyResultsHeaderContentView {
public:
    static void DescribeFields(Engine::FieldTable<TBXTimedTourneyResultsHeaderContentView>& t);
    // Shows both labels.
    void Populate() override;
    // Writes the tournament's title.
    void SetHeaderLabel(const std::string& headerText) override;
    // Writes the header text under the title.
    void SetSubHeaderLabel(const std::string& text) override;

    Engine::Handle<Engine::UI::Label> tournamentLabel;
    Engine::Handle<Engine::UI::Label> headerLabel;
};

}  // namespace TBX::DynamicEvent::TimedTourney
