#pragma once
// The round-end screens of the play screen: the scoring presentation on the
// table and on the scoring view, the victory banner, the round results and
// the game results, shown through the shell's UI manager from the templates
// under assets/results. Their buttons take the pointer's clicks themselves.
#include <memory>
#include <string>

namespace Engine {
class World;
namespace UI {
class Button;
}
}  // namespace Engine
namespace KVT::UI {
class KVTPaginatedPopupElements;
class KVTMessageBoxElements;
}  // namespace KVT::UI
namespace Rummy::UI {
class RummyUIManager;
}
namespace Rummy::Results {
class RummyScoringViewStage;
class RummyScoringTableStage;
}  // namespace Rummy::Results

namespace Rummy::App {

class RummyPlayTable;

class RummyPlayResults {
public:
    RummyPlayResults(Engine::World& world, Rummy::UI::RummyUIManager& ui, RummyPlayTable& table);
    ~RummyPlayResults();
    RummyPlayResults(const RummyPlayResults&) = delete;
    RummyPlayResults& operator=(const RummyPlayResults&) = delete;

    // Once a frame: the header and toolbar make way while the round end
    // covers the table (the screens' buttons lie where the toolbar is).
    void Update();
    // A results screen is on the screen.
    bool visible() const;
    // The round end covers the table: the scoring presentation runs or a
    // results screen is up.
    bool covering() const;
    // A results screen stands over the table, or is about to: the table
    // takes no touch. The scoring presentation plays on the table, which
    // a tap then ends.
    bool coveringTouches() const;
    // The centre of the shown screen's Next button on the screen (pixels,
    // origin bottom left), while it takes clicks.
    bool ButtonCentre(float& x, float& y) const;
    // The game results stand outside the end of a game's flow (shown again
    // at a start, or from the header).
    bool GameResultsOutsideTheirFlow() const;
    // The centre of the first button (the closing one) of a message box on
    // top of the views, while it takes clicks; with `last`, of its last
    // shown button (a question's Yes).
    bool MessageBoxButtonCentre(float& x, float& y, bool last = false) const;
    // What a message box on top that takes clicks says: its title, text and
    // shown buttons' labels, joined by " | "; empty without one.
    std::string MessageBoxText() const;
    // What a reading screen on top (a title over a block of text, as the
    // helpdesk's FAQ) says: its title and the text's first line, joined by
    // " | "; empty without one.
    std::string ReadingScreenText() const;
    // The title of the list screen on top (the settings, the FAQ list),
    // once it has come in; empty when none is.
    std::string ListScreenTitle() const;
    // The statistics screen's rows as they read, once it is on top and
    // still: every shown text in order, joined by " | "; empty otherwise.
    std::string StatisticsScreenText() const;
    // The centre of the discard warning's "Discard It" button when that box is
    // on top. The box is known by its button's localization key, not by its
    // title, which may change.
    bool DiscardAnywayButtonCentre(float& x, float& y) const;
    // A one-time explanation popup on top (Go Rummy, settings) that takes
    // clicks: its header, and the centre of its close button.
    std::string FirstTimePopupHeader() const;
    // Whether such a popup is on top at all (coming, shown or going).
    bool IsFirstTimePopupOnTop() const;
    bool FirstTimePopupCloseCentre(float& x, float& y) const;
    // The game results' Rematch button, while they offer a rematch.
    bool RematchButtonCentre(float& x, float& y) const;
    // The leagues hub's Play (or Resume) in its next-game panel, while the
    // hub is on top and takes clicks.
    bool LeaguesHubPlayButtonCentre(float& x, float& y) const;
    // The panel's button that drops the special opponent from the next
    // game, while the hub is on top, its animation over, and it is shown.
    bool LeaguesHubOptOutButtonCentre(float& x, float& y) const;
    // The opt-out popup's button that confirms dropping the opponent.
    bool SpecialOpponentOptOutConfirmCentre(float& x, float& y) const;
    // The button that goes on from a leagues popup on top (the special
    // opponent's announcement, opt-out, reward and XP boost popups, the
    // seasons' first-time, season-completed, summary, badge and collection
    // screens),
    // while it takes clicks.
    bool LeaguesPopupButtonCentre(float& x, float& y) const;
    // The button that goes on from the promotion to the next tier, while the
    // popup is on top and takes clicks.
    bool LeaguesPromotionButtonCentre(float& x, float& y) const;
    // The popup of an XP boost won from the special opponent is on top.
    bool IsXPBoostEarnedPopupOnTop() const;
    // The level-up view's continue button, when that view is on top.
    bool LevelUpButtonCentre(float& x, float& y) const;
    // The XP bar's title button while the level-up view is on top and the
    // titles list is shut.
    bool TitlesButtonCentre(float& x, float& y) const;
    // Whether the XP bar's titles list is open and fully faded in.
    bool IsTitlesListShown() const;
    // "seatN round total" of every box of the shown screen, in its order,
    // joined by '|'; empty while none shows.
    std::string ScoresText() const;

private:
    // The button's centre on the screen; false unless it takes a tap now.
    bool CentreOf(const Engine::UI::Button* button, float& x, float& y) const;
    // The shown layout of the message box on top, when one is there and
    // settled; else null.
    const KVT::UI::KVTMessageBoxElements* TopMessageBox() const;
    // The shown layout of the explanation popup on top, settled; else null.
    const KVT::UI::KVTPaginatedPopupElements* TopFirstTimePopup() const;
    Rummy::UI::RummyUIManager& ui_;
    RummyPlayTable& table_;
    std::unique_ptr<Results::RummyScoringViewStage> viewStage_;
    std::unique_ptr<Results::RummyScoringTableStage> tableStage_;
    bool shellHidden_ = false;
};

}  // namespace Rummy::App
