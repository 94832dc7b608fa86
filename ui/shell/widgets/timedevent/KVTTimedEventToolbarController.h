#pragma once
// The timed event's small bar just above the toolbar: its playfield button
// and a message bubble that opens once, the first frame with no view on the
// stack and no loading screen. In portrait the bar slides down with a hidden
// toolbar; in landscape it stays.
//
// Data fields: "layoutPrefabs".
#include <functional>

#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/tween/KVTTweenerBase.h"
#include "ui/shell/widgets/interfaces/KVTITimedEventToolbar.h"
#include "ui/shell/widgets/timedevent/KVTTimedEventToolbarElements.h"

namespace KVT::UI {

class KVTTimedEventToolbarController : public KVTMultiLayoutUI<KVTTimedEventToolbarElements>,
                                       public virtual KVTITimedEventToolbar {
public:
    static constexpr float TOGGLE_ANIMATION_DURATION = 0.25f;
    static constexpr float TOGGLE_ANIMATION_DELAY = 0.0f;

    static void DescribeFields(Engine::FieldTable<KVTTimedEventToolbarController>& t) {
        KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTTimedEventToolbarElements>>());
    }

    using KVTMultiLayoutUI::Init;
    // Every element's own set-up (the button's taps and place).
    void Init();
    void InitElements() override { Init(); }
    Engine::Object& gameObject() override { return GetObject(); }
    void SetToggleTravelDistance(float distance) override { toggleTravelDistance = distance; }
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void HandleScreenSizeChanged(const KVTLayout& currentLayout) override;
    virtual bool CanShowPlayfieldMessageToast() const;
    bool BlocksScreenPoint(Engine::Vector2 screenPos, const Engine::Camera* uiCam) const override;
    void HandlePlayfieldButtonMessageAnimation();
    void SetButtonsInteraction(bool canInteract) override;
    float GetHeight() const override;
    float GetToolbarOffset() const override;
    void HandleSwitchButtonPosition(bool isPortrait);
    bool CanTogglePlayfieldBar() const { return !toggleAnimation; }
    // A request during a running slide is dropped, and nothing moves in
    // landscape; in both cases the caller's completion still runs at once, so
    // a caller waiting on it is never left hanging.
    void TogglePlayfieldToolbar(bool toolbarShowing, std::function<void()> onCompletion) override;

    bool isToolbarShowing = true;
    float toggleTravelDistance = 0.0f;
    KVTTweenerPtr toggleAnimation;
    bool shown = false;

protected:
    void OnDestroyed() override;
};

}  // namespace KVT::UI
