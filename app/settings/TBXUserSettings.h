#pragma once
// The card-game layer's share of the user's settings, as the card-game code
// reads it through the game manager (the game's settings hold it).

namespace KVT::Common {

struct TBXUserSettings {
    virtual ~TBXUserSettings() = default;
    // Modern-style avatars and emotes; this game always starts with them.
    bool usingModernStyleAssets = true;
    // The About Me header of the player-profile screen is collapsed.
    bool profileHeaderCollapsed = false;
};

}  // namespace KVT::Common
