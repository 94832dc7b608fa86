/*
 * Passes names, scores, avatars and bursts on to the bar element of every instanced layout, so
 * that hidden layouts stay up to date too, while height, toolbar offset and slide concern just the
 * displayed one. Name pictures are rendered asynchronously: a request gets a token from the atlas
 * slot, and the reply is shown only if the slot accepts it under that token. One slide runs at a
 * time, tracked by toggleAnimation. OnDestroyed cuts off both the pending replies and the running
 * slide.
 */
#include "ui/shell/widgets/scorebar/KVTMultiplayerBarController.h"

#include "content/text/KVTNativeTextRendererChoice.h"
#include "engine/core/Object.h"
#include "foundations/engine_bound/extensions/RectTransformExtensions.h"
#include "game/base/services/KVTIMultiplayerManager.h"
#include "ui/framework/tween/KVTTweenManager.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"
#include "ui/shell/widgets/KVTShellWidgetsHost.h"

namespace KVT::UI {

using Engine::UI::RectTransform;

void KVTMultiplayerBarController::DescribeFields(
    Engine::FieldTable<KVTMultiplayerBarController>& t) {
    // The base's fields are described first, through a view of the same table, so layout data and
    // the travel distance load together.
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTMultiplayerBarElements>>());
    t.Field("toggleTravelDistance", &KVTMultiplayerBarController::toggleTravelDistance);
}

KVTMultiplayerBarController::KVTMultiplayerBarController()
    : textHandler_(std::make_unique<Common::KVTNativeTextHandler>(
          Common::CreatePlatformTextRendererLogic())) {}

KVTMultiplayerBarController::~KVTMultiplayerBarController() = default;

// The new handler serves later requests. With a null one, UpdatePlayerNameImages still notes the
// names but renders nothing.
void KVTMultiplayerBarController::SetTextHandler(
    std::unique_ptr<Common::KVTNativeTextHandler> handler) {
    textHandler_ = std::move(handler);
}

// Null until a rendered atlas has been delivered, so callers must check the result.
const Common::KVTNativeTextAtlas* KVTMultiplayerBarController::nameAtlas() const {
    const KVTOwnedNameAtlas* owned = nameAtlas_.atlas();
    return owned ? owned->atlas.get() : nullptr;
}

void KVTMultiplayerBarController::UpdatePlayerNames(const std::string& first,
                                                    const std::string& second) {
    UpdatePlayerNameImages(first, second);
}

void KVTMultiplayerBarController::UpdatePlayerNameLabels(const std::string& first,
                                                         const std::string& second) {
    for (auto* e : instancedLayouts) e->UpdatePlayerNameLabels(first, second);
}

void KVTMultiplayerBarController::UpdatePlayerNameImages(const std::string& first,
                                                         const std::string& second) {
    const Common::KVTNativeTextAtlas* held = nameAtlas();
    // The slot's names alone are not enough: the atlas must really hold a picture for both,
    // otherwise they are rendered again.
    if (nameAtlas_.Holds(first, second) && held && held->ContainsSprite(first) &&
        held->ContainsSprite(second)) {
        ShowNameImages();
        return;
    }
    // The request is made before the handler check, so the slot already stands for the new names
    // even when nothing can render them.
    const auto token = nameAtlas_.Request(first, second);
    if (!textHandler_) return;
    const bool tablet = KVTShellWidgetsHost::IsTablet();
    // The reply may come after the bar is destroyed. It looks at this weak pointer before touching
    // any member, and OnDestroyed lets the strong one go.
    std::weak_ptr<bool> alive = alive_;
    textHandler_->RenderTextToAtlas(
        {first, second}, tablet ? 40.0f : 75.0f, tablet ? 450.0f : 400.0f,
        [this, alive, token](std::unique_ptr<Common::KVTNativeTextAtlas> atlas) {
            if (alive.expired()) {
                // No slot is left to own the atlas, so the reply disposes of it itself.
                if (atlas) atlas->Dispose();
                return;
            }
            if (!atlas) return;
            // The token ties the reply to its request. The pictures are refreshed only when the
            // slot takes the atlas.
            if (nameAtlas_.Deliver(token, KVTOwnedNameAtlas{std::move(atlas)})) ShowNameImages();
        },
        Engine::Color{0, 0, 0, 0});
}

void KVTMultiplayerBarController::ShowNameImages() {
    const Common::KVTNativeTextAtlas* atlas = nameAtlas();
    if (!atlas) return;
    // A name without a picture in the atlas gets an empty rectangle, while the other name is still
    // shown.
    const auto* first =
        atlas->ContainsSprite(nameAtlas_.first()) ? atlas->Item(nameAtlas_.first()) : nullptr;
    const auto* second =
        atlas->ContainsSprite(nameAtlas_.second()) ? atlas->Item(nameAtlas_.second()) : nullptr;
    const Engine::Rect none{};
    for (auto* e : instancedLayouts)
        e->UpdatePlayerNameImages(atlas->atlasTexture, first ? first->spriteRect : none,
                                  second ? second->spriteRect : none);
}

