/*
 * Keeps the player's chosen ruleset and decides when to remind them about a newly unlocked one or
 * offer a way back from one they keep losing in. Changes of selection made through
 * SetSelectedRuleset also settle the unlock marks and the loss count, while loading and the remote
 * switch write selectedRuleset directly to leave those alone. While the hub is open, one call
 * tries the unlock reminder and then the switch-back reminder. The popup's buttons move the
 * reminder dates on or open the picker, whose result comes back through OnSaveRuleset.
 */
#include "online/rulesets/TBXLeaguesRulesetManager.h"

#include <algorithm>

#include "competition/leagues/TBXLeaguesAudioType.h"
#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/leagues/screens/TBXILeaguesRulesetViews.h"
#include "competition/leagues/screens/TBXLeaguesHubController.h"
#include "competition/leagues/screens/TBXLeaguesHubElements.h"
#include "competition/leagues/screens/TBXLeaguesHubNextGameView.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/controller/tbx/TBXGameLogicState.h"
#include "online/TBXIOnlineGameManager.h"
#include "online/rulesets/TBXLeaguesRulesetDateTicks.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace TBX::Ruleset {

using KVT::System::DateTime;

namespace {
DateTime Now() {
    return KVT::Common::KVTDateTime::Now();
}

using M = TBXLeaguesRulesetManager;
// The unlock's two reminder dates, as ticks of real dates (0 for none), and
// the losses in the ruleset switched to, far above a lifetime's.
const KVT::Common::KVTStoredKeyTable kStoredKeys{
    "TBXLeaguesRulesetManager",
    {{M::KEY_RECENTLY_UNLOCKED_RULESET_DATE, KVT::Common::kEarliestStoredDateTicks,
      KVT::Common::kLatestStoredDateTicks},
     {M::KEY_RECENTLY_UNLOCKED_RULESET_FINAL_REMINDER_DATE, KVT::Common::kEarliestStoredDateTicks,
      KVT::Common::kLatestStoredDateTicks},
     {M::KEY_COUNT_LOSSES_IN_RULESET_ID, 0, 1000000}}};

// A stored date; 0 is none, and ticks out of their range are refused as
// none, with the stored-value line.
std::optional<DateTime> ReadDate(const KVT::Common::KVTIStorageReader& reader,
                                 std::string_view key) {
    const std::int64_t ticks = reader.GetLong(key, 0);
    // An absent key reads as 0 and stops here before the range check, so a player with no pending
    // reminder is not treated as having a bad stored value.
    if (ticks == 0 || !kStoredKeys.InRange(key, ticks)) return std::nullopt;
    return DateFromStoredTicks(ticks);
}
}  // namespace

TBXLeaguesRulesetManager::TBXLeaguesRulesetManager(
    std::shared_ptr<TBXLeaguesRulesetConfiguration> config)
    : configuration(std::move(config)) {}

// Null when no leagues manager exists or when the instance is of another class, so callers test
// the result before using it.
Leagues::TBXLeaguesManager* TBXLeaguesRulesetManager::Leagues() const {
    return dynamic_cast<Leagues::TBXLeaguesManager*>(Leagues::TBXILeaguesManager::instance());
}

// Static counterpart for callers without an instance. Both casts can fail: the first when the
// leagues manager is of another class, the second when the ruleset manager it holds is not derived
// from this one.
TBXLeaguesRulesetManager* TBXLeaguesRulesetManager::Current() {
    auto* leagues =
        dynamic_cast<Leagues::TBXLeaguesManager*>(Leagues::TBXILeaguesManager::instance());
    return leagues ? dynamic_cast<TBXLeaguesRulesetManager*>(leagues->GetRulesetManager())
                   : nullptr;
}

// --- Capability and selection --------------------------------------------------------------

bool TBXLeaguesRulesetManager::isRulesetCapabilityEnabled() const {
    // The switch field starts false, so rulesets count as off until LoadFirebaseRemoteCallback has
    // run, even with a valid configuration and an in-app default of true.
    return configuration && configuration->IsValid() && firebaseAppSupportsRulesets;
}

