// The ruleset manager: the default selection, online-only rulesets, the
// stored keys (kept while the switch is off), the remote switch, the
// reminder stages and their dates, the switch-back reminder and the picker's
// close.
#include <gtest/gtest.h>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/time/KVTDateTime.h"
#include "online/rulesets/tests/RulesetsFixture.h"

namespace RulesetsTest {
namespace {

using KVT::Common::KVTDictionaryStorage;
using KVT::System::DateTime;

// Covers both sources of a first selection: the first half ends on "classic", and the second sets
// a matching id, which then wins over it.
TEST_F(RulesetsFixture, AFirstTimeUserGetsTheMatchingRulesetElseTheDefaultUnlocked) {
    auto m = MakeLeagues();
    auto* r = m->rulesets;
    ASSERT_TRUE(m->isRulesetCapabilityEnabled());
    EXPECT_EQ(r->configuration, m->rulesetConfiguration) << "the leagues manager's rulesets";
    ASSERT_NE(r->selectedRuleset, nullptr);
    EXPECT_EQ(r->selectedRuleset->GetId(), "classic");
    EXPECT_FALSE(r->selectedRuleset->IsLocked());
    EXPECT_FALSE(r->selectedRuleset->IsUnlockedRecently()) << "a selection counts as seen";
    EXPECT_EQ(r->recentlyUnlockedRuleset, nullptr) << "selecting leaves no reminder";

    r->matchingId = "jokers";
    // Cleared by hand so that the call below has a choice to make.
    r->selectedRuleset = nullptr;
    r->AssignDefaultSelectedRulesetIfNeeded();
    EXPECT_EQ(r->selectedRuleset->GetId(), "jokers");
}

// A stored id is not taken on trust: one naming an online ruleset and one naming no ruleset both
// end on "classic", never on a null selection.
TEST_F(RulesetsFixture, AnOnlineRulesetGivesWayWhileOnlinePlayIsOff) {
    auto m = MakeLeagues();
    KVTDictionaryStorage store;
    store.SetString("RULESET_CURRENT_SELECTED_ID", "online");
    m->rulesets->LoadMyData(store);
    EXPECT_EQ(m->rulesets->selectedRuleset->GetId(), "classic");
    store.SetString("RULESET_CURRENT_SELECTED_ID", "no-such-ruleset");
    m->rulesets->LoadMyData(store);
    EXPECT_EQ(m->rulesets->selectedRuleset->GetId(), "classic");
}

TEST_F(RulesetsFixture, TheSwitchOffClearsTheSelectionButSavesKeepEveryKey) {
    auto m = MakeLeagues();
    auto* r = m->rulesets;
    r->SetSelectedRuleset(r->configuration->GetRulesetById("jokers"), true);
    // Values other than "false", such as "yes" and "7", must also turn the switch off.
    for (const char* off : {"false", "yes", "7", ""}) {
        m->remote["leagues_ruleset_enabled"] = off;
        m->LoadFirebaseRemoteCallback(false);
        EXPECT_FALSE(m->isRulesetCapabilityEnabled()) << off;
        EXPECT_EQ(r->selectedRuleset, nullptr);
        // A new store in each round, so the keys found below were written by this save and not by
        // an earlier one.
        KVTDictionaryStorage store;
        r->SaveMyData(store);
        // The selection is null by now, yet "jokers" is still saved. The manager therefore has to
        // keep the id apart from the selection, or a save while the switch is off would lose the
        // player's choice.
        EXPECT_EQ(store.GetString("RULESET_CURRENT_SELECTED_ID", std::nullopt), "jokers");
        EXPECT_TRUE(store.GetBool("ruleset_unlock_condition_met_jokers", false));
    }
    // Turning the switch on again restores the selection without another LoadMyData.
    m->remote["leagues_ruleset_enabled"] = "true";
    m->LoadFirebaseRemoteCallback(false);
    ASSERT_NE(r->selectedRuleset, nullptr);
    EXPECT_EQ(r->selectedRuleset->GetId(), "jokers");
}

TEST_F(RulesetsFixture, ReminderDatesAreDueOnlyMoreThanThreeDaysLater) {
    auto m = MakeLeagues();
    auto* r = m->rulesets;
    const DateTime now = KVT::Common::KVTDateTime::Now();
    // MinValue stands for no date, so it is not due although it lies far in the past.
    EXPECT_FALSE(r->HasTimePassedForReminder(DateTime::MinValue(), 3));
    // The limit itself is excluded: exactly three days is too early, and one tick more is due.
    EXPECT_FALSE(r->HasTimePassedForReminder(now.AddDays(-3), 3));
    EXPECT_TRUE(r->HasTimePassedForReminder(now.AddDays(-3).AddTicks(-1), 3));

    KVTDictionaryStorage store;
    store.SetString("RULESET_CURRENT_SELECTED_ID", "classic");
    store.SetBool("ruleset_unlock_condition_met_classic", true);
    store.SetString("RULESET_RECENTLY_UNLOCKED_ID", "jokers");
    // Zero, a negative count and one tick above the largest date are out of range and must load as
    // no date.
    for (const std::int64_t ticks : {std::int64_t{0}, std::int64_t{-5}, DateTime::MaxTicks + 1}) {
        store.SetLong("RULESET_RECENTLY_UNLOCKED_DATE", ticks);
        // Starting from MinValue, the check shows that a bad count puts no other date in its
        // place.
        r->recentlyUnlockedRulesetDate = DateTime::MinValue();
        r->LoadMyData(store);
        EXPECT_EQ(r->recentlyUnlockedRulesetDate, DateTime::MinValue()) << ticks;
    }
    store.SetLong("RULESET_RECENTLY_UNLOCKED_DATE", now.Ticks());
    r->LoadMyData(store);
    EXPECT_EQ(r->recentlyUnlockedRulesetDate, now);
}

// Walks one ruleset through its three reminders, declining each. The titles tell the stages apart:
// the first comes at once, the second on 14 March, the last on 18 March, after which nothing is
// left to remind of.
TEST_F(RulesetsFixture, AnUnlockedRulesetIsRemindedInThreeStagesThenForgotten) {
    auto m = MakeLeagues();
    auto* r = m->rulesets;
    auto jokers = r->configuration->GetRulesetById("jokers");
    jokers->SetUnlockConditionMet();
    ASSERT_EQ(r->recentlyUnlockedRuleset, jokers);
    EXPECT_EQ(r->GetNumberOfRulesetsUnlockedRecently(), 1);
    int continued = 0;
    // Counts how often the hub is told to go on. It ends at 3, one for each decline, so the
    // attempts that return false must not call it.
    const auto next = [&] { ++continued; };
    auto& ui = *m->recordingUI;
    ASSERT_TRUE(r->AttemptToDoRulesetActionsWhileHubIsOpen(next));
    EXPECT_EQ(ui.lastChoice.title, "jokers rules Unlocked!");
    EXPECT_TRUE(ui.lastChoice.fromRemindersTemplate) << "on the leagues' reminders box";
    ui.lastChoice.onButton2();  // declined
    EXPECT_EQ(continued, 1);
    // The next stage is not due on the same day, so nothing is shown.
    EXPECT_FALSE(r->AttemptToDoRulesetActionsWhileHubIsOpen(next));
    SetDay(2026, 3, 14);
    ASSERT_TRUE(r->AttemptToDoRulesetActionsWhileHubIsOpen(next));
    EXPECT_EQ(ui.lastChoice.title, "jokers rules Can Wait");
    ui.lastChoice.onButton2();
    // The second decline clears the date, yet the last call below still comes.
    EXPECT_EQ(r->recentlyUnlockedRulesetDate, DateTime::MinValue());
    SetDay(2026, 3, 18);
    ASSERT_TRUE(r->AttemptToDoRulesetActionsWhileHubIsOpen(next));
    EXPECT_EQ(ui.lastChoice.title, "Last Call for jokers rules");
    ui.lastChoice.onButton2();
    EXPECT_EQ(r->recentlyUnlockedRuleset, nullptr);
    EXPECT_EQ(continued, 3);
    // A month later there is still no fourth reminder.
    SetDay(2026, 4, 18);
    EXPECT_FALSE(r->AttemptToShowRulesetReminderPopup(next));
    // No reminder after a lost game.
    jokers->ResetUnlockConditionMet();
    jokers->SetUnlockConditionMet();
    r->won = false;
    EXPECT_FALSE(r->AttemptToShowRulesetReminderPopup(next));
}

// Two losses are too few and the third brings the reminder. Three more make six, and it must stay
// away then, so a plain test for multiples of three would fail.
TEST_F(RulesetsFixture, TheSwitchBackReminderComesAtTheThirdLossOnce) {
    auto m = MakeLeagues();
    auto* r = m->rulesets;
    r->SetSelectedRuleset(r->configuration->GetRulesetById("jokers"), true);
    r->IncrementLossesInCurrentRuleset();
    r->IncrementLossesInCurrentRuleset();
    EXPECT_FALSE(r->AttemptToShowRulesetSwitchReminderPopup([] {}));
    r->IncrementLossesInCurrentRuleset();
    EXPECT_TRUE(r->AttemptToShowRulesetSwitchReminderPopup([] {}));
    EXPECT_EQ(m->recordingUI->lastChoice.image, "rulesets/switch_back");
    EXPECT_TRUE(m->recordingUI->lastChoice.fromRemindersTemplate);
    r->IncrementLossesInCurrentRuleset();
    r->IncrementLossesInCurrentRuleset();
    r->IncrementLossesInCurrentRuleset();
    EXPECT_FALSE(r->AttemptToShowRulesetSwitchReminderPopup([] {}));
}

// The first argument tells a plain close (true) from a selection (false). Both raise the event,
// which the next-game line relies on to play its closing animation, but only the second changes
// the selection.
TEST_F(RulesetsFixture, ClosingThePickerRaisesTheChangeOnlySelectingSaves) {
    auto m = MakeLeagues();
    auto* r = m->rulesets;
    int changes = 0;
    r->onSelectedRulesetChanged += [&] { ++changes; };
    r->OnSaveRuleset(true, r->configuration->GetRulesetById("jokers"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(r->selectedRuleset->GetId(), "classic");
    r->OnSaveRuleset(false, r->configuration->GetRulesetById("jokers"));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(r->selectedRuleset->GetId(), "jokers");
}

TEST_F(RulesetsFixture, DuplicateIdsFindTheFirstAndBothShowInThePicker) {
    auto c = ThreeRulesets();
    auto copy = std::make_shared<TestRuleset>("classic");
    c->allRulesetDefinitions.push_back(copy);
    // Called after the copy is added, so that the lookup is tested with the duplicate in the list.
    c->OnLoaded();
    // Compares pointers, because the two rulesets share an id and comparing ids would prove
    // nothing.
    EXPECT_EQ(c->GetRulesetById("classic"), c->allRulesetDefinitions.front());
    EXPECT_EQ(c->GetRulesetById(""), nullptr);
    TestRulesetManager r(c);
    // Three rulesets and the copy make four: the picker's list does not merge equal ids.
    EXPECT_EQ(r.GetAllVisibleDefinitions().size(), 4u);
}

TEST_F(RulesetsFixture, TheAnalyticsParameterIsLeftOutWithoutASelection) {
    // No rulesets at all means that nothing can be selected by default.
    auto empty = std::make_shared<TBXLeaguesRulesetConfiguration>();
    empty->OnLoaded();
    TestRulesetManager none(empty);
    KVT::Common::KVTPlayerData data;
    none.PopulatePlayerData(&data);
    // The key must be absent, not present with an empty value.
    EXPECT_FALSE(data.count("parameter_rule_set"));
    // A null target has to be accepted; the check is simply that the call returns.
    none.PopulatePlayerData(nullptr);
    auto m = MakeLeagues();
    // Reuses the map shown above to lack the key, so "classic" can only come from this manager.
    m->rulesets->PopulatePlayerData(&data);
    EXPECT_EQ(std::get<std::string>(data.at("parameter_rule_set")), "classic");
}

}  // namespace
}  // namespace RulesetsTest
