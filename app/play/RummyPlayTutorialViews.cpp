#include "app/play/RummyPlayTutorialViews.h"

#include "game/controller/RummyGameLogic.h"
#include "ui/controls/help/KVTFTUEHelpController.h"
#include "ui/shell/rummy/RummyUIManager.h"

namespace Rummy::App {

RummyPlayTutorialViews::RummyPlayTutorialViews(Controller::RummyGameLogic& logic,
                                               UI::RummyUIManager& ui)
    : logic_(logic), ui_(ui) {
    logic_.SetSpecialTournamentViews(this);
}

RummyPlayTutorialViews::~RummyPlayTutorialViews() {
    logic_.SetSpecialTournamentViews(nullptr);
}

bool RummyPlayTutorialViews::ShowTutorialView(int startPage, bool keepOpenUntilEnd,
                                              bool worldCupTemplate,
                                              std::function<void()> onClosed) {
    KVT::UI::KVTFTUEHelpController* view =
        ui_.ShowTutorialView(startPage, keepOpenUntilEnd, worldCupTemplate);
    if (view == nullptr) return false;
    // After the pages' own close action, which dismisses them.
    view->SetOnCloseButtonPressed(std::move(onClosed));
    return true;
}

bool RummyPlayTutorialViews::ShowWorldCupFTUEPopupView(int startPage, bool keepOpenUntilEnd,
                                                       std::function<void()> onClosed) {
    return ShowTutorialView(startPage, keepOpenUntilEnd, true, std::move(onClosed));
}

bool RummyPlayTutorialViews::ShowWorldCupVictoryView(std::function<void()> onComplete) {
    return ui_.ShowWorldCupVictoryView(std::move(onComplete)) != nullptr;
}

}  // namespace Rummy::App
