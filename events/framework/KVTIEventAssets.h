#pragma once
// The art of one event, as resource paths of images; an empty path is no image.
#include <string>

namespace KVT::Events {

class KVTIEventAssets {
public:
    virtual ~KVTIEventAssets() = default;
    virtual std::string eventHubIcon() const = 0;
    virtual std::string eventHubIconCompleted() const = 0;
    virtual std::string eventHubIconShadow() const = 0;
    virtual std::string eventHubLockedOverlay() const = 0;
    virtual std::string eventHubBackground() const = 0;
    virtual std::string playfieldButtonIcon() const = 0;
    virtual std::string eventPromptIcon() const = 0;
    virtual std::string eventHubIconBarEmptyIcon() const = 0;
    // The icon of one slot of the hub card's icon bar.
    virtual std::string GetEventHubBarIcon(int argIndex) const = 0;
};

}  // namespace KVT::Events
