#pragma once
// The jigsaw board's first-time overlay: a full-screen explanation that
// fades in over 0.25 s, accepts one tap only once visible, fades out over
// 0.25 s and then dismisses itself. The back key does not close it, except
// when its template lacks the tap area or its canvas group: such an overlay
// could never be closed, so the back key dismisses it.
//
// Data fields: "layoutPrefabs" (controller); those of the layout element
// base, "ftueScreen" (Button id) and "localizedLabels" (Label ids whose
// template text is a text key) (elements).
#include <functional>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/popups/KVTIPopup.h"

namespace Engine::UI {
class Button;
class CanvasGroup;
}  // namespace Engine::UI

namespace KVT::Events::Jigsaw {

class KVTJigsawFtueElements : public KVT::UI::KVTMultiLayoutElementBase {
public:
    static constexpr float FADE_DURATION = 0.25f;
    static void DescribeFields(Engine::FieldTable<KVTJigsawFtueElements>& t);

    void ShowPuzzleEventFTUE(std::function<void()> dismissStep);
    void OnFTUEPressed();
    void DoUpdate(float seconds);
    // Both the tap area and its canvas group exist.
    bool CanBeTapped();

    Engine::Handle<Engine::UI::Button> ftueScreen;
    std::vector<Engine::Handle<Engine::UI::Label>> localizedLabels;
    Engine::Handle<Engine::UI::CanvasGroup> ftueCanvasGroup;
    std::function<void()> onDismiss;
    std::function<void(std::string_view)> playSound;

protected:
    void OnCreated() override;

private:
    enum class Fade { None, In, Out };
    Fade fade_ = Fade::None;
    float elapsed_ = 0;
    bool listening_ = false;
    bool pressed_ = false;
};

class KVTJigsawFtueController : public KVT::UI::KVTMultiLayoutUI<KVTJigsawFtueElements>,
                                public virtual KVT::UI::KVTIPresentableUIView,
                                public virtual KVT::UI::Popups::KVTIPopup {
public:
    static void DescribeFields(Engine::FieldTable<KVTJigsawFtueController>& t);

    void SetDismissCallback(std::function<void()> callback) {
        onFTUEDismissed = std::move(callback);
    }
    // Dismisses the overlay through the UI manager (set by whoever shows it).
    void DismissView() {
        if (dismissThroughUIManager) dismissThroughUIManager();
    }
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void ViewWillBeShown() override {}
    void ViewWasShown() override;
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override;
    const KVT::UI::KVTPresentationParams* GetPresentationParams() override;
    Engine::Object* GetPresentationTarget() override;

    std::function<void()> onFTUEDismissed;
    std::function<void()> dismissThroughUIManager;
    std::function<void(std::string_view)> playSound;

private:
    bool dismissRequested_ = false;
};

}  // namespace KVT::Events::Jigsaw