void TBXLeaguesRulesetManager::LoadFirebaseRemoteCallback(bool /*isFirstRun*/) {
    // The remote switch: "true" or "false"; a value of any other form reads as off.
    const bool fallback = defaultInAppRulesetValue();
    const auto* leagues = Leagues();
    const std::string text = leagues ? leagues->GetRemoteString(KEY_FIREBASE_RULESET_ENABLED,
                                                                fallback ? "true" : "false")
                                     : std::string(fallback ? "true" : "false");
    // The match is exact, so "TRUE" or "yes" turns rulesets off even where the in-app default is
    // on. The default matters only through the text passed as the fallback above.
    firebaseAppSupportsRulesets = text == "true" || text == "True" || text == "1";
    if (isRulesetCapabilityEnabled()) {
        // A selection cleared while the switch was off comes back as it was stored.
        if (!selectedRuleset && configuration)
            selectedRuleset = configuration->GetRulesetById(storedSelectedRulesetId_);
        // Still needed after the restore: the stored id may have matched nothing, or the restored
        // ruleset may need online play that is now disabled.
        AssignDefaultSelectedRulesetIfNeeded();
    } else {
        // Written directly, not through a change of selection, so storedSelectedRulesetId_ keeps
        // the id that the branch above restores and SaveMyData writes.
        selectedRuleset = nullptr;
    }
}

// With true, a missing selection is filled in with all the effects of SetSelectedRuleset. The
// result can still be null when no ruleset matches the settings and the configuration has no
// default.
TBXLeaguesRulesetManager::DefinitionPtr TBXLeaguesRulesetManager::GetSelectedRuleset(
    bool assignResultIfNull) {
    if (assignResultIfNull && !selectedRuleset) AssignDefaultSelectedRulesetIfNeeded();
    return selectedRuleset;
}

// Null clears only the current pointer: the stored id, the pending unlock reminder and the loss
// count stay as they were. For a real ruleset the steps below also mark it unlocked and no longer
// new, since the player is now using it.
void TBXLeaguesRulesetManager::SetSelectedRuleset(DefinitionPtr ruleset,
                                                  bool /*fromRulesetSelector*/) {
    selectedRuleset = std::move(ruleset);
    if (!selectedRuleset) return;
    storedSelectedRulesetId_ = selectedRuleset->GetId();
    selectedRuleset->SetUnlockConditionMet();
    selectedRuleset->ToggleUnlockedRecently(false);
    // A reminder to try this ruleset has lost its point once it is selected. Ids are compared, so
    // a reminder about a different ruleset stays pending.
    if (recentlyUnlockedRuleset && recentlyUnlockedRuleset->GetId() == selectedRuleset->GetId())
        ClearRecentlyUnlockedRuleset();
    // Selecting restarts the count even for the ruleset already in use: after two losses, choosing
    // it again means three more before the switch-back reminder. A ruleset without that reminder
    // nulls the pointer, which also stops IncrementLossesInCurrentRuleset from counting.
    if (selectedRuleset->SupportsSwitchBackReminderPopup()) {
        lastSwitchedToRulesetForReminder = selectedRuleset;
        countLossesInCurrentRuleset = 0;
    } else {
        lastSwitchedToRulesetForReminder = nullptr;
    }
}

// Tries the current selection, then the ruleset matching the player's settings, then the
// configured default. The current one is passed over only when it supports online play and online
// is disabled; with no other candidate at all, it stays selected.
void TBXLeaguesRulesetManager::AssignDefaultSelectedRulesetIfNeeded() {
    DefinitionPtr candidate = selectedRuleset;
    if (candidate && !Online::TBXIOnlineGameManager::IsOnlineEnabled() &&
        candidate->SupportsOnlinePlay())
        candidate = nullptr;
    if (!candidate) candidate = FindMatchingRulesetAccordingToSettings();
    if (!candidate && configuration) candidate = configuration->defaultRulesetDefinition;
    if (!candidate) return;
    // Leaving early for an unchanged id matters: going on to SetSelectedRuleset would zero the
    // loss count each time this check runs, and a switch-back reminder might never come due.
    if (selectedRuleset && selectedRuleset->GetId() == candidate->GetId()) return;
    SetSelectedRuleset(candidate, false);
}

