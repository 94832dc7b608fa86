#pragma once
// The header strip of the round-results, game-results and mid-game score
// screens: the title, and on two-page screens a left and a right arrow. It
// picks the content for the kind of game (leagues, with the special
// opponent's when it is that game; online; tournament; else the plain title)
// and routes the title and the arrow taps.
//
// Data fields: "defaultHeaderContent", "headerLabel", "leaguesHeaderContent",
// "onlineHeaderContent", "specialOpponentHeaderContent",
// "tournamentHeaderContent", "leftArrowButton", "rightArrowButton".
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/shell/widgets/results/TBXBaseResultsHeaderContentView.h"

namespace TBX {

// What the header asks of the game being shown; each answer false when unset.
struct TBXResultsHeaderGameQueries {
    std::function<bool()> isLeaguesGame;          // leagues enabled and a leagues deal
    std::function<bool()> isSpecialOpponentGame;  // the capability on and its deal
    std::function<bool()> isOnlineGame;
    std::function<bool()> isTournamentGame;  // deal type TimedTourneyGame
};

class TBXResultsHeaderView : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<TBXResultsHeaderView>& t);

    void Populate(std::function<void(bool isLeft)> onArrowDown);
    void SetHeaderLabel(const std::string& text);
    void SetSubHeaderLabel(const std::string& text);
    Engine::UI::Label* ForceActivateDefaultHeaderLabel();
    Engine::Object* GetActiveContent() const;
    void DisableAllHeaders();
    void SetArrowButtonInteraction(bool isLeftButtonPressed);
    void ControllerSwitchPage(bool isLeftButtonPressed);
    bool HasArrowButtons() const { return leftArrowButton && rightArrowButton; }

    Engine::Handle<Engine::Object> defaultHeaderContent;
    Engine::Handle<Engine::UI::Label> headerLabel;
    Engine::Handle<TBXILeaguesResultsHeaderContentView> leaguesHeaderContent;
    Engine::Handle<TBXBaseResultsHeaderContentView> onlineHeaderContent;
    Engine::Handle<TBXBaseResultsHeaderContentView> specialOpponentHeaderContent;
    Engine::Handle<TBXITimedTourneyResultsHeaderContentView> tournamentHeaderContent;
    Engine::Handle<KVT::UI::KVTTMPButton> leftArrowButton, rightArrowButton;
    std::function<void(bool)> onArrowDownAction;
    TBXResultsHeaderGameQueries game;

protected:
    void OnCreated() override;
};

}  // namespace TBX
