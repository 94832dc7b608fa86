#pragma once
// What the events hub asks of the app around it, beyond the kinds: the
// player's standing, the settings switch, the game and the view stack, the
// toolbar, sounds, and the hooks it subscribes to. The composition root that
// places the hub fills these; an absent hook answers "nothing" (false, zero).
#include <functional>
#include <string_view>

#include "events/framework/KVTEventManagerServices.h"
#include "foundations/time/DateTime.h"
#include "ui/layout/KVTLayout.h"

namespace KVT::UI {
class KVTUIManagerBaseCore;
}

namespace KVT::UI {
enum class KVTHandedness : int;
}  // namespace KVT::UI

namespace KVT::Events {

struct KVTEventsHubServices : KVTEventManagerServices {
    // The player and the settings.
    std::function<bool()> isExistingUser;
    std::function<System::DateTime()> freshInstallDateTime;
    std::function<bool()> eventsEnabled;
    // The game.
    std::function<bool()> isGameInProgress;
    std::function<void()> setUIForAfterGame;
    std::function<void()> showPlayMenu;
    std::function<bool()> isTouchingCardGroup;
    std::function<bool()> isWinningSequencePlaying;
    std::function<bool()> isReplaying;
    std::function<bool()> isMultiplayerMatch;
    std::function<bool()> isAnimationCollectionShowing;
    // The toolbar and the screen.
    std::function<bool()> isCrossPromoTrayOpen;
    std::function<bool()> isToolbarShowing;
    std::function<float(const KVT::UI::KVTLayout&)> toolbarHeightForLayout;
    std::function<float()> bottomSafeAreaOffset;
    std::function<float()> miniBottomBarHeight;
    std::function<bool()> isRightHandMode;
    // The background camera in front of the table while a button toast
    // grows, and back afterwards.
    std::function<void()> bringBackgroundCameraToFront;
    std::function<void()> sendBackgroundCameraToBack;
    // Screen width over height.
    std::function<float()> screenAspect;
    // A core audio hook by name ("eventHubOpen").
    std::function<void(std::string_view)> playAudioHook;
    // Subscriptions made at the hub's first update: every new deal, and every
    // activation of fetched remote values.
    std::function<void(std::function<void()>)> subscribeGameDealt;
    std::function<void(std::function<void()>)> subscribeRemoteConfigActivated;
    // Subscriptions of the in-game button: the handedness setting's changes
    // and the toolbar's cross-promotion tray toggles.
    std::function<void(std::function<void(KVT::UI::KVTHandedness)>)> subscribeHandednessChanged;
    std::function<void(std::function<void()>)> subscribeCrossPromoTrayToggled;
    // The view stack the hub's screens are shown on; none: no screens.
    KVT::UI::KVTUIManagerBaseCore* kvtUIManager = nullptr;

    static float Number(const std::function<float()>& f) { return f ? f() : 0.0f; }
    void PlaySound(std::string_view hook) const {
        if (playAudioHook) playAudioHook(hook);
    }
};

}  // namespace KVT::Events
