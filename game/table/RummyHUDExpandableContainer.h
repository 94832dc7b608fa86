#pragma once
// One seat on the HUD: a rectangle that lays out its items (the avatar, then
// the score) in a grid, fades as a whole, carries the turn highlight and, for
// the person's seat, the emote-menu button and its small bubble indicator.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace Engine::UI {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Engine::UI
namespace KVT::UI {
class KVTCanvasGroupAlphaTweener;
class KVTTweenSequenceController;
}  // namespace KVT::UI
namespace Engine::Anim {
class AnimationClip;
class ClipAnimationComponent;
}  // namespace Engine::Anim

namespace Rummy::Table {

// The grid of a seat container. Spacings are shares of the container's
// height (rows) and width (columns).
struct ExpandableConfiguration {
    Engine::Rect inset;
    std::vector<float> spacesBetweenRows;
    std::vector<float> spacesBetweenCols;
    int numOfRows = 1;
    int numOfCols = 1;
    std::vector<bool> skippedObjects;
};

class RummyHUDExpandableContainer : public Engine::Component {
public:
    // "objectContainer", "rootAlphaLayer", "backgroundImage", "highlightImage",
    // "emoteMenuButton", "emoteMenuBubbleIndicator" (object ids), "items" (the
    // attached items' ids, in order) and "pulseOffSeconds".
    static void DescribeFields(Engine::FieldTable<RummyHUDExpandableContainer>& t);
    using TweenEasing = KVT::UI::KVTTweenerBase::TweenEasing;

    struct RepositionCalculation {
        std::vector<Engine::Vector2> positionPerObject;
        std::vector<Engine::Vector2> sizePerObject;
    };

    // --- Items --------------------------------------------------------------
    // Puts the item's object under the item parent and appends it.
    void AttachItem(Engine::Component& item);
    // The item taken out and un-parented; null when it is not held.
    Engine::Component* RemoveItem(Engine::Component& item);
    // The first item of type T in attachment order, or null. An item is
    // known by any component of its object (a template names the object).
    template <typename T>
    T* GetItem() const {
        for (const auto& h : currentObjects)
            if (auto* c = h.Get())
                if (auto* t = c->GetObject().template Find<T>()) return t;
        return nullptr;
    }
    std::size_t ItemCount() const { return currentObjects.size(); }

    // --- Grid ---------------------------------------------------------------
    void SetConfiguration(ExpandableConfiguration configuration);
    const ExpandableConfiguration& configuration() const { return currentConfig; }
    // Places every item in its cell of the container's current size.
    void Refresh();
    // Cells relative to the container's centre, filled row by row from the
    // top, left to right; a skipped item takes the previous item's place with
    // size zero and does not advance the grid.
    static RepositionCalculation CalculatePositions(std::size_t itemCount,
                                                    const ExpandableConfiguration& configuration,
                                                    Engine::Vector2 containerSize);
    // Moves and resizes the container to the targets and its items to their
    // cells of the new grid. With no duration at once (the sequence empty);
    // otherwise a sequence, not started, that refreshes at its end. The grid
    // is stored at once.
    std::shared_ptr<KVT::UI::KVTTweenSequenceController> AnimateToConfiguration(
        ExpandableConfiguration configuration, Engine::Vector2 position, Engine::Vector2 size,
        float duration, TweenEasing easing);

    // --- Visibility -----------------------------------------------------------
    // Active and opaque exactly when shown and the seat takes part.
    void SetHUDVisibility(bool show);
    // A fade of the whole seat to shown (when the seat takes part) or hidden;
    // not started.
    std::shared_ptr<KVT::UI::KVTCanvasGroupAlphaTweener> GetRootLayerAlphaTweener(
        bool show, float duration, float delay, TweenEasing easing);
    void SetPlayerActive(bool active) { isPlayerActive = active; }

    // --- Turn highlight ---------------------------------------------------------
    // Turning on while on changes nothing and answers false. Otherwise the
    // glow goes off first; when that has played (`pulseOffSeconds`), the glow
    // comes back for a turn-on, with a pulse when animated.
    bool SetHighlight(bool highlightValue, bool animate);
    void ResetIsContainerHighlighting() { isHighlighting = false; }
    // The end of the glow's off state: the remembered turn-on runs only
    // while the table is not dealing; it is forgotten in every case.
    void AnimatorHasPulseOffFinished();
    bool IsGlowShown() const;

