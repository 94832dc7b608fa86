/*
 * Fills one results row from its data and runs the row's motion: the counting values, their
 * bounce, the ticking sound and the turning star. Configure writes fixed values straight away and
 * starts a count-up tween for a counted one; that tween's completion starts the bounce. Both kinds
 * of tween are kept in tweens_, with the star's tween and the tick timer held apart. Several
 * callbacks capture the row itself, so OnDestroyed stops whatever still runs before the row goes.
 */
#include "game/results/KVTResultsElementsRow.h"

#include <array>

#include "content/audio/KVTCoreAudioHooks.h"
#include "content/localization/TextByKeyName.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Object.h"
#include "foundations/timers/KVTTimerManager.h"
#include "foundations/util/KVTTextFormat.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace KVT::UI {

void KVTResultsElementsRow::DescribeFields(Engine::FieldTable<KVTResultsElementsRow>& t) {
    using R = KVTResultsElementsRow;
    t.Field("rowTitle", &R::rowTitle)
        .Field("leftColumnValue", &R::leftColumnValue)
        .Field("rightColumnValue", &R::rightColumnValue)
        .Field("leaderboardRanking", &R::leaderboardRanking)
        .Field("personalRecordStar", &R::personalRecordStar)
        .Field("normalColor", &R::normalColor)
        .Field("highlightedColor", &R::highlightedColor);
}

void KVTResultsElementsRow::OnDestroyed() {
    StopRecordStar();
    StopTicking();
    for (auto& tween : tweens_)
        if (tween && !tween->tweenCompleted()) {
            // The count-up's completion uses the row and would start a new bounce, so it is
            // cleared before the tween is removed.
            tween->ClearOnTweenCompleted();
            tween->Remove(false, false);
        }
    tweens_.clear();
}

void KVTResultsElementsRow::SetRowTitle(const std::string& text) {
    if (auto* label = rowTitle.Get()) label->SetText(text);
}

void KVTResultsElementsRow::SetLeftColumnValue(const KVTIResultsValue* value) {
    SetColumnValue(leftColumnValue, value, false);
}

namespace {
// Both count-up hooks of the framework's sound set have a clip.
bool ScoreSoundsHaveClips() {
    const auto* hooks = Audio::KVTCoreAudioHooks::instance();
    if (!hooks) return false;
    // The tick and the closing sound go together: if either hook or its clip is missing, neither
    // is played.
    for (const char* name : {"resultsScoreCountUp", "resultsScoreCountUpDone"}) {
        const Audio::KVTAudioHook* hook = hooks->Hook(name);
        if (!hook || !hook->normalClip()) return false;
    }
    return true;
}
}  // namespace

void KVTResultsElementsRow::Configure(const KVTResultsData::KVTResultDataRow& row,
                                      bool playScoreSounds, SoundPlayer playSound) {
    SetRowTitle(row.rowTitle);
    // The player is tested before the next line moves it away. The tween callbacks call playSound_
    // without a check, so an empty player has to turn the sounds off here.
    shouldPlayScoreAudio_ = playScoreSounds && playSound && ScoreSoundsHaveClips();
    playSound_ = std::move(playSound);
    // Needs playSound_ to be stored already, as the count-up calls it when it starts. Only the
    // left value is given sounds, so two counted columns do not tick over each other.
    SetColumnValue(leftColumnValue, row.leftColumnValue.get(), shouldPlayScoreAudio_);
    SetColumnValue(rightColumnValue, row.rightColumnValue.get(), false);
    if (auto* star = personalRecordStar.Get()) star->SetActive(false);
    // A rank of -1 means no rank. Any other number is drawn and puts the whole row in the
    // highlight colour.
    const bool ranked = row.leaderboardRank != -1;
    if (auto* rank = leaderboardRanking.Get()) {
        rank->GetObject().SetActive(ranked);
        if (ranked) {
            const std::string* text = Content::FindTextByKeyName("LEADERBOARD_RANK");
            // A missing or empty text falls back to a plain pattern, which turns rank 3 into #3.
            const std::string format = text && !text->empty() ? *text : std::string("#{0}");
            const std::array<std::string, 1> args{std::to_string(row.leaderboardRank)};
            rank->SetText(Common::FormatCompositeLenient(format, args));
        }
    }
    const Engine::Color colour = ranked ? highlightedColor : normalColor;
    for (const auto* handle : {&rowTitle, &leftColumnValue, &rightColumnValue, &leaderboardRanking})
        if (auto* label = handle->Get()) label->SetColor(colour);
}

