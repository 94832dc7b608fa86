/*
 * Slides a panel of promotion buttons between two local positions and reports impressions once it
 * has opened. ToggleCrossPromoTray starts a slide, and TweenFinished completes it by flipping
 * opened and calling the hooks that subclasses override. During a slide opened still holds the
 * state being left, so it must be read together with tweening: both true means closing, tweening
 * alone means opening. Init must run first, because it records the open position and closes the
 * tray. DoUpdate watches for taps outside a tray that rests open.
 */
#include "services/crosspromo/KVTCrossPromoTray.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/base/services/KVTIUIManager.h"
#include "services/crosspromo/KVTCrossPromoManager.h"
#include "ui/framework/tween/KVTFloatTweeners.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace KVT::CrossPromotion {

using Easing = UI::KVTTweenerBase::TweenEasing;

void KVTCrossPromoTray::DescribeFields(Engine::FieldTable<KVTCrossPromoTray> t) {
    t.Field("crossPromoButtons", &KVTCrossPromoTray::crossPromoButtons)
        .Field("closedPosition", &KVTCrossPromoTray::closedPosition)
        .Field("fadeInAndOut", &KVTCrossPromoTray::fadeInAndOut)
        .Field("trayContentContainer", &KVTCrossPromoTray::trayContentContainer)
        .Field("trayContentRect", &KVTCrossPromoTray::trayContentRect);
}

void KVTCrossPromoTray::Init(std::function<void()> argForceAllCrossPromoTraysClosed) {
    forceAllCrossPromoTraysClosed = std::move(argForceAllCrossPromoTraysClosed);
    // Created open: where it stands is its open place until one is set.
    const Engine::Vector3 here = GetObject().GetTransform().LocalPosition();
    // Read before the closing slide below moves the tray, or the open position would be lost.
    openedPosition = {here.x, here.y};
    // opened starts out true, so this toggle closes. The content is hidden and OnTrayClose runs
    // when the slide finishes, by the same path as a later close.
    ToggleCrossPromoTray(0.0f);
    for (const auto& b : crossPromoButtons)
        if (auto* button = b.Get()) button->Init();
}

void KVTCrossPromoTray::ToggleCrossPromoTray(float duration) {
    Engine::Object& self = GetObject();
    if (!self.IsActiveSelf()) self.SetActive(true);
    // Skipped when a closing slide is reversed: the content is still active then, because it is
    // hidden at the end of a close, and OnTrayWillOpen does not run again.
    if (!opened && !tweening) {
        if (auto* content = trayContentContainer.Get()) content->SetActive(true);
        OnTrayWillOpen();
    }
    if (tweening) {
        // The running slide counts as done: the new one reverses it.
        if (auto tween = std::move(trayTweener)) tween->Remove(false, false);
        if (auto fade = std::move(alphaTweener)) fade->Remove(false, false);
        // Example: while opening, opened is false and tweening true. A toggle sets opened to true,
        // so the target below becomes closedPosition, and TweenFinished later turns opened to
        // false.
        opened = !opened;
    }
    const Engine::Vector2 target = opened ? closedPosition : openedPosition;
    // Starting from the current place keeps a reversed slide from jumping; it still takes the full
    // duration, however short the way back is.
    const Engine::Vector3 from = self.GetTransform().LocalPosition();
    Engine::Handle<KVTCrossPromoTray> handle(this);
    trayTweener =
        UI::KVTPositionTweener::GetPooledTween(from, {target.x, target.y, from.z}, &self, false,
                                               duration, 0.0f, Easing::QuadOut, [handle] {
                                                   if (auto* tray = handle.Get())
                                                       tray->TweenFinished();
                                               });
    trayTweener->Start();
    if (fadeInAndOut)
        if (auto* group = self.Find<Engine::UI::CanvasGroup>()) {
            alphaTweener = UI::KVTCanvasGroupAlphaTweener::GetPooledTween(
                group->Alpha(), opened ? 0.0f : 1.0f, group, duration, 0.0f, Easing::IOSEaseInOut);
            alphaTweener->Start();
        }
    // Set after Start, so this relies on the finish callback, which clears the flag, coming later
    // than this line.
    tweening = true;
}

void KVTCrossPromoTray::TweenFinished() {
    trayTweener.reset();
    tweening = false;
    opened = !opened;
    if (!opened) {
        if (auto* content = trayContentContainer.Get()) content->SetActive(false);
        OnTrayClose();
        return;
    }
    // A tray that finishes opening under an inactive parent counts as open, but reports no
    // impressions and skips OnTrayOpen.
    if (!GetObject().IsActiveInHierarchy()) return;
    if (auto* manager = KVTCrossPromoManager::instance()) {
        if (trayIsForResultsScreen)
            manager->ResultsTrayOpenImpression();
        else
            manager->TrayOpenImpression();
    }
    // Comes before OnTrayOpen, so the impressions are worked out before a subclass starts its
    // opening animation.
    TriggerImpressionsOnVisibleButtons();
    OnTrayOpen();
}