// Returns the ruleset only when the selection changed. Null covers two cases, no match for the
// settings and a match that is already selected, and neither touches the selection.
TBXLeaguesRulesetManager::DefinitionPtr
TBXLeaguesRulesetManager::AssignRulesetBestMatchingSettings() {
    DefinitionPtr candidate = FindMatchingRulesetAccordingToSettings();
    if (candidate == selectedRuleset) return nullptr;
    if (candidate) SetSelectedRuleset(candidate, false);
    return candidate;
}

TBXLeaguesRulesetManager::DefinitionPtr TBXLeaguesRulesetManager::GetActiveRuleset() const {
    auto* games = KVT::Common::KVTGameManagerBase::instance();
    auto* logic = games ? games->gameLogicBase() : nullptr;
    auto* state =
        logic ? dynamic_cast<const Common::TBXGameLogicState*>(logic->logicStateBase()) : nullptr;
    const auto* deal = state ? state->currDealBase() : nullptr;
    // The deal is tested before the state, so an override of DoesDealSupportRulesets is called
    // with a null deal when no game is running and has to accept it.
    if (!DoesDealSupportRulesets(deal) || !state) return nullptr;
    // The game state holds the ruleset as const; the constness is dropped because DefinitionPtr
    // points to a mutable definition. A ruleset of another class gives null.
    return std::const_pointer_cast<TBXLeaguesRulesetDefinition>(
        std::dynamic_pointer_cast<const TBXLeaguesRulesetDefinition>(state->activeRuleset));
}

TBXLeaguesRulesetManager::DefinitionPtr TBXLeaguesRulesetManager::GetSuspendedGameActiveRuleset()
    const {
    const auto* leagues = Leagues();
    if (!leagues || !leagues->HasSuspendedLeaguesGameSaved()) return nullptr;
    const auto data = leagues->GetSuspendedLeaguesGameData();
    return data ? GetActiveRulesetFromSuspendedGameData(data) : nullptr;
}

// A locked ruleset stays in the list unless it is set to be hidden while locked, so the picker can
// show it as locked. The order is that of the configuration, which decides which one the "recently
// unlocked" searches below return when several qualify.
std::vector<TBXLeaguesRulesetManager::DefinitionPtr>
TBXLeaguesRulesetManager::GetAllVisibleDefinitions() const {
    std::vector<DefinitionPtr> visible;
    if (!configuration) return visible;
    for (const auto& d : configuration->allRulesetDefinitions)
        if (d && d->IsVisible() && !(d->IsLocked() && d->IsHiddenWhenLocked()))
            visible.push_back(d);
    return visible;
}

std::int32_t TBXLeaguesRulesetManager::GetNumberOfRulesetsUnlockedRecently() const {
    const auto visible = GetAllVisibleDefinitions();
    return static_cast<std::int32_t>(std::count_if(
        visible.begin(), visible.end(), [](const auto& d) { return d->IsUnlockedRecently(); }));
}

// Reads the marks on the definitions, not the recentlyUnlockedRuleset field. The two can differ:
// the field drives the reminder popups and is cleared by them, while ClearRecentlyUnlockedRuleset
// leaves the marks alone.
TBXLeaguesRulesetManager::DefinitionPtr TBXLeaguesRulesetManager::GetRecentlyUnlockedRuleset()
    const {
    for (const auto& d : GetAllVisibleDefinitions())
        if (d->IsUnlockedRecently()) return d;
    return nullptr;
}

TBXLeaguesRulesetManager::DefinitionPtr
TBXLeaguesRulesetManager::GetRecentlyUnlockedRulesetForReminder() const {
    for (const auto& d : GetAllVisibleDefinitions())
        if (d->IsUnlockedRecently() && d->SupportsReminderPopup()) return d;
    return nullptr;
}

// --- Picker, reminders, losses
// --------------------------------------------------------------------

