#pragma once
// Two rigged card figures side by side in one view: the first figure's
// camera films both through a wider sensor, the second's is switched off,
// and the figures stand a quarter of the view's width left and right of the
// middle. The step ends when every figure has ended; a longer figure is
// cancelled so that both slide out together.
#include <functional>
#include <memory>
#include <vector>

#include "game/base/winning/KVTWinningAnimationBase.h"

namespace KVT::Common {

class KVTWinningAnimationRigged3DModel;

class KVTWinningAnimationMultipleRigged3DModels : public KVTWinningAnimationBase {
public:
    struct Part {
        std::string prefabPath;
        std::string clipPath;
        float loopAnimationForTime = 0.0f;
        float modelYRotation = 0.0f;
    };
    KVTWinningAnimationMultipleRigged3DModels(KVTDeck* deck, Engine::Rect playfieldRect,
                                              Engine::Rect screenRect, Engine::Rect cardRect,
                                              const std::vector<Part>& parts,
                                              float cameraSensorSizeMultiplier);

    bool isDisplayingPreview() const override { return _isDisplayingPreview; }
    void setDisplayingPreview(bool value) override;
    float GetDuration() const override { return animationDuration; }
    void Initialize(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                    Engine::Rect cardRect) override;
    void StartSequence(std::function<void()> onComplete) override;
    void CancelSequence(bool performCallback, bool immediate) override;
    void DoUpdate(KVTTimeVals timeVals) override;
    // A part has ended.
    void CompleteSequence();

    float animationDuration = 0.0f;
    std::vector<std::shared_ptr<KVTWinningAnimationRigged3DModel>> winningAnimationRigged3DModels;
    int animationsCompleted = 0;
    float cameraSensorSizeMultiplier = 1.0f;
    bool _isDisplayingPreview = false;

private:
    // Per part: the real-time countdown that cancels it early.
    std::vector<KVTWinningAnimationCountdown> partTimers_;
};

}  // namespace KVT::Common
