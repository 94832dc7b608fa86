#pragma once
// What the UI manager needs of the winning-animation collection screens: the
// menu of every pack and the popup that announces a newly collected
// animation. The screens live with the collection feature, which registers
// their component types; the UI manager builds them from their templates and
// reaches them through these interfaces only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/views/KVTViewInterfaces.h"

namespace KVT::Common {
class KVTWinningAnimations;
class KVTWinningAnimationBase;
class KVTWinningAnimationObject;
struct KVTWinningAnimationPack;
}  // namespace KVT::Common

namespace KVT::UI {

// What the screens ask of the layers above them; the UI manager fills it
// before the packs or the name are given. An unset hook does nothing (and
// answers none or false).
struct KVTAnimationCollectionHooks {
    using Params = std::map<std::string, std::string>;
    // The winning-animation chooser that holds the collection.
    std::function<Common::KVTWinningAnimations*()> chooser;
    std::function<bool()> isTablet;
    // The view stack's dismissal of the screen, with its tween.
    std::function<void()> requestDismissal;
    std::function<void(std::string_view hook)> playAudioHook;
    // An analytics event to the FlurryAndTD routing.
    std::function<void(std::string_view event, const Params& params)> logEvent;
    // The table for a preview: the playfield shown, the cards laid out for a
    // preview (and back), the HUD, the hints, the shared dimmer, and the
    // results screen's cross-promotion tray (only while that screen shows).
    std::function<void()> showPlayfield;
    std::function<void()> prepareCardsForPreview;
    std::function<void()> resetCardsAfterPreview;
    std::function<void(bool show)> showHUD;
    std::function<void()> clearHints;
    std::function<void(bool enabled)> setSharedDimmerEnabled;
    std::function<void(bool visible)> setResultsCrossPromoTrayVisible;
    // The animation of an object over the game logic's deck, the playfield's
    // winning and camera rectangles and the card rectangle, initialised with
    // the playfield's winning-animation piles; none without a table.
    std::function<std::shared_ptr<Common::KVTWinningAnimationBase>(
        const Common::KVTWinningAnimationObject& object)>
        buildPreviewAnimation;
    // Hides the first open map screen for the menu's time; answers what
    // shows it again (empty when none was open).
    std::function<std::function<void()>()> hideOpenMapScreen;
    std::function<bool()> isTapToSkipWinAnimEnabled;
    std::function<void()> showTapToSkip;
};

class KVTIAnimationCollectionMenu : public virtual KVTIPresentableUIView,
                                    public virtual KVTIMultiLayoutUI {
public:
    virtual void SetHooks(const KVTAnimationCollectionHooks& hooks) = 0;
    virtual void SetAnimationCollectionPacks(
        const std::vector<Common::KVTWinningAnimationPack>& packs) = 0;
    // Runs after the menu's dismissal has been requested.
    virtual void SetOnDoneButtonPressed(std::function<void()> action) = 0;
};

class KVTIAnimationCollectionPopup : public virtual KVTIPresentableUIView,
                                     public virtual KVTIMultiLayoutUI {
public:
    virtual void SetHooks(const KVTAnimationCollectionHooks& hooks) = 0;
    virtual void SetNewlyUnlockedAnimation(const std::string& animationName) = 0;
    virtual const std::string& newlyUnlockedAnimation() const = 0;
};

}  // namespace KVT::UI
