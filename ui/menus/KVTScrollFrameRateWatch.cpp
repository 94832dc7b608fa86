/*
 * Stamps the world's clock on each scroll movement and answers a registered frame-rate blocker
 * from that stamp.
 */
#include "ui/menus/KVTScrollFrameRateWatch.h"

#include "engine/core/World.h"
#include "engine/ui/ScrollRect.h"
#include "ui/controls/KVTUIControlsHost.h"

namespace KVT::UI {

struct KVTScrollFrameRateWatch::State {
    const Engine::World* world = nullptr;
    // Negative until the first movement, so a fresh watch doesn't count as scrolling.
    double lastScrollTime = -1;
    bool Recent() const {
        // A movement at 12.00 s still counts at 12.05 s, no longer at 12.15 s.
        return lastScrollTime >= 0 && world->Clock().TimeSinceStart() - lastScrollTime < 0.1;
    }
};

void KVTScrollFrameRateWatch::Watch(Engine::UI::ScrollRect& scroll) {
    if (state_) return;
    state_ = std::make_shared<State>();
    state_->world = &scroll.GetWorld();
    // Weak, so the listener, which Stop leaves on the scroll view, does nothing once the state is
    // gone.
    std::weak_ptr<State> weak = state_;
    scroll.onValueChanged.AddListener([weak](Engine::Vector2) {
        if (auto s = weak.lock()) s->lastScrollTime = s->world->Clock().TimeSinceStart();
    });
    blocker_ = KVTUIControlsHost::AddFrameRateBlocker([weak] {
        auto s = weak.lock();
        return s && s->Recent();
    });
}

void KVTScrollFrameRateWatch::Stop() {
    if (blocker_ != 0) KVTUIControlsHost::RemoveFrameRateBlocker(blocker_);
    blocker_ = 0;
    state_.reset();
}

bool KVTScrollFrameRateWatch::IsScrollingRecently() const {
    return state_ && state_->Recent();
}

}  // namespace KVT::UI
