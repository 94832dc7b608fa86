#pragma once
// What the desktop ad client needs of the screen: an ad "played" as a
// full-screen view with a countdown (a video has a skip button), and the
// banner strip. Called on the main thread; the view calls onEnd once, on the
// main thread, when the countdown ends or the player skips.
#include <functional>
#include <string>

#include "services/adcontrol/AdControlEventArgs.h"

namespace Quorvant::Engine::AdControl2 {

enum class DesktopAdKind { Interstitial, Rewarded, HouseVideo };
enum class DesktopAdOutcome { Finished, Skipped };

struct DesktopAdRequest {
    DesktopAdKind kind = DesktopAdKind::Interstitial;
    float seconds = 5.0f;
    std::string network;  // the name the ad shows as its source
};

class IDesktopAdPresenter {
public:
    virtual ~IDesktopAdPresenter() = default;
    // False when the ad cannot be shown now.
    virtual bool PresentAd(const DesktopAdRequest& request,
                           std::function<void(DesktopAdOutcome)> onEnd) = 0;
    virtual void ShowBanner(QVBannerAdPosition position) = 0;
    virtual void HideBanner() = 0;
    // Runs the action on the main thread at the screen's next frame (at once
    // where there are no frames).
    virtual void AtNextFrame(std::function<void()> action) { action(); }
};

}  // namespace Quorvant::Engine::AdControl2
