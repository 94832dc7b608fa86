#pragma once
// The actions of the winning animations debug screen: step through the
// animations of a list, play or stop the chosen one over a deck, toggle a
// time limit, leave; the screen shows the name and the progress. The screen
// is reached through its three setters, so this works with any view of it.
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "foundations/core/KVTTimeVals.h"

namespace KVT::Common {

class KVTDeck;
class KVTWinningAnimationBase;
class KVTWinningAnimationsList;

// The screen's setters; a button is named by the screen's button type number
// (Exit 0, Previous 1, PlayStop 2, Next 3, Save 4, TimeLimit 5).
struct KVTWinningAnimationsDebugScreenHooks {
    std::function<void(int button, std::function<void()> action)> setButtonAction;
    std::function<void(const std::string& name)> setAnimationName;
    std::function<void(float progress)> setAnimationProgress;
};

class KVTWinningAnimationsDebugPlayer {
public:
    enum Button { EXIT = 0, PREVIOUS = 1, PLAY_STOP = 2, NEXT = 3, SAVE = 4, TIME_LIMIT = 5 };
    // The limit the time-limit button switches on and off, in seconds.
    static constexpr float DEBUG_TIME_LIMIT = 5.0f;

    KVTWinningAnimationsDebugPlayer(std::shared_ptr<const KVTWinningAnimationsList> list,
                                    KVTDeck* deck, Engine::Rect playfieldRect,
                                    Engine::Rect screenRect, Engine::Rect cardRect);
    ~KVTWinningAnimationsDebugPlayer();

    // The table's rectangles as they are now: the header and the toolbar
    // come and go after the screen opens, so each play asks again.
    struct Rects {
        Engine::Rect playfield, screen, card;
    };
    void SetRectSource(std::function<Rects()> source) { rectSource_ = std::move(source); }
    Rects rects() const { return {playfieldRect_, screenRect_, cardRect_}; }
    // Installs the actions on the screen's buttons; `onExit` runs on Exit.
    void Attach(KVTWinningAnimationsDebugScreenHooks screen, std::function<void()> onExit);
    void Previous();
    void Next();
    void PlayStop();
    void ToggleTimeLimit() { timeLimitOn_ = !timeLimitOn_; }
    // Drives the playing animation and the progress bar.
    void DoUpdate(KVTTimeVals timeVals);

    std::size_t index() const { return index_; }
    bool playing() const;
    bool timeLimitOn() const { return timeLimitOn_; }
    const KVTWinningAnimationBase* current() const { return current_.get(); }

private:
    void ShowName();
    void Stop();

    std::shared_ptr<const KVTWinningAnimationsList> list_;
    KVTDeck* deck_;
    Engine::Rect playfieldRect_, screenRect_, cardRect_;
    std::size_t index_ = 0;
    bool timeLimitOn_ = false;
    float elapsed_ = 0.0f;
    std::shared_ptr<KVTWinningAnimationBase> current_;
    KVTWinningAnimationsDebugScreenHooks screen_;
    std::function<Rects()> rectSource_;
};

}  // namespace KVT::Common
