#pragma once
// A toast that grows out of the circular events button on the playfield as
// a strip to its left or right (chosen by the button's side), scaled open
// from zero width. The event variant attaches itself under the button each
// time it is shown; when the button is missing, hidden or faces the other
// orientation on a phone, it stays hidden and the toast just runs its time.
//
// Data fields: those of KVTToastElement, "leftPosition", "rightPosition",
// "toastLabelLeftPosition", "circle".
#include "ui/controls/toasts/KVTToastController.h"
#include "ui/controls/toasts/KVTToastManager.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::UI {

class KVTPlayfieldButtonToastElement : public KVTToastElement {
public:
    static constexpr float TOAST_DELAY = 0.2f;
    static constexpr float TOAST_DURATION = 0.2f;
    static void DescribeFields(Engine::FieldTable<KVTPlayfieldButtonToastElement>& t);

    void SetToastText(const KVTToastConfig& config) override;
    void HandleToastForAnimation(const KVTToastManager::ToastDisplayInfo& info);
    void StartSlideAnimation();
    void AdjustClickableAreaToToastRect();
    void CancelTweener();
    const KVTTweenerPtr& currentToastTweener() const { return _currentToastTweener; }

    Engine::Handle<Engine::UI::RectTransform> toastRect;
    Engine::Handle<Engine::UI::RectTransform> leftPosition;
    Engine::Handle<Engine::UI::RectTransform> rightPosition;
    Engine::Handle<Engine::UI::Label> toastLabelLeftPosition;
    Engine::Handle<Engine::Object> circle;

protected:
    void OnDestroyed() override;

private:
    KVTTweenerPtr _currentToastTweener;
};

class KVTEventPlayfieldButtonToastElement : public KVTPlayfieldButtonToastElement {
public:
    static void DescribeFields(Engine::FieldTable<KVTEventPlayfieldButtonToastElement>& t);

    using KVTToastElement::ConfigToast;
    void ConfigToast(const KVTToastConfig& config) override;
    bool AttachToastToPlayfieldButton();
};

// Cancels the grow tween of its elements on a screen change and when it is
// dismissed as a view.
class KVTPlayfieldButtonToastController : public KVTToastController {
public:
    static void DescribeFields(Engine::FieldTable<KVTPlayfieldButtonToastController>& t) {
        auto base = t.As<KVTToastController>();
        KVTToastController::DescribeFields(base);
    }
    virtual void CancelPlayfieldButtonToastTweener();
    void HandleScreenSizeChanged(const KVTLayout& layout) override;
    void ViewWasDismissed() override;
};

}  // namespace KVT::UI
