/*
 * Holds the unlock state of a ruleset as two flags, saved under keys that end in its id, and tells
 * the manager when the ruleset becomes unlocked.
 */
#include "online/rulesets/TBXLeaguesRulesetDefinition.h"

#include "competition/leagues/TBXLeaguesTexts.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "online/rulesets/TBXLeaguesRulesetManager.h"

namespace TBX::Ruleset {

void TBXLeaguesRulesetDefinition::SetUnlockConditionMet() {
    // A repeated call must not raise isUnlockedRecently again after the player has seen the card.
    // After ResetUnlockConditionMet the whole method runs again, which the menu's unlock
    // presentation relies on.
    if (isUnlockConditionMet) return;
    isUnlockConditionMet = true;
    isUnlockedRecently = true;
    if (!SupportsReminderPopup()) return;
    if (auto* manager = TBXLeaguesRulesetManager::Current()) {
        // The manager keeps the configuration's shared copy of this ruleset.
        for (const auto& definition :
             manager->configuration ? manager->configuration->allRulesetDefinitions
                                    : std::vector<std::shared_ptr<TBXLeaguesRulesetDefinition>>{})
            if (definition.get() == this) {
                // The manager is handed the list's shared pointer, found by address, because only
                // a raw this is at hand here.
                manager->SetRecentlyUnlockedRuleset(definition);
                return;
            }
    }
}

std::string TBXLeaguesRulesetDefinition::GetUnlockTextForButton() const {
    return IsLocked() ? Leagues::LeaguesText("TBX_RULESET_LOCKED") : std::string();
}

void TBXLeaguesRulesetDefinition::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    // With nothing stored both flags fall back to false, so a new ruleset starts locked.
    isUnlockedRecently = reader.GetBool(UnlockedRecentlyKey(), false);
    isUnlockConditionMet = reader.GetBool(UnlockConditionKey(), false);
}

void TBXLeaguesRulesetDefinition::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    writer.SetBool(UnlockedRecentlyKey(), isUnlockedRecently);
    writer.SetBool(UnlockConditionKey(), isUnlockConditionMet);
}

}  // namespace TBX::Ruleset
