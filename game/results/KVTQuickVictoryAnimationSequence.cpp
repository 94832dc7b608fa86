/*
 * Runs the quick victory banner through intro, timed stay and outro, next to the optional XP bar
 * and the optional collection popup. StartSequence sets all of these going together, while the
 * completion callback depends on the card delay alone, so the caller can move on with tweens and
 * timers still running. Those callbacks hold a plain this, so both the destructor and
 * CancelSequence go through StopEverything. The view is held by a handle and looked up again at
 * each step, because it can disappear while the sequence runs. The end of the outro reloads the
 * bar and hides the banner.
 */
#include "game/results/KVTQuickVictoryAnimationSequence.h"

#include "engine/core/Object.h"
#include "game/base/services/KVTIProgressionManager.h"
#include "game/results/KVTVictoryAnimationSequence.h"
#include "ui/shell/manager/KVTIProgressionView.h"

namespace KVT::UI {

namespace {
// The completion handler is cleared before the tween is removed, so stopping an intro can't start
// the outro timer and stopping an outro can't run OnOutroComplete. An empty or completed tween is
// only released.
void RemoveWithoutCompletion(KVTTweenerPtr& tween) {
    if (tween && !tween->tweenCompleted()) {
        tween->ClearOnTweenCompleted();
        tween->Remove(true, false);
    }
    tween.reset();
}
void DequeueProgressionDeltas() {
    if (auto* progression = Common::KVTIProgressionManager::instance())
        progression->DequeueProgressionDeltaQueue();
}
}  // namespace

KVTQuickVictoryAnimationSequence::KVTQuickVictoryAnimationSequence(
    KVTIProgressionView* progression, KVTQuickVictoryAnimation& view, std::string header,
    std::string subheader, bool gotNewRecord, bool isEventDeal,
    Common::KVTIntTuple standardFontSize, Common::KVTIntTuple smallFontSize,
    float cardAnimationDelayValue, std::string animCollectionName, float animCollectionDelay,
    CollectionPopup popup)
    : Common::KVTQuickVictorySequence(0.0f),
      progression_(progression),
      view_(&view),
      header_(std::move(header)),
      subheader_(std::move(subheader)),
      color_(KVTVictoryAnimationSequence::ColorFor(gotNewRecord, isEventDeal)),
      standardFontSize_(standardFontSize),
      smallFontSize_(smallFontSize),
      animCollectionName_(std::move(animCollectionName)),
      animCollectionDelay_(animCollectionDelay),
      popup_(std::move(popup)) {
    // This member is inherited, so it can't be set in the initializer list.
    cardAnimationDelay = cardAnimationDelayValue;
}

KVTQuickVictoryAnimationSequence::~KVTQuickVictoryAnimationSequence() {
    StopEverything();
}

void KVTQuickVictoryAnimationSequence::StartSequence(std::function<void()> onComplete) {
    winningSequenceTimer_ = StartStepCountdown(MAX_SEQUENCE_TIME, [this] {
        winningSequenceTimer_.reset();
        if (popup_.dismiss) popup_.dismiss();
    });
    // Stored before either branch below, because CallBackOnce takes the callback from this member.
    onComplete_ = std::move(onComplete);
    ShowView();
    StartExperience();
    if (auto* view = view_.Get()) view->ShowForFullAnimations();
    if (!animCollectionName_.empty()) {
        // The popup's wait counts from the start of the sequence and includes the card delay: a
        // collection delay of 3.0 and a card delay of 0.5 give 3.0 - 2.0 + 0.5 = 1.5 seconds.
        collectionTimer_ =
            StartStepCountdown(animCollectionDelay_ - 2.0f + cardAnimationDelay, [this] {
                collectionTimer_.reset();
                if (popup_.show) popup_.show(animCollectionName_);
            });
    }
    if (cardAnimationDelay > 0.0f) {
        cardDelayTimer_ = StartStepCountdown(cardAnimationDelay, [this] {
            cardDelayTimer_.reset();
            CallBackOnce();
        });
    } else {
        // Without a delay the callback runs before StartSequence returns, so it comes after all
        // the other steps have been started.
        CallBackOnce();
    }
}

void KVTQuickVictoryAnimationSequence::ShowView() {
    KVTQuickVictoryAnimation* view = view_.Get();
    if (!view) return;
    view->GetObject().SetActive(true);
    // The first item of a font size tuple is the maximum and the second the minimum.
    const auto size = [](Common::KVTIntTuple t, float& max, float& min) {
        max = static_cast<float>(t.item1);
        min = static_cast<float>(t.item2);
    };
    float max = 0, min = 0;
    if (header_.empty()) {
        // Without a header the subheader takes the header's place and size.
        view->SetHeaderActive(false);
        size(standardFontSize_, max, min);
        view->SetSubheaderText(subheader_, color_, max, min);
    } else {
        view->SetHeaderActive(true);
        size(standardFontSize_, max, min);
        view->SetHeaderText(header_, color_, max, min);
        size(smallFontSize_, max, min);
        view->SetSubheaderText(subheader_, color_, max, min);
    }
}

void KVTQuickVictoryAnimationSequence::StartExperience() {
    KVTQuickVictoryAnimation* view = view_.Get();
    if (progression_) {
        progression_->SetShortenedGradientVisible(true);
        Engine::Handle<Engine::UI::RectTransform> spawn =
            view ? view->particleSpawnPos : Engine::Handle<Engine::UI::RectTransform>{};
        // The callback copies the bar pointer, the handle and the XP instead of capturing this, so
        // it doesn't depend on the sequence still existing. The spawn point is resolved only when
        // the callback runs; if it is gone, a default position is used.
        KVTIProgressionView* bar = progression_;
        const std::uint32_t xp = xpEarned;
        progression_->Show(false, [bar, spawn, xp] {
            const Engine::Vector3 from =
                spawn.Get() ? spawn->GetObject().GetTransform().Position() : Engine::Vector3{};
            bar->AnimateExperience(from, xp);
        });
    }
    if (!view) return;
    auto afterIntro = [this] {
        introTween_.reset();
        KVTQuickVictoryAnimation* v = view_.Get();
        outroTimer_ = StartStepCountdown(v ? v->outroTimerDuration : 0.0f, [this] {
            outroTimer_.reset();
            PlayOutro();
        });
    };
    // A view without the clip returns no tween, and the pop-in of introDuration seconds takes its
    // place. Both get the same continuation, so the outro timer starts either way.
    introTween_ = view->PlayClip(clipIntro(), afterIntro);
    if (!introTween_) introTween_ = view->PlayPopIn(view->introDuration, afterIntro);
}

void KVTQuickVictoryAnimationSequence::PlayOutro() {
    KVTQuickVictoryAnimation* view = view_.Get();
    // With the view gone there is nothing to play, but the bar still has to be reloaded and
    // hidden, so the completion step runs at once.
    if (!view) {
        OnOutroComplete();
        return;
    }
    auto afterOutro = [this] {
        outroTween_.reset();
        OnOutroComplete();
    };
    outroTween_ = view->PlayClip(clipOutro(), afterOutro);
    if (!outroTween_) outroTween_ = view->PlayPopOut(view->outroDuration, afterOutro);
}

void KVTQuickVictoryAnimationSequence::OnOutroComplete() {
    DequeueProgressionDeltas();
    if (progression_) {
        progression_->Reload();
        // PreventProgressionUIFromHiding clears this flag to keep the bar on screen after the
        // outro; cancelling hides the bar regardless.
        if (hideProgressionUIAfterAnimation) progression_->Hide({});
        progression_->SetShortenedGradientVisible(false);
    }
    if (auto* view = view_.Get()) view->GetObject().SetActive(false);
    StopStepCountdown(winningSequenceTimer_);
}

void KVTQuickVictoryAnimationSequence::CallBackOnce() {
    // The callback is moved out and the member cleared before the call, so a callback that comes
    // back into this object can't be run twice. The explicit null is needed because a moved-from
    // std::function has an unspecified value.
    auto callback = std::move(onComplete_);
    onComplete_ = nullptr;
    if (callback) callback();
}

void KVTQuickVictoryAnimationSequence::StopEverything() {
    RemoveWithoutCompletion(introTween_);
    RemoveWithoutCompletion(outroTween_);
    StopStepCountdown(outroTimer_);
    StopStepCountdown(cardDelayTimer_);
    StopStepCountdown(winningSequenceTimer_);
    StopStepCountdown(collectionTimer_);
}

// Both arguments are ignored: the callback is dropped and the cleanup is immediate in every case.
void KVTQuickVictoryAnimationSequence::CancelSequence(bool, bool) {
    // A cancelled banner never calls back.
    onComplete_ = nullptr;
    DequeueProgressionDeltas();
    StopEverything();
    if (progression_) {
        progression_->CancelExperienceAnimation();
        progression_->Reload();
        progression_->Hide({});
        progression_->SetShortenedGradientVisible(false);
    }
    if (auto* view = view_.Get()) view->GetObject().SetActive(false);
    if (!animCollectionName_.empty() && popup_.dismiss) popup_.dismiss();
}

// The view's clip length, plus three seconds when a collection is named: 4.0 becomes 7.0. A
// missing view counts as zero.
float KVTQuickVictoryAnimationSequence::GetDuration() const {
    const KVTQuickVictoryAnimation* view = view_.Get();
    const float clip = view ? view->animationDuration : 0.0f;
    return clip + (animCollectionName_.empty() ? 0.0f : 3.0f);
}

}  // namespace KVT::UI
