#pragma once
// What the world-cup flag picker decides, apart from its screen: the order
// of the flag tiles (the region's default flag first), which tile is
// selected, the tapped flag, and what saving does.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "player/avatars/RummyAvatarManager.h"

namespace Rummy::Avatars {

class RummyWorldCupFlagPicker {
public:
    struct Tile {
        std::shared_ptr<const TBXAvatarDefinition> definition;
        std::shared_ptr<Engine::Texture> loadedTexture;  // none when the picture failed
        bool outline = false;
    };

    RummyWorldCupFlagPicker(RummyAvatarManager& argManager, RummyCustomizationOptions& argOptions,
                            TBX::Avatars::TBXAvatarTextureLoader argLoader, bool argUserInEurope)
        : manager(argManager),
          options(argOptions),
          loader(std::move(argLoader)),
          userInEurope(argUserInEurope) {}

    // Builds the tiles and selects the current one.
    void LoadContent();
    void TapTile(std::size_t index);
    // Unlocks the selected flag as a picture avatar, makes it the user's
    // avatar and runs onAvatarSaved; nothing without a selection.
    void Save();
    // Forgets the tapped flag; onAvatarSaved does not run.
    void Cancel() { highlightedAvatarName.clear(); }

    const std::vector<Tile>& Tiles() const { return tiles; }
    const Tile* SelectedTile() const {
        return selected < tiles.size() ? &tiles[selected] : nullptr;
    }
    // The country-name text key of the selected flag, empty without one.
    std::string CountryNameKey() const;
    std::int32_t RegionDefaultFlag() const {
        return userInEurope ? RummyCustomizationOptions::FLAG_AVATAR_ID_GERMANY
                            : RummyCustomizationOptions::FLAG_AVATAR_ID_USA;
    }

    std::function<void()> onAvatarSaved;
    std::function<void()> refreshAllAvatars;

private:
    void Select(std::size_t index);
    void SelectCurrent();

    RummyAvatarManager& manager;
    RummyCustomizationOptions& options;
    TBX::Avatars::TBXAvatarTextureLoader loader;
    bool userInEurope;
    std::string highlightedAvatarName;
    std::vector<Tile> tiles;
    std::size_t selected = static_cast<std::size_t>(-1);
};

}  // namespace Rummy::Avatars
