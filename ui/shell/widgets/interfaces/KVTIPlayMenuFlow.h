#pragma once
// The game's side of the play menu that the card-game UI manager calls: it
// builds the menu screen once, refreshes its buttons before each showing,
// updates its badges once it shows and says whether a dismissal skips the
// tween. The forfeit warnings and new-game
// actions live behind it.
namespace KVT::UI {

class KVTIPlayMenuController;

class KVTIPlayMenuFlow {
public:
    virtual ~KVTIPlayMenuFlow() = default;
    // The play menu screen; built on the first call and kept. None when it
    // cannot be built.
    virtual KVTIPlayMenuController* BuildPlayMenuController() = 0;
    virtual void ConfigurePlayMenuBeforeShowing() = 0;
    // Once the menu is on screen: its badges, and the record that it opened.
    virtual void UpdatePlayMenuBadgesAfterShowing() = 0;
    virtual bool ShouldDismissPlayMenuImmediately() const = 0;
    // Off during the first tutorial game: the menu then offers only its way out.
    virtual bool AreNonTutorialPlayMenuFeaturesEnabled() const { return true; }
};

}  // namespace KVT::UI