void TBXLeaguesRulesetManager::OnSaveRuleset(bool userPressedCloseButton,
                                             DefinitionPtr rulesetDefinition) {
    // Closing with the close button discards the picker's card, so the selection stays and nothing
    // is logged.
    if (!userPressedCloseButton) {
        SetSelectedRuleset(rulesetDefinition, true);
        if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance()) {
            KVT::Platform::AnalyticsParameters parameters{
                {"parameter_rule_set", rulesetDefinition ? rulesetDefinition->GetId() : ""}};
            analytics->LogEvent(KVT::Platform::AnalyticsServices::TreasureData, "RuleSetSaved",
                                &parameters);
        }
    }
    // Fires after a discarded choice too, so listeners must not take it as proof that the
    // selection changed.
    onSelectedRulesetChanged.Trigger();
}

// The ruleset may not change under a game that is active or saved for later. Without a leagues
// manager there is no such game to protect and the answer is true.
bool TBXLeaguesRulesetManager::CanOpenRulesetSelector() const {
    const auto* leagues = Leagues();
    return !leagues ||
           (!leagues->HasSuspendedLeaguesGameSaved() && !leagues->IsLeaguesGameActive());
}

// True means a popup has taken over and onContinue will follow from its buttons. On false nothing
// here runs onContinue. The second attempt is made only when the first shows nothing, so at most
// one popup appears per call.
bool TBXLeaguesRulesetManager::AttemptToDoRulesetActionsWhileHubIsOpen(
    std::function<void()> onContinue) {
    if (!CanOpenRulesetSelector()) return false;
    return AttemptToShowRulesetReminderPopup(onContinue) ||
           AttemptToShowRulesetSwitchReminderPopup(onContinue);
}

// MinValue stands for "no date" and is never due. The comparison is strict: a date of day 10 at
// 09:00 with 3 days is not yet due on day 13 at 09:00 exactly, but is due one tick later.
bool TBXLeaguesRulesetManager::HasTimePassedForReminder(DateTime date, std::int32_t days) const {
    if (date == DateTime::MinValue()) return false;
    return (Now() - date.AddDays(days)).Ticks() > 0;
}

bool TBXLeaguesRulesetManager::HasWonGameResult() const {
    auto* games = KVT::Common::KVTGameManagerBase::instance();
    auto* logic = games ? games->gameLogicBase() : nullptr;
    return logic && logic->gameWonResultBase();
}

// Walks one unlocked ruleset through up to three popups. Unlocked on day 0 and put off on day 1,
// it is due again after day 4; put off on day 5, it gets its final reminder after day 8. The win
// check applies only here, not to the switch-back reminder.
bool TBXLeaguesRulesetManager::AttemptToShowRulesetReminderPopup(std::function<void()> onContinue) {
    if (!HasWonGameResult()) return false;
    if (!recentlyUnlockedRuleset) return false;
    if (hasUnlockedRulesetRecently) {
        // Cleared before the popup is shown, so the first-unlock popup comes once per unlock
        // whichever button is pressed.
        hasUnlockedRulesetRecently = false;
        ShowRulesetsReminderPopup(Reminder::FirstUnlock, recentlyUnlockedRuleset, onContinue);
        return true;
    }
    if (HasTimePassedForReminder(recentlyUnlockedRulesetDate, COUNT_DAYS_RULESET_REMINDER)) {
        ShowRulesetsReminderPopup(Reminder::TryLater, recentlyUnlockedRuleset, onContinue);
        return true;
    }
    if (HasTimePassedForReminder(recentlyUnlockedRulesetFinalReminderDate,
                                 COUNT_DAYS_RULESET_REMINDER)) {
        ShowRulesetsReminderPopup(Reminder::Final, recentlyUnlockedRuleset, onContinue);
        return true;
    }
    return false;
}

bool TBXLeaguesRulesetManager::AttemptToShowRulesetSwitchReminderPopup(
    std::function<void()> onContinue) {
    // The count must reach 3: after two losses nothing happens, after the third the popup is due.
    if (!lastSwitchedToRulesetForReminder ||
        countLossesInCurrentRuleset < COUNT_LOSSES_FOR_SWITCH_REMINDER)
        return false;
    countLossesInCurrentRuleset = 0;
    // Taking the pointer out makes the reminder a one-off: losses are no longer counted until a
    // ruleset that supports it is selected again.
    auto ruleset = std::exchange(lastSwitchedToRulesetForReminder, nullptr);
    ShowRulesetsReminderPopup(Reminder::SwitchBack, ruleset, std::move(onContinue));
    return true;
}

