/*
 * Fades a scrollbar image by moving its alpha a little each frame towards shown or hidden. Scroll
 * events switch the state to showing and restart the wait; when the wait runs out, OnFrame
 * switches it back to hiding. The listener lives from enabling to disabling.
 */
#include "ui/controls/layout/KVTFadingScrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

namespace KVT::UI {

void KVTFadingScrollbar::DescribeFields(Engine::FieldTable<KVTFadingScrollbar>& t) {
    t.Field("targetScrollingArea", &KVTFadingScrollbar::targetScrollingArea)
        .Field("targetImage", &KVTFadingScrollbar::targetImage)
        .Field("colorVisible", &KVTFadingScrollbar::colorVisible)
        .Field("showOnEnable", &KVTFadingScrollbar::showOnEnable)
        .Field("hideWaitDuration", &KVTFadingScrollbar::hideWaitDuration)
        .Field("fadeInSpeed", &KVTFadingScrollbar::fadeInSpeed)
        .Field("fadeOutSpeed", &KVTFadingScrollbar::fadeOutSpeed);
}

void KVTFadingScrollbar::OnEnabled() {
    curColor = colorVisible;
    // Each enabling starts fully transparent, even with showOnEnable, which then fades in from
    // there.
    curColor.a = 0.0f;
    if (auto* bar = targetImage.Get()) bar->SetColor(curColor);
    curState = State::Hiding;
    if (!hasSubscribed) {
        if (auto* area = targetScrollingArea.Get()) {
            Engine::Handle<KVTFadingScrollbar> self(this);
            listenerId = area->onValueChanged.AddListener([self](Engine::Vector2) {
                if (auto* s = self.Get()) s->OnScrolled();
            });
            // Remembered because the public target may be replaced before OnDisabled, and the
            // listener id belongs to this area.
            subscribedTo = targetScrollingArea;
            hasSubscribed = true;
        }
    }
    if (showOnEnable) {
        curState = State::Showing;
        timeUntilHide = hideWaitDuration;
    }
}

void KVTFadingScrollbar::OnDisabled() {
    if (!hasSubscribed) return;
    if (auto* area = subscribedTo.Get()) area->onValueChanged.RemoveListener(listenerId);
    hasSubscribed = false;
    listenerId = 0;
}

void KVTFadingScrollbar::OnScrolled() {
    curState = State::Showing;
    timeUntilHide = hideWaitDuration;
}

void KVTFadingScrollbar::OnFrame() {
    const float dt = GetWorld().Clock().RealStepF();
    if (timeUntilHide > 0.0f) {
        timeUntilHide -= dt;
        // Hiding starts only on the frame the wait crosses zero; afterwards the timer rests until
        // the next scroll.
        if (timeUntilHide <= 0.0f) curState = State::Hiding;
    }
    const float speed = curState == State::Showing ? fadeInSpeed : -fadeOutSpeed;
    // Starts from the current alpha, so scrolling midway through a fade-out does not jump. At the
    // default speeds a full fade-in takes a third of a second and a fade-out one second.
    const float alpha = std::clamp(curColor.a + dt * speed, 0.0f, 1.0f);
    if (std::fabs(alpha - curColor.a) <= 1e-6f) return;
    curColor.a = alpha;
    if (auto* bar = targetImage.Get()) bar->SetColor(curColor);
}

}  // namespace KVT::UI
