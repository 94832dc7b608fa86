#pragma once
// The tab bar of the customizations page: one tab per page the layout
// offers, in the order picture avatars, composed avatar, emotes, each with a
// "new" badge while its page holds items still to be seen. Showing a tab
// shows its page and its footer only, hides its badge and selects it.
//
// Data fields: "toggleParent" (object id), "customizationPageToggleGroup"
// (a KVTToggleGroup id: one toggle per tab, labelled with the tab's name, a
// badge attached to each), "offlineAvatarFooterButtons",
// "onlineAvatarFooterButtons", "emotesFooterButtons" (object ids, each may
// be absent).
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "ui/controls/toggles/KVTToggleGroup.h"
#include "ui/framework/badges/KVTBadge.h"

namespace TBX::Profile {

class TBXPlayerProfileCustomizationsToggleMenuView : public Engine::Component {
public:
    enum class Options { OfflineAvatars = 0, OnlineAvatars = 1, Emotes = 2, None = 3 };
    struct Tab {
        Options option;
        Engine::Object* page;
    };

    static void DescribeFields(Engine::FieldTable<TBXPlayerProfileCustomizationsToggleMenuView>& t);

    // Builds one tab per entry; `needsToBeSeen` tells which tabs show their
    // badge, `onSelected` runs when the player picks a tab, `supported` tells
    // whether a tab's feature is on (picture avatars always are). False when
    // the tabs cannot be shown (logged).
    bool Init(std::vector<Tab> tabs, Options startingTab,
              const std::function<bool(Options)>& needsToBeSeen,
              std::function<void(Options)> onSelected,
              const std::function<bool(Options)>& supported = {});
    // The starting tab, `None` replaced by the first badged tab, else the
    // picture avatars.
    Options ResolveStartingTab(Options startingTab) const;
    // Applies the starting tab, resolved as above, through `apply` (the
    // page controller's tab change).
    void InitUIToStartingTab(Options startingTab, const std::function<void(Options)>& apply) const {
        if (apply) apply(ResolveStartingTab(startingTab));
    }
    // Shows the tab's page and footer and hides the tab's badge; true when
    // the tab has a badge (its items then count as seen).
    bool UpdateViewFromToggleChange(Options tab);
    void SetLastKnownTab(Options tab) { lastSelectedTabOption = tab; }
    Options LastSelectedTab() const { return lastSelectedTabOption; }
    const std::vector<Options>& Tabs() const { return toggleTabs; }
    // The tab's toggle in the group, and whether its badge shows.
    KVT::UI::KVTToggle* TabToggle(Options tab) const;
    bool IsTabBadgeVisible(Options tab) const;
    void Select(Options tab);

    Engine::Handle<Engine::Object> toggleParent;
    Engine::Handle<KVT::UI::KVTToggleGroup> customizationPageToggleGroup;
    Engine::Handle<Engine::Object> offlineAvatarFooterButtons, onlineAvatarFooterButtons,
        emotesFooterButtons;

private:
    Options lastSelectedTabOption = Options::None;
    std::vector<Options> toggleTabs;
    std::map<Options, Engine::Handle<Engine::Object>> toggleContentTypeParents;
    std::map<Options, Engine::Handle<KVT::UI::KVTBadge>> toggleContentBadges;
    std::function<void(Options)> onSelected;
};

}  // namespace TBX::Profile
