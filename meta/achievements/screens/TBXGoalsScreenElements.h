#pragma once
// One layout of the card game's goals screen: the framework's daily goals
// layout with up to two more contents, the achievements page and the
// special tab, and the tab menu that switches between them. A layout that
// can offer only one content shows it alone, without a tab menu.
//
// Data fields: those of KVTGoalsElements, "toggleMenuView",
// "dailyGoalsParent", "achievementParent", "specialParent" (ids, each
// optional).
#include "meta/achievements/TBXGoalsScreenOptions.h"
#include "meta/achievements/screens/TBXAchievementsScreenPageView.h"
#include "meta/achievements/screens/TBXGoalsScreenToggleMenuView.h"
#include "meta/achievements/screens/TBXSpecialGoalsTabView.h"
#include "meta/goals/screens/KVTGoalsElements.h"

namespace TBX::UI {
class TBXGoalsScreenController;
}

namespace TBX::Goals {

class TBXGoalsScreenElements : public KVT::Goals::KVTGoalsElements {
public:
    using Options = TBXGoalsScreenOptions;

    static void DescribeFields(Engine::FieldTable<TBXGoalsScreenElements>& t);

    void InitToggleAndPages(UI::TBXGoalsScreenController& owner);
    void DoUpdate(KVT::Common::KVTTimeVals timeVals);
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout);
    Options GetOnlyContentWhenToggleIsDisabled() const {
        return onlyValidContentWithoutToggleContentType;
    }
    // The selected tab, or the only content without a tab menu.
    Options CurrentSelection() const;

    bool dailyGoalsImplemented() const;
    bool achievementsImplemented() const;
    bool specialOpponentsImplemented() const;
    bool dynamicEventsImplemented() const;
    bool specialsImplemented() const {
        return specialOpponentsImplemented() || dynamicEventsImplemented();
    }

    Engine::Handle<TBXGoalsScreenToggleMenuView> toggleMenuView;
    Engine::Handle<Engine::Object> dailyGoalsParent;
    Engine::Handle<TBXAchievementsScreenPageView> achievementParent;
    Engine::Handle<TBXSpecialGoalsTabView> specialParent;
    Engine::Handle<Engine::Object> onlyValidContentWithoutToggle;
    Options onlyValidContentWithoutToggleContentType = Options::Daily;
    UI::TBXGoalsScreenController* controller = nullptr;

private:
    bool hasOnlyContent_ = false;
};

}  // namespace TBX::Goals
