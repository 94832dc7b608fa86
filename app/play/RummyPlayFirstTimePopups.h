#pragma once
// The controller's one-time explanation popups (Go Rummy, settings) shown by
// the shell's UI manager from their directory entries.
#include <functional>
#include <string_view>

#include "game/controller/table/RummyFirstTimePopups.h"

namespace Rummy::UI {
class RummyUIManager;
}
namespace Rummy::Controller {
class RummyGameLogic;
}

namespace Rummy::App {

class RummyPlayFirstTimePopups : public Controller::RummyFirstTimePopups {
public:
    // Hooks itself into the logic; the destructor unhooks it.
    RummyPlayFirstTimePopups(Controller::RummyGameLogic& logic, UI::RummyUIManager& ui);
    ~RummyPlayFirstTimePopups() override;
    RummyPlayFirstTimePopups(const RummyPlayFirstTimePopups&) = delete;
    RummyPlayFirstTimePopups& operator=(const RummyPlayFirstTimePopups&) = delete;

    bool ShowPaginatedPopup(std::string_view entry, std::function<void()> onClosed) override;
    // The UI manager's own answer, which its toasts and banners wait on.
    bool IsLoadingScreenShowing() const override;

private:
    Controller::RummyGameLogic& logic_;
    UI::RummyUIManager& ui_;
};

}  // namespace Rummy::App
