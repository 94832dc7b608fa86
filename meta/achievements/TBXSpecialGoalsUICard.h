#pragma once
// One card of the goals screen's special tab: the leagues' special opponent
// or a timed event. The tab sorts its cards by the fixed priority, higher
// first, then by the expiration date, earlier first, and shows the divider
// below every card but the last.
//
// Data fields: "belowCardDividerImage" (an image id, optional).
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "foundations/core/KVTTimeVals.h"
#include "foundations/time/DateTime.h"

namespace KVT::UI {
class KVTLayout;
}

namespace TBX::Goals {

class TBXSpecialGoalsUICard : public Engine::Component {
public:
    static constexpr int ACTIVE_EVENTS_BASE_PRIORITY = 400;
    static constexpr int SPECIAL_OPPONENTS_PRIORITY = 300;
    static constexpr int FINISHED_EVENTS_BASE_PRIORITY = 200;
    static constexpr int UPCOMING_EVENTS_BASE_PRIORITY = 100;
    static constexpr int LOCKED_EVENTS_BASE_PRIORITY = 50;

    static void DescribeFields(Engine::FieldTable<TBXSpecialGoalsUICard>& t) {
        t.Field("belowCardDividerImage", &TBXSpecialGoalsUICard::belowCardDividerImage);
    }

    virtual int GetFixedPriority() const = 0;
    virtual KVT::System::DateTime GetExpirationDate() const = 0;
    virtual void Init() = 0;
    virtual void Populate() = 0;
    virtual void DoUpdate(KVT::Common::KVTTimeVals) {}
    virtual void HandleScreenSizeChanged(const KVT::UI::KVTLayout&) {}

    // The tab's order: the higher priority first, then the earlier
    // expiration; cards equal in both compare equal (a stable sort keeps
    // their order).
    static bool SortsBefore(const TBXSpecialGoalsUICard& a, const TBXSpecialGoalsUICard& b) {
        const int pa = a.GetFixedPriority(), pb = b.GetFixedPriority();
        if (pa != pb) return pa > pb;
        return a.GetExpirationDate() < b.GetExpirationDate();
    }

    // Shows or hides the divider when the card has one and it differs.
    void SetBelowCardDividerActive(bool active) {
        auto* divider = belowCardDividerImage.Get();
        if (divider && divider->GetObject().IsActiveSelf() != active)
            divider->GetObject().SetActive(active);
    }

    Engine::Handle<Engine::UI::Image> belowCardDividerImage;
};

}  // namespace TBX::Goals
