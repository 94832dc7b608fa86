#pragma once
// The XP bar (KVTProgressionController, with the avatar button when its
// template is the profile's) as the UI manager's progression view: made from
// its template on the UI manager's canvas, hidden until the UI manager shows
// it. Without progression it shows the fallback figures. What the avatar
// button opens and the picture it shows come from the player part once the
// avatar manager exists (RummyPlayPlayer).
//
// The UI manager builds the bar again at its first update and whenever the
// template it wants changes (the profile page becoming viewable). What the
// app's parts add to the bar (the avatar's services, the streak's tracker,
// the particle minimum) they add through DecorateEveryBar, so that each bar
// built later in its place has it too.
#include <functional>
#include <memory>
#include <string>

#include "ui/shell/manager/KVTIProgressionView.h"

namespace Engine {
class Object;
class World;
}  // namespace Engine
namespace Rummy::UI {
class RummyUIManager;
}
namespace TBX::Profile {
class TBXProgressionBarController;
}
namespace KVT::Progression {
class KVTProgressionController;
}

namespace Rummy::App {

class RummyPlayProgressionBar final : public KVT::UI::KVTIProgressionView {
public:
    struct Decorations;
    // Kept by who decorates: while it lives, every bar built in the place of
    // the one decorated gets the decoration too.
    class BarDecoration {
    public:
        ~BarDecoration();
        BarDecoration(const BarDecoration&) = delete;
        BarDecoration& operator=(const BarDecoration&) = delete;

    private:
        friend class RummyPlayProgressionBar;
        BarDecoration(std::weak_ptr<Decorations> d, int k) : decorations(std::move(d)), key(k) {}
        std::weak_ptr<Decorations> decorations;
        int key = 0;
    };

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

    // Runs the decoration on the bar the UI manager shows now (this one, or
    // the one built in its place) and on every bar it builds later.
    [[nodiscard]] std::unique_ptr<BarDecoration> DecorateEveryBar(
        std::function<void(RummyPlayProgressionBar&)> decorate);

    KVT::Progression::KVTProgressionController* bar() const;
    // The bar with the avatar button; none for the framework's bar.
    TBX::Profile::TBXProgressionBarController* avatarBar() const;
    bool IsShowing() const;

    void Init(const KVT::UI::KVTLayout&, const KVT::UI::KVTLayout&) override {}
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& currentLayout) override;
    bool ShouldDoSpecialFullscreenDim() override { return false; }
    void DoFirstUpdate() override {}
    // Advances an award under way.
    void DoUpdate(KVT::Common::KVTTimeVals timeVals) override;
    void Show(bool withInteraction, std::function<void()> onShown) override;
    void Hide(std::function<void()> onHidden) override;
    void SetInteractable(bool interactable) override;
    void BringToFront() override;
    std::optional<float> VisibleHeight() const override;
    void SetGenderSelectionAvailable(bool available) override;
    void SetOnTitleListShown(std::function<void()> action) override;
    Engine::Object* GetCoinIconTransform() const override;
    void Reload() override;
    void ShowTitlesUnlocked() override;
    void SetShortenedGradientVisible(bool visible) override;
    // The award of the bar; the scene points the particles leave from are
    // hidden markers under the bar.
    void AnimateExperience(Engine::Vector3 particlesFrom, std::uint32_t experience) override;
    void StartProgressionAnimation(const std::vector<Engine::Vector3>& startPositions,
                                   std::uint32_t xp, std::function<void()> onComplete) override;
    void CancelAnimation(bool useOnCompleteCallback) override;
    void CancelExperienceAnimation() override { CancelAnimation(false); }
    void CancelProgressionAnimationCompleteCallback() override;
    bool IsAnimating() const;

private:
    // The bar at rest stands within the header's band: where its place and
    // height reach lower, the whole bar is scaled down about the screen's top
    // centre, so that over the table (the play menu shows it there) it covers
    // none of the hand along the top. The scale it was given.
    float FitIntoHeaderBand();

    RummyPlayProgressionBar(Rummy::UI::RummyUIManager& ui,
                            KVT::Progression::KVTProgressionController& bar, bool ownsObject,
                            std::shared_ptr<Decorations> decorations);
    static std::unique_ptr<RummyPlayProgressionBar> Build(Engine::World& world,
                                                          Rummy::UI::RummyUIManager& ui,
                                                          const std::string& templatePath,
                                                          std::shared_ptr<Decorations> decorations);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Rummy::App
