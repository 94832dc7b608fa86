#pragma once
// One layout of the achievements tutorial popup: the paginated popup's pages
// and buttons, nothing of its own. Its own type lets a template name the
// achievements tutorial's layouts apart from other paginated popups.
//
// Data fields: those of the paginated popup's elements.
#include "ui/controls/popups/KVTPaginatedPopupController.h"

namespace KVT::Goals {

class KVTAchievementsTutorialElements : public UI::KVTPaginatedPopupElements {
public:
    static void DescribeFields(Engine::FieldTable<KVTAchievementsTutorialElements>& t) {
        auto base = t.As<UI::KVTPaginatedPopupElements>();
        UI::KVTPaginatedPopupElements::DescribeFields(base);
    }
};

}  // namespace KVT::Goals
