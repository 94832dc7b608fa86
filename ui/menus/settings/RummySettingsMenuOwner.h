#pragma once
// What the game's settings list reads, writes and opens, supplied by the game
// manager that owns the list. The values are the user settings themselves
// (the list keeps no copy): the controller's rules options plus the fields
// that only the settings screens and features read, given by address. The
// operations open other screens, apply a change where it takes effect at
// once, and answer the conditions under which entries exist. Every operation
// has a harmless default so that an owner fills in what its app has.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/base/services/KVTUserSettings.h"
#include "game/controller/services/RummyUserSettings.h"
#include "ui/menus/listview/KVTListViewEntryModels.h"

namespace Rummy::Menus {

// The settings the list changes, by address; none may be missing.
struct RummySettingsMenuFields {
    KVT::Common::KVTUserSettings* framework = nullptr;  // isAudioEnabled
    Controller::RummyUserSettings* game = nullptr;      // rules and sorting
    bool* profileHeaderCollapsed = nullptr;
    bool* preferencesHeaderCollapsed = nullptr;
    bool* gameRulesHeaderCollapsed = nullptr;
    bool* visualStylesHeaderCollapsed = nullptr;
    bool* goalsHeaderCollapsed = nullptr;
    bool* rulesHeaderCollapsed = nullptr;
    bool* informationHeaderCollapsed = nullptr;
    bool* emotesEnabled = nullptr;
    bool* textReactionsEnabled = nullptr;
    bool* meldHighlightEnabled = nullptr;
    bool* confirmDiscards = nullptr;
    bool* idleHintsEnabled = nullptr;
    bool* warningMessagesEnabled = nullptr;
    bool* hasSeenAutomaticSortingPromptOrChangedSetting = nullptr;

    // True when every field is given.
    bool IsComplete() const;
};

enum class RummyCustomizationType { Backgrounds, CardFace, CardBack };
enum class RummyProfileTab { Emotes, OfflineAvatars, OnlineAvatars };

class RummySettingsMenuOwner {
public:
    virtual ~RummySettingsMenuOwner() = default;

    // Conditions under which entries are built.
    virtual bool IsPlayerProfileScreenViewable() { return false; }
    virtual bool HasSeasonBadges() { return false; }
    virtual bool IsOnlineEnabled() { return false; }
    virtual bool IsTextBanterViewable() { return false; }
    virtual bool AreGoalsVisible() { return false; }
    virtual bool AreGoalsEnabled() { return false; }
    virtual bool IsLeaguesGameActive() { return false; }
    // The two-letter code of the current language ("EN", "DE", ...).
    virtual std::string CurrentLanguageCode() { return "EN"; }
    virtual bool AreSocialFeaturesAvailable() { return false; }
    // The badge-collection entry's icon in place of the list's own; none:
    // the list's.
    virtual std::optional<Engine::Sprite> BadgeSettingsMenuIconOverride() { return std::nullopt; }

    // Changes that take effect at once.
    // Sounds: the audio setting is written by the list; this tells the ad
    // manager's ad audio switch.
    virtual void OnSoundOptionChanged(bool /*enabled*/) {}
    // The supported orientation: 0 portrait, 1 landscape, 2 automatic; the
    // setter stores it and locks the screen to it.
    virtual int SupportedScreenOrientation() { return 2; }
    virtual void SetSupportedScreenOrientation(int /*orientation*/) {}
    virtual void GenerateNewLeaguesParticipants() {}
    virtual void RefreshHandSorting() {}     // automatic or manual sorting, cards positioned
    virtual void SortHandBySuitSetting() {}  // animated re-sort after the suit choice
    virtual void RefreshQuickActionButtons() {}
    virtual void RefreshGoOutButton() {}
    virtual void ShowPotentialMeldHighlighting() {}
    virtual void OnIdleHintsChanged(bool /*enabled*/) {}
    virtual void OnTextReactionsChanged(bool /*enabled*/) {}
    virtual bool GoalAnimationsEnabled() { return false; }
    virtual void SetGoalAnimationsEnabled(bool) {}
    virtual bool GoalNotificationsEnabled() { return false; }
    virtual void SetGoalNotificationsEnabled(bool) {}

    // Screens.
    virtual void ShowCustomization(RummyCustomizationType) {}
    virtual void ShowSeasonsBadgeCollection() {}
    virtual void ShowPlayerProfilePage() {}
    virtual void ShowProfileCustomizations(RummyProfileTab) {}
    virtual void ShowStatistics() {}
    virtual void ShowAvatarSelector() {}
    virtual void ShowOnlineAvatarSelector() {}
    virtual void ShowEmotePicker(std::string_view /*entryPoint*/) {}
    virtual void ShowHowToPlay() {}
    virtual void ShowFAQPage(std::string_view /*publishId*/) {}
    virtual void ShowFAQSection(std::string_view /*section*/) {}
    virtual void ShowSupport() {}
    virtual void ShowCustomerSupportEmail() {}
    virtual void ShowMoreGamesPage() {}
    virtual void ShowLegalSettings() {}
    virtual void ShowSocialDefaultUI() {}
    // The data-privacy entries appended at the end (none when the data-rights
    // features are off).
    virtual KVT::UI::KVTListViewEntryModelList DataPrivacyEntries() { return {}; }
    // A dialog with a title, a text, one blue OK button and optionally an
    // image; the default builds it with the controls' message box.
    virtual void ShowMessageBox(const std::string& title, const std::string& text,
                                const std::string& image);
    // The screen's close action: dismisses it (no screen follows).
    virtual void DismissSettingsMenu() {}
    // Refreshes the crash reporter's customer information after a change.
    virtual void UpdateCrashReporterKeyValues() {}
};

}  // namespace Rummy::Menus
