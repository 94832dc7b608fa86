#pragma once
// The game's settings list in the app: the fields it changes are the app's
// user settings; what takes effect at once (sound, hand sorting) reaches the
// audio manager and the controller; the statistics entry opens the
// statistics screen; closing the list saves the settings.
#include <functional>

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
    void OnIdleHintsChanged(bool enabled) override;
    void ShowStatistics() override;
    void ShowCustomization(Menus::RummyCustomizationType type) override;
    void ShowHowToPlay() override;
    void ShowFAQPage(std::string_view publishId) override;
    void ShowFAQSection(std::string_view section) override;
    // Support: the helpdesk (or its inactive notice); a long press writes to
    // support by e-mail where the device has an e-mail provider.
    void ShowSupport() override;
    void ShowCustomerSupportEmail() override;
    void ShowMoreGamesPage() override;
    void ShowLegalSettings() override;
    // The UI manager's data-rights block (none while no privacy regime applies).
    KVT::UI::KVTListViewEntryModelList DataPrivacyEntries() override;
    void DismissSettingsMenu() override;
    // The customization options' badge icon, when they give one.
    std::optional<Engine::Sprite> BadgeSettingsMenuIconOverride() override;
    bool IsPlayerProfileScreenViewable() override {
        return profileScreens.isViewable && profileScreens.isViewable();
    }
    void ShowPlayerProfilePage() override {
        if (profileScreens.showProfilePage) profileScreens.showProfilePage();
    }
    void ShowProfileCustomizations(Menus::RummyProfileTab tab) override {
        if (profileScreens.showCustomizations) profileScreens.showCustomizations(tab);
    }
    void ShowAvatarSelector() override {
        if (profileScreens.showAvatarSelector) profileScreens.showAvatarSelector();
    }
    void ShowEmotePicker(std::string_view entryPoint) override {
        if (profileScreens.showEmotePicker) profileScreens.showEmotePicker(entryPoint);
    }

    // The profile and avatar screens, given by the app's player part (empty
    // entries open nothing).
    struct ProfileScreens {
        std::function<bool()> isViewable;
        std::function<void()> showProfilePage;
        std::function<void(Menus::RummyProfileTab)> showCustomizations;
        std::function<void()> showAvatarSelector;
        std::function<void(std::string_view)> showEmotePicker;
    } profileScreens;

private:
    RummyGameManager& manager_;
    Controller::RummyGameLogic& logic_;
    UI::RummyUIManager& ui_;
    KVT::Audio::KVTAudioManager& audio_;
};

}  // namespace Rummy::App
