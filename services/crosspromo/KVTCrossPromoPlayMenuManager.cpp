/*
 * Places a promotion button in a play menu and tracks it by the menu's address. Attaching picks
 * the first template whose layout matches the menu, builds it under the given group and records a
 * handle, then fills it from `currentPromo`. Detaching destroys every tracked button and empties
 * the map. The tracking link senders read the same `currentPromo`, so it must be set before any of
 * this has an effect on what is shown or sent.
 */
#include "services/crosspromo/KVTCrossPromoPlayMenuManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "services/crosspromo/KVTCrossPromoManager.h"
#include "ui/menus/playmenu/KVTPlayMenuController.h"

namespace KVT::CrossPromotion {

namespace {

// The layout the template's button component names ("any" without one).
UI::KVTLayout TemplateLayout(const Engine::ObjectTemplate& tmpl) {
    // Reads the layout from the template's JSON without building an object; only the first entry
    // of "objects" is searched.
    UI::KVTLayout layout;
    const auto& doc = tmpl.Document();
    const auto objects = doc.find("objects");
    if (objects == doc.end() || !objects->is_array() || objects->empty()) return layout;
    const auto components = (*objects)[0].find("components");
    if (components == (*objects)[0].end() || !components->is_array()) return layout;
    for (const auto& c : *components) {
        if (c.value("type", "") != "KVTCrossPromoPlayMenuButtonUI") continue;
        const auto type = c.find("layoutType");
        // A missing or malformed field ends the search and keeps the layout found so far, which is
        // the default one for a single button component.
        if (type == c.end() || !type->is_array() || type->size() != 4) break;
        using L = UI::KVTLayout;
        // The four numbers are device, orientation, aspect ratio and platform, in that order.
        layout = L(static_cast<L::LayoutDevices>((*type)[0].get<int>()),
                   static_cast<L::LayoutOrientations>((*type)[1].get<int>()),
                   static_cast<L::LayoutAspectRatios>((*type)[2].get<int>()),
                   static_cast<L::LayoutPlatforms>((*type)[3].get<int>()));
    }
    return layout;
}

}  // namespace

void KVTCrossPromoPlayMenuManager::AttachCrossPromoButtonIfNeeded(UI::KVTPlayMenuElements& layout,
                                                                  Engine::Object& layoutGroup) {
    if (!featureSupported || !ReadyToShowPromotion()) return;
    // The `contains` test keeps `operator[]` from adding an entry for an unknown menu. An entry
    // whose button is gone does not count, so a new button is built and replaces it.
    if (activeInstances.contains(&layout) && activeInstances[&layout].Get()) return;
    // The first match wins, so the order of `layoutPrefabs` decides between templates that both
    // fit.
    for (const auto& tmpl : layoutPrefabs) {
        if (!tmpl) continue;
        const UI::KVTLayout type = TemplateLayout(*tmpl);
        if (!UI::KVTLayout::IsMatch(&type, &layout.layoutType())) continue;
        Engine::Object* built = layoutGroup.GetWorld().Instantiate(*tmpl, &layoutGroup);
        auto* button = built ? built->Find<KVTCrossPromoPlayMenuButtonUI>() : nullptr;
        if (!button) return;
        built->SetAsFirstSibling();
        // Recorded before the button is filled, so an override of UpdatePromotionUI already sees
        // it as active.
        activeInstances[&layout] = Engine::Handle<KVTCrossPromoPlayMenuButtonUI>(button);
        UpdatePromotionUI(*button);
        return;
    }
}

void KVTCrossPromoPlayMenuManager::DetachCrossPromoButton() {
    if (!featureSupported) return;
    for (auto& [layout, handle] : activeInstances)
        if (auto* button = handle.Get())
            button->GetObject().GetWorld().Destroy(button->GetObject());
    // The keys are plain menu pointers, so none may stay behind once the menus go.
    activeInstances.clear();
}

bool KVTCrossPromoPlayMenuManager::IsCrossPromoButtonActive(
    const UI::KVTPlayMenuElements& layout) const {
    auto it = activeInstances.find(&layout);
    return it != activeInstances.end() && it->second.Get() != nullptr;
}

// Fields the promotion leaves empty are skipped, and the button keeps what it already shows there,
// be it the template's own content or that of an earlier promotion.
void KVTCrossPromoPlayMenuManager::UpdatePromotionUI(KVTCrossPromoPlayMenuButtonUI& button) {
    // This copy of the pointer keeps the promotion alive even if an overridden hook replaces
    // `currentPromo` meanwhile.
    const auto promo = currentPromo;
    if (!promo) return;
    if (!promo->appIcon.empty()) button.SetAppIcon(promo->appIcon);
    if (!promo->mainText.empty()) button.SetMainText(promo->mainText);
    if (promo->backgroundColor) button.SetBackgroundColor(*promo->backgroundColor);
    if (promo->downloadButtonColor) button.SetDownloadButtonColor(*promo->downloadButtonColor);
    if (!promo->overrideButtonText.empty()) button.SetDownloadButtonText(promo->overrideButtonText);
    // Goes through the virtual method rather than straight to the button, so a subclass can choose
    // the picture.
    if (!promo->secondaryIcon.empty()) SetCrossPromoSecondaryIcon(button, promo->secondaryIcon);
    if (promo->clickAction) button.SetClickAction(promo->clickAction);
}

// Sends the Android link of the current promotion; without a promotion or a manager nothing is
// sent.
void KVTCrossPromoPlayMenuManager::TrySendQVXClickEvent() {
    if (currentPromo)
        if (auto* manager = KVTCrossPromoManager::instance())
            manager->TryPopulateAndSendHardcodedQVXLink(currentPromo->qvxClickLinkAndroid);
}

void KVTCrossPromoPlayMenuManager::TrySendQVXImpressionEvent() {
    if (currentPromo)
        if (auto* manager = KVTCrossPromoManager::instance())
            manager->TryPopulateAndSendHardcodedQVXLink(currentPromo->qvxImpressionLinkAndroid);
}

}  // namespace KVT::CrossPromotion
