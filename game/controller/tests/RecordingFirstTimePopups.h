#pragma once
// The one-time explanations' popups for controller tests: the entries asked
// for and their close actions; a popup shows unless told otherwise, and no
// loading screen covers them unless told.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/controller/table/RummyFirstTimePopups.h"

namespace ControllerTest {

class RecordingFirstTimePopups : public Rummy::Controller::RummyFirstTimePopups {
public:
    bool ShowPaginatedPopup(std::string_view entry, std::function<void()> onClosed) override {
        shown.emplace_back(entry);
        if (canShow) closers.push_back(std::move(onClosed));
        return canShow;
    }
    bool IsLoadingScreenShowing() const override { return loadingScreenShowing; }
    std::vector<std::string> shown;
    std::vector<std::function<void()>> closers;
    bool canShow = true;
    bool loadingScreenShowing = false;
};

}  // namespace ControllerTest
