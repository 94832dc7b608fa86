#pragma once
// The game's settings list in the app: the fields it changes are the app's
// user settings; what takes effect at once (sound, hand sorting) reaches the
// audio manager and the controller; the statistics entry opens the
// statistics screen; closing the list saves the settings.
#include "ui/menus/settings/RummySettingsMenuOwner.h"

namespace KVT::Audio {
class KVTAudioManager;
}
namespace Rummy::Controller {
class RummyGameLogic;
}
namespace Rummy::UI {
class RummyUIManager;
}

namespace Rummy::App {

class RummyAppUserSettings;
class RummyGameManager;

// The list's fields at the addresses of the app's user settings.
Menus::RummySettingsMenuFields SettingsMenuFields(RummyAppUserSettings& settings);

class RummyPlaySettingsOwner : public Menus::RummySettingsMenuOwner {
public:
    RummyPlaySettingsOwner(RummyGameManager& manager, Controller::RummyGameLogic& logic,
                           UI::RummyUIManager& ui, KVT::Audio::KVTAudioManager& audio)
        : manager_(manager), logic_(logic), ui_(ui), audio_(audio) {}

    void OnSoundOptionChanged(bool enabled) override;
    void RefreshHandSorting() override;
    void SortHandBySuitSetting() override;
    void ShowStatistics() override;
    void ShowHowToPlay() override;
    void DismissSettingsMenu() override;

private:
    RummyGameManager& manager_;
    Controller::RummyGameLogic& logic_;
    UI::RummyUIManager& ui_;
    KVT::Audio::KVTAudioManager& audio_;
};

}  // namespace Rummy::App
