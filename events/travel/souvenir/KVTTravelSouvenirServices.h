#pragma once
// What the souvenir manager asks of the app beyond the travel pattern's and
// the events framework's hooks: the ad-params texts that replace objectives,
// the existing-user flag behind the new-feature popup, the progress-sync
// popup, the table around the tokens and the core audio hooks its sounds are.
// An absent hook answers "nothing" unless it says otherwise.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace KVT::Audio {
class KVTAudioHook;
class KVTCoreAudioHooks;
}  // namespace KVT::Audio

namespace KVT::Events::TravelSouvenir {

class KVTTravelSouvenirAirplane;
class KVTTravelSouvenirCardToken;

struct KVTTravelSouvenirServices {
    // The "ad params" string of a key, "" when there is none.
    std::function<std::string(std::string_view key)> adParamString;
    // The game manager's flag: the player had the app before this version.
    std::function<bool()> isExistingUser;
    std::function<void()> pauseGameplayTimer;
    // The progress-sync popup; its close button calls back.
    std::function<void(std::function<void()> onClose)> showCloudProgressSyncPopup;
    std::function<bool()> isLandscape;
    // A new card token from the UI manager's card-token template (its coin
    // and flare set up); none without the template.
    std::function<KVTTravelSouvenirCardToken*()> createCardToken;
    // The in-game toolbar (hidden in landscape while a coin flies).
    std::function<bool()> isToolbarShowing;
    std::function<void()> toggleToolbar;
    // The touch input is dragging a card group.
    std::function<bool()> isDraggingCardGroup;
    // The core audio hooks (unset: the audio manager's) and how one of
    // them plays (unset: through the audio manager).
    std::function<Audio::KVTCoreAudioHooks*()> coreAudioHooks;
    std::function<void(Audio::KVTAudioHook*)> playCoreAudioHook;
};

}  // namespace KVT::Events::TravelSouvenir
