#pragma once
// What the sponsored-ad manager asks of the app around it: the UI manager
// that instantiates and shows its screens and opens the customization
// previewer, the player's current customization and the restore of the
// cached one, and the device country. An empty function reads the game
// manager's game logic or the device, as noted.
#include <functional>
#include <optional>
#include <string>

namespace KVT::Common {
class KVTBackgroundDefinition;
class KVTCardFaceDefinition;
class KVTCardBackDefinition;
}  // namespace KVT::Common
namespace KVT::UI {
class KVTUIManager;
}

namespace KVT::SponsoredAd {

struct KVTCurrentCustomization {
    const Common::KVTBackgroundDefinition* background = nullptr;
    const Common::KVTCardFaceDefinition* cardFace = nullptr;
    const Common::KVTCardBackDefinition* cardBack = nullptr;
};

struct KVTSponsoredAdManagerServices {
    UI::KVTUIManager* uiManager = nullptr;  // none: no screen shows
    // Empty: the current choices of the game manager's game logic.
    std::function<KVTCurrentCustomization()> currentCustomization;
    // Empty: the game logic's RestoreCachedCustomizationOptions.
    std::function<void()> restoreCachedCustomizationOptions;
    // Empty: the device locale's country.
    std::function<std::optional<std::string>()> countryCode;
};

}  // namespace KVT::SponsoredAd
