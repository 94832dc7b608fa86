#include "player/screens/TBXPlayerProfileCustomizationsToggleMenuView.h"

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
        .Field("tabTemplate", &V::tabTemplate)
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
    for (const Tab& tab : tabs)
        if (tab.option != Options::OfflineAvatars && supported && !supported(tab.option)) {
            KVT::Common::KVTLogger::LogError(
                "Using toggle menu without supporting features, will result in errors.");
            return false;
        }
    onSelected = std::move(argOnSelected);
    auto* original = tabTemplate.Get();
    if (original) original->GetObject().SetActive(false);
    Engine::Handle<TBXPlayerProfileCustomizationsToggleMenuView> self(this);
    for (const Tab& tab : tabs) {
        toggleTabs.push_back(tab.option);
        toggleContentTypeParents[tab.option] = Engine::Handle<Engine::Object>(tab.page);
        if (!original) continue;
        Engine::Object& copy =
            GetWorld().Clone(original->GetObject(), original->GetObject().Parent());
        copy.SetActive(true);
        auto* button = copy.Find<TBXOnlineAvatarSelectorOptionsButton>();
        if (!button) continue;
        toggleButtons[tab.option] = Engine::Handle<TBXOnlineAvatarSelectorOptionsButton>(button);
        button->SetSelected(tab.option == startingTab);
        button->SetBadgeVisible(needsToBeSeen && needsToBeSeen(tab.option));
        if (auto* b = button->button.Get()) {
            if (auto* label = b->label.Get()) label->SetText(TabLabel(tab.option));
            b->onClick.RemoveAllListeners();
            const Options option = tab.option;
            b->onClick.AddListener([self, option] {
                auto* view = self.Get();
                if (view && view->onSelected && option != view->lastSelectedTabOption)
                    view->onSelected(option);
            });
        }
    }
    if (auto* parent = toggleParent.Get()) parent->SetActive(true);
    return true;
}

Options TBXPlayerProfileCustomizationsToggleMenuView::ResolveStartingTab(
    Options startingTab) const {
    if (startingTab != Options::None) return startingTab;
    for (Options candidate : {Options::OfflineAvatars, Options::OnlineAvatars, Options::Emotes}) {
        const auto* button = TabButton(candidate);
        if (button && button->IsBadgeVisible()) return candidate;
    }
    return Options::OfflineAvatars;
}

TBXOnlineAvatarSelectorOptionsButton* TBXPlayerProfileCustomizationsToggleMenuView::TabButton(
    Options tab) const {
    const auto it = toggleButtons.find(tab);
    return it == toggleButtons.end() ? nullptr : it->second.Get();
}

void TBXPlayerProfileCustomizationsToggleMenuView::Select(Options tab) {
    for (const auto& [option, button] : toggleButtons)
        if (auto* b = button.Get()) b->SetSelected(option == tab);
}

bool TBXPlayerProfileCustomizationsToggleMenuView::UpdateViewFromToggleChange(Options tab) {
    for (const auto& [option, page] : toggleContentTypeParents)
        if (auto* p = page.Get()) p->SetActive(false);
    if (auto it = toggleContentTypeParents.find(tab); it != toggleContentTypeParents.end())
        if (auto* p = it->second.Get()) p->SetActive(true);
    bool wasBadged = false;
    if (auto* button = TabButton(tab); button && button->IsBadgeVisible()) {
        button->SetBadgeVisible(false);
        wasBadged = true;
    }
    Select(tab);
    if (auto* f = offlineAvatarFooterButtons.Get()) f->SetActive(tab == Options::OfflineAvatars);
    if (auto* f = onlineAvatarFooterButtons.Get()) f->SetActive(tab == Options::OnlineAvatars);
    if (auto* f = emotesFooterButtons.Get()) f->SetActive(tab == Options::Emotes);
    return wasBadged;
}

}  // namespace TBX::Profile
