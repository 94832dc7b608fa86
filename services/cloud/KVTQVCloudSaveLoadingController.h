#pragma once
// The notice the server-hosted cloud client shows while it takes the player
// to data loaded from the cloud: a loading text with a row of dots that grows
// by one every half second of game time (up to six, then none again), over a
// dimmer. Neither the back key nor a tap on the dimmer closes it; the client
// dismisses it, and its action runs once when it has gone.
#include <functional>
#include <string>

#include "engine/ui/Label.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace KVT::UI {

class KVTQVCloudSaveLoadingElements : public KVTMultiLayoutElementBase {
public:
    static constexpr int MAX_DOTS = 6;
    static constexpr float SECONDS_PER_DOT = 0.5f;

    static void DescribeFields(Engine::FieldTable<KVTQVCloudSaveLoadingElements>& t);
    // The description without dots.
    void Init();
    // One frame of the dot row.
    void Animate(float deltaGameTime);

    Engine::Handle<Engine::UI::Label> animatedText;
    int dotCounter = 0;
    float timePassedSinceAnimationUpdate = 0.0f;
};

class KVTQVCloudSaveLoadingController : public KVTMultiLayoutUI<KVTQVCloudSaveLoadingElements>,
                                        public virtual KVTIDimmableView {
public:
    static constexpr const char* DESCRIPTION_KEY = "CLOUD_SAVE_NOW_LOADING_POPUP_DESCRIPTION";

    static constexpr float SECONDS_SHOWN = 5.0f;
    // Made from its template, initialised with the action, shown, and
    // dismissed five seconds later (on the timer manager); none without the
    // template.
    static KVTQVCloudSaveLoadingController* Show(KVTUIManagerBaseCore& manager,
                                                 Engine::World& world,
                                                 const std::string& templatePath,
                                                 std::function<void()> onViewDismissed);

    static void DescribeFields(Engine::FieldTable<KVTQVCloudSaveLoadingController>& t);
    void Init(std::function<void()> onViewDismissed);
    using KVTMultiLayoutUI::Init;

    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override { return false; }
    const KVTPresentationParams* GetPresentationParams() override;
    Engine::Object* GetPresentationTarget() override;
    KVTBackgroundDimmer* dimmer() override { return bgDim.Get(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return false; }
    void ViewDismissedByClickingDimmer() override {}

    Engine::Handle<KVTBackgroundDimmer> bgDim;
    std::function<void()> onViewDismissed;
};

}  // namespace KVT::UI
