/*
 * Keeps one layout's cards in step with a list of events. A card is either paired with its event
 * in activeEventInstanceCards or hidden on eventCardsStack for reuse, and Configure moves cards
 * between the two before it instantiates new ones. A tap on a card comes back through
 * HandleEventSelected to the callback the controller set. Badges are a separate pass over the
 * active cards, so UpdateEventHubBadges has to follow Configure.
 */
#include "events/hub/KVTEventsHubElements.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "events/framework/KVTIEventInstance.h"
#include "foundations/engine_bound/extensions/ScrollRectExtensions.h"

namespace KVT::Events::UI {

void KVTEventsHubElements::DescribeFields(Engine::FieldTable<KVTEventsHubElements>& t) {
    // The base's fields go into the same table, so a layout's data can set both.
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    using E = KVTEventsHubElements;
    t.Field("buttonClose", &E::buttonClose)
        .Field("buttonRewardScreen", &E::buttonRewardScreen)
        .Field("hubEventCardPrefab", &E::hubEventCardPrefab)
        .Field("hubCardsContainer", &E::hubCardsContainer)
        .Field("hubScrollRect", &E::hubScrollRect)
        .Field("notificationBadgeEventHubScaleMultiplier",
               &E::notificationBadgeEventHubScaleMultiplier)
        .Field("notificationBadgeEventHubAnchorMin", &E::notificationBadgeEventHubAnchorMin)
        .Field("notificationBadgeEventHubAnchorMax", &E::notificationBadgeEventHubAnchorMax)
        .Field("notificationBadgeEventHubPivot", &E::notificationBadgeEventHubPivot);
}

// Events are matched by shared pointer identity, so an equal event in a new object counts as a
// different one and the old card is released.
void KVTEventsHubElements::CleanUpEvents(const std::vector<InstancePtr>& list) {
    std::erase_if(activeEventInstanceCards, [&](auto& entry) {
        if (std::find(list.begin(), list.end(), entry.first) != list.end()) return false;
        // A card whose object is already gone loses its entry but is not stacked, as there is
        // nothing left to reuse.
        if (auto* card = entry.second.Get()) {
            card->GetObject().SetActive(false);
            eventCardsStack.push(entry.second);
        }
        return true;
    });
}

// Handles of destroyed cards are popped and skipped until a live one turns up. The returned card
// is in neither collection, so the caller must pair it with an event or it can't be reused.
KVTEventsHubEventCard* KVTEventsHubElements::GetInactiveEventCardIfAny() {
    while (!eventCardsStack.empty()) {
        auto handle = eventCardsStack.top();
        eventCardsStack.pop();
        if (auto* card = handle.Get()) return card;
    }
    return nullptr;
}

KVTEventsHubEventCard* KVTEventsHubElements::CardFor(const KVTIEventInstance* instance) const {
    for (const auto& [event, card] : activeEventInstanceCards)
        if (event.get() == instance) return card.Get();
    return nullptr;
}

// Example: with cards for A and D and a new list A, B, C, D's card is hidden and stacked, A keeps
// its own, B takes D's old card and C gets a new instance. The cards then stand in the order A, B,
// C.
void KVTEventsHubElements::Configure(const std::vector<InstancePtr>& list) {
    // Cleaning first puts the released cards on the stack, where the loop below can pick them up
    // instead of instantiating more.
    CleanUpEvents(list);
    auto* container = hubCardsContainer.Get();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& event = list[i];
        KVTEventsHubEventCard* card = CardFor(event.get());
        if (!card) {
            card = GetInactiveEventCardIfAny();
            if (!card && hubEventCardPrefab && container) {
                Engine::Object* made = GetWorld().Instantiate(*hubEventCardPrefab, container);
                card = made ? made->Find<KVTEventsHubEventCard>() : nullptr;
                // Set once, when the card is made; a reused card keeps it. The lambda goes through
                // HandleEventSelected, which reads eventSelected at the time of the tap, so a
                // callback replaced later also reaches old cards.
                if (card)
                    card->SetPlayButtonCallback(
                        [this](const InstancePtr& e) { HandleEventSelected(e); });
            }
            // Without a prefab, a container or a card component in the instance, this event is
            // left out and the rest still get their cards.
            if (!card) continue;
            activeEventInstanceCards.emplace_back(event, card);
        }
        // Filled in before it is activated, so a reused card does not come up with its former
        // event's content.
        card->Configure(event);
        card->GetObject().SetActive(true);
        // The position among the siblings follows the list. activeEventInstanceCards itself is not
        // reordered.
        card->GetObject().SetSiblingIndex(i);
    }
    ScrollToTop();
}

