#pragma once
// The start-up tutorial's views for the controller: the how-to-play pages
// from the UI manager, with the controller's close action added to the
// pages' own. The special tournament's pages come from their own template
// when the app's screen directory has one, and so do its flag picker (the
// flag saved is the person's avatar), its versus view (the seats' pictures,
// refreshed first, and the two flags' countries) and its victory view.
#include <functional>
#include <string>

#include "game/controller/table/RummySpecialTournamentViews.h"

namespace Rummy::UI {
class RummyUIManager;
}
namespace Rummy::Controller {
class RummyGameLogic;
}

namespace Rummy::App {

class RummyPlayPlayer;

class RummyPlayTutorialViews : public Controller::RummySpecialTournamentViews {
public:
    // Hooks itself into the logic; the destructor unhooks it.
    RummyPlayTutorialViews(Controller::RummyGameLogic& logic, UI::RummyUIManager& ui,
                           RummyPlayPlayer& player);
    ~RummyPlayTutorialViews() override;
    RummyPlayTutorialViews(const RummyPlayTutorialViews&) = delete;
    RummyPlayTutorialViews& operator=(const RummyPlayTutorialViews&) = delete;

    bool ShowTutorialView(int startPage, bool keepOpenUntilEnd, bool worldCupTemplate,
                          std::function<void()> onClosed) override;
    bool ShowWorldCupFTUEPopupView(int startPage, bool keepOpenUntilEnd,
                                   std::function<void()> onClosed) override;
    bool ShowWorldCupAvatarPicker(std::function<void()> onSaved) override;
    bool ShowWorldCupVSView(std::function<void()> onIdle,
                            std::function<void()> onComplete) override;
    bool ShowWorldCupVictoryView(std::function<void()> onComplete) override;
    // The flag saved in the picker, empty before one is.
    std::string GetCurrentAvatarId() const override { return savedFlagId_; }
    std::string GetWorldCupOpponentFlagId() const override;

private:
    Controller::RummyGameLogic& logic_;
    UI::RummyUIManager& ui_;
    RummyPlayPlayer& player_;
    std::string savedFlagId_;
};

}  // namespace Rummy::App
