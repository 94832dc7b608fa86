/*
 * Fills two results headers, the ordinary leagues one and the special opponent's, through the same
 * shared helpers. Populate first activates the header's objects and then writes the badge and the
 * tier title; SetHeaderLabel writes the results text to a label that Populate only shows, so the
 * two calls may come in either order.
 */
#include "competition/leagues/screens/TBXLeaguesResultsHeaderContentView.h"

#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/screens/TBXLeaguesBadge.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "engine/core/Object.h"
#include "ui/framework/layout/KVTLayoutFields.h"

namespace TBX::Leagues {

namespace {

// Works for a handle to any component; an empty handle is skipped, so a template may leave an
// element out.
template <typename T>
void Show(const Engine::Handle<T>& h) {
    if (auto* item = h.Get()) item->GetObject().SetActive(true);
}

// The user's badge without the champions ribbon, and the title of the last
// tier the user has seen.
void FillBadgeAndTierTitle(TBXLeaguesBadge* badge, Engine::UI::Label* tierLabel) {
    // Without a manager the badge and the title keep their template content, although Populate has
    // already made them visible.
    const TBXLeaguesManager* leagues = TheLeaguesManager();
    if (!leagues) return;
    if (badge)
        badge->SetUpLeagueBadgeIcon(leagues, leagues->GetHumanPlayerCurrentLeagueTier(),
                                    leagues->GetChampionsSeries(), false);
    if (tierLabel) {
        // The badge above uses the current tier but the title uses the last seen one, so the two
        // can name different tiers. With no seen tier the title is cleared.
        const auto seen = leagues->GetLastSeenLeagueTier();
        tierLabel->SetText(seen ? seen->tierTitle : std::string());
    }
}

}  // namespace

using Header = TBXLeaguesResultsHeaderContentView;

void Header::DescribeFields(Engine::FieldTable<Header>& t) {
    t.Field("layoutType", &Header::_layoutType)
        .Field("leaguesHeaderLabel", &Header::leaguesHeaderLabel)
        .Field("leaguesSubHeaderLabel", &Header::leaguesSubHeaderLabel)
        .Field("leaguesBadge", &Header::leaguesBadge);
}

void Header::Populate() {
    Show(leaguesBadge);
    Show(leaguesHeaderLabel);
    Show(leaguesSubHeaderLabel);
    FillBadgeAndTierTitle(leaguesBadge.Get(), leaguesHeaderLabel.Get());
}

// The text goes to the sub-header because Populate uses the main header label for the tier title;
// writing it there would replace the title.
void Header::SetHeaderLabel(const std::string& headerText) {
    if (auto* label = leaguesSubHeaderLabel.Get()) label->SetText(headerText);
}

}  // namespace TBX::Leagues

namespace TBX::Leagues::SpecialOpponent {

using Header = TBXSpecialOpponentResultsHeaderContentView;

// The layout type is a member inherited from the base header, bound here together with this
// class's own handles.
void Header::DescribeFields(Engine::FieldTable<Header>& t) {
    t.Field("layoutType", &Header::_layoutType)
        .Field("leaguesBadgeTierName", &Header::leaguesBadgeTierName)
        .Field("leaguesBadge", &Header::leaguesBadge)
        .Field("headerLabel", &Header::headerLabel);
}

void Header::Populate() {
    Show(leaguesBadge);
    Show(leaguesBadgeTierName);
    Show(headerLabel);
    FillBadgeAndTierTitle(leaguesBadge.Get(), leaguesBadgeTierName.Get());
}

// This header has a label of its own for the results text, so the tier name label is left alone.
void Header::SetHeaderLabel(const std::string& headerText) {
    if (auto* label = headerLabel.Get()) label->SetText(headerText);
}

}  // namespace TBX::Leagues::SpecialOpponent
