#pragma once
// The paged explanation popups the controller shows once (the Go Rummy and
// the settings explanations), by their screen directory entry. The UI
// implements it.
#include <functional>
#include <string_view>

namespace Rummy::Controller {

class RummyFirstTimePopups {
public:
    virtual ~RummyFirstTimePopups() = default;
    // Presents the entry's paged popup from its first page, animated over its
    // dimmer; its close button dismisses it, then onClosed runs. False when
    // it cannot be shown (the entry is unset or its template does not build).
    virtual bool ShowPaginatedPopup(std::string_view entry, std::function<void()> onClosed) = 0;
    // The loading screen still covers the app: a popup shown now would come
    // up unseen, and its sound would not play.
    virtual bool IsLoadingScreenShowing() const = 0;
};

}  // namespace Rummy::Controller
