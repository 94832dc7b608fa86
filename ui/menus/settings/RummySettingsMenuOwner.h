#pragma once
// What the game's settings list reads, writes and opens, supplied by the game
// manager that owns the list. The values are the user settings themselves
// (the list keeps no copy): the controller's rules options plus the fields
// that only the settings screens and features read, given by address. The
// operations open other screens, apply a change where it takes effect at
// once, and answer the conditions under which entries exist. Every operation
// is the owner's to give: one it forgets does not compile.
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
    virtual bool IsPlayerProfileScreenViewable() = 0;
    virtual bool HasSeasonBadges() = 0;
    virtual bool IsOnlineEnabled() = 0;
    virtual bool IsTextBanterViewable() = 0;
    virtual bool AreGoalsVisible() = 0;
    virtual bool AreGoalsEnabled() = 0;
    virtual bool IsLeaguesGameActive() = 0;
    // The two-letter code of the current language ("EN", "DE", ...).
    virtual std::string CurrentLanguageCode() = 0;
    virtual bool AreSocialFeaturesAvailable() = 0;
    // The badge-collection entry's icon in place of the list's own; none:
    // the list's.
    virtual std::optional<Engine::Sprite> BadgeSettingsMenuIconOverride() = 0;

    // Changes that take effect at once.
    // Sounds: the audio setting is written by the list; this passes it on
    // (the ad manager's ad audio switch, the game's sounds).
    virtual void OnSoundOptionChanged(bool /*enabled*/) = 0;
    // The supported orientation: 0 portrait, 1 landscape, 2 automatic; the
    // setter stores it and locks the screen to it.
    virtual int SupportedScreenOrientation() = 0;
    virtual void SetSupportedScreenOrientation(int /*orientation*/) = 0;
    // A new player count: the leagues' next-match participants for it.
    virtual void GenerateNewLeaguesParticipants() = 0;
    virtual void RefreshHandSorting() = 0;     // automatic or manual sorting, cards positioned
    virtual void SortHandBySuitSetting() = 0;  // animated re-sort after the suit choice
    virtual void RefreshQuickActionButtons() = 0;
    virtual void RefreshGoOutButton() = 0;
    virtual void ShowPotentialMeldHighlighting() = 0;
    virtual void OnIdleHintsChanged(bool /*enabled*/) = 0;
    virtual void OnTextReactionsChanged(bool /*enabled*/) = 0;
    virtual bool GoalAnimationsEnabled() = 0;
    virtual void SetGoalAnimationsEnabled(bool) = 0;
    virtual bool GoalNotificationsEnabled() = 0;
    virtual void SetGoalNotificationsEnabled(bool) = 0;

    // Screens.
    virtual void ShowCustomization(RummyCustomizationType) = 0;
    virtual void ShowSeasonsBadgeCollection() = 0;
    virtual void ShowPlayerProfilePage() = 0;
    virtual void ShowProfileCustomizations(RummyProfileTab) = 0;
    virtual void ShowStatistics() = 0;
    virtual void ShowAvatarSelector() = 0;
    virtual void ShowOnlineAvatarSelector() = 0;
    virtual void ShowEmotePicker(std::string_view /*entryPoint*/) = 0;
    virtual void ShowHowToPlay() = 0;
    virtual void ShowFAQPage(std::string_view /*publishId*/) = 0;
    virtual void ShowFAQSection(std::string_view /*section*/) = 0;
    virtual void ShowSupport() = 0;
    virtual void ShowCustomerSupportEmail() = 0;
    virtual void ShowMoreGamesPage() = 0;
    virtual void ShowLegalSettings() = 0;
    virtual void ShowSocialDefaultUI() = 0;
    // The data-privacy entries appended at the end (none when the data-rights
    // features are off).
    virtual KVT::UI::KVTListViewEntryModelList DataPrivacyEntries() = 0;
    // A dialog with a title, a text, one blue OK button and optionally an
    // image.
    virtual void ShowMessageBox(const std::string& title, const std::string& text,
                                const std::string& image) = 0;
    // The screen's close action: dismisses it (no screen follows).
    virtual void DismissSettingsMenu() = 0;
    // Refreshes the crash reporter's customer information after a change.
    virtual void UpdateCrashReporterKeyValues() = 0;
};

// The list's dialogs as the controls build them: a title, a text, one blue
// OK button and optionally an image, shown through the controls' UI manager
// (nothing without one).
void ShowSettingsMessageBox(const std::string& title, const std::string& text,
                            const std::string& image);

}  // namespace Rummy::Menus
