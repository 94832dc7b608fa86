/*
 * Builds the toggle bar of the customizations page and keeps pages, footers and badges in step
 * with the chosen tab. Init comes first and records the tab order in toggleTabs; the toggles are
 * populated in that same order, so a toggle's index and a position in toggleTabs mean the same
 * tab. A change in the group travels as an index, becomes an Options value and goes out through
 * onSelected. Pages and footers change only when UpdateViewFromToggleChange is called with that
 * tab. Engine objects are held through handles and checked at each use.
 */
#include "player/screens/TBXPlayerProfileCustomizationsToggleMenuView.h"

#include <algorithm>
#include <exception>

#include "content/localization/KVTLocalization.h"
#include "engine/core/FieldTable.h"
#include "engine/core/World.h"
#include "foundations/logging/KVTLogger.h"

namespace TBX::Profile {

using KVT::Content::KVTLocalization;
using KVT::Content::LocKey;
using Options = TBXPlayerProfileCustomizationsToggleMenuView::Options;

namespace {
std::string TabLabel(Options tab) {
    switch (tab) {
        case Options::OfflineAvatars:
            return KVTLocalization::Get(LocKey::KVT::AVATAR_SELECTION);
        case Options::OnlineAvatars:
            return KVTLocalization::Get(LocKey::KVT::TBX_ONLINE_AVATAR_SELECTION);
        case Options::Emotes:
            return KVTLocalization::Get(LocKey::KVT::TBX_EMOTE_SELECTION);
        case Options::None:
            break;
    }
    return {};
}
}  // namespace

void TBXPlayerProfileCustomizationsToggleMenuView::DescribeFields(
    Engine::FieldTable<TBXPlayerProfileCustomizationsToggleMenuView>& t) {
    using V = TBXPlayerProfileCustomizationsToggleMenuView;
    t.Field("toggleParent", &V::toggleParent)
        .Field("customizationPageToggleGroup", &V::customizationPageToggleGroup)
        .Field("offlineAvatarFooterButtons", &V::offlineAvatarFooterButtons)
        .Field("onlineAvatarFooterButtons", &V::onlineAvatarFooterButtons)
        .Field("emotesFooterButtons", &V::emotesFooterButtons);
}

bool TBXPlayerProfileCustomizationsToggleMenuView::Init(
    std::vector<Tab> tabs, Options startingTab, const std::function<bool(Options)>& needsToBeSeen,
    std::function<void(Options)> argOnSelected, const std::function<bool(Options)>& supported) {
    if (tabs.empty()) {
        KVT::Common::KVTLogger::LogError("Cannot Init Toggle With No Content");
        return false;
    }
    // The whole list is checked before any member is written, so a refused Init leaves the view as
    // it was. An empty `supported` accepts every tab.
    for (const Tab& tab : tabs)
        if (tab.option != Options::OfflineAvatars && supported && !supported(tab.option)) {
            KVT::Common::KVTLogger::LogError(
                "Using toggle menu without supporting features, will result in errors.");
            return false;
        }
    onSelected = std::move(argOnSelected);
    std::vector<std::string> labels;
    // Stays 0 when startingTab is not in the list, as with None. For the tabs {OfflineAvatars,
    // Emotes} and a starting tab of Emotes it becomes 1.
    int startingIndex = 0;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        labels.push_back(TabLabel(tabs[i].option));
        if (tabs[i].option == startingTab) startingIndex = static_cast<int>(i);
    }
    auto* group = customizationPageToggleGroup.Get();
    if (group) group->Populate(labels, startingIndex);
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const Options tab = tabs[i].option;
        toggleTabs.push_back(tab);
        // The page is recorded before the toggle is looked up, so a tab without a toggle can still
        // have its page shown and hidden.
        toggleContentTypeParents[tab] = Engine::Handle<Engine::Object>(tabs[i].page);
        auto* toggle = group ? group->GetToggleAtIndex(static_cast<int>(i)) : nullptr;
        if (!toggle) continue;
        // A plain mark on the tab's top right corner, clear of its label:
        // the tab's badge shows no count.
        KVT::UI::KVTBadge* badge = nullptr;
        // A failure here costs this tab its badge only: the exception stops in the loop, so the
        // other tabs and the selection callback are still set up.
        try {
            badge = KVT::UI::KVTBadge::Attach(&toggle->GetObject());
        } catch (const std::exception& e) {
            KVT::Common::KVTLogger::LogErrorFormat("A tab's badge could not be made: {0}",
                                                   std::string(e.what()));
        }
        if (!badge) continue;
        badge->SetPosition(KVT::UI::KVTBadge::Location::TopRight,
                           KVT::Extensions::PivotPreset::MiddleCenter, {0, 0});
        badge->SetContent(std::string());
        // The badge is kept even when hidden, because UpdateViewFromToggleChange reports whether a
        // badge exists. An empty needsToBeSeen leaves it hidden.
        badge->GetObject().SetActive(needsToBeSeen && needsToBeSeen(tab));
        toggleContentBadges[tab] = Engine::Handle<KVT::UI::KVTBadge>(badge);
    }
    if (auto* parent = toggleParent.Get()) parent->SetActive(true);
    if (group) {
        // The group may call back after this view is gone, so the callback holds a handle and not
        // `this`. It is assigned after Populate, so filling the group for the first time does not
        // reach onSelected through it.
        Engine::Handle<TBXPlayerProfileCustomizationsToggleMenuView> self(this);
        group->onSelectionChanged = [self](int i) {
            auto* view = self.Get();
            if (!view || i < 0 || i >= static_cast<int>(view->toggleTabs.size())) return;
            const Options tab = view->toggleTabs[static_cast<std::size_t>(i)];
            if (view->onSelected) view->onSelected(tab);
        };
    }
    return true;
}

