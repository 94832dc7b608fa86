/*
 * Registers itself with the game logic on construction and clears that registration on
 * destruction, so the popup requests made by the logic reach the UI manager; the logic and the UI
 * manager must both outlive this object.
 */
#include "app/play/RummyPlayFirstTimePopups.h"

#include "game/controller/RummyGameLogic.h"
#include "ui/shell/rummy/RummyUIManager.h"

namespace Rummy::App {

RummyPlayFirstTimePopups::RummyPlayFirstTimePopups(Controller::RummyGameLogic& logic,
                                                   UI::RummyUIManager& ui)
    : logic_(logic), ui_(ui) {
    logic_.SetFirstTimePopups(this);
}

RummyPlayFirstTimePopups::~RummyPlayFirstTimePopups() {
    logic_.SetFirstTimePopups(nullptr);
}

bool RummyPlayFirstTimePopups::ShowPaginatedPopup(std::string_view entry,
                                                  std::function<void()> onClosed) {
    // The caller learns only whether a popup came up; a null result becomes false.
    return ui_.ShowSimplePaginatedPopup(entry, std::move(onClosed)) != nullptr;
}

bool RummyPlayFirstTimePopups::IsLoadingScreenShowing() const {
    return KVT::UI::KVTUIManagerServices::Ask(ui_.services().isLoadingScreenVisible);
}

}  // namespace Rummy::App