// Fills in a two-button popup in which button 1 opens the picker and button 2 puts the reminder
// off or ends it. The handlers copy onContinue but hold a plain pointer to this manager, which
// therefore has to outlive the popup.
void TBXLeaguesRulesetManager::ShowRulesetsReminderPopup(Reminder kind, DefinitionPtr ruleset,
                                                         std::function<void()> onContinue) {
    using Leagues::LeaguesText;
    using Leagues::LeaguesTextFormat;
    auto* leagues = Leagues();
    auto* ui = leagues ? leagues->GetUIManager() : nullptr;
    const std::string name = ruleset ? LeaguesText(ruleset->leaguesFooterSelectedText) : "";
    Leagues::TBXLeaguesChoicePopup popup;
    popup.fromRemindersTemplate = true;
    popup.button1 = LeaguesText("TBX_RULESET_REMINDER_BUTTON_1");
    popup.button1Color = Leagues::TBXLeaguesChoicePopup::Color::Blue;
    popup.button2 = LeaguesText("TBX_RULESET_REMINDER_BUTTON_2");
    popup.button2Color = Leagues::TBXLeaguesChoicePopup::Color::Grey;
    popup.image = ruleset ? ruleset->logo : "";
    const auto select = [this, onContinue] {
        OpenRulesetMenuAndClearRecentlyUnlockedRuleset(onContinue, true);
    };
    switch (kind) {
        case Reminder::FirstUnlock:
            popup.title = LeaguesTextFormat("TBX_RULESET_REMINDER_UNLOCKED_HEADER", name);
            popup.body = LeaguesTextFormat("TBX_RULESET_REMINDER_UNLOCKED_BODY_1", name);
            popup.secondaryText = LeaguesTextFormat("TBX_RULESET_REMINDER_UNLOCKED_BODY_2", name);
            popup.onButton1 = select;
            popup.onButton2 = [this, onContinue] {
                // Restarts the wait from the moment the player declined, not from the unlock.
                recentlyUnlockedRulesetDate = Now();
                if (onContinue) onContinue();
            };
            break;
        case Reminder::TryLater:
            popup.title = LeaguesTextFormat("TBX_RULESET_TRY_LATER_HEADER", name);
            popup.body = LeaguesText("TBX_RULESET_TRY_LATER_BODY_1");
            popup.secondaryText = LeaguesTextFormat("TBX_RULESET_TRY_LATER_BODY_2", name);
            popup.onButton1 = select;
            popup.onButton2 = [this, onContinue] {
                // Moves the wait from the first date to the final one. Leaving the first date set
                // would keep the try-later check true, and as it is tested first, the final
                // reminder would never be reached.
                recentlyUnlockedRulesetDate = DateTime::MinValue();
                recentlyUnlockedRulesetFinalReminderDate = Now();
                if (onContinue) onContinue();
            };
            break;
        case Reminder::Final:
            popup.title = LeaguesTextFormat("TBX_RULESET_FINAL_REMINDER_HEADER", name);
            popup.body = LeaguesText("TBX_RULESET_FINAL_REMINDER_BODY_1");
            popup.secondaryText = LeaguesTextFormat("TBX_RULESET_FINAL_REMINDER_BODY_2", name);
            popup.onButton1 = select;
            popup.onButton2 = [this, onContinue] {
                // Declining the last reminder ends the series for this ruleset.
                ClearRecentlyUnlockedRuleset();
                if (onContinue) onContinue();
            };
            break;
        case Reminder::SwitchBack:
            popup.title = LeaguesText("TBX_RULESET_SWITCH_BACK_REMINDER_HEADER");
            popup.body = LeaguesText("TBX_RULESET_SWITCH_BACK_REMINDER_BODY_1");
            popup.secondaryText = LeaguesText("TBX_RULESET_SWITCH_BACK_REMINDER_BODY_2");
            // Replaces the ruleset's logo set above, as this popup is about leaving the ruleset
            // and its texts do not name it.
            popup.image = configuration ? configuration->sprRulesetSwitchBackReminderIcon : "";
            popup.button2 = LeaguesText("TBX_RULESET_SWITCH_BACK_BUTTON_2");
            // Opens the picker without clearing the recently unlocked ruleset, because that
            // reminder concerns a separate event and may still be pending.
            popup.onButton1 = [this, onContinue] { OpenRulesetMenu(onContinue); };
            popup.onButton2 = [onContinue] {
                if (onContinue) onContinue();
            };
            break;
    }
    // With no UI manager the popup counts as declined: button 2's handler moves the dates on as
    // usual and onContinue still runs, so the caller's flow does not stall.
    if (ui)
        ui->ShowLeaguesChoicePopup(popup);
    else if (popup.onButton2)
        popup.onButton2();
}