    // --- The person's emote menu --------------------------------------------------
    Engine::UI::Button* GetEmoteMenuButton() const;
    Engine::UI::Image* GetEmoteMenuBubbleIndicator() const;
    void SetEmoteMenuButtonInteractable(bool interactable);
    void OnEmoteMenuShown();
    void OnEmoteMenuHid();
    // The indicator shows and plays its clip: the game-start pulse, or the
    // idle wiggle (not while the emote system's reply bubble is up).
    void PlayGameStartAnimation();
    void PlayFirstTurnIdleAnimation();
    // The indicator in the wiggle's first pose (its rest pose).
    void ResetEmoteBubbleIndicatorToNeutral();

    Engine::Handle<Engine::UI::RectTransform> objectContainer;
    Engine::Handle<Engine::UI::CanvasGroup> rootAlphaLayer;
    Engine::Handle<Engine::UI::Image> backgroundImage;
    // The seat's background and glow art by device class; none keeps the
    // image's own.
    std::optional<Engine::Sprite> phoneBackgroundSprite, phoneGlowSprite;
    std::optional<Engine::Sprite> tabletBackgroundSprite, tabletGlowSprite;
    Engine::Handle<Engine::UI::Image> highlightImage;
    // Plays the glow's states by clip name; without it the glow is only
    // switched on and off.
    Engine::Handle<Engine::Anim::ClipAnimationComponent> highlightVFX;
    std::string pulseStartAnimation = "PulseStart";
    std::string pulseOffAnimation = "PulseOff";
    std::string activateHighlightNoPulseAnimation = "ActivateHighlightNoPulse";
    Engine::Handle<Engine::UI::Button> emoteMenuButton;
    Engine::Handle<Engine::UI::Image> emoteMenuBubbleIndicator;
    // Plays the indicator's clips.
    Engine::Handle<Engine::Anim::ClipAnimationComponent> emoteMenuIndicatorAnimation;
    std::shared_ptr<const Engine::Anim::AnimationClip> gameStartPulse;
    std::shared_ptr<const Engine::Anim::AnimationClip> firstTurnIdleWiggle;
    bool pendingEmoteMenuButtonInteractableRestore = false;
    std::vector<Engine::Handle<Engine::Component>> currentObjects;
    ExpandableConfiguration currentConfig;
    bool isHighlighting = false;
    bool isPlayerActive = true;
    // How long the glow's off state plays before the turn-on follows.
    float pulseOffSeconds = 0.15f;
    // True while the table deals; the turn-on then waits for the next one.
    std::function<bool()> isDealing;
    // The seat's glow came on with a pulse (for the avatar's scale pulse).
    std::function<void()> onPulseStarted;
    // After the emote menu closed: the turn's highlight is applied again.
    std::function<void()> onEmoteMenuHidRestoreHighlight;
    // The device class the art is chosen for (phones without it).
    std::function<bool()> isTablet;
    // The emote system's reply bubble is up (none without it).
    std::function<bool()> isReplyBubbleActive;

private:
    // What the end of the pulse-off state brings on.
    enum class PendingHighlight { None, WithPulse, WithoutPulse };
    void RunPulseOff();
    void OnPulseOffFinished();
    // The glow comes on, with the pulse state or at once.
    void ShowHighlight(bool withPulse);
    // Plays a clip of a clip component through the tween engine; false when
    // either is missing. The tween of `running` is started again when it
    // plays the same clip (a seat highlighted again and again allocates
    // nothing), else a new one replaces it; `onComplete` is this
    // container's operation to run when the clip ends.
    bool PlayClip(Engine::Anim::ClipAnimationComponent* on, const std::string& clipName,
                  std::shared_ptr<const Engine::Anim::AnimationClip> clip,
                  KVT::UI::KVTTweenerPtr& running,
                  void (RummyHUDExpandableContainer::*onComplete)() = nullptr);
    PendingHighlight onPulseOffAnimationHasFinished_ = PendingHighlight::None;
    KVT::UI::KVTTweenerPtr pulseOffTimer_;
    KVT::UI::KVTTweenerPtr highlightTween_;
    KVT::UI::KVTTweenerPtr indicatorTween_;
};

}  // namespace Rummy::Table
