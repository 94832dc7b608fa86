/*
 * Draws one ruleset's state onto a carousel card and turns clicks into a sound or a save. OnStart
 * wires the two buttons, while RefreshCellView redraws everything from rulesetDefinition,
 * isPaddingCell and the manager's selected ruleset. Cells are reused, so the menu sets those two
 * fields first and then calls RefreshCellView. The save path relies on that redraw: the click
 * handler does not check for a lock itself, it depends on the button being disabled.
 */
#include "online/rulesets/TBXLeaguesRulesetCardView.h"

#include "competition/leagues/TBXLeaguesAudioType.h"
#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/leagues/screens/TBXLeaguesArt.h"
#include "engine/core/Object.h"
#include "online/rulesets/TBXLeaguesRulesetManager.h"

namespace TBX::Ruleset {

using Card = TBXLeaguesRulesetCardView;

void Card::DescribeFields(Engine::FieldTable<Card>& t) {
    t.Field("cardButton", &Card::cardButton)
        .Field("saveButton", &Card::saveButton)
        .Field("parent", &Card::parent)
        .Field("lockIcon", &Card::lockIcon)
        .Field("icon", &Card::icon)
        .Field("background", &Card::background)
        .Field("textHeader", &Card::textHeader)
        .Field("textRuleset", &Card::textRuleset)
        .Field("textSelected", &Card::textSelected);
}

void Card::OnStart() {
    Engine::Handle<Card> self(this);
    if (auto* save = saveButton.Get()) {
        save->onClick.RemoveAllListeners();
        // The ruleset is read through the handle at click time, not captured here, so a reused
        // cell saves the ruleset it shows now.
        save->onClick.AddListener([self] {
            auto* card = self.Get();
            if (!card) return;
            Leagues::PlayNamedAudio("rulesetSelectUnlocked");
            if (auto* manager = TBXLeaguesRulesetManager::Current())
                manager->OnSaveRuleset(false, card->rulesetDefinition);
        });
    }
    if (auto* button = cardButton.Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([] { Leagues::PlayNamedAudio("rulesetSelectLocked"); });
    }
}

void Card::RefreshCellView() {
    auto* content = parent.Get();
    // This test comes first because everything below dereferences rulesetDefinition, which is null
    // on a padding cell.
    if (isPaddingCell || !rulesetDefinition) {
        if (content) content->SetActive(false);
        return;
    }
    const auto* manager = TBXLeaguesRulesetManager::Current();
    // A recently unlocked ruleset is still drawn locked: IsLocked() is false but
    // IsUnlockedRecently() is true, so shownLocked is true until the flag is cleared.
    const bool shownLocked =
        rulesetDefinition->IsLocked() || rulesetDefinition->IsUnlockedRecently();
    const bool selected = manager && manager->selectedRuleset == rulesetDefinition;
    if (content) content->SetActive(true);
    if (auto* lock = lockIcon.Get()) lock->GetObject().SetActive(shownLocked);
    if (auto* label = textSelected.Get()) {
        label->GetObject().SetActive(!shownLocked);
        label->SetText(Leagues::LeaguesText(selected ? "TBX_SELECTED" : "TBX_SELECT"));
    }
    // The two conditions are exact opposites, so one button is live at a time: unlocked and
    // unselected enables saving, anything else enables the card button with its locked sound.
    if (auto* save = saveButton.Get()) save->SetInteractable(!selected && !shownLocked);
    if (auto* button = cardButton.Get()) button->SetInteractable(selected || shownLocked);
    Engine::World& world = GetWorld();
    if (auto* image = icon.Get())
        if (auto sprite = Leagues::LoadLeaguesSprite(world, rulesetDefinition->logo))
            image->SetSprite(*sprite);
    if (auto* image = background.Get())
        if (auto sprite = Leagues::LoadLeaguesSprite(world, rulesetDefinition->background))
            image->SetSprite(*sprite);
    if (auto* label = textHeader.Get())
        label->SetText(rulesetDefinition->GetUnlockTextAsDescription());
    if (auto* label = textRuleset.Get())
        label->SetText(Leagues::LeaguesText(rulesetDefinition->rulesText));
}

}  // namespace TBX::Ruleset