// Reaches the ruleset view through the hub element now on display. With a view, onClosed is handed
// over before the opening animation starts; with no view there will be no closing to wait for, so
// it runs at once.
void TBXLeaguesRulesetManager::OpenRulesetMenu(std::function<void()> onClosed) {
    auto* screens = Leagues::TBXLeaguesUIManager::Current();
    auto* hub = screens ? screens->leaguesHubController.Get() : nullptr;
    auto* elements = hub ? hub->currentlyDisplayedElement : nullptr;
    auto* panel = elements ? elements->GetLeaguesHubNextGameView() : nullptr;
    if (auto* view = panel ? panel->GetRulesetView() : nullptr) {
        view->AssignOnRulesetClosed(std::move(onClosed));
        view->AssignRulesetChanged();
    } else if (onClosed) {
        onClosed();
        return;
    }
    Leagues::PlayNamedAudio("rulesetOpen");
    panel->StartAnimationsForRulesetEditView(true, false, nullptr);
}

void TBXLeaguesRulesetManager::OpenRulesetMenuAndClearRecentlyUnlockedRuleset(
    std::function<void()> onContinue, bool argClearRecentlyUnlockedRuleset) {
    OpenRulesetMenu(std::move(onContinue));
    if (argClearRecentlyUnlockedRuleset) ClearRecentlyUnlockedRuleset();
}

// The date is set along with the flag, so if the first popup appears but neither handler runs, the
// try-later reminder still comes due three days after the unlock.
void TBXLeaguesRulesetManager::SetRecentlyUnlockedRuleset(DefinitionPtr ruleset) {
    recentlyUnlockedRuleset = std::move(ruleset);
    hasUnlockedRulesetRecently = true;
    recentlyUnlockedRulesetDate = Now();
}

// All four fields go together: a flag or date left behind would apply to the next ruleset
// unlocked.
void TBXLeaguesRulesetManager::ClearRecentlyUnlockedRuleset() {
    recentlyUnlockedRuleset = nullptr;
    hasUnlockedRulesetRecently = false;
    recentlyUnlockedRulesetDate = DateTime::MinValue();
    recentlyUnlockedRulesetFinalReminderDate = DateTime::MinValue();
}

// Losses need not be consecutive, as nothing in this class resets the count on a win. It returns
// to 0 when a ruleset supporting the reminder is selected or when the reminder is shown.
void TBXLeaguesRulesetManager::IncrementLossesInCurrentRuleset() {
    if (lastSwitchedToRulesetForReminder &&
        lastSwitchedToRulesetForReminder->SupportsSwitchBackReminderPopup())
        ++countLossesInCurrentRuleset;
}

// Not a pure read: with nothing selected, asking for the selection can assign one, with all the
// effects of SetSelectedRuleset.
void TBXLeaguesRulesetManager::PopulatePlayerData(
    KVT::Common::KVTPlayerData* playerDataDictionary) {
    if (!playerDataDictionary) return;
    // Nothing selected (and nothing to assign): the parameter is left out.
    if (const auto selected = GetSelectedRuleset(true))
        (*playerDataDictionary)["parameter_rule_set"] = selected->GetId();
}

// --- Storage -------------------------------------------------------------------------------------

