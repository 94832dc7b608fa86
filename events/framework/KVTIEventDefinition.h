#pragma once
// The authored description of one event of a kind: id, art, rewards, name and
// the theme of its hub card.
#include <optional>
#include <string>

#include "events/framework/KVTEventHubWidgetThemeDefinition.h"

namespace KVT::Events {

class KVTEventRewards;
class KVTIEventAssets;

// A display name as a text key of the string tables (framework, card-game or
// game key, the first one set is used).
struct KVTEventNameKey {
    std::string kvtKey;
    std::string tbxKey;
    std::string gameKey;
    bool IsValid() const { return !kvtKey.empty() || !tbxKey.empty() || !gameKey.empty(); }
};

class KVTIEventDefinition {
public:
    virtual ~KVTIEventDefinition() = default;
    virtual int definitionId() const = 0;
    virtual const KVTIEventAssets* assets() const = 0;
    virtual const KVTEventRewards* rewards() const = 0;
    virtual KVTEventNameKey GetEventName() const = 0;
    // None when the definition has no theme.
    virtual std::optional<KVTEventHubWidgetThemeDefinition> GetEventHubTheme() const = 0;
};

}  // namespace KVT::Events
