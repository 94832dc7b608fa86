#pragma once
// One layout of the events hub screen: the close and rewards buttons and the
// scrolling list of event cards, one per listed event, reused from a stack.
//
// Data fields: those of the layout element base, "buttonClose",
// "buttonRewardScreen" (KVTTMPButton ids), "hubEventCardPrefab" (a template
// path), "hubCardsContainer" (Object id), "hubScrollRect" (ScrollRect id),
// "notificationBadgeEventHubScaleMultiplier", "notificationBadgeEventHubAnchorMin",
// "notificationBadgeEventHubAnchorMax", "notificationBadgeEventHubPivot".
#include <functional>
#include <map>
#include <memory>
#include <stack>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ScrollRect.h"
#include "events/hub/KVTEventsHubEventCard.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"

namespace KVT::Events::UI {

class KVTEventsHubElements : public KVT::UI::KVTMultiLayoutElementBase {
public:
    using InstancePtr = std::shared_ptr<KVTIEventInstance>;
    static void DescribeFields(Engine::FieldTable<KVTEventsHubElements>& t);

    void Configure(const std::vector<InstancePtr>& list);
    // Events not in the list lose their cards.
    void CleanUpEvents(const std::vector<InstancePtr>& list);
    void ClearAllEventCards();
    void UpdateEventHubBadges();
    void HandleScreenSizeChanged();
    void ForceClickCloseButton();
    void SetCloseButtonCallback(std::function<void()> action);
    void SetRewardScreenButtonCallback(std::function<void()> action);
    void SetSelectButtonClickedCallback(std::function<void(const InstancePtr&)> callback) {
        eventSelected = std::move(callback);
    }
    void HandleEventSelected(const InstancePtr& instance);
    KVT::UI::KVTTMPButton* GetRewardsButton() const { return buttonRewardScreen.Get(); }
    KVTEventsHubEventCard* GetInactiveEventCardIfAny();
    // The card of a listed event, or none.
    KVTEventsHubEventCard* CardFor(const KVTIEventInstance* instance) const;
    std::size_t activeCardCount() const { return activeEventInstanceCards.size(); }

    Engine::Handle<KVT::UI::KVTTMPButton> buttonClose, buttonRewardScreen;
    Engine::ResourceHandle<Engine::ObjectTemplate> hubEventCardPrefab;
    Engine::Handle<Engine::Object> hubCardsContainer;
    Engine::Handle<Engine::UI::ScrollRect> hubScrollRect;
    float notificationBadgeEventHubScaleMultiplier = 1.4f;
    Engine::Vector2 notificationBadgeEventHubAnchorMin{0.8f, 0.95f};
    Engine::Vector2 notificationBadgeEventHubAnchorMax{0.8f, 0.95f};
    Engine::Vector2 notificationBadgeEventHubPivot{0, 0};

private:
    void ScrollToTop();

    std::stack<Engine::Handle<KVTEventsHubEventCard>> eventCardsStack;
    std::vector<std::pair<InstancePtr, Engine::Handle<KVTEventsHubEventCard>>>
        activeEventInstanceCards;
    std::function<void(const InstancePtr&)> eventSelected;
};

}  // namespace KVT::Events::UI