void KVTCrossPromoTray::ForceCrossPromoTrayClosed() {
    // Open or opening; a tray already closing goes on closing.
    if (IsTrayOpen() && !(opened && tweening)) ToggleCrossPromoTray(FORCE_CLOSE_DURATION);
}

void KVTCrossPromoTray::SetTrayOpenPosition(Engine::Vector2 position) {
    auto* rect = Engine::UI::RectTransform::Of(GetObject());
    if (!rect) return;
    const Engine::Vector3 before = GetObject().GetTransform().LocalPosition();
    rect->SetAnchoredPosition(position);
    // Slides work in local positions, so the anchored position is applied first and the local
    // position that results is read back. A tray at rest and closed is then returned to
    // closedPosition with its former z.
    const Engine::Vector3 local = GetObject().GetTransform().LocalPosition();
    openedPosition = {local.x, local.y};
    if (!IsTrayOpen())
        GetObject().GetTransform().SetLocalPosition({closedPosition.x, closedPosition.y, before.z});
}

bool KVTCrossPromoTray::IsCrossPromoTrayReady() const {
    for (const auto& b : crossPromoButtons)
        if (const auto* button = b.Get(); button && button->IsCrossPromoButtonReady()) return true;
    return false;
}

Engine::UI::RectTransform* KVTCrossPromoTray::blockingRect() const {
    if (auto* content = trayContentContainer.Get()) return Engine::UI::RectTransform::Of(*content);
    return trayContentRect.Get();
}

Engine::Vector2 KVTCrossPromoTray::GetTrayImageIconSize() const {
    for (const auto& b : crossPromoButtons)
        if (const auto* button = b.Get()) return button->GetCrossPromoImageSize();
    return {};
}

bool KVTCrossPromoTray::IsScreenPointOnTray(Engine::Vector2 screenPoint) const {
    // IsTrayOpen is also true during a slide in either direction, so a moving tray can be hit.
    if (!IsTrayOpen()) return false;
    const auto* rect = trayContentRect.Get();
    if (!rect) return false;
    const auto* ui = UI::KVTIUIManager::instance();
    return Engine::UI::RectTransformUtility::RectangleContainsScreenPoint(
        *rect, screenPoint, ui ? ui->uiCamera() : nullptr);
}

void KVTCrossPromoTray::TriggerImpressionsOnVisibleButtons() {
    for (const auto& b : crossPromoButtons)
        if (auto* button = b.Get()) button->ImpressionAction();
}

bool KVTCrossPromoTray::PrimaryPointerDown() const {
    const auto& input = GetObject().GetWorld().GetInput();
    return input.GetMouseButton(Engine::MouseButton::Left) || input.TouchCount() > 0;
}
bool KVTCrossPromoTray::PrimaryPointerWentDown() const {
    const auto& input = GetObject().GetWorld().GetInput();
    return input.GetMouseButtonDown(Engine::MouseButton::Left) ||
           (input.TouchCount() > 0 && input.GetTouch(0).phase == Engine::TouchPhase::Began);
}
bool KVTCrossPromoTray::PrimaryPointerWentUp() const {
    const auto& input = GetObject().GetWorld().GetInput();
    return input.GetMouseButtonUp(Engine::MouseButton::Left) ||
           (input.TouchCount() > 0 && input.GetTouch(0).phase == Engine::TouchPhase::Ended);
}
Engine::Vector2 KVTCrossPromoTray::PrimaryPointerPosition() const {
    const auto& input = GetObject().GetWorld().GetInput();
    // The first touch goes before the mouse, also in the frame in which it ends, so DoUpdate tests
    // the place where the finger was lifted.
    if (input.TouchCount() > 0) return {input.GetTouch(0).x, input.GetTouch(0).y};
    return {input.MouseX(), input.MouseY()};
}

void KVTCrossPromoTray::DoUpdate(float /*realDeltaTime*/) {
    if (!opened || tweening) return;
    if (PrimaryPointerWentDown() && IsScreenPointOnTray(PrimaryPointerPosition()))
        startedTouchInTray = true;
    if (PrimaryPointerWentUp()) {
        // Closing needs both ends of the tap outside. A drag that begins on the tray and ends
        // outside leaves it open, and so does a press outside that is released on it.
        if (!IsScreenPointOnTray(PrimaryPointerPosition()) && !startedTouchInTray &&
            forceAllCrossPromoTraysClosed)
            forceAllCrossPromoTraysClosed();
        // Cleared at each release seen here, or one touch on the tray would keep later taps
        // outside from closing it.
        startedTouchInTray = false;
    }
}

void KVTCrossPromoTray::OnDestroyed() {
    // The tweeners are removed with the tray so that no slide goes on for it; an override has to
    // call this method to keep that.
    if (auto tween = std::move(trayTweener)) tween->Remove(false, false);
    if (auto fade = std::move(alphaTweener)) fade->Remove(false, false);
}

}  // namespace KVT::CrossPromotion
