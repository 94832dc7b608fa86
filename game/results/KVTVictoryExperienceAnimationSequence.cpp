/*
 * Runs the XP step from start to finish. StartSequence fills the banner, asks the progression bar
 * to show and count the experience in, and starts the clip, whose completion leads to End. End and
 * CancelSequence both take the award's delta off the progression queue and close the banner and
 * bar, but only End can call back. The shared stopping_ flag lets just the first of them act, and
 * also silences a bar callback that comes late.
 */
#include "game/results/KVTVictoryExperienceAnimationSequence.h"

#include <array>

#include "content/audio/KVTAudioManager.h"
#include "content/audio/KVTCoreAudioHooks.h"
#include "content/localization/TextByKeyName.h"
#include "engine/core/Object.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTTextFormat.h"
#include "game/base/services/KVTIProgressionManager.h"
#include "ui/shell/manager/KVTIProgressionView.h"

namespace KVT::UI {

using ClipType = KVTVictoryExperienceAnimation::ClipType;

KVTVictoryExperienceAnimationSequence::KVTVictoryExperienceAnimationSequence(
    KVTVictoryExperienceAnimation& view, KVTIProgressionView* progression,
    std::uint32_t experienceEarned, ClipType clipType, bool shouldHideProgressionUIAtEnd,
    Common::KVTIntTuple fontSize, const Common::KVTGameWonExpResult* result)
    : view_(&view),
      progression_(progression),
      experienceEarned_(experienceEarned),
      clipType_(clipType),
      hideProgressionAtEnd_(shouldHideProgressionUIAtEnd),
      fontSize_(fontSize) {
    // The result is copied into the step, so the caller's pointer is not kept; null leaves result_
    // empty.
    if (result) result_ = *result;
}

KVTVictoryExperienceAnimationSequence::~KVTVictoryExperienceAnimationSequence() {
    // The clip's completion handler captures this step by raw pointer, so a clip still running
    // must lose it before the step goes.
    if (clip_ && !clip_->tweenCompleted()) {
        clip_->ClearOnTweenCompleted();
        clip_->Remove(false, false);
    }
}

std::string KVTVictoryExperienceAnimationSequence::ExperienceText(std::uint32_t experience) {
    const std::string* text = Content::FindTextByKeyName("ADD_XP");
    // A missing or empty translation falls back to the built-in format: 250 then gives "+250 XP".
    const std::string format = text && !text->empty() ? *text : std::string("+{0} XP");
    const std::array<std::string, 1> args{std::to_string(experience)};
    return Common::FormatCompositeLenient(format, args);
}

void KVTVictoryExperienceAnimationSequence::StartSequence(std::function<void()> onComplete) {
    onComplete_ = std::move(onComplete);
    KVTVictoryExperienceAnimation* view = view_.Get();
    // With the view gone the step still ends properly: the delta leaves the queue and onComplete
    // runs before this method returns.
    if (!view) {
        End(true);
        return;
    }
    // A missing result is only logged. The banner still shows the experience earned, without bonus
    // lines.
    if (!result_)
        Common::KVTLogger::LogError("KVTGameWonExpResult is null yet we are trying to access it");
    view->GetObject().SetActive(true);
    view->SetExperienceText(ExperienceText(experienceEarned_), static_cast<float>(fontSize_.item1),
                            static_cast<float>(fontSize_.item2));
    const Common::KVTGameWonExpResult* result = result_ ? &*result_ : nullptr;
    view->SetExperienceBonusText(result);
    // The caller picks the clip (the longer one when the result has a bonus).
    const bool bonus = clipType_ == ClipType::BonusLong;
    // This has to precede PlayDefaultClip, which takes its length from the type set here.
    view->SetClipType(clipType_);
    if (progression_) {
        KVTIProgressionView* bar = progression_;
        const std::uint32_t xp = experienceEarned_;
        Engine::Handle<KVTVictoryExperienceAnimation> from = view_;
        // This callback may run after the step is gone, so it captures copies and the shared flag,
        // not the step itself.
        progression_->Show(false, [stopping = stopping_, bar, xp, from] {
            if (*stopping) return;
            const KVTVictoryExperienceAnimation* v = from.Get();
            // The particles start at the spawn position, else at the view's own object, else at
            // the zero vector when the view is gone.
            const Engine::UI::RectTransform* spawn = v ? v->particleSpawnPos.Get() : nullptr;
            const Engine::Object* origin = spawn ? &spawn->GetObject()
                                           : v   ? &v->GetObject()
                                                 : nullptr;
            bar->AnimateExperience(origin ? origin->GetTransform().Position() : Engine::Vector3{},
                                   xp);
        });
    }
    // The handler drops clip_ before End, so a finished clip is not held any longer when the
    // callback runs.
    clip_ = view->PlayDefaultClip([this] {
        clip_.reset();
        End(true);
    });
    if (bonus) PlayBonusSound();
}

void KVTVictoryExperienceAnimationSequence::PlayBonusSound() {
    auto* audio = Audio::KVTAudioManager::instance();
    auto* hooks = Audio::KVTCoreAudioHooks::instance();
    if (audio && hooks) audio->PlayAudioHook(hooks->Hook("bonusXPMessageSound"));
}

void KVTVictoryExperienceAnimationSequence::End(bool callBack) {
    // Setting the flag before anything else makes a second End, or a cancel during this one, do
    // nothing.
    if (*stopping_) return;
    *stopping_ = true;
    // The award has been shown (or skipped): its delta leaves the queue, which
    // moves the selected title along, and the bar shows the new figures.
    if (auto* p = Common::KVTIProgressionManager::instance()) p->DequeueProgressionDeltaQueue();
    CloseShowing();
    // The callback is moved out and run last: no member is touched after it, so it may release the
    // step.
    auto callback = std::move(onComplete_);
    onComplete_ = nullptr;
    if (callBack && callback) callback();
}

// Both arguments are ignored: the completion callback is dropped without being run, whatever the
// caller asks.
void KVTVictoryExperienceAnimationSequence::CancelSequence(bool, bool) {
    // A step that has ended already has given its delta back: nothing more.
    if (*stopping_) return;
    *stopping_ = true;
    if (auto* p = Common::KVTIProgressionManager::instance()) p->DequeueProgressionDeltaQueue();
    if (clip_ && !clip_->tweenCompleted()) {
        // The handler is cleared first so that removing the clip cannot run it.
        clip_->ClearOnTweenCompleted();
        clip_->Remove(true, false);
    }
    clip_.reset();
    // The counting stops before CloseShowing reloads the bar.
    if (progression_) progression_->CancelExperienceAnimation();
    CloseShowing();
    onComplete_ = nullptr;
}

void KVTVictoryExperienceAnimationSequence::CloseShowing() {
    // Both callers have dequeued the delta by now. The reload comes before the optional hide.
    if (progression_) progression_->Reload();
    if (progression_ && hideProgressionAtEnd_) progression_->Hide({});
    if (auto* view = view_.Get()) view->GetObject().SetActive(false);
}

float KVTVictoryExperienceAnimationSequence::GetDuration() const {
    const KVTVictoryExperienceAnimation* view = view_.Get();
    return view ? view->GetDefaultClipLength() : 0.0f;
}

}  // namespace KVT::UI
