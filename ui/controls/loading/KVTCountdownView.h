#pragma once
// An animated countdown (3, 2, 1, go), one second a step, with an optional
// sound per step. Each number plays a one-second pulse on the number
// object; the go step plays one on the go object.
//
// Data fields: "countdownAnimator" (the number object), "countdownLabel",
// "goAnimator" (the go object).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/ui/Label.h"
#include "ui/framework/tween/KVTTweenerBase.h"
#include "ui/framework/views/KVTViewInterfaces.h"

namespace KVT::UI {

class KVTCountdownView : public Engine::Component, public virtual KVTIPresentableUIView {
public:
    static constexpr float STEP_DURATION = 1.0f;

    static void DescribeFields(Engine::FieldTable<KVTCountdownView>& t);

    void StartCountdown(int seconds, std::function<void()> onComplete);
    // One audio hook name per step, in order; played through the host.
    void InitializeCountdownSounds(std::vector<std::string> sounds);

    void DoFirstUpdate() override {}
    void DoUpdate(Common::KVTTimeVals) override {}
    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override { return false; }
    const KVTPresentationParams* GetPresentationParams() override { return nullptr; }
    Engine::Object* GetPresentationTarget() override { return nullptr; }

    Engine::Handle<Engine::Object> countdownAnimator;
    Engine::Handle<Engine::UI::Label> countdownLabel;
    Engine::Handle<Engine::Object> goAnimator;
    int numCountDownSeconds = 0;
    int totalCountDownSeconds = 0;
    std::function<void()> onCountDownComplete;
    std::vector<std::string> countdownSounds;

protected:
    void OnDestroyed() override;

private:
    void Step();
    void End();
    void Play(Engine::Object* target, std::function<void()> then);

    KVTTweenerPtr clipTweener;
};

}  // namespace KVT::UI
