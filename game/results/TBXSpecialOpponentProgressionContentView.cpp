/*
 * Turns a win count and a goal into a bar fraction and a "wins/goal" label, and can tween the bar
 * up to the latest win. Populate stores the counts that later calls draw from. To see the last win
 * fill, call PopulateBeforeAnimatingProgress before AnimateLastWinProgress, which starts from the
 * fraction on show.
 */
#include "game/results/TBXSpecialOpponentProgressionContentView.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace Rummy::Results {

void TBXSpecialOpponentProgressionContentView::DescribeFields(
    Engine::FieldTable<TBXSpecialOpponentProgressionContentView>& t) {
    using V = TBXSpecialOpponentProgressionContentView;
    t.Field("nameLabel", &V::nameLabel)
        .Field("progressFill", &V::progressFill)
        .Field("progressLabel", &V::progressLabel)
        .Field("godRays", &V::godRays)
        .Field("fillDuration", &V::fillDuration);
}

TBXSpecialOpponentProgressionContentView::~TBXSpecialOpponentProgressionContentView() {
    CancelAnimations();
}

void TBXSpecialOpponentProgressionContentView::Populate(
    const std::string& opponentName, const TBX::Leagues::TBXSpecialOpponentProgress* archive) {
    CancelAnimations();
    if (auto* label = nameLabel.Get()) label->SetText(opponentName);
    // The counts are copied here, so the archive pointer is not kept; negative counts become 0.
    wins_ = archive ? std::max(0, archive->gamesWon) : 0;
    winsForReward_ = archive ? std::max(0, archive->gamesWonForReward) : 0;
    Refresh();
}

void TBXSpecialOpponentProgressionContentView::Draw(std::int32_t wins) {
    // Raises -1, from stepping back at zero wins, to 0. Wins past the goal stay: 7 of 5 reads
    // "7/5" with a full bar.
    wins = std::clamp(wins, 0, std::max(wins, winsForReward_));
    // A goal of 0 leaves the bar empty and avoids dividing by zero.
    shown_ =
        winsForReward_ > 0
            ? std::clamp(static_cast<float>(wins) / static_cast<float>(winsForReward_), 0.0f, 1.0f)
            : 0.0f;
    if (auto* fill = progressFill.Get()) fill->SetFillAmount(shown_);
    if (auto* label = progressLabel.Get())
        label->SetText(std::to_string(std::min(wins, std::max(winsForReward_, wins))) + "/" +
                       std::to_string(winsForReward_));
}

void TBXSpecialOpponentProgressionContentView::Refresh() {
    // A redraw during the fill, say on a screen size change, would jump the bar to its end.
    if (isAnimating()) return;
    Draw(wins_);
}

void TBXSpecialOpponentProgressionContentView::PopulateBeforeAnimatingProgress() {
    CancelAnimations();
    Draw(wins_ - 1);
}

void TBXSpecialOpponentProgressionContentView::SetGodraysEnabled(bool on) {
    if (auto* rays = godRays.Get()) rays->SetActive(on);
}

void TBXSpecialOpponentProgressionContentView::AnimateLastWinProgress(
    std::function<void()> completion) {
    CancelAnimations();
    const float from = shown_;
    // Sets the label to the new count at once and yields the target fraction; the bar is then put
    // back. With 3 of 5 wins it runs from 0.4 to 0.6.
    Draw(wins_);
    const float to = shown_;
    if (to <= from || fillDuration <= 0.0f) {
        if (completion) completion();
        return;
    }
    shown_ = from;
    if (auto* fill = progressFill.Get()) fill->SetFillAmount(from);
    // The tween's callbacks go through a handle, since the view may be gone when they run.
    auto self = Engine::Handle<TBXSpecialOpponentProgressionContentView>(this);
    fill_ = std::make_shared<KVT::UI::KVTGenericTweener>(
        [self, from, to](float f, bool) {
            auto* view = self.Get();
            if (!view) return;
            view->shown_ = from + (to - from) * f;
            if (auto* image = view->progressFill.Get()) image->SetFillAmount(view->shown_);
        },
        fillDuration, 0.0f, KVT::UI::KVTTweenerBase::TweenEasing::Linear,
        [self, completion = std::move(completion)] {
            // Cleared first, so the completion finds the view idle and may start another fill.
            if (auto* view = self.Get()) view->fill_.reset();
            if (completion) completion();
        });
    fill_->Start();
}

void TBXSpecialOpponentProgressionContentView::CancelAnimations() {
    if (auto fill = std::move(fill_); fill && !fill->tweenCompleted()) fill->Remove(false, false);
}

}  // namespace Rummy::Results
