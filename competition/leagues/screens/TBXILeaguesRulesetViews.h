#pragma once
// The ruleset parts a next-game panel may hold: the view of the next game's
// ruleset and the editor in which the player picks one. The leagues ruleset
// feature implements them as components of the panel's template; this game
// has no ruleset manager, so no template holds them and the panel skips
// every step that uses them.
#include <cstdint>
#include <functional>

#include "ui/layout/KVTLayout.h"

namespace TBX::Leagues {

class TBXILeaguesRulesetNextGameView {
public:
    virtual ~TBXILeaguesRulesetNextGameView() = default;
    virtual void SetShown(bool shown) = 0;
    virtual void Populate() = 0;
    virtual void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) = 0;
    virtual void OnViewDismissed() = 0;
    // The editor has been closed: the view shows the chosen ruleset.
    virtual void OnRulesetEditClosed() = 0;
    // The action run once when the editor has slid out.
    virtual void AssignOnRulesetClosed(std::function<void()> action) = 0;
    // Listens to the ruleset manager's selection changes until the editor closes.
    virtual void AssignRulesetChanged() = 0;
};

class TBXILeaguesRulesetEditMenu {
public:
    virtual ~TBXILeaguesRulesetEditMenu() = default;
    virtual void SetActive(bool active) = 0;
    virtual void Init() = 0;
    // Runs when the player closes the editor.
    virtual void AddOnCloseAction(std::function<void()> action) = 0;
    virtual void Populate() = 0;
    // Jumps the carousel at once to the selected ruleset among the visible ones.
    virtual void JumpToSelectedRuleset() = 0;
    virtual void RefreshCells() = 0;
    virtual void OnViewWasShown() = 0;
    virtual std::int32_t GetCardIndex() const = 0;
    virtual void SetCardIndex(std::int32_t index) = 0;
    virtual void ResyncCarousel() = 0;
};

}  // namespace TBX::Leagues
