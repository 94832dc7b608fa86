#pragma once
// The XP bar with the avatar button as the UI manager's progression view:
// made from its template on the UI manager's canvas, hidden until the UI
// manager shows it. Without progression it shows the fallback figures.
// What the avatar button opens and the picture it shows come from the
// player part once the avatar manager exists (RummyPlayPlayer).
#include <memory>
#include <string>

#include "ui/shell/manager/KVTIProgressionView.h"

namespace Engine {
class World;
}
namespace Rummy::UI {
class RummyUIManager;
}
namespace TBX::Profile {
class TBXProgressionBarController;
}

namespace Rummy::App {

class RummyPlayProgressionBar final : public KVT::UI::KVTIProgressionView {
public:
    // The bar with the avatar button, given to the UI manager as its bar
    // (while no progression manager has it build its own); none when the
    // template is missing.
    static std::unique_ptr<RummyPlayProgressionBar> Attach(Engine::World& world,
                                                           Rummy::UI::RummyUIManager& ui);
    // The UI manager's builder of its own bar: a view of the template at the
    // path; the bar's scene object goes with the view. None when it is missing.
    static std::unique_ptr<RummyPlayProgressionBar> Build(Engine::World& world,
                                                          Rummy::UI::RummyUIManager& ui,
                                                          const std::string& templatePath);
    ~RummyPlayProgressionBar() override;
    RummyPlayProgressionBar(const RummyPlayProgressionBar&) = delete;
    RummyPlayProgressionBar& operator=(const RummyPlayProgressionBar&) = delete;

    TBX::Profile::TBXProgressionBarController* bar() const;
    bool IsShowing() const;

    void Init(const KVT::UI::KVTLayout&, const KVT::UI::KVTLayout&) override {}
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& currentLayout) override;
    bool ShouldDoSpecialFullscreenDim() override { return false; }
    void DoFirstUpdate() override {}
    void DoUpdate(KVT::Common::KVTTimeVals) override {}
    void Show(bool withInteraction, std::function<void()> onShown) override;
    void Hide(std::function<void()> onHidden) override;
    void SetInteractable(bool interactable) override;
    void BringToFront() override;
    void SetGenderSelectionAvailable(bool available) override;

private:
    RummyPlayProgressionBar(Rummy::UI::RummyUIManager& ui,
                            TBX::Profile::TBXProgressionBarController& bar, bool ownsObject);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Rummy::App