// Cards are hidden and stacked, not destroyed, so the next Configure can fill them again.
void KVTEventsHubElements::ClearAllEventCards() {
    for (auto& [event, handle] : activeEventInstanceCards) {
        if (auto* card = handle.Get()) {
            card->GetObject().SetActive(false);
            eventCardsStack.push(handle);
        }
    }
    activeEventInstanceCards.clear();
}

// The count badge sits on the parent of each card's preview image, pinned
// at the layout's anchor point with its pivot there. It keeps the size of
// its template: the default badge draws its disc on its own rectangle, so
// a rectangle of no size would leave only the number.
void KVTEventsHubElements::UpdateEventHubBadges() {
    for (auto& [event, handle] : activeEventInstanceCards) {
        auto* card = handle.Get();
        auto* preview = card ? card->previewImage.Get() : nullptr;
        Engine::Object* target = preview ? preview->GetObject().Parent() : nullptr;
        if (!target) continue;
        const int number = event->GetEventHubBadgeNumber();
        // Zero or less means no badge at all, not a badge reading 0.
        if (number < 1) {
            if (card->notificationBadge) {
                KVT::UI::KVTBadge::Remove(target);
                // Clearing the handle makes the next positive number attach a fresh badge.
                card->notificationBadge = nullptr;
            }
            continue;
        }
        KVT::UI::KVTBadge* badge = card->notificationBadge.Get();
        if (!badge) {
            badge = KVT::UI::KVTBadge::Attach(target);
            card->notificationBadge = badge;
        }
        if (!badge) continue;
        badge->SetContent(std::to_string(number));
        badge->SetScale(notificationBadgeEventHubScaleMultiplier);
        badge->GetObject().GetTransform().SetLocalRotation(Engine::Quaternion::Identity());
        if (auto* rect = Engine::UI::RectTransform::Of(badge->GetObject())) {
            // With the default anchors, minimum and maximum are the same point, 0.8 of the width
            // and 0.95 of the height, so on a parent 200 wide the badge is pinned at 160.
            rect->SetAnchorMin(notificationBadgeEventHubAnchorMin);
            rect->SetAnchorMax(notificationBadgeEventHubAnchorMax);
            rect->SetPivot(notificationBadgeEventHubPivot);
            rect->SetAnchoredPosition({0, 0});
        }
    }
}

void KVTEventsHubElements::HandleScreenSizeChanged() {
    if (auto* rect = Engine::UI::RectTransform::Of(GetObject())) {
        rect->SetAnchoredPosition({0, 0});
        rect->SetSizeDelta({0, 0});
    }
    ScrollToTop();
    UpdateEventHubBadges();
}

// Runs the same listeners as a real tap, so the back key and the button close the screen in one
// way.
void KVTEventsHubElements::ForceClickCloseButton() {
    if (auto* b = buttonClose.Get()) b->onClick.Invoke();
}

void KVTEventsHubElements::SetCloseButtonCallback(std::function<void()> action) {
    if (auto* b = buttonClose.Get()) {
        // Old listeners go first, so setting the callback again replaces it; otherwise one tap
        // would run both.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(std::move(action));
    }
}

void KVTEventsHubElements::SetRewardScreenButtonCallback(std::function<void()> action) {
    if (auto* b = buttonRewardScreen.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(std::move(action));
    }
}

void KVTEventsHubElements::HandleEventSelected(const InstancePtr& instance) {
    if (eventSelected) eventSelected(instance);
}

void KVTEventsHubElements::ScrollToTop() {
    if (auto* s = hubScrollRect.Get()) Extensions::EngineUI::ResetToTop(*s);
}

}  // namespace KVT::Events::UI
