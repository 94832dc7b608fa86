/*
 * Supplies both sides that the settings list needs in a test: an owner that answers its questions
 * and a set of fields it can write to. A test sets the owner's flags, builds a RummySettingsMenu
 * from the owner and Fields(), and reaches an entry with ModelOf to change it as the player would.
 * The effects then show in the settings, in the flags and in the owner's `calls` and `boxes`. The
 * menu works on the owner and the fields from outside, so both must outlive it.
 */
#pragma once
// An owner of the settings list that answers its conditions as told and
// notes what it is asked, and helpers to reach the list's entry models.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/menus/settings/RummySettingsMenu.h"

namespace MenusTest {

using namespace KVT::UI;
using Rummy::Menus::RummySettingsMenu;
using Rummy::Menus::RummySettingsMenuFields;
using Rummy::Menus::RummySettingsMenuOwner;

struct RecordingOwner : RummySettingsMenuOwner {
    // `everything` answers several conditions at once (season badges, online play, text banter,
    // visible goals), while the profile page and enabled goals have their own switches.
    bool profile = false, everything = false, goalsEnabled = false;
    std::string language = "EN";
    int orientation = 2;
    // Lets a test pass a new orientation on to its own settings; left empty, the value stays in
    // the owner alone.
    std::function<void(int)> onOrientation;
    std::vector<std::string> calls;
    // Title and text of each box in the order shown; the third argument is dropped.
    std::vector<std::pair<std::string, std::string>> boxes;

    bool IsPlayerProfileScreenViewable() override { return profile; }
    bool HasSeasonBadges() override { return everything; }
    // Empty means no override, so the list keeps its own icon.
    std::optional<Engine::Sprite> badgeIcon;
    std::optional<Engine::Sprite> BadgeSettingsMenuIconOverride() override { return badgeIcon; }
    bool IsOnlineEnabled() override { return everything; }
    bool IsTextBanterViewable() override { return everything; }
    bool AreGoalsVisible() override { return everything; }
    bool AreGoalsEnabled() override { return goalsEnabled; }
    std::string CurrentLanguageCode() override { return language; }
    int SupportedScreenOrientation() override { return orientation; }
    // Stores the value before calling the hook, so a hook that asks the owner already gets the new
    // one.
    void SetSupportedScreenOrientation(int o) override {
        orientation = o;
        if (onOrientation) onOrientation(o);
    }
    // Tests compare these short texts exactly, and the order of `calls` is the order of the
    // requests.
    void GenerateNewLeaguesParticipants() override { calls.push_back("participants"); }
    void RefreshHandSorting() override { calls.push_back("sorting"); }
    void ShowMessageBox(const std::string& title, const std::string& text,
                        const std::string&) override {
        boxes.emplace_back(title, text);
    }
    // The rest do nothing here (a test that needs one overrides it).
    bool IsLeaguesGameActive() override { return false; }
    // A fixed answer, not tied to `everything`: switching that on leaves the social features
    // unavailable.
    bool AreSocialFeaturesAvailable() override { return false; }
    void OnSoundOptionChanged(bool) override {}
    void SortHandBySuitSetting() override {}
    void RefreshQuickActionButtons() override {}
    void RefreshGoOutButton() override {}
    void ShowPotentialMeldHighlighting() override {}
    void OnIdleHintsChanged(bool) override {}
    void OnTextReactionsChanged(bool) override {}
    bool GoalAnimationsEnabled() override { return false; }
    void SetGoalAnimationsEnabled(bool) override {}
    bool GoalNotificationsEnabled() override { return false; }
    void SetGoalNotificationsEnabled(bool) override {}
    void ShowCustomization(Rummy::Menus::RummyCustomizationType) override {}
    void ShowSeasonsBadgeCollection() override {}
    void ShowPlayerProfilePage() override {}
    void ShowProfileCustomizations(Rummy::Menus::RummyProfileTab) override {}
    void ShowStatistics() override {}
    void ShowAvatarSelector() override {}
    void ShowOnlineAvatarSelector() override {}
    void ShowEmotePicker(std::string_view) override {}
    void ShowHowToPlay() override {}
    void ShowFAQPage(std::string_view) override {}
    void ShowFAQSection(std::string_view) override {}
    void ShowSupport() override {}
    void ShowCustomerSupportEmail() override {}
    void ShowMoreGamesPage() override {}
    void ShowLegalSettings() override {}
    void ShowSocialDefaultUI() override {}
    KVTListViewEntryModelList DataPrivacyEntries() override { return {}; }
    void DismissSettingsMenu() override {}
    void UpdateCrashReporterKeyValues() override {}
};

// Settings fields of plain values, for lists that need no store.
struct PlainSettings {
    KVT::Common::KVTUserSettings framework;
    Rummy::Controller::RummyUserSettings game;
    // Needs a slot for each pointer in the list below, which holds 14; the loop there doesn't
    // check the size. All start as false.
    bool flags[15] = {};

    // Each call returns a new set of pointers to the same values, so a later call can be used to
    // read what a menu changed. The object must not be moved or destroyed while a menu uses them.
    RummySettingsMenuFields Fields() {
        RummySettingsMenuFields f;
        f.framework = &framework;
        f.game = &game;
        // Holds the addresses of the pointer fields, so that one loop can aim them all. A new flag
        // field has to be added here, or it gets no flag to point at.
        bool** all[] = {&f.profileHeaderCollapsed,
                        &f.preferencesHeaderCollapsed,
                        &f.gameRulesHeaderCollapsed,
                        &f.visualStylesHeaderCollapsed,
                        &f.goalsHeaderCollapsed,
                        &f.rulesHeaderCollapsed,
                        &f.informationHeaderCollapsed,
                        &f.emotesEnabled,
                        &f.textReactionsEnabled,
                        &f.meldHighlightEnabled,
                        &f.confirmDiscards,
                        &f.idleHintsEnabled,
                        &f.warningMessagesEnabled,
                        &f.hasSeenAutomaticSortingPromptOrChangedSetting};
        int i = 0;
        // Pairs by position: profileHeaderCollapsed gets flags[0], preferencesHeaderCollapsed
        // flags[1], and the last one in the list flags[13], so no two fields share a flag.
        for (bool** p : all) *p = &flags[i++];
        return f;
    }
};

// Inline because several test sources may include this header and each would otherwise define the
// function again.
inline std::vector<std::string> Ids(const KVTListViewEntryModelList& entries) {
    std::vector<std::string> ids;
    for (const auto& e : entries) ids.push_back(e->ID);
    return ids;
}

// Finds the first entry with the id and returns a reference into the list, which stays good only
// as long as the list keeps that model. An entry of another type makes the reference cast throw
// std::bad_cast.
template <typename T>
T& ModelOf(const KVTListViewEntryModelList& entries, std::string_view id) {
    for (const auto& e : entries)
        if (e->ID == id) return dynamic_cast<T&>(*e);
    // Throwing names the absent id in the test's failure and spares the callers a null check.
    throw std::runtime_error("no entry " + std::string(id));
}

}  // namespace MenusTest
