#pragma once
// Has the game manager's frame-rate limiter keep the full frame rate for a
// tenth of a second after each movement of a scroll view, as long as the
// watch lives (a menu layout owns one for its list).
#include <memory>

namespace Engine::UI {
class ScrollRect;
}

namespace KVT::UI {

class KVTScrollFrameRateWatch {
public:
    KVTScrollFrameRateWatch() = default;
    ~KVTScrollFrameRateWatch() { Stop(); }
    KVTScrollFrameRateWatch(const KVTScrollFrameRateWatch&) = delete;
    KVTScrollFrameRateWatch& operator=(const KVTScrollFrameRateWatch&) = delete;

    // Once; later calls change nothing.
    void Watch(Engine::UI::ScrollRect& scroll);
    void Stop();
    // True for 0.1 s after each movement.
    bool IsScrollingRecently() const;

private:
    struct State;
    std::shared_ptr<State> state_;
    int blocker_ = 0;
};

}  // namespace KVT::UI
