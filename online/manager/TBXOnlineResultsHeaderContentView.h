#pragma once
// The results header's content while an online game is played: the fixed
// heading of its template and, under it, the header text the results screen
// sets.
//
// Data fields: "layoutType", "headerLabel", "subHeaderLabel" (Label ids).
#include <string>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "ui/shell/widgets/results/TBXBaseResultsHeaderContentView.h"

namespace TBX::Online {

class TBXOnlineResultsHeaderContentView : public TBX::TBXBaseResultsHeaderContentView {
public:
    static void DescribeFields(Engine::FieldTable<TBXOnlineResultsHeaderContentView>& t);
    void Populate() override;
    // The text goes under the heading, which keeps its template text.
    void SetHeaderLabel(const std::string& headerText) override;

    Engine::Handle<Engine::UI::Label> headerLabel;
    Engine::Handle<Engine::UI::Label> subHeaderLabel;
};

}  // namespace TBX::Online