// Reads the badges as they stand now, so it must run after Init and before a tab change hides one.
// With None and badges on the composed avatar and emotes tabs, the loop stops at OnlineAvatars.
Options TBXPlayerProfileCustomizationsToggleMenuView::ResolveStartingTab(
    Options startingTab) const {
    if (startingTab != Options::None) return startingTab;
    for (Options candidate : {Options::OfflineAvatars, Options::OnlineAvatars, Options::Emotes})
        if (IsTabBadgeVisible(candidate)) return candidate;
    return Options::OfflineAvatars;
}

// Turns the tab into its position in toggleTabs and asks the group for that index; null when the
// tab is not in the bar or the group is absent.
KVT::UI::KVTToggle* TBXPlayerProfileCustomizationsToggleMenuView::TabToggle(Options tab) const {
    const auto it = std::find(toggleTabs.begin(), toggleTabs.end(), tab);
    auto* group = customizationPageToggleGroup.Get();
    if (it == toggleTabs.end() || !group) return nullptr;
    return group->GetToggleAtIndex(static_cast<int>(it - toggleTabs.begin()));
}

bool TBXPlayerProfileCustomizationsToggleMenuView::IsTabBadgeVisible(Options tab) const {
    const auto it = toggleContentBadges.find(tab);
    const auto* badge = it == toggleContentBadges.end() ? nullptr : it->second.Get();
    return badge && badge->GetObject().IsActiveSelf();
}

// A tab that is not in the bar is ignored and the current toggle stays on.
void TBXPlayerProfileCustomizationsToggleMenuView::Select(Options tab) {
    const auto it = std::find(toggleTabs.begin(), toggleTabs.end(), tab);
    if (auto* group = customizationPageToggleGroup.Get(); group && it != toggleTabs.end())
        group->SetToggleActive(static_cast<int>(it - toggleTabs.begin()));
}

// The result tells whether the tab has a badge, not whether it was showing, so it is true again on
// a second visit. A tab that Init was not given hides every page and returns false.
bool TBXPlayerProfileCustomizationsToggleMenuView::UpdateViewFromToggleChange(Options tab) {
    // The previous tab is not passed in, so all pages are hidden before the wanted one is shown.
    for (const auto& [option, page] : toggleContentTypeParents)
        if (auto* p = page.Get()) p->SetActive(false);
    if (auto it = toggleContentTypeParents.find(tab); it != toggleContentTypeParents.end())
        if (auto* p = it->second.Get()) p->SetActive(true);
    // Every tab of the bar has a badge, showing or not: entering the tab
    // hides it and its items count as seen.
    bool hasBadge = false;
    if (auto it = toggleContentBadges.find(tab); it != toggleContentBadges.end())
        if (auto* badge = it->second.Get()) {
            badge->GetObject().SetActive(false);
            hasBadge = true;
        }
    // Sets the toggle as well, so that a tab change started from code also shows on the bar.
    Select(tab);
    if (auto* f = offlineAvatarFooterButtons.Get()) f->SetActive(tab == Options::OfflineAvatars);
    if (auto* f = onlineAvatarFooterButtons.Get()) f->SetActive(tab == Options::OnlineAvatars);
    if (auto* f = emotesFooterButtons.Get()) f->SetActive(tab == Options::Emotes);
    return hasBadge;
}

}  // namespace TBX::Profile
