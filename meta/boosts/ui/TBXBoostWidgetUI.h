#pragma once
// A boost's time left at one spot: "2d 5h", "3h 12m" or "9m 05s", rewritten
// only when the lowest unit shown changes.
//
// Data fields: "boostType", "timeLeftLabel" (Label id).
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "foundations/time/DateTime.h"

namespace Engine::UI {
class Label;
}
namespace KVT::UI {
class KVTLayout;
}
namespace TBX {
class TBXTimerTextUpdater;
}

namespace TBX::Boosts {

class TBXBoostWidgetUI : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<TBXBoostWidgetUI> t);
    TBXBoostWidgetUI();
    ~TBXBoostWidgetUI() override;

    virtual void Init(const std::string& boostKey, KVT::System::DateTime expirationTime);
    virtual void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) { (void)layout; }
    // True, leaving the label as it was, once the time left is below zero.
    bool TryUpdateTimer(KVT::System::DateTime expirationTime);

    std::string boostType;
    Engine::Handle<Engine::UI::Label> timeLeftLabel;

private:
    std::unique_ptr<TBXTimerTextUpdater> timerUpdater;
};

}  // namespace TBX::Boosts
