#pragma once
// The game's settings list in the app: the fields it changes are the app's
// user settings; what takes effect at once (sound, orientation, hand sorting,
// hints, the leagues' next match) reaches the part of the app it changes; the
// links open the app's screens; closing the list saves the settings.
#include <functional>

#include "ui/menus/settings/RummySettingsMenuOwner.h"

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
                           UI::RummyUIManager& ui)
        : manager_(manager), logic_(logic), ui_(ui) {}

    // --- Conditions ------------------------------------------------------------------
    bool IsPlayerProfileScreenViewable() override {
        return profileScreens.isViewable && profileScreens.isViewable();
    }
    // Leagues on, with a seasons manager that holds at least one badge.
    bool HasSeasonBadges() override;
    bool IsOnlineEnabled() override;
    // The game's emote manager lets this app show text banter.
    bool IsTextBanterViewable() override;
    bool AreGoalsVisible() override;
    bool AreGoalsEnabled() override;
    bool IsLeaguesGameActive() override;
    // The language whose texts are shown.
    std::string CurrentLanguageCode() override;
    bool AreSocialFeaturesAvailable() override;
    // The customization options' badge icon, when they give one.
    std::optional<Engine::Sprite> BadgeSettingsMenuIconOverride() override;

    // --- Changes that take effect at once ----------------------------------------------
    // The sound switch reaches the ad manager's ad audio and the game's sounds.
    void OnSoundOptionChanged(bool enabled) override;
    int SupportedScreenOrientation() override;
    // Stored in the user settings (kept in the engine preferences at the next
    // save) and applied to the screen lock at once.
    void SetSupportedScreenOrientation(int orientation) override;
    // The leagues' next match is drawn again for the new player count, so
    // that the game Play deals and the hub's next-game panel agree with it.
    void GenerateNewLeaguesParticipants() override;
    void RefreshHandSorting() override;
    void SortHandBySuitSetting() override;
    void RefreshQuickActionButtons() override;
    void RefreshGoOutButton() override;
    void ShowPotentialMeldHighlighting() override;
    void OnIdleHintsChanged(bool enabled) override;
    void OnTextReactionsChanged(bool enabled) override;
    bool GoalAnimationsEnabled() override;
    void SetGoalAnimationsEnabled(bool enabled) override;
    bool GoalNotificationsEnabled() override;
    void SetGoalNotificationsEnabled(bool enabled) override;

    // --- Screens -------------------------------------------------------------------
    void ShowCustomization(Menus::RummyCustomizationType type) override;
    // The leagues' badge collection at year 0, as a screen (not a popup).
    void ShowSeasonsBadgeCollection() override;
    void ShowPlayerProfilePage() override {
        if (profileScreens.showProfilePage) profileScreens.showProfilePage();
    }
    void ShowProfileCustomizations(Menus::RummyProfileTab tab) override {
        if (profileScreens.showCustomizations) profileScreens.showCustomizations(tab);
    }
    void ShowStatistics() override;
    void ShowAvatarSelector() override {
        if (profileScreens.showAvatarSelector) profileScreens.showAvatarSelector();
    }
    // The avatar manager's composed-avatar editor.
    void ShowOnlineAvatarSelector() override;
    void ShowEmotePicker(std::string_view entryPoint) override {
        if (profileScreens.showEmotePicker) profileScreens.showEmotePicker(entryPoint);
    }
    void ShowHowToPlay() override;
    void ShowFAQPage(std::string_view publishId) override;
    void ShowFAQSection(std::string_view section) override;
    // Support: the helpdesk (or its inactive notice); a long press writes to
    // support by e-mail where the device has an e-mail provider.
    void ShowSupport() override;
    void ShowCustomerSupportEmail() override;
    void ShowMoreGamesPage() override;
    void ShowLegalSettings() override;
    void ShowSocialDefaultUI() override;
    // The UI manager's data-rights block (none while no privacy regime applies).
    KVT::UI::KVTListViewEntryModelList DataPrivacyEntries() override;
    void ShowMessageBox(const std::string& title, const std::string& text,
                        const std::string& image) override;
    void DismissSettingsMenu() override;
    // The game manager's crash-reporter keys, with the changed settings.
    void UpdateCrashReporterKeyValues() override;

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
};

}  // namespace Rummy::App
