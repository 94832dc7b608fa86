#pragma once
// A boost's widget already in the scene, shown for one boost kind.
#include <string>

#include "engine/core/Handle.h"
#include "meta/boosts/TBXIBoostWidgetTracker.h"
#include "meta/boosts/ui/TBXBoostWidgetUI.h"

namespace TBX::Boosts {

class TBXBoostWidgetTrackerStatic : public TBXIBoostWidgetTracker {
public:
    TBXBoostWidgetTrackerStatic(std::string locationKey, TBXBoostWidgetUI* sceneWidget);

    void Subscribe() override;
    void Unsubscribe() override;
    std::string GetLocationStringKey() const override { return locationStringKey; }
    // Shows the time left as of now.
    void Clear() override;
    bool TryAssignBoost(const TBXActiveBoost& boost) override;
    void TryUpdateTimer(KVT::System::DateTime expirationTime) override;
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) override;
    std::optional<std::string> GetBoostType() const override;

    std::string compatibleBoostTypeKey;
    std::string locationStringKey;
    Engine::Handle<TBXBoostWidgetUI> widget;
};

}  // namespace TBX::Boosts
