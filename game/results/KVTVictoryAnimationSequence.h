#pragma once
// The victory banner step of the end-of-round and end-of-game queue: shows
// the banner with its header and subheader in the step's colour, plays its
// animation once and hides it; cancelling hides it without a call back.
#include <functional>
#include <memory>
#include <string>

#include "game/base/winning/KVTWinningSequenceSteps.h"
#include "game/results/KVTVictoryAnimation.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::UI {

class KVTVictoryAnimationSequence : public Common::KVTIWinningSequence,
                                    public Common::KVTIKindedSequence {
public:
    // Maximum and minimum font size.
    struct FontSizes {
        float max = 200.0f;
        float min = 80.0f;
    };

    KVTVictoryAnimationSequence(KVTVictoryAnimation& view, std::string header,
                                std::string subheader, bool gotNewRecord, bool isEventDeal,
                                FontSizes standardFontSize, FontSizes smallFontSize);
    ~KVTVictoryAnimationSequence() override;

    // Blue for a new record outside the event deals (weekly, holiday,
    // travel, souvenir), golden otherwise.
    static KVTVictoryAnimation::VictoryColor ColorFor(bool gotNewRecord, bool isEventDeal);

    Common::KVTWinningSequenceKind sequenceKind() const override {
        return Common::KVTWinningSequenceKind::Victory;
    }
    bool canBeSkipped() const override { return true; }
    bool canBeAutoSkipped() const override { return true; }
    void StartSequence(std::function<void()> onComplete) override;
    void CancelSequence(bool performCallback, bool immediate) override;
    void SkipSequence() override {}
    float GetDuration() const override;
    void DoFirstUpdate() override {}
    void DoUpdate(Common::KVTTimeVals) override {}

    const std::string& headerText() const { return headerText_; }
    const std::string& subheaderText() const { return subheaderText_; }
    KVTVictoryAnimation::VictoryColor color() const { return color_; }

protected:
    KVTVictoryAnimation* victoryUI() const { return view_.Get(); }
    virtual void ShowVictoryUI();
    virtual void StartAnimation();
    virtual void OnAnimationComplete();

private:
    Engine::Handle<KVTVictoryAnimation> view_;
    std::string headerText_;
    std::string subheaderText_;
    KVTVictoryAnimation::VictoryColor color_;
    FontSizes standardFontSize_;
    FontSizes smallFontSize_;
    std::function<void()> onSequenceComplete_;
    KVTTweenerPtr sequenceTweener_;
};

}  // namespace KVT::UI
