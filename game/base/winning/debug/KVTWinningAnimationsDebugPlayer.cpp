/*
 * Steps an index round a list of winning animations and plays the chosen one, holding at most one
 * animation at a time. Button actions installed by Attach call in, and the name and progress go
 * back out through the screen's setters. The state turns on current_: PlayStop drops it or makes a
 * new one, and DoUpdate does nothing without it. Stepping stops the held animation before the
 * index moves.
 */
#include "game/base/winning/debug/KVTWinningAnimationsDebugPlayer.h"

#include <algorithm>

#include "game/base/winning/KVTWinningAnimationBase.h"
#include "game/base/winning/KVTWinningAnimationObject.h"
#include "game/base/winning/KVTWinningAnimationsList.h"

namespace KVT::Common {

KVTWinningAnimationsDebugPlayer::KVTWinningAnimationsDebugPlayer(
    std::shared_ptr<const KVTWinningAnimationsList> list, KVTDeck* deck, Engine::Rect playfieldRect,
    Engine::Rect screenRect, Engine::Rect cardRect)
    : list_(std::move(list)),
      deck_(deck),
      playfieldRect_(playfieldRect),
      screenRect_(screenRect),
      cardRect_(cardRect) {}

KVTWinningAnimationsDebugPlayer::~KVTWinningAnimationsDebugPlayer() {
    Stop();
}

void KVTWinningAnimationsDebugPlayer::Attach(KVTWinningAnimationsDebugScreenHooks screen,
                                             std::function<void()> onExit) {
    screen_ = std::move(screen);
    if (screen_.setButtonAction) {
        // The actions capture this player by raw pointer, so no button may fire once the player is
        // gone. Exit stops the animation before onExit runs, so the callback finds nothing held.
        screen_.setButtonAction(EXIT, [this, onExit] {
            Stop();
            if (onExit) onExit();
        });
        screen_.setButtonAction(PREVIOUS, [this] { Previous(); });
        screen_.setButtonAction(NEXT, [this] { Next(); });
        screen_.setButtonAction(PLAY_STOP, [this] { PlayStop(); });
        screen_.setButtonAction(TIME_LIMIT, [this] { ToggleTimeLimit(); });
    }
    ShowName();
}

void KVTWinningAnimationsDebugPlayer::ShowName() {
    if (!list_) return;
    const auto& objects = list_->winningAnimationObjects();
    // An empty list shows an empty name, and index_ is not used to look anything up.
    if (screen_.setAnimationName)
        screen_.setAnimationName(objects.empty() ? std::string() : objects[index_]->name);
    if (screen_.setAnimationProgress) screen_.setAnimationProgress(0.0f);
}

void KVTWinningAnimationsDebugPlayer::Previous() {
    const std::size_t n = list_ ? list_->winningAnimationObjects().size() : 0;
    if (n == 0) return;
    Stop();
    // Adding n first keeps the unsigned index from dropping below zero: with 5 animations, index 0
    // gives (0 + 5 - 1) % 5 = 4, the last one.
    index_ = (index_ + n - 1) % n;
    ShowName();
}

void KVTWinningAnimationsDebugPlayer::Next() {
    const std::size_t n = list_ ? list_->winningAnimationObjects().size() : 0;
    if (n == 0) return;
    Stop();
    index_ = (index_ + 1) % n;
    ShowName();
}

bool KVTWinningAnimationsDebugPlayer::playing() const {
    return current_ && current_->isRunning;
}

void KVTWinningAnimationsDebugPlayer::Stop() {
    // Cancels at once and without the completion callback.
    if (current_) current_->CancelSequence(false, true);
    current_.reset();
}

void KVTWinningAnimationsDebugPlayer::PlayStop() {
    // Tests the held animation, not playing(): one that ended by itself is still held, so the next
    // press clears it and the bar, and the press after that plays again.
    if (current_) {
        Stop();
        ShowName();
        return;
    }
    if (!list_ || list_->winningAnimationObjects().empty()) return;
    if (rectSource_) {
        const Rects now = rectSource_();
        playfieldRect_ = now.playfield;
        screenRect_ = now.screen;
        cardRect_ = now.card;
    }
    const auto& object = *list_->winningAnimationObjects()[index_];
    current_ = object.GetWinningAnimation(nullptr, deck_, playfieldRect_, screenRect_, cardRect_);
    current_->Initialize(deck_, playfieldRect_, screenRect_, cardRect_);
    current_->setDisplayingPreview(true);
    // Fitted to the playfield, as a quick victory plays it: the header and
    // the toolbar stay clear of a figure.
    current_->setCenterOnRectParameters(true);
    // Read once per play, so toggling the limit during an animation counts from the next one.
    if (timeLimitOn_) current_->timeLimit = DEBUG_TIME_LIMIT;
    elapsed_ = 0.0f;
    current_->StartSequence({});
}

void KVTWinningAnimationsDebugPlayer::DoUpdate(KVTTimeVals timeVals) {
    if (!current_) return;
    // Keep the animation alive through its own update, which may end it.
    const auto playingNow = current_;
    playingNow->DoUpdate(timeVals);
    elapsed_ += timeVals.deltaGameTime();
    // The bar runs against the limit when there is one: 2 seconds into a limit of 5 shows 0.4. A
    // duration of 0 shows a full bar instead of dividing by it.
    const float duration =
        playingNow->HasTimeLimit() ? playingNow->timeLimit : playingNow->GetDuration();
    if (screen_.setAnimationProgress)
        screen_.setAnimationProgress(duration > 0.0f ? std::min(1.0f, elapsed_ / duration) : 1.0f);
}

}  // namespace KVT::Common
