#pragma once
// The multiplayer score bar's rules, kept apart from its scene objects: a
// player bar's fill (animate from where it stands, skip a repeated value),
// the leader's raised height, the slide with the toolbar, and the atlas of
// rendered names that a late reply must not leak or overwrite.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "ui/shell/widgets/interfaces/KVTRequestTokens.h"

namespace KVT::UI {

// One bar's fill amount and its running animation.
class KVTPlayerBarFill {
public:
    static constexpr float FILL_TWEEN_DURATION = 0.3f;

    float amount() const { return amount_; }
    float previousFillAmount() const { return previous_; }
    float targetFillAmount() const { return target_; }
    bool IsAnimating() const { return animating_; }

    // A new fill value. Repeating the target does nothing (the score text and
    // colour are refreshed by the caller regardless); a new value during an
    // animation restarts from the current amount. False when skipped.
    bool SetFill(float fill, bool animate);
    // Advances the animation (QuadOut); true while it runs.
    bool Update(float deltaSeconds);
    // Ends a running animation at its end value (bar disabled or destroyed).
    void Finish();

private:
    float amount_ = 0.0f;
    float previous_ = -1.0f;
    float target_ = -1.0f;
    float elapsed_ = 0.0f;
    bool animating_ = false;
};

struct KVTBarHeights {
    int left = 0;
    int right = 0;
};
// The leader's bar goes to winningOffset, the other to losingOffset; equal scores to 0.
KVTBarHeights LeadHeights(std::int64_t firstScore, std::int64_t secondScore, int winningOffset,
                          int losingOffset);

// The slide with the toolbar: one at a time. A toggle asked for while a slide
// runs is dropped, but its caller's completion still runs (at once), so a
// caller waiting on it is never left hanging.
class KVTSlideGate {
public:
    bool CanToggle() const { return !running_; }
    // True when the slide starts; the caller runs it and calls Complete.
    bool TryStart(std::function<void()> onCompletion);
    void Complete();
    bool IsRunning() const { return running_; }

private:
    bool running_ = false;
    std::function<void()> onCompletion_;
};

// The anchored y of the bar: 0 with the toolbar, down by the travel without it.
inline float SlideTargetY(bool toolbarShowing, float travelDistance) {
    return toolbarShowing ? 0.0f : -travelDistance;
}

// Names rendered into one atlas. The slot owns the atlas: a replaced or
// dropped atlas is disposed. Rendering answers later; each request carries a
// token and a reply for an older request is disposed unused.
template <typename Atlas>
class KVTNameAtlasSlot {
public:
    using Token = KVTRequestTokens::Token;

    const Atlas* atlas() const { return atlas_ ? &*atlas_ : nullptr; }
    const std::string& first() const { return first_; }
    const std::string& second() const { return second_; }
    bool Holds(const std::string& first, const std::string& second) const {
        return atlas_ && first == first_ && second == second_;
    }
    // A new pair: the old atlas is disposed now.
    Token Request(const std::string& first, const std::string& second) {
        Clear();
        first_ = first;
        second_ = second;
        return tokens_.Begin();
    }
    // True when the reply is taken; a stale reply is disposed.
    bool Deliver(Token token, Atlas atlas) {
        if (!tokens_.Accept(token)) {
            Dispose(atlas);
            return false;
        }
        atlas_.emplace(std::move(atlas));
        return true;
    }
    void Clear() {
        tokens_.Cancel();
        if (atlas_) Dispose(*atlas_);
        atlas_.reset();
    }
    ~KVTNameAtlasSlot() { Clear(); }

private:
    static void Dispose(Atlas& a) { a.Dispose(); }
    std::optional<Atlas> atlas_;
    std::string first_, second_;
    KVTRequestTokens tokens_;
};

}  // namespace KVT::UI
