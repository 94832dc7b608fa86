#pragma once
// The XP step of a won game: the XP banner with "+{0} XP" and its bonus
// lines, the progression bar (when there is one) counting the experience
// in, hidden at the end when asked. It calls back once when the banner's
// clip ends; cancelling hides it without a call back.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Handle.h"
#include "foundations/containers/KVTIntTuple.h"
#include "game/base/services/KVTGameWonExpResult.h"
#include "game/base/winning/KVTWinningSequenceSteps.h"
#include "game/results/KVTVictoryExperienceAnimation.h"

namespace KVT::UI {

class KVTIProgressionView;

class KVTVictoryExperienceAnimationSequence : public Common::KVTIWinningSequence,
                                              public Common::KVTIKindedSequence {
public:
    KVTVictoryExperienceAnimationSequence(KVTVictoryExperienceAnimation& view,
                                          KVTIProgressionView* progression,
                                          std::uint32_t experienceEarned,
                                          KVTVictoryExperienceAnimation::ClipType clipType,
                                          bool shouldHideProgressionUIAtEnd,
                                          Common::KVTIntTuple fontSize,
                                          const Common::KVTGameWonExpResult* result);
    ~KVTVictoryExperienceAnimationSequence() override;

    Common::KVTWinningSequenceKind sequenceKind() const override {
        return Common::KVTWinningSequenceKind::VictoryExperience;
    }
    bool canBeSkipped() const override { return true; }
    // Skipping the banner before it must not hide the experience earned.
    bool canBeAutoSkipped() const override { return false; }
    void StartSequence(std::function<void()> onComplete) override;
    void CancelSequence(bool performCallback, bool immediate) override;
    void SkipSequence() override {}
    float GetDuration() const override;
    void DoFirstUpdate() override {}
    void DoUpdate(Common::KVTTimeVals) override {}

    // The banner's text: "+{0} XP" with the experience earned.
    static std::string ExperienceText(std::uint32_t experience);

private:
    void End(bool callBack);
    // The bar shows the new figures (and goes when asked), then the view goes.
    void CloseShowing();
    // The core audio hook "bonusXPMessageSound", with the longer clip.
    static void PlayBonusSound();

    Engine::Handle<KVTVictoryExperienceAnimation> view_;
    KVTIProgressionView* progression_;
    std::uint32_t experienceEarned_;
    KVTVictoryExperienceAnimation::ClipType clipType_;
    bool hideProgressionAtEnd_;
    Common::KVTIntTuple fontSize_;
    std::optional<Common::KVTGameWonExpResult> result_;
    std::function<void()> onComplete_;
    KVTTweenerPtr clip_;
    // Set once the step ends or is cancelled; shared with the bar's show
    // callback, which may come after the step is gone.
    std::shared_ptr<bool> stopping_ = std::make_shared<bool>(false);
};

}  // namespace KVT::UI
