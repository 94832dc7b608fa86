/*
 * Holds one boost for the play menu and builds a widget for it per menu layout. Assignment and
 * display are separate: the boost manager hands over the boost through TryAssignBoost, and
 * TryShowForLayout later creates the widget for the layout it is given. The held boost and the
 * widget list are the shared state, and Clear drops both together before telling the menu.
 */
#include "meta/boosts/ui/TBXBoostWidgetTrackerPlayMenu.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "meta/boosts/TBXBoostManager.h"
#include "meta/boosts/ui/TBXBoostWidgetInstantiate.h"
#include "meta/boosts/ui/TBXPlayMenuBoostWidgetUI.h"

namespace TBX::Boosts {

using KVT::UI::KVTLayout;

TBXBoostWidgetTrackerPlayMenu::TBXBoostWidgetTrackerPlayMenu(
    KVT::UI::KVTPlayMenuController* argPlayMenu)
    : playMenu(argPlayMenu) {}

TBXBoostWidgetTrackerPlayMenu::~TBXBoostWidgetTrackerPlayMenu() {
    if (auto* manager = TBXBoostManager::instance()) {
        const auto& trackers = manager->activeWidgetTrackers();
        // The manager lists trackers by plain pointer, so one that is still subscribed has to
        // leave the list before its memory goes.
        if (std::find(trackers.begin(), trackers.end(), this) != trackers.end())
            manager->UnsubscribeTracker(this);
    }
}

void TBXBoostWidgetTrackerPlayMenu::Subscribe() {
    if (auto* manager = TBXBoostManager::instance()) manager->SubscribeTracker(this);
}

void TBXBoostWidgetTrackerPlayMenu::Unsubscribe() {
    if (auto* manager = TBXBoostManager::instance()) manager->UnsubscribeTracker(this);
}

std::string TBXBoostWidgetTrackerPlayMenu::GetLocationStringKey() const {
    return TBXBoostManager::PLAY_MENU_WIDGET_TRACKER_KEY;
}

TBXPlayMenuBoostWidgetUI* TBXBoostWidgetTrackerPlayMenu::WidgetFor(const KVTLayout& layout) const {
    // An entry whose widget was destroyed elsewhere yields null, so that layout counts as not
    // showing.
    for (const auto& [l, w] : widgets)
        if (l == layout) return w.Get();
    return nullptr;
}

bool TBXBoostWidgetTrackerPlayMenu::TryAssignBoost(const TBXActiveBoost& boost) {
    if (activeBoost) return false;
    // The tracker keeps its own copy because widgets may be made much later, when a layout asks
    // for one. Unlike a template check, this accepts a boost of any kind.
    activeBoost.emplace(boost);
    return true;
}

bool TBXBoostWidgetTrackerPlayMenu::TryShowForLayout(KVT::UI::KVTPlayMenuElements& layout,
                                                     Engine::Object& parent) {
    // Refusing a layout that already has a live widget keeps repeated calls from stacking
    // duplicates in the menu.
    if (!activeBoost || WidgetFor(layout.layoutType())) return false;
    const auto prefab = activeBoost->TryGetPlayMenuPrefabToInstantiate(layout.layoutType());
    if (!prefab) return false;
    // The helper returns the general boost widget, while the button backgrounds exist on the play
    // menu kind, so another kind is not accepted.
    auto* made = dynamic_cast<TBXPlayMenuBoostWidgetUI*>(InstantiateBoostWidget(*prefab, parent));
    if (!made) return false;
    made->Init(activeBoost->boostTypeKey(), activeBoost->expirationTime);
    // The top of the play menu's buttons.
    made->GetObject().SetAsFirstSibling();
    widgets.emplace_back(layout.layoutType(), made);
    return true;
}

bool TBXBoostWidgetTrackerPlayMenu::IsShowing(KVT::UI::KVTPlayMenuElements& layout) {
    return activeBoost && WidgetFor(layout.layoutType());
}

void TBXBoostWidgetTrackerPlayMenu::UpdateForTopButtonStatus(KVT::UI::KVTPlayMenuElements& layout,
                                                             bool isTopButton) {
    if (!IsShowing(layout)) return;
    // IsShowing has just found a live widget for this layout, so the pointer is not null here.
    auto* w = WidgetFor(layout.layoutType());
    if (auto* top = w->topButtonBackground.Get()) top->SetActive(isTopButton);
    if (auto* mid = w->midButtonBackground.Get()) mid->SetActive(!isTopButton);
}

void TBXBoostWidgetTrackerPlayMenu::TryUpdateTimer(KVT::System::DateTime expirationTime) {
    for (const auto& [layout, handle] : widgets)
        if (auto* w = handle.Get(); w && w->TryUpdateTimer(expirationTime)) {
            // All widgets show the same boost, so the first to report expiry ends them all. Clear
            // empties the list being walked, which is why the loop must return at once.
            Clear();
            return;
        }
}

void TBXBoostWidgetTrackerPlayMenu::Clear() {
    activeBoost.reset();
    for (auto& [layout, handle] : widgets)
        if (auto* w = handle.Get()) w->GetObject().GetWorld().Destroy(w->GetObject());
    widgets.clear();
    // The menu is told last, so if it asks IsShowing while restyling, the answer is already false.
    if (auto* menu = playMenu.Get()) menu->OnPlayMenuWidgetRemoved(this);
}

void TBXBoostWidgetTrackerPlayMenu::HandleScreenSizeChanged(const KVTLayout& layout) {
    if (!activeBoost) return;
    for (const auto& [l, handle] : widgets)
        if (auto* w = handle.Get(); w && KVTLayout::IsMatch(&l, &layout))
            w->HandleScreenSizeChanged(layout);
}

std::optional<std::string> TBXBoostWidgetTrackerPlayMenu::GetBoostType() const {
    if (activeBoost) return activeBoost->boostTypeKey();
    return std::nullopt;
}

}  // namespace TBX::Boosts
