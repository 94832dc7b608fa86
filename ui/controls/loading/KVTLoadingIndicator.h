#pragma once
// The full-screen loading indicator: a tap blocker at once, the spinner after
// a delay while at least one loading operation runs, optionally cancellable.
// Operations are counted by id (ids start at 1 and are never reused); the UI
// manager shows and dismisses the indicator as a stacked view through
// `setVisibilityDelegate`. An id that is not running is ignored by
// StopLoading, so a stray stop cannot hide the blocker of another operation.
//
// Data fields: "inputBlocker", "visuals", "optionalTextLabel",
// "safeAreaContainer", "cancelButton", "presentationTarget", "present",
// "dismiss".
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "ui/framework/views/KVTPresentationParams.h"
#include "ui/framework/views/KVTViewInterfaces.h"

namespace KVT::UI {

class KVTLoadingIndicator : public Engine::Component, public virtual KVTIPresentableUIView {
public:
    using OnLoadingCancelled = std::function<void()>;
    static constexpr unsigned OPERATION_ID_START_INDEX = 1;
    static constexpr float DEFAULT_DISPLAY_DELAY = 0.5f;

    static void DescribeFields(Engine::FieldTable<KVTLoadingIndicator>& t);

    unsigned StartLoading(OnLoadingCancelled callback, float showDelay, bool cancelable,
                          bool isAdPlacement);
    void StopLoading(unsigned id);
    void CancelLoading();
    void SetVisualsActive(bool active);
    void SetInputBlockerActive(bool active);
    bool LoadingFrameRateBlocker() const { return numLoadingOperations > 0; }

    void DoFirstUpdate() override {}
    void DoUpdate(Common::KVTTimeVals) override {}
    void ViewWillBeShown() override;
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override;
    void ViewWasDismissed() override {}
    bool HandleBackButtonPressed() override;
    const KVTPresentationParams* GetPresentationParams() override { return &presentationParams; }
    Engine::Object* GetPresentationTarget() override { return presentationTarget.Get(); }

    int numLoadingOperations = 0;
    unsigned operationId = OPERATION_ID_START_INDEX;
    Engine::Handle<Engine::Object> inputBlocker;
    Engine::Handle<Engine::Object> visuals;
    Engine::Handle<Engine::UI::Label> optionalTextLabel;
    Engine::Handle<Engine::UI::RectTransform> safeAreaContainer;
    Engine::Handle<Engine::UI::Button> cancelButton;
    Engine::Handle<Engine::Object> presentationTarget;
    KVTPresentationParams presentationParams;
    std::map<unsigned, OnLoadingCancelled> cancellationCallbacks;
    std::function<void(bool)> setVisibilityDelegate;
    bool cancelable = true;
    std::set<unsigned> cancelDisabledOperationIds;

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    void WireCancelButton();
    void ShowStep();
    void StopShowTimer();
    void SetVisibility(bool visible);
    void RemoveFrameRateBlocker();

    std::shared_ptr<Timer::KVTCountdownTimer> showDelayTimer;
    std::set<unsigned> runningIds;
    int frameRateBlockerId = 0;
    bool cancelWired = false;
};

}  // namespace KVT::UI
