#pragma once
// The leagues rulesets' manager: the player's selection, the unlock state of
// every ruleset, the reminders about a recently unlocked ruleset and the
// switch-back reminder, storage, the remote switch, the analytics parameter
// and the picker of the hub's next-game panel. Owned by the leagues manager
// (its `MakeRulesetManager`); this game makes none. A game derives from it
// to say which deals and suspended games carry a ruleset and which ruleset
// matches the player's rules settings.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "competition/leagues/TBXILeaguesRulesetManager.h"
#include "competition/services/TBXSuspendedGame.h"
#include "foundations/core/KVTIUpdatable.h"
#include "foundations/events/KVTEvent.h"
#include "foundations/time/DateTime.h"
#include "online/rulesets/TBXLeaguesRulesetConfiguration.h"

namespace TBX::Leagues {
class TBXLeaguesManager;
}

namespace TBX::Ruleset {

class TBXLeaguesRulesetManager : public Leagues::TBXILeaguesRulesetManager,
                                 public KVT::Common::KVTIUpdatable {
public:
    using DefinitionPtr = TBXLeaguesRulesetConfiguration::DefinitionPtr;
    using DateTime = KVT::System::DateTime;

    static constexpr std::string_view KEY_SELECTED_RULESET_ID = "RULESET_CURRENT_SELECTED_ID";
    static constexpr std::string_view KEY_RECENTLY_UNLOCKED_RULESET_ID =
        "RULESET_RECENTLY_UNLOCKED_ID";
    static constexpr std::string_view KEY_RECENTLY_UNLOCKED_RULESET_DATE =
        "RULESET_RECENTLY_UNLOCKED_DATE";
    static constexpr std::string_view KEY_RECENTLY_UNLOCKED_RULESET_FINAL_REMINDER_DATE =
        "RECENTLY_UNLOCKED_RULESET_FINAL_REMINDER_DATE";
    static constexpr std::string_view KEY_SWITCHED_TO_RULESET_ID = "KEY_SWITCHED_TO_RULESET_ID";
    static constexpr std::string_view KEY_HAS_UNLOCKED_RULESET_RECENTLY_ID =
        "KEY_HAS_UNLOCKED_RULESET_RECENTLY_ID";
    static constexpr std::string_view KEY_COUNT_LOSSES_IN_RULESET_ID =
        "KEY_COUNT_LOSSES_IN_RULESET_ID";
    static constexpr std::string_view KEY_FIREBASE_RULESET_ENABLED = "leagues_ruleset_enabled";
    static constexpr std::int32_t COUNT_DAYS_RULESET_REMINDER = 3;
    static constexpr std::int32_t COUNT_LOSSES_FOR_SWITCH_REMINDER = 3;

    explicit TBXLeaguesRulesetManager(std::shared_ptr<TBXLeaguesRulesetConfiguration> config);

    // The manager the leagues manager holds, when it is one of these.
    static TBXLeaguesRulesetManager* Current();

    // --- Storage and lifecycle ------------------------------------------------------------
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void DoUpdate(KVT::Common::KVTTimeVals) override {}
    void DoFirstUpdate() override {}

    // --- Capability and selection -----------------------------------------------------------
    bool isRulesetCapabilityEnabled() const override;
    void LoadFirebaseRemoteCallback(bool isFirstRun) override;
    DefinitionPtr GetSelectedRuleset(bool assignResultIfNull);
    virtual void SetSelectedRuleset(DefinitionPtr ruleset, bool fromRulesetSelector);
    void AssignDefaultSelectedRulesetIfNeeded() override;
    DefinitionPtr AssignRulesetBestMatchingSettings();
    DefinitionPtr GetActiveRuleset() const;
    DefinitionPtr GetSuspendedGameActiveRuleset() const;
    std::vector<DefinitionPtr> GetAllVisibleDefinitions() const;
    std::int32_t GetNumberOfRulesetsUnlockedRecently() const;
    DefinitionPtr GetRecentlyUnlockedRuleset() const;
    DefinitionPtr GetRecentlyUnlockedRulesetForReminder() const;

    // --- What a game supplies ---------------------------------------------------------------
    virtual DefinitionPtr GetRulesetDefinitionByIdTyped(const std::string& rulesetId) const = 0;
    bool DoesDealSupportRulesets(const KVT::Common::KVTDealBase* deal) const override = 0;

    // --- The queries of the card-game logic ----------------------------------------------------
    std::shared_ptr<const Leagues::TBXILeaguesRuleset> GetRulesetDefinitionById(
        const std::string& rulesetId) const override {
        return GetRulesetDefinitionByIdTyped(rulesetId);
    }
    std::shared_ptr<const Leagues::TBXILeaguesRuleset> GetSelectedRulesetQuery() const override {
        return selectedRuleset;
    }

    // --- The picker and the reminders ----------------------------------------------------------
    void OnSaveRuleset(bool userPressedCloseButton, DefinitionPtr rulesetDefinition);
    bool CanOpenRulesetSelector() const;
    bool AttemptToDoRulesetActionsWhileHubIsOpen(std::function<void()> onContinue) override;
    bool AttemptToShowRulesetReminderPopup(std::function<void()> onContinue);
    bool AttemptToShowRulesetSwitchReminderPopup(std::function<void()> onContinue);
    void OpenRulesetMenu(std::function<void()> onClosed);
    void OpenRulesetMenuAndClearRecentlyUnlockedRuleset(std::function<void()> onContinue,
                                                        bool argClearRecentlyUnlockedRuleset);
    void SetRecentlyUnlockedRuleset(DefinitionPtr ruleset);
    void ClearRecentlyUnlockedRuleset();
    void IncrementLossesInCurrentRuleset();
    bool HasTimePassedForReminder(DateTime date, std::int32_t days) const;
    void PopulatePlayerData(KVT::Common::KVTPlayerData* playerDataDictionary) override;

    std::shared_ptr<TBXLeaguesRulesetConfiguration> configuration;
    DefinitionPtr selectedRuleset;
    DefinitionPtr recentlyUnlockedRuleset;
    DateTime recentlyUnlockedRulesetDate = DateTime::MinValue();
    DateTime recentlyUnlockedRulesetFinalReminderDate = DateTime::MinValue();
    DefinitionPtr lastSwitchedToRulesetForReminder;
    bool hasUnlockedRulesetRecently = false;
    std::int32_t countLossesInCurrentRuleset = 0;
    KVT::Common::KVTEvent<> onSelectedRulesetChanged;
    bool firebaseAppSupportsRulesets = false;

protected:
    virtual bool defaultInAppRulesetValue() const { return true; }
    virtual DefinitionPtr GetActiveRulesetFromSuspendedGameData(
        const Leagues::TBXSuspendedGame::GameData& data) const = 0;
    virtual DefinitionPtr FindMatchingRulesetAccordingToSettings() const = 0;
    // The game logic holds a won game's result (the reminders come after wins only).
    virtual bool HasWonGameResult() const;
    Leagues::TBXLeaguesManager* Leagues() const;

private:
    enum class Reminder { FirstUnlock, TryLater, Final, SwitchBack };
    void ShowRulesetsReminderPopup(Reminder kind, DefinitionPtr ruleset,
                                   std::function<void()> onContinue);
    // The selected id as last loaded: written back while the capability is
    // off, so a selection is never dropped by a save.
    std::string storedSelectedRulesetId_;
};

}  // namespace TBX::Ruleset
