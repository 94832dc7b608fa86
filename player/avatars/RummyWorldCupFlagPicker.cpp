/*
 * Keeps a row of flag tiles and one selected index, where an index outside the row means no
 * selection. LoadContent has to run first, since tapping and saving do nothing without tiles. Save
 * hands the selected flag to the avatar manager and then runs the callbacks that are set.
 */
#include "player/avatars/RummyWorldCupFlagPicker.h"

#include <algorithm>

namespace Rummy::Avatars {

void RummyWorldCupFlagPicker::LoadContent() {
    tiles.clear();
    selected = static_cast<std::size_t>(-1);
    // The catalogue's own list is reordered, so the order holds for later calls.
    auto& flags = options.GetAvatarFlagsForReordering();
    const std::int32_t def = RegionDefaultFlag();
    const auto it = std::find_if(flags.begin(), flags.end(),
                                 [&](const auto& d) { return d->UniqueId() == def; });
    // Moves only the default flag and keeps the others in order: with C as default, A B C D
    // becomes C A B D.
    if (it != flags.end() && it != flags.begin()) std::rotate(flags.begin(), it, it + 1);
    for (const auto& flag : flags) {
        Tile tile;
        tile.definition = flag;
        tile.loadedTexture = flag->GetAvatarAsset(loader, false);
        tiles.push_back(std::move(tile));
    }
    SelectCurrent();
}

void RummyWorldCupFlagPicker::Select(std::size_t index) {
    // The old outline goes first, so selecting the same tile again leaves it outlined. A failed
    // search gives tiles.size(), which clears the selection.
    if (selected < tiles.size()) tiles[selected].outline = false;
    selected = index;
    if (selected < tiles.size()) tiles[selected].outline = true;
}

void RummyWorldCupFlagPicker::SelectCurrent() {
    auto find = [&](auto pred) {
        const auto it = std::find_if(tiles.begin(), tiles.end(), pred);
        return static_cast<std::size_t>(it - tiles.begin());
    };
    if (!highlightedAvatarName.empty()) {
        // A remembered tap that matches no tile leaves nothing selected; the current avatar and
        // the region's default are not tried.
        Select(find([&](const Tile& t) { return t.definition->name == highlightedAvatarName; }));
        return;
    }
    std::size_t index = tiles.size();
    if (auto current = manager.GetOfflineAvatarDefinition()) {
        index =
            find([&](const Tile& t) { return t.definition->UniqueId() == current->UniqueId(); });
    }
    if (index == tiles.size()) {
        const std::int32_t def = RegionDefaultFlag();
        index = find([&](const Tile& t) { return t.definition->UniqueId() == def; });
    }
    Select(index);
}

void RummyWorldCupFlagPicker::TapTile(std::size_t index) {
    if (index >= tiles.size()) return;
    highlightedAvatarName = tiles[index].definition->name;
    Select(index);
}

void RummyWorldCupFlagPicker::Save() {
    const Tile* tile = SelectedTile();
    if (!tile) return;
    const auto flag = tile->definition;
    manager.UnlockAvatar(flag->UniqueId(), tile->loadedTexture.get(), flag->DisplayOrder());
    manager.SetUsersCurrAvatarId(flag->UniqueId());
    if (refreshAllAvatars) refreshAllAvatars();
    // Cleared before onAvatarSaved runs, so a LoadContent from that callback selects by the
    // current avatar and not by the old tap.
    highlightedAvatarName.clear();
    if (onAvatarSaved) onAvatarSaved();
}

std::string RummyWorldCupFlagPicker::CountryNameKey() const {
    const Tile* tile = SelectedTile();
    return tile ? RummyCustomizationOptions::GetFlagCountryNameKey(tile->definition.get())
                : std::string();
}

}  // namespace Rummy::Avatars
