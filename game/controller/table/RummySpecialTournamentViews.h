#pragma once
// The views of the start-up tutorial and of the special tournament: the
// how-to-play pages, the tournament's own pages, its flag-avatar picker and
// its versus view and its victory view, with the avatar ids they show. The UI implements it; each
// Show answers false when its view cannot be shown (a missing template), and
// the flow then goes on at once.
#include <functional>
#include <string>

namespace Rummy::Controller {

class RummySpecialTournamentViews {
public:
    virtual ~RummySpecialTournamentViews() = default;
    // From the start page, kept open until its last page; the tournament's
    // template when asked.
    virtual bool ShowTutorialView(int startPage, bool keepOpenUntilEnd, bool worldCupTemplate,
                                  std::function<void()> onClosed) = 0;
    virtual bool ShowWorldCupFTUEPopupView(int startPage, bool keepOpenUntilEnd,
                                           std::function<void()> onClosed) = 0;
    // onSaved runs when the picker saves the chosen flag avatar.
    virtual bool ShowWorldCupAvatarPicker(std::function<void()> onSaved) = 0;
    // The versus view of the current layout: onIdle when its intro rests,
    // onComplete when it is done (the view is then gone).
    virtual bool ShowWorldCupVSView(std::function<void()> onIdle,
                                    std::function<void()> onComplete) = 0;
    // The tournament's victory view of the current layout; onComplete runs
    // when it is done (the view is then gone).
    virtual bool ShowWorldCupVictoryView(std::function<void()> onComplete) = 0;
    virtual std::string GetCurrentAvatarId() const = 0;
    virtual std::string GetWorldCupOpponentFlagId() const = 0;
};

}  // namespace Rummy::Controller
