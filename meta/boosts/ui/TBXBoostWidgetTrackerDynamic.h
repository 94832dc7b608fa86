#pragma once
// A boost's widget at a named spot: the first boost whose definition has a
// template for the spot's key is shown there, made from that template under
// the parent; it goes when the boost ends or its time runs out.
#include <string>

#include "engine/core/Handle.h"
#include "meta/boosts/TBXIBoostWidgetTracker.h"
#include "meta/boosts/ui/TBXBoostWidgetUI.h"

namespace Engine {
class Object;
}

namespace TBX::Boosts {

class TBXBoostWidgetTrackerDynamic : public TBXIBoostWidgetTracker {
public:
    TBXBoostWidgetTrackerDynamic(std::string locationKey, Engine::Object* parentTransform);
    ~TBXBoostWidgetTrackerDynamic() override;
    TBXBoostWidgetTrackerDynamic(const TBXBoostWidgetTrackerDynamic&) = delete;
    TBXBoostWidgetTrackerDynamic& operator=(const TBXBoostWidgetTrackerDynamic&) = delete;

    // To the boost manager; nothing without one.
    void Subscribe() override;
    void Unsubscribe() override;
    std::string GetLocationStringKey() const override { return locationStringKey; }
    void Clear() override;
    bool TryAssignBoost(const TBXActiveBoost& boost) override;
    void TryUpdateTimer(KVT::System::DateTime expirationTime) override;
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) override;
    std::optional<std::string> GetBoostType() const override;

    TBXBoostWidgetUI* widget() const { return widget_.Get(); }

    std::string locationStringKey;
    Engine::Handle<Engine::Object> parent;

private:
    Engine::Handle<TBXBoostWidgetUI> widget_;
};

}  // namespace TBX::Boosts