void KVTMultiplayerBarController::UpdatePlayerScores(std::int64_t firstScore, float firstFill,
                                                     Engine::Color firstColour,
                                                     std::int64_t secondScore, float secondFill,
                                                     Engine::Color secondColour, bool animateFill) {
    // The animation is decided for each element by its own active state; inactive ones still
    // receive the new values.
    for (auto* e : instancedLayouts)
        e->UpdateScores(firstScore, firstFill, firstColour, secondScore, secondFill, secondColour,
                        animateFill && e->GetObject().IsActiveSelf());
}

void KVTMultiplayerBarController::UpdatePlayerAvatars(
    const std::shared_ptr<Engine::Texture>& first, const std::shared_ptr<Engine::Texture>& second) {
    for (auto* e : instancedLayouts) e->UpdatePlayerAvatars(first, second);
}

void KVTMultiplayerBarController::FireParticles(bool left, bool right) {
    const auto* multiplayer = Common::KVTIMultiplayerManager::instance();
    // Without a manager, or with the full animations turned off, no burst starts. StopParticles
    // has no such condition, so running bursts can always be ended.
    if (!multiplayer || !multiplayer->ShowAllAnimations()) return;
    for (auto* e : instancedLayouts) e->FireParticles(left, right);
}

void KVTMultiplayerBarController::FireCenterParticles() {
    const auto* multiplayer = Common::KVTIMultiplayerManager::instance();
    if (!multiplayer || !multiplayer->ShowAllAnimations()) return;
    for (auto* e : instancedLayouts) e->FireCenterParticles();
}

void KVTMultiplayerBarController::StopParticles() {
    for (auto* e : instancedLayouts) e->StopParticles();
}

float KVTMultiplayerBarController::GetHeight() const {
    // Zero while no layout is displayed, so a caller reserves no room for the bar.
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetHeight() : 0.0f;
}

float KVTMultiplayerBarController::GetToolbarOffset() const {
    return currentlyDisplayedElement ? currentlyDisplayedElement->offsetFromTopOfToolbar : 0.0f;
}

void KVTMultiplayerBarController::ToggleMultiplayerBar(bool toolbarShowing,
                                                       std::function<void()> onCompletion) {
    RectTransform* rect = currentlyDisplayedElement
                              ? RectTransform::Of(currentlyDisplayedElement->GetObject())
                              : nullptr;
    // A bar with no displayed element or no rectangle takes the same way out as one that is
    // sliding: the stored toolbar state stays as it was, and the caller still gets its completion.
    if (!CanToggleMultiplayerBar() || !rect) {
        if (onCompletion) onCompletion();
        return;
    }
    // Stored before the slide starts, so a screen change in the middle of it already uses the new
    // target.
    _isToolbarShowing = toolbarShowing;
    // The slide starts at the present position and changes only y; x is carried over.
    const Engine::Vector2 from = rect->AnchoredPosition();
    toggleAnimation = KVTAnchoredPositionTweener::GetPooledTween(
        from, {from.x, SlideTargetY(toolbarShowing, toggleTravelDistance)}, rect,
        TOGGLE_ANIMATION_DURATION, TOGGLE_ANIMATION_DELAY,
        KVTTweenerBase::TweenEasing::IOSEaseInOut, [this, onCompletion = std::move(onCompletion)] {
            // Cleared before the caller's completion runs, so that completion can itself start the
            // next slide.
            toggleAnimation = nullptr;
            if (onCompletion) onCompletion();
        });
    toggleAnimation->Start();
}

void KVTMultiplayerBarController::HandleScreenSizeChanged(const KVTLayout& layout) {
    // The base goes first and the displayed element is read after it, so the position is set on
    // whichever element is current by then. It is set directly, without a slide.
    KVTMultiLayoutUI::HandleScreenSizeChanged(layout);
    if (!currentlyDisplayedElement) return;
    if (auto* rect = RectTransform::Of(currentlyDisplayedElement->GetObject()))
        Extensions::SetAnchoredPositionY(*rect,
                                         SlideTargetY(_isToolbarShowing, toggleTravelDistance));
}

void KVTMultiplayerBarController::CleanupBar() {
    // The elements let go of the texture before the slot gives up the atlas behind it. Labels and
    // scores are left alone.
    for (auto* e : instancedLayouts) {
        e->UpdatePlayerNameImages(nullptr, Engine::Rect{}, Engine::Rect{});
        e->UpdatePlayerAvatars(nullptr, nullptr);
    }
    nameAtlas_.Clear();
}

void KVTMultiplayerBarController::OnDestroyed() {
    // From here on, late replies of the renderer find the weak pointer expired.
    alive_.reset();
    if (toggleAnimation) {
        // The completion captures this bar, so it is removed before the tween is. The caller's
        // completion inside it then does not run either.
        toggleAnimation->ClearOnTweenCompleted();
        if (auto* manager = KVTTweenManager::instance())
            manager->RemoveTweener(toggleAnimation, false, false);
        toggleAnimation = nullptr;
    }
    nameAtlas_.Clear();
}

}  // namespace KVT::UI
