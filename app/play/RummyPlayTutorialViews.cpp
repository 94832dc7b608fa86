#include "app/play/RummyPlayTutorialViews.h"

#include "game/controller/RummyGameLogic.h"
#include "player/avatars/RummyWorldCupFlagPicker.h"
#include "ui/controls/help/KVTFTUEHelpController.h"
#include "ui/shell/rummy/RummyIWorldCupAvatarPicker.h"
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

bool RummyPlayTutorialViews::ShowWorldCupAvatarPicker(std::function<void()> onSaved) {
    auto* view = ui_.ShowWorldCupAvatarPicker();
    auto* picker = view ? view->Picker() : nullptr;
    if (picker == nullptr) return false;
    picker->onAvatarSaved = [this, picker, onSaved = std::move(onSaved)] {
        if (const auto* tile = picker->SelectedTile(); tile && tile->definition)
            savedFlagId_ = std::to_string(tile->definition->uniqueId);
        if (onSaved) onSaved();
    };
    return true;
}

bool RummyPlayTutorialViews::ShowWorldCupVictoryView(std::function<void()> onComplete) {
    return ui_.ShowWorldCupVictoryView(std::move(onComplete)) != nullptr;
}

}  // namespace Rummy::App
