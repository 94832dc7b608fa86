// Every entry of the settings list changes its user setting, and the change
// survives a save of the user settings and a fresh load in a new run.
#include <gtest/gtest.h>

#include <map>

#include "app/settings/RummyAppUserSettings.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "platform/prefs/KVTPreferenceStore.h"
#include "ui/menus/tests/SettingsTestSupport.h"

namespace MenusTest {
namespace {

using Rummy::App::RummyAppUserSettings;

// The user settings as the app stores them, with the list's view of them.
struct StoredSettings {
    KVT::Common::KVTUserSettings framework;
    Rummy::Controller::RummyUserSettings game;
    // Declared last because it is constructed from the two members above, and members are
    // initialised in the order of their declaration.
    RummyAppUserSettings app{framework, game};

    // Hands out pointers into this object, so it must stay in place and outlive the menu that uses
    // them. A change made through the list lands directly in the settings that get saved.
    RummySettingsMenuFields Fields() {
        RummySettingsMenuFields f;
        f.framework = &framework;
        f.game = &game;
        f.profileHeaderCollapsed = &app.profileHeaderCollapsed;
        f.preferencesHeaderCollapsed = &app.preferencesHeaderCollapsed;
        f.gameRulesHeaderCollapsed = &app.gameRulesHeaderCollapsed;
        f.visualStylesHeaderCollapsed = &app.visualStylesHeaderCollapsed;
        f.goalsHeaderCollapsed = &app.goalsHeaderCollapsed;
        f.rulesHeaderCollapsed = &app.rulesHeaderCollapsed;
        f.informationHeaderCollapsed = &app.informationHeaderCollapsed;
        f.emotesEnabled = &app.game.emotesEnabled;
        f.textReactionsEnabled = &app.game.textReactionsEnabled;
        f.meldHighlightEnabled = &app.game.meldHighlightEnabled;
        f.confirmDiscards = &app.confirmDiscards;
        f.idleHintsEnabled = &app.game.idleHintsEnabled;
        f.warningMessagesEnabled = &app.warningMessagesEnabled;
        f.hasSeenAutomaticSortingPromptOrChangedSetting =
            &app.hasSeenAutomaticSortingPromptOrChangedSetting;
        return f;
    }
};

// Changes every entry that holds a value to something other than its
// current value, through the entry's own model.
void ChangeEveryEntry(const KVTListViewEntryModelList& entries) {
    for (const auto& e : entries) {
        if (auto* h = dynamic_cast<KVTListViewEntryModelHeader*>(e.get())) {
            // Setting the flag alone changes only the model; the callback is what passes the new
            // state on, so it is called by hand as a tap would cause.
            h->isCollapsed = !h->isCollapsed;
            if (h->collapsibleStatusChanged) h->collapsibleStatusChanged(h->isCollapsed);
        } else if (auto* t = dynamic_cast<KVTListViewEntryModelToggle*>(e.get())) {
            if (t->getCheckBoxValue && t->setCheckBoxValue)
                t->setCheckBoxValue(!t->getCheckBoxValue());
        } else if (auto* g = dynamic_cast<KVTListViewEntryModelToggleGroup*>(e.get())) {
            // Changing the player count also rewrites the winning score and its options, which
            // could undo a change made here.
            if (e->ID == "WinningScore") continue;  // after the player count below
            const int n = static_cast<int>(g->multiSelectionOptions.size());
            // Steps to the next option and wraps: with three options, index 2 gives (2 + 1) % 3 =
            // 0. It needs at least two options for the value to differ.
            g->setSelection((g->getSelection() + 1) % n);
        }
    }
    auto& score = ModelOf<KVTListViewEntryModelToggleGroup>(entries, "WinningScore");
    score.setSelection(score.getSelection() == 0 ? 1 : 0);
}

// Every value entry's current value, by ID.
std::map<std::string, int> Values(const KVTListViewEntryModelList& entries) {
    // Switches become 0 or 1 and groups their index, so all kinds fit one map. Entries that hold
    // no value, such as links, get no key.
    std::map<std::string, int> out;
    for (const auto& e : entries) {
        if (auto* h = dynamic_cast<KVTListViewEntryModelHeader*>(e.get()))
            out[e->ID] = h->isCollapsed;
        else if (auto* t = dynamic_cast<KVTListViewEntryModelToggle*>(e.get())) {
            if (t->getCheckBoxValue) out[e->ID] = t->getCheckBoxValue();
        } else if (auto* g = dynamic_cast<KVTListViewEntryModelToggleGroup*>(e.get()))
            out[e->ID] = g->getSelection();
    }
    return out;
}

TEST(SettingsMenu, EveryEntrysChangeSurvivesARestart) {
    // Both runs share this preference store, just as engine preferences outlast a run of the app;
    // the rest travels through the dictionary store below.
    auto prefs = std::make_shared<KVT::Platform::KVTPreferenceStore>();
    StoredSettings before;
    before.app.enginePreferences = prefs;
    KVT::Common::KVTDictionaryStorage empty;
    // Loading from an empty storage stands for a first start, before anything was saved.
    before.app.LoadMyData(empty);
    before.app.profileScreenViewable = true;
    RecordingOwner owner;
    owner.profile = true;
    owner.everything = true;
    owner.orientation = static_cast<int>(before.app.supportedOrientation);
    // The orientation is reached through the owner and not through the fields, so the owner has to
    // forward a change to the settings or it would never be saved.
    owner.onOrientation = [&before](int o) {
        before.app.supportedOrientation =
            static_cast<RummyAppUserSettings::KVTScreenOrientation>(o);
    };
    RummySettingsMenu menu(owner, before.Fields());
    // Read before anything is changed. Building also fills the menu's entries(), which the next
    // steps work on.
    const auto defaults = Values(menu.BuildEntries());
    ChangeEveryEntry(menu.entries());
    const auto changed = Values(menu.entries());
    for (const auto& [id, value] : defaults) {
        // RecordingOwner answers these two with a fixed false and ignores their setters, so they
        // can't differ.
        if (id == "GOAL_ANIMATIONS" || id == "GOAL_NOTIFICATIONS") continue;  // the goals manager's
        EXPECT_NE(changed.at(id), value) << id << " did not change";
    }

    KVT::Common::KVTDictionaryStorage store;
    before.app.SaveMyData(store);

    // A second set of objects plays the new run; only `prefs` and `store` carry values over.
    StoredSettings after;
    after.app.enginePreferences = prefs;
    after.app.profileScreenViewable = true;
    after.app.LoadEnginePlayerPrefValues(*prefs);
    after.app.LoadMyData(store);
    RecordingOwner owner2;
    owner2.profile = owner2.everything = true;
    // Taken from the loaded settings, so the comparison below covers the orientation too.
    owner2.orientation = static_cast<int>(after.app.supportedOrientation);
    RummySettingsMenu reloaded(owner2, after.Fields());
    // Comparing whole maps also catches an entry that is missing or new after the reload.
    EXPECT_EQ(Values(reloaded.BuildEntries()), changed);
}

}  // namespace
}  // namespace MenusTest
