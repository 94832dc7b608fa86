#pragma once
// The results header of a leagues game, and of a leagues game against the
// special opponent: the user's tier badge, the title of the last tier the
// user has seen, and the header text the results screen sets. Neither keeps
// state.
//
// Data fields: "layoutType", "leaguesHeaderLabel", "leaguesSubHeaderLabel"
// (Label ids), "leaguesBadge" (TBXLeaguesBadge id); the special-opponent
// header: "layoutType", "leaguesBadgeTierName", "headerLabel" (Label ids),
// "leaguesBadge".
#include <string>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/shell/widgets/results/TBXBaseResultsHeaderContentView.h"

namespace TBX::Leagues {

class TBXLeaguesBadge;

class TBXLeaguesResultsHeaderContentView : public TBX::TBXILeaguesResultsHeaderContentView,
                                           public KVT::UI::KVTIMultiLayoutElement {
public:
    static void DescribeFields(Engine::FieldTable<TBXLeaguesResultsHeaderContentView>& t);
    const KVT::UI::KVTLayout& layoutType() const override { return _layoutType; }
    void Populate() override;
    // Writes the sub-header.
    void SetHeaderLabel(const std::string& headerText) override;

    KVT::UI::KVTLayout _layoutType;
    Engine::Handle<Engine::UI::Label> leaguesHeaderLabel;
    Engine::Handle<Engine::UI::Label> leaguesSubHeaderLabel;
    Engine::Handle<TBXLeaguesBadge> leaguesBadge;
};

}  // namespace TBX::Leagues

namespace TBX::Leagues::SpecialOpponent {

class TBXSpecialOpponentResultsHeaderContentView : public TBX::TBXBaseResultsHeaderContentView {
public:
    static void DescribeFields(Engine::FieldTable<TBXSpecialOpponentResultsHeaderContentView>& t);
    void Populate() override;
    void SetHeaderLabel(const std::string& headerText) override;

    Engine::Handle<Engine::UI::Label> leaguesBadgeTierName;
    Engine::Handle<TBXLeaguesBadge> leaguesBadge;
    Engine::Handle<Engine::UI::Label> headerLabel;
};

}  // namespace TBX::Leagues::SpecialOpponent