void KVTResultsElementsRow::SetColumnValue(const Engine::Handle<Engine::UI::Label>& labelHandle,
                                           const KVTIResultsValue* value, bool withSounds) {
    // With no label or no value the column keeps the text it had.
    Engine::UI::Label* label = labelHandle.Get();
    if (!label || !value) return;
    if (const auto* fixed = dynamic_cast<const KVTResultsStaticValue*>(value)) {
        label->SetText(fixed->text);
        return;
    }
    const auto* tweened = dynamic_cast<const KVTResultsTweenedValue*>(value);
    if (!tweened) return;
    // The count begins only after the entrance delay of 0.55 seconds, so the starting number is
    // written now to replace the old text.
    label->SetText(tweened->Format(0.0f));
    // The tween keeps its own copy, because the data row that owns the value may be gone before
    // the count ends.
    const KVTResultsTweenedValue counted = *tweened;
    Engine::Handle<Engine::UI::Label> target = labelHandle;
    // Each step formats the share f of the target: with a target of 200, an f of 0.5 formats 100.
    // The label is looked up through its handle each time, as it may vanish during the count.
    auto countUp = std::make_shared<KVTGenericTweener>(
        [target, counted](float f, bool) {
            if (auto* l = target.Get()) l->SetText(counted.Format(counted.targetValue * f));
        },
        VALUE_COUNT_UP_DURATION, CONGRATULATIONS_ANIMATION_DURATION, VALUE_COUNT_UP_EASING);
    if (withSounds) {
        // The first tick sounds as the count starts and the timer adds one every 0.08 seconds,
        // about twelve in the one-second count. Without a timer manager only the first is heard.
        countUp->startCallbacks.Add([this] {
            playSound_("resultsScoreCountUp");
            if (auto* timers = Timer::KVTTimerManager::instance()) {
                scoreCountUpAudioTimer_ = std::make_shared<Timer::KVTIntervalTimer>(
                    SCORE_COUNT_UP_AUDIO_INTERVAL_TIME,
                    [this](Timer::KVTTimerBase&) { playSound_("resultsScoreCountUp"); });
                timers->StartTimer(scoreCountUpAudioTimer_);
            }
        });
    }
    countUp->SetOnTweenCompleted([this, target, withSounds] {
        if (withSounds) {
            // Ticking ends first, so that no tick falls on top of the closing sound.
            StopTicking();
            playSound_("resultsScoreCountUpDone");
        }
        // The value lands with a bounce: to 1.4 times its own scale and back.
        const auto* landed = target.Get();
        // The bounce multiplies the scale found at landing: a label resting at 0.5 peaks at 0.7
        // and returns to 0.5.
        const Engine::Vector3 rest =
            landed ? landed->GetObject().GetTransform().LocalScale() : Engine::Vector3{1, 1, 1};
        auto bounce = std::make_shared<KVTGenericTweener>(
            [target, rest](float f, bool) {
                if (auto* l = target.Get()) {
                    const float s = 1.0f + (VALUE_COUNT_UP_END_BOUNCE_SCALE_AMOUNT - 1.0f) * f;
                    l->GetObject().GetTransform().SetLocalScale({rest.x * s, rest.y * s, rest.z});
                }
            },
            VALUE_COUNT_UP_END_BOUNCE_DURATION, 0.0f, VALUE_COUNT_UP_END_BOUNCE_EASING,
            KVTTweenerBase::OnTweenCompletedCallback{}, KVTTweenerBase::PlayStyle::PingPongOnce);
        // Kept with the count-up so that IsCountingUp covers the bounce too and OnDestroyed can
        // remove it.
        tweens_.push_back(bounce);
        bounce->Start();
    });
    tweens_.push_back(countUp);
    countUp->Start();
}

// A row with only fixed values starts no tween here and so is never counting.
bool KVTResultsElementsRow::IsCountingUp() const {
    for (const auto& tween : tweens_)
        if (tween && !tween->tweenCompleted()) return true;
    return false;
}

void KVTResultsElementsRow::StopTicking() {
    if (scoreCountUpAudioTimer_) scoreCountUpAudioTimer_->Stop();
    scoreCountUpAudioTimer_.reset();
}

void KVTResultsElementsRow::StartRecordStar(float rotationDuration) {
    Engine::Object* star = personalRecordStar.Get();
    // Without a star the method ends before the rank is hidden, so the rank stays visible.
    if (!star) return;
    star->SetActive(true);
    if (auto* rank = leaderboardRanking.Get()) rank->GetObject().SetActive(false);
    // The star's own clip plays once as it appears, then the star turns.
    if (auto* clip = star->Find<Engine::Anim::ClipAnimationComponent>()) clip->Player().Play();
    Engine::Handle<Engine::Object> turning = personalRecordStar;
    // A quarter of the way through, the star stands at -90 degrees. The full turn ends in the pose
    // it began with, so the linear loop shows no jump. A duration of zero or less becomes 60
    // seconds.
    auto spin = std::make_shared<KVTGenericTweener>(
        [turning](float f, bool) {
            if (auto* s = turning.Get()) s->GetTransform().SetLocalEulerAngles({0, 0, -360.0f * f});
        },
        rotationDuration > 0.0f ? rotationDuration : 60.0f, 0.0f,
        KVTTweenerBase::TweenEasing::Linear, KVTTweenerBase::OnTweenCompletedCallback{},
        KVTTweenerBase::PlayStyle::Loop);
    starRotationTweener_ = spin;
    spin->Start();
}

// Also silences the ticking, but leaves the count-up tweens running. The star stays visible until
// Configure hides it.
void KVTResultsElementsRow::StopRecordStar() {
    if (starRotationTweener_ && !starRotationTweener_->tweenCompleted())
        starRotationTweener_->Remove(false, false);
    starRotationTweener_.reset();
    StopTicking();
}

}  // namespace KVT::UI
