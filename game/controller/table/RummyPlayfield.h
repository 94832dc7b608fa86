#pragma once
// The Rummy table as the controller reaches it: the framework's playfield with
// one hand per seat, the stock, the discard pile and the meld stacks, the
// layout in use, the deal animation and the deal intro. The play screen
// implements it; until then tests give a stand-in.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/base/KVTPlayfield.h"

namespace Rummy::Model {
class RummyModelTableMelds;
}

namespace Rummy::Controller {

class RummyAnimationStacksDeal;
class RummyHandCardStack;
class RummyLeaguesVersusAnimationController;

class RummyPlayfield : public KVT::Playfield::KVTPlayfield {
public:
    virtual std::vector<RummyHandCardStack*> handStacks() const = 0;
    virtual bool hasMeldStacks() const = 0;
    // Binds every meld stack to the round's table melds.
    virtual void BindMeldStacks(const Model::RummyModelTableMelds& melds) = 0;
    // -1 before any layout.
    virtual std::int32_t currLayoutId() const = 0;
    virtual void ChangeLayout(std::int32_t layoutId) = 0;
    virtual void LayoutStacks() = 0;
    virtual void CancelAllCardAnimations(bool callOnComplete) = 0;
    // Animates every card from where it was to where the stacks now hold it;
    // the completion runs once when the cards have arrived.
    virtual void MoveAllStacks(float duration, std::function<void()> onComplete) = 0;
    virtual RummyAnimationStacksDeal* dealAnimation() = 0;
    virtual RummyLeaguesVersusAnimationController* versusIntro() = 0;
};

// The in-game HUD: seats, scores and the panels the deal shows and hides.
class RummyHUDManager {
public:
    virtual ~RummyHUDManager() = default;
    virtual void HideAll() = 0;
    virtual void SetPlayerActive(int seat, bool active) = 0;
    virtual void SetAvatarHighlight(int seat, bool on, bool animate) = 0;
    virtual void SetVisibilityOfInGameplayHUDs(bool show, bool animate) = 0;
    virtual void SetSortAndUndoPanelsVisible(bool sortVisible, bool undoVisible) = 0;
    virtual void RefreshPlayerScores() = 0;
    virtual void UpdateGoOutButtonStatus(bool refreshInputs) = 0;
    // A leagues seat: its rank in the tier, the special opponent's mark and
    // the participant's picture.
    virtual void SetPlayerRank(int /*seat*/, int /*rank*/) {}
    virtual void SetPlayerAvatarSpecialOpponent(int /*seat*/, bool /*isSpecialOpponent*/) {}
    virtual void SetPlayerAvatarPicture(int /*seat*/, const std::string& /*picture*/) {}
};

}  // namespace Rummy::Controller
