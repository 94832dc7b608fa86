#pragma once
// The quick victory banner step of the end of a game: the banner plays its
// intro, stays a while and plays its outro, while the XP bar (when there is
// one) shows the experience earned. The queue moves on after the card
// animation delay, so the card winning animation starts while the banner
// still plays. Cancelling resets the bar and never calls back.
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "foundations/containers/KVTIntTuple.h"
#include "game/base/winning/KVTWinningSequenceSteps.h"
#include "game/results/KVTQuickVictoryAnimation.h"
#include "game/results/KVTVictoryStepTimer.h"
#include "game/results/KVTWinAnimationCollectionPopup.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::UI {

class KVTIProgressionView;

class KVTQuickVictoryAnimationSequence : public Common::KVTQuickVictorySequence {
public:
    // The win-animation collection popup is dismissed at the latest this
    // long after the start.
    static constexpr float MAX_SEQUENCE_TIME = 10.0f;
    // The view's clips for the intro and the outro (when it has them).
    virtual std::string clipIntro() const { return "Anim_Quick_Victory_Intro"; }
    virtual std::string clipOutro() const { return "Anim_Quick_Victory_Outro"; }

    using CollectionPopup = KVTWinAnimationCollectionPopup;

    KVTQuickVictoryAnimationSequence(KVTIProgressionView* progression,
                                     KVTQuickVictoryAnimation& view, std::string header,
                                     std::string subheader, bool gotNewRecord, bool isEventDeal,
                                     Common::KVTIntTuple standardFontSize,
                                     Common::KVTIntTuple smallFontSize, float cardAnimationDelay,
                                     std::string animCollectionName, float animCollectionDelay,
                                     CollectionPopup popup = {});
    ~KVTQuickVictoryAnimationSequence() override;

    bool canBeSkipped() const override { return CanBeSkipped(); }
    bool canBeAutoSkipped() const override { return true; }
    void StartSequence(std::function<void()> onComplete) override;
    void CancelSequence(bool performCallback, bool immediate) override;
    void SkipSequence() override {}
    float GetDuration() const override;
    void DoUpdate(Common::KVTTimeVals) override {}
    void PreventProgressionUIFromHiding() override { hideProgressionUIAfterAnimation = false; }

    KVTVictoryAnimation::VictoryColor color() const { return color_; }
    bool hideProgressionUIAfterAnimation = true;

protected:
    virtual bool CanBeSkipped() const { return true; }

private:
    void ShowView();
    void StartExperience();
    void PlayOutro();
    void OnOutroComplete();
    void CallBackOnce();
    void ResetProgression();
    void StopEverything();

    KVTIProgressionView* progression_;
    Engine::Handle<KVTQuickVictoryAnimation> view_;
    std::string header_;
    std::string subheader_;
    KVTVictoryAnimation::VictoryColor color_;
    Common::KVTIntTuple standardFontSize_;
    Common::KVTIntTuple smallFontSize_;
    std::string animCollectionName_;
    float animCollectionDelay_;
    CollectionPopup popup_;
    std::function<void()> onComplete_;
    KVTTweenerPtr introTween_;
    KVTTweenerPtr outroTween_;
    KVTStepTimerPtr winningSequenceTimer_;
    KVTStepTimerPtr outroTimer_;
    KVTStepTimerPtr cardDelayTimer_;
    KVTStepTimerPtr collectionTimer_;
};

}  // namespace KVT::UI
