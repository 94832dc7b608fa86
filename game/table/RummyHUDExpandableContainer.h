#pragma once
// One seat on the HUD: a rectangle that lays out its items (the avatar, then
// the score) in a grid, fades as a whole, carries the turn highlight and, for
// the person's seat, the emote-menu button and its small bubble indicator.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace Engine::UI {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Engine::UI
namespace KVT::UI {
class KVTCanvasGroupAlphaTweener;
}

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
    void SetEmoteMenuButtonInteractable(bool interactable);
    void OnEmoteMenuShown();
    void OnEmoteMenuHid();
    void ResetEmoteBubbleIndicatorToNeutral();

    Engine::Handle<Engine::UI::RectTransform> objectContainer;
    Engine::Handle<Engine::UI::CanvasGroup> rootAlphaLayer;
    Engine::Handle<Engine::UI::Image> backgroundImage;
    Engine::Handle<Engine::UI::Image> highlightImage;
    Engine::Handle<Engine::UI::Button> emoteMenuButton;
    Engine::Handle<Engine::UI::Image> emoteMenuBubbleIndicator;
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

private:
    void RunPulseOff();
    std::function<void()> onPulseOffAnimationHasFinished_;
    KVT::UI::KVTTweenerPtr pulseOffTimer_;
};

}  // namespace Rummy::Table
