#pragma once
// What shows a boost's time left at one spot on screen: the boost manager
// offers it active boosts and updates its timer each frame.
#include <optional>
#include <string>

#include "foundations/time/DateTime.h"

namespace KVT::UI {
class KVTLayout;
}

namespace TBX::UI {

class TBXIWidgetTracker {
public:
    virtual ~TBXIWidgetTracker() = default;
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    // The screen spot the tracker serves.
    virtual std::string GetLocationStringKey() const = 0;
    // Removes what it shows.
    virtual void Clear() = 0;
};

}  // namespace TBX::UI

namespace TBX::Boosts {

class TBXActiveBoost;

class TBXIBoostWidgetTracker : public virtual TBX::UI::TBXIWidgetTracker {
public:
    // True when the tracker took the boost and now shows it.
    virtual bool TryAssignBoost(const TBXActiveBoost& boost) = 0;
    virtual void TryUpdateTimer(KVT::System::DateTime expirationTime) = 0;
    virtual void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) = 0;
    // The key of the boost it shows, none without one.
    virtual std::optional<std::string> GetBoostType() const = 0;
};

}  // namespace TBX::Boosts
