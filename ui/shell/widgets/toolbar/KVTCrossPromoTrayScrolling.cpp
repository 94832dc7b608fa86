/*
 * Slides the promotion panel between its open position and one panel height below it. Init records
 * the open position and shuts the tray; each toggle then picks a direction from the state and
 * hands over to Slide, which replaces any running tween. The state turns to Opening or Closing at
 * once and to its resting value in the tween's completion, which also hides a closed panel.
 */
#include "ui/shell/widgets/toolbar/KVTCrossPromoTrayScrolling.h"

#include "engine/core/Object.h"
#include "ui/controls/loading/KVTUIRectTransformSnapshotData.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace KVT::UI {

void KVTCrossPromoTrayScrolling::DescribeFields(Engine::FieldTable<KVTCrossPromoTrayScrolling>& t) {
    t.Field("panel", &KVTCrossPromoTrayScrolling::panel)
        .Field("promoButtons", &KVTCrossPromoTrayScrolling::promoButtons)
        .Field("closeButton", &KVTCrossPromoTrayScrolling::closeButton);
}

void KVTCrossPromoTrayScrolling::Init(std::function<void()> closeAction) {
    if (auto* button = closeButton.Get())
        button->onClick.AddListener([closeAction = std::move(closeAction)] {
            if (closeAction) closeAction();
        });
    // The panel must still stand at its open position here, since the next call moves it away.
    if (auto* rect = panel.Get()) openPosition = rect->AnchoredPosition();
    ForceCrossPromoTrayClosed();
}

Engine::Vector2 KVTCrossPromoTrayScrolling::ClosedPosition() const {
    const auto* rect = panel.Get();
    // An open y of 120 and a height of 200 give a closed y of -80.
    return {openPosition.x, openPosition.y - (rect ? rect->GetRect().height : 0.0f)};
}

void KVTCrossPromoTrayScrolling::ToggleCrossPromoTray(float duration) {
    auto* rect = panel.Get();
    if (!rect) return;
    // A closing tray counts as closed, so a toggle midway turns it round.
    if (IsTrayClosed()) {
        rect->GetObject().SetActive(true);
        // Placed afresh from rest, as the panel's height may have changed since it was shut; a
        // tray caught while closing carries on from where it is.
        if (state == TrayState::Closed) rect->SetAnchoredPosition(ClosedPosition());
        Slide(openPosition, duration, TrayState::Opening, TrayState::Open);
    } else {
        Slide(ClosedPosition(), duration, TrayState::Closing, TrayState::Closed);
    }
}

void KVTCrossPromoTrayScrolling::Slide(Engine::Vector2 to, float duration, TrayState moving,
                                       TrayState atRest) {
    // The former slide goes first, so that its completion cannot put an old resting state over the
    // new one. The panel is used without a null check below, so callers must have made it.
    StopSlide();
    auto* rect = panel.Get();
    state = moving;
    // A handle instead of a bare pointer lets the completion find out that the tray has been
    // destroyed.
    Engine::Handle<KVTCrossPromoTrayScrolling> self(this);
    slide = KVTAnchoredPositionTweener::GetPooledTween(
        rect->AnchoredPosition(), to, rect, duration, 0.0f,
        KVTTweenerBase::TweenEasing::IOSEaseInOut, [self, atRest] {
            auto* tray = self.Get();
            if (!tray) return;
            tray->slide.reset();
            tray->state = atRest;
            // Hidden at the end and not at the start, so the closing slide can be seen.
            if (atRest == TrayState::Closed)
                if (auto* r = tray->panel.Get()) r->GetObject().SetActive(false);
        });
    slide->Start();
}

void KVTCrossPromoTrayScrolling::StopSlide() {
    // The member is emptied before the tween is removed, so nothing reached from Remove finds the
    // old slide in it.
    if (auto tween = std::move(slide)) tween->Remove(false, false);
    slide.reset();
}

void KVTCrossPromoTrayScrolling::ForceCrossPromoTrayClosed() {
    StopSlide();
    // The state changes without a slide, so IsTrayOpen is false as soon as this returns.
    state = TrayState::Closed;
    if (auto* rect = panel.Get()) {
        rect->SetAnchoredPosition(ClosedPosition());
        rect->GetObject().SetActive(false);
    }
}

bool KVTCrossPromoTrayScrolling::IsCrossPromoTrayReady() const {
    // The button's own active flag is asked, since the panel is inactive while the tray is closed
    // and would otherwise hide a ready button.
    for (const auto& b : promoButtons)
        if (const auto* button = b.Get(); button && button->GetObject().IsActiveSelf()) return true;
    return false;
}

void KVTCrossPromoTrayScrolling::SetTrayOpenPosition(Engine::Vector2 position) {
    openPosition = position;
    auto* rect = panel.Get();
    if (!rect) return;
    // During a slide just the stored position changes; the running tween keeps the target it was
    // given.
    if (state == TrayState::Open)
        rect->SetAnchoredPosition(openPosition);
    else if (state == TrayState::Closed)
        rect->SetAnchoredPosition(ClosedPosition());
}

Engine::Vector2 KVTCrossPromoTrayScrolling::GetTrayImageIconSize() const {
    // The design size the template records on the button's picture (the
    // button itself or a child), not its current rectangle: promotion
    // images are requested at that size whatever the screen does.
    for (const auto& b : promoButtons)
        if (const auto* button = b.Get()) {
            // The first live button decides: if it has no record the result is zero, and later
            // buttons are not tried.
            const auto* record =
                button->GetObject().FindInChildren<KVTUIRectTransformSnapshotData>(true);
            return record ? Engine::Vector2{record->width(), record->height()} : Engine::Vector2{};
        }
    return {};
}

void KVTCrossPromoTrayScrolling::OnDestroyed() {
    StopSlide();
}

}  // namespace KVT::UI
