#pragma once
// The tab menu of one goals-screen layout: a toggle per content (daily goals,
// achievements, special goals) with a badge each, the content object of the
// selected tab shown and the others hidden. It opens on the first badged tab,
// else on the tab the player chose last.
//
// Data fields: "toggleParent" (an object id), "dailyLifeTimeToggle" (a
// KVTToggleGroup id).
#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "meta/achievements/TBXGoalsScreenOptions.h"
#include "meta/achievements/TBXGoalsScreenServices.h"
#include "ui/controls/toggles/KVTToggleGroup.h"
#include "ui/framework/badges/KVTBadge.h"

namespace TBX::UI {
class TBXGoalsScreenController;
}

namespace TBX::Goals {

class TBXGoalsScreenToggleMenuView : public Engine::Component {
public:
    using Options = TBXGoalsScreenOptions;

    static void DescribeFields(Engine::FieldTable<TBXGoalsScreenToggleMenuView>& t);

    void Init(const std::vector<std::pair<Options, Engine::Object*>>& options);
    Options GetCurrentSelection() const;
    void UpdateViewFromToggleChange(Options tab, bool doNotRunToggleCallback);
    void HandleSubmenuToggleChanged(Options tab);
    void SetAchievementsBadge(std::int32_t count);
    Options GetTabStartingContentType() const;
    // The badge of a tab, shown for a count above 0 ("9+" from 10).
    void SetBadge(Options tab, std::int32_t count);
    bool IsBadgeShowing(Options tab) const;

    Engine::Handle<Engine::Object> toggleParent;
    Engine::Handle<KVT::UI::KVTToggleGroup> dailyLifeTimeToggle;
    bool goalsPageWasShownFromInitalization = true;
    std::vector<Options> toggleTabs;
    std::map<Options, Engine::Handle<Engine::Object>> toggleContentTypeParents;
    std::map<Options, Engine::Handle<KVT::UI::KVTBadge>> toggleContentBadges;

    // Set by the layout: the screen that switches every layout together, the
    // screen's services and where the tab sound goes.
    UI::TBXGoalsScreenController* controller = nullptr;
    const TBXGoalsScreenServices* services = nullptr;
    std::function<void(std::string_view hook)> playAudioHook;

private:
    bool HasTab(Options tab) const;
};

}  // namespace TBX::Goals
