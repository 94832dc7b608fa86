#pragma once
// The events hub screen: a full-screen popup listing the current events as
// cards, with close and rewards buttons. While open it drops, once a second
// of real time, the cards of events that left the hub's list; it destroys
// its scene object once dismissed. The back key presses the close button.
//
// Data fields: "layoutPrefabs".
#include <functional>
#include <memory>
#include <vector>

#include "events/hub/KVTEventsHubElements.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/views/KVTViewInterfaces.h"

namespace KVT::Events::UI {

class KVTEventsHubController : public KVT::UI::KVTMultiLayoutUI<KVTEventsHubElements>,
                               public virtual KVT::UI::KVTIPresentableUIView,
                               public KVT::UI::KVTIFullScreenCover {
public:
    using InstancePtr = std::shared_ptr<KVTIEventInstance>;
    static constexpr float UPDATE_INTERVAL = 1.0f;
    static void DescribeFields(Engine::FieldTable<KVTEventsHubController>& t);

    void SetUpEventsHubButtonCallback(std::function<void()> close, std::function<void()> rewards,
                                      std::function<void(const InstancePtr&)> eventSelected);
    void ConfigureEventInstances(const std::vector<InstancePtr>& list);
    void CleanUpEvents(const std::vector<InstancePtr>& list);
    void UpdateEventHubBadges();
    void ClearAllEventCards();

    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) override;
    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override;
    const KVT::UI::KVTPresentationParams* GetPresentationParams() override;
    Engine::Object* GetPresentationTarget() override;
    bool IsCovering() override;

private:
    float timeElapsed = 0.0f;
    float lastUpdateTime = 0.0f;
};

}  // namespace KVT::Events::UI
