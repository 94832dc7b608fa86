#pragma once
// A weekly event's definition as the screens below the events see it: its
// place name and where its badge picture and map marker are loaded from.
#include <string>

namespace KVT::Common {

class KVTIWeeklyEventDefinition {
public:
    virtual ~KVTIWeeklyEventDefinition() = default;
    virtual std::string GetEventLocationName() const = 0;
    // The resource paths of the colour badge and of the map marker; empty
    // when unset.
    virtual std::string GetBadgeTexturePath() const = 0;
    virtual std::string GetMarkerSpritePath() const = 0;
};

}  // namespace KVT::Common
