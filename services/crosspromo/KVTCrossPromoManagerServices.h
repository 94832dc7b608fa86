#pragma once
// What the cross-promotion manager asks of the app around it, as functions
// the composition fills: the analytics manager's advertising-id callback, the
// UI manager's picture sizes, message boxes and network message, the app's
// title, install time, own package and whether the next start's loading
// screen shows a promotion. An unset function answers its neutral
// value (no id ever arrives, a zero size, no popup shown).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Vector2.h"
#include "foundations/time/DateTime.h"

namespace Engine {
class Texture;
}

namespace KVT::CrossPromotion {

// The get-X popup as the manager asks the UI manager to show it: the
// picture, or with a video creative the creative's file played in its place
// with the material laid over it (a resource path; empty: the image's own).
struct KVTCrossPromoGetXPopup {
    std::string title, mainText;
    std::shared_ptr<Engine::Texture> image;
    std::string animatedImagePath;
    std::string imageMaterial;
    std::string cancelLabel, getLabel;
    std::function<void()> onCancel, onGet, onDismissed;
};

struct KVTCrossPromoManagerServices {
    // Runs the callback once the advertising id is known (at once when it is).
    std::function<void(std::function<void()>)> whenAdvertisingIdFetched;
    std::function<Engine::Vector2()> getXImagePixelSize, trayImagePixelSize, resultsImagePixelSize;
    // Shows the popup (Grey cancel button, Blue get button); false when it could not.
    std::function<bool(KVTCrossPromoGetXPopup)> showGetXPopup;
    std::function<void()> showNetworkNotAvailableMessageBox;
    // The texts of the framework keys NO_THANKS and PLAY_NOW.
    std::function<std::string()> noThanksText, playNowText;
    std::function<std::string()> appTitle;
    std::function<std::optional<System::DateTime>()> freshInstallDateTime;
    // Whether the next start tries the loading screen's promotion (the game
    // manager's answer); unset: no.
    std::function<bool()> shouldAttemptToShowCPXLoadingViewNextSession;
    // The results tray host's open animation: "Scroll", "Bounce" or "None".
    std::function<std::string()> resultsTrayOpenAnimationType;
    // Whether this build plays video creatives (iOS builds do; unset: no,
    // so no promotion gets a creative).
    std::function<bool()> buildPlaysVideoCreatives;
    // This app's own package id, never reported as another installed app.
    std::string ownPackageId;
    // Where "xpromo" goes (the persistent data folder).
    std::string persistentDataPath;
};

}  // namespace KVT::CrossPromotion
