#pragma once
// The in-game HUD: seats, scores and the panels the deal shows and hides.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "game/controller/table/RummyCardActions.h"
#include "game/model/rummy/RummyCard.h"

namespace Engine {
class Component;
}
namespace KVT::UI {
class KVTLayout;
}

namespace Rummy::Controller {

class RummyIHUDManager {
public:
    virtual ~RummyIHUDManager() = default;
    virtual void HideAll() = 0;
    virtual void SetPlayerActive(int seat, bool active) = 0;
    // True when the seat's highlight changed.
    virtual bool SetAvatarHighlight(int seat, bool on, bool animate) = 0;
    virtual void SetVisibilityOfInGameplayHUDs(bool show, bool animate) = 0;
    virtual void SetSortAndUndoPanelsVisible(bool sortVisible, bool undoVisible) = 0;
    // The undo panel's button alone (the sort panel stays as it is).
    virtual void SetUndoButtonVisible(bool visible) { (void)visible; }
    virtual void RefreshPlayerScores() = 0;
    virtual void UpdateGoOutButtonStatus(bool refreshInputs) = 0;
    // Shows or hides the go-out button; hiding also drops the controller's
    // go-out prediction.
    virtual void SetGoOutButtonStatus(bool goOut) { (void)goOut; }
    // A leagues seat: its rank in the tier, the special opponent's mark and
    // the participant's picture.
    virtual void SetPlayerRank(int /*seat*/, int /*rank*/) {}
    // A leagues participant's name under the seat's picture; empty: none.
    virtual void SetPlayerName(int /*seat*/, const std::string& /*name*/) {}
    virtual void SetPlayerAvatarSpecialOpponent(int /*seat*/, bool /*isSpecialOpponent*/) {}
    virtual void SetPlayerAvatarPicture(int /*seat*/, const std::string& /*picture*/) {}
    // Stops the HUD's running animations (an undo's cancel completes them).
    virtual void CancelAllCurrentAnimations(bool isUndoCancel) { (void)isUndoCancel; }
    // The seat's emote-menu indicator shows and wiggles (not while a reply
    // bubble is up).
    virtual void PlayFirstTurnIdleAnimation(int seat) { (void)seat; }
    // The seat's container counts as not highlighted, so that lighting it
    // again pulses.
    virtual void ResetIsContainerHighlighting(int seat) { (void)seat; }
    // The sort button's label: the sorting in use, by suit or by rank.
    virtual void SetSortButtonText(bool isSortingBySuit) { (void)isSortingBySuit; }
    // The stock's draw counter shakes sideways: its running tweens stop,
    // then the number of shakes over the distance (in world units across a
    // card of local scale 1) in the given seconds.
    // The stock's counter leaves the screen (after a round's scoring).
    virtual void HideDrawCounter() {}
    virtual void ShakeDrawCounter(int shakes, float distance, float duration) {
        (void)shakes, (void)distance, (void)duration;
    }
    // The online waiting indicators of every seat stopped (none may run).
    virtual void StopAllOnlineMatchmakingUI() {}
    // The seat's emote bubble indicator back in its rest pose.
    virtual void ResetEmoteBubbleIndicatorToNeutral(int seat) { (void)seat; }
    // The screen's new layout, passed on by the UI manager's resize.
    virtual void HandleScreenSizeChanged(const KVT::UI::KVTLayout& currentLayout) {
        (void)currentLayout;
    }

    // The card action buttons on screen, in creation order: one is added
    // beside the cards (none for the action None); a press removes the
    // button before its action runs. Hiding removes them all with the
    // deck's lay-off and swap tags; repositioning and the per-frame update
    // keep them beside their cards.
    virtual Engine::Component* ShowCardActionButton(RummyCardActions action, int actionVariable,
                                                    std::vector<Model::RummyCard> cards,
                                                    std::function<void()> onClick,
                                                    bool deactivate) {
        (void)action, (void)actionVariable, (void)cards, (void)onClick, (void)deactivate;
        return nullptr;
    }
    // The buttons are made from the templates at these resource paths, the
    // plain one and the meld one; false (and no buttons) when either cannot
    // be read.
    virtual bool UseCardActionButtonTemplates(const std::string& path,
                                              const std::string& meldPath) {
        (void)path, (void)meldPath;
        return false;
    }
    virtual void HideCardActionButton() {}
    virtual void PositionCardActionButton() {}
    virtual void UpdateCardActionButtons() {}
    // The first button that covers the screen point; none when no button does.
    virtual Engine::Component* GetScreenPointBlockedByQuickActionButton(
        Engine::Vector2 screenPoint) const {
        (void)screenPoint;
        return nullptr;
    }
};

}  // namespace Rummy::Controller