void TBXLeaguesRulesetManager::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    // Definitions load first because the default assignment at the end may mark one of them
    // unlocked and seen, which a later load could overwrite.
    if (configuration)
        for (const auto& d : configuration->allRulesetDefinitions)
            if (d) d->LoadMyData(reader);
    const auto byId = [&](std::string_view key) {
        const std::string id = reader.GetString(key, std::string()).value_or(std::string());
        return configuration ? configuration->GetRulesetById(id) : nullptr;
    };
    lastSwitchedToRulesetForReminder = byId(KEY_SWITCHED_TO_RULESET_ID);
    recentlyUnlockedRuleset = byId(KEY_RECENTLY_UNLOCKED_RULESET_ID);
    // With no usable date the field keeps its present value, which is MinValue on a newly built
    // manager.
    if (const auto date = ReadDate(reader, KEY_RECENTLY_UNLOCKED_RULESET_DATE))
        recentlyUnlockedRulesetDate = *date;
    if (const auto date = ReadDate(reader, KEY_RECENTLY_UNLOCKED_RULESET_FINAL_REMINDER_DATE))
        recentlyUnlockedRulesetFinalReminderDate = *date;
    hasUnlockedRulesetRecently = reader.GetBool(KEY_HAS_UNLOCKED_RULESET_RECENTLY_ID, false);
    countLossesInCurrentRuleset = kStoredKeys.Clamp(
        KEY_COUNT_LOSSES_IN_RULESET_ID, reader.GetInt(KEY_COUNT_LOSSES_IN_RULESET_ID, 0));
    storedSelectedRulesetId_ =
        reader.GetString(KEY_SELECTED_RULESET_ID, std::string()).value_or(std::string());
    // Assigned directly because SetSelectedRuleset would zero the loss count just loaded and could
    // drop the pending reminder.
    selectedRuleset =
        configuration ? configuration->GetRulesetById(storedSelectedRulesetId_) : nullptr;
    // Runs last, since choosing a fallback may clear the reminder and loss fields loaded above. A
    // stored selection that is still usable passes through unchanged.
    AssignDefaultSelectedRulesetIfNeeded();
}

void TBXLeaguesRulesetManager::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    // Written whatever the switch says: a save while rulesets are off keeps
    // the unlocks and the selection (the id as it was loaded or last chosen).
    if (selectedRuleset)
        writer.SetString(KEY_SELECTED_RULESET_ID, selectedRuleset->GetId());
    else if (!storedSelectedRulesetId_.empty())
        writer.SetString(KEY_SELECTED_RULESET_ID, storedSelectedRulesetId_);
    if (configuration)
        for (const auto& d : configuration->allRulesetDefinitions)
            if (d) d->SaveMyData(writer);
    // The count has meaning only beside the ruleset it was counted in, so both are written or
    // neither. A missing count loads as 0.
    if (lastSwitchedToRulesetForReminder) {
        writer.SetString(KEY_SWITCHED_TO_RULESET_ID, lastSwitchedToRulesetForReminder->GetId());
        writer.SetInt(KEY_COUNT_LOSSES_IN_RULESET_ID, countLossesInCurrentRuleset);
    }
    if (recentlyUnlockedRuleset) {
        writer.SetBool(KEY_HAS_UNLOCKED_RULESET_RECENTLY_ID, hasUnlockedRulesetRecently);
        writer.SetString(KEY_RECENTLY_UNLOCKED_RULESET_ID, recentlyUnlockedRuleset->GetId());
        // MinValue means "no date" and is not written; ReadDate takes the missing key as none.
        if (recentlyUnlockedRulesetDate != DateTime::MinValue())
            writer.SetLong(KEY_RECENTLY_UNLOCKED_RULESET_DATE, recentlyUnlockedRulesetDate.Ticks());
        if (recentlyUnlockedRulesetFinalReminderDate != DateTime::MinValue())
            writer.SetLong(KEY_RECENTLY_UNLOCKED_RULESET_FINAL_REMINDER_DATE,
                           recentlyUnlockedRulesetFinalReminderDate.Ticks());
    }
}

}  // namespace TBX::Ruleset
