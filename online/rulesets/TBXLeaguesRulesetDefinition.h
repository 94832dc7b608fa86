#pragma once
// One leagues ruleset: its texts and pictures, whether it is unlocked and
// whether it was unlocked since the player last saw it. A game derives from
// it to give the ruleset's id, its model rules and its rule lines.
#include <memory>
#include <string>
#include <vector>

#include "competition/services/TBXILeaguesRulesetQueries.h"
#include "foundations/core/KVTISaveable.h"
#include "game/model/turn/TBXIModelRules.h"

namespace TBX::Ruleset {

class TBXLeaguesRulesetDefinition : public Leagues::TBXILeaguesRuleset,
                                    public KVT::Common::KVTISaveable {
public:
    static constexpr const char* KEY_RULESET_UNLOCK_CONDITION_MET = "ruleset_unlock_condition_met_";
    static constexpr const char* KEY_RULESET_UNLOCKED_RECENTLY = "ruleset_unlocked_recently_";

    // --- What a game supplies -------------------------------------------------------------
    std::string GetId() const override = 0;
    virtual std::unique_ptr<Model::TBXIModelRules> MakeRules() const = 0;
    virtual std::vector<std::string> GetRulesLocalized() const = 0;

    // --- Virtual behaviour with its defaults -------------------------------------------------
    virtual bool IsVisible() const { return true; }
    // Unlocks it (and marks it recently unlocked); a ruleset that supports
    // the reminder becomes the manager's recently unlocked one.
    virtual void SetUnlockConditionMet();
    virtual void ResetUnlockConditionMet() { isUnlockConditionMet = false; }
    virtual std::string GetUnlockTextForButton() const;
    virtual std::string GetUnlockTextAsDescription() const { return GetUnlockTextForButton(); }
    virtual bool IsUnlockedRecently() const { return !IsLocked() && isUnlockedRecently; }
    virtual void ToggleUnlockedRecently(bool flag) { isUnlockedRecently = flag; }
    virtual bool IsLocked() const { return !isUnlockConditionMet; }
    virtual bool IsHiddenWhenLocked() const {
        return hiddenWhenLockedOverrideSet && hiddenWhenLockedOverride;
    }
    virtual bool CanMatchBasedOffOfGameSettings() const { return false; }
    virtual bool SupportsOnlinePlay() const { return false; }
    virtual bool SupportsReminderPopup() const { return true; }
    virtual bool SupportsSwitchBackReminderPopup() const { return true; }
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;

    void SetHiddenWhenLockedOverride(bool flag) {
        hiddenWhenLockedOverride = flag;
        hiddenWhenLockedOverrideSet = true;
    }
    void ResetHiddenWhenLockedOverride() {
        hiddenWhenLockedOverride = false;
        hiddenWhenLockedOverrideSet = false;
    }
    std::string UnlockConditionKey() const { return KEY_RULESET_UNLOCK_CONDITION_MET + GetId(); }
    std::string UnlockedRecentlyKey() const { return KEY_RULESET_UNLOCKED_RECENTLY + GetId(); }

    // Asset paths of the pictures; texts are text keys (or plain texts).
    std::string logoTextOnlyVersion;
    std::string leaguesFooterSelectedText;
    std::string rulesText;
    std::string logo;
    std::string background;
    std::string playfieldDecal;
    bool isUnlockConditionMet = false;
    bool isUnlockedRecently = false;
    bool hiddenWhenLockedOverride = false;
    bool hiddenWhenLockedOverrideSet = false;
};

}  // namespace TBX::Ruleset
