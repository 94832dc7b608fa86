/*
 * Builds the avatar grid from the services held by the owning controller and keeps its badges and
 * outline across rebuilds. LoadContentForType drives this: the base picker builds the tiles,
 * OnItemDataLoaded sets the badges of the first build, and HighlightCurrentAvatar restores the
 * outline. A tap moves the outline through Highlight, which also records the tile's name in the
 * string shared with the other layouts. Save reads the outlined tile, so nothing is stored until
 * it is called.
 */
#include "meta/avatars/TBXPlayerProfileOfflineAvatarCustomizationsPageElements.h"

#include <set>

#include "engine/core/FieldTable.h"
#include "meta/avatars/TBXAvatarCustomizationDefinition.h"
#include "meta/avatars/TBXPlayerProfileOfflineAvatarCustomizationsPageController.h"
#include "player/profile/TBXPlayerProfileManager.h"

namespace TBX::Customization {

void TBXPlayerProfileOfflineAvatarCustomizationsPageElements::DescribeFields(
    Engine::FieldTable<TBXPlayerProfileOfflineAvatarCustomizationsPageElements>& t) {
    auto base = t.As<KVT::UI::KVTCustomizePickerElements>();
    KVT::UI::KVTCustomizePickerElements::DescribeFields(base);
    using E = TBXPlayerProfileOfflineAvatarCustomizationsPageElements;
    t.Field("avatarTileTemplate", &E::avatarTileTemplate)
        .Field("avatarTileObject", &E::avatarTileObject)
        .Field("saveButton", &E::saveButton);
}

void TBXPlayerProfileOfflineAvatarCustomizationsPageElements::OnCreated() {
    KVT::UI::KVTCustomizePickerElements::OnCreated();
    if (auto* tile = avatarTileObject.Get()) tile->SetActive(false);
}

std::vector<KVT::UI::KVTCustomizeItem::Definition>
TBXPlayerProfileOfflineAvatarCustomizationsPageElements::GetCustomizationOptionsForExtension(
    const Options*) {
    std::vector<Definition> out;
    const auto* services = playerProfileController ? playerProfileController->Services() : nullptr;
    if (!services || !services->offlineAvatars) return out;
    for (const auto& avatar : services->offlineAvatars()) {
        // Null entries are dropped; nothing is sorted or filtered by IsActive here.
        if (!avatar) continue;
        // One definition per avatar across builds, so the grid's tiles keep
        // pointing at the same option.
        Definition& d = definitions_[avatar->UniqueId()];
        // A new id gives a null entry, so the cast fails and a wrapper is made. A known id keeps
        // its wrapper unless the services now hand out a different avatar object for it. Ids that
        // leave the list stay in the map.
        const auto* wrapped = dynamic_cast<const TBXAvatarCustomizationDefinition*>(d.get());
        if (!wrapped || wrapped->avatar() != avatar.get())
            d = std::make_shared<TBXAvatarCustomizationDefinition>(avatar, services->avatarTexture);
        out.push_back(d);
    }
    return out;
}

std::vector<TBXCustomizeItem*>
TBXPlayerProfileOfflineAvatarCustomizationsPageElements::AvatarTiles() const {
    std::vector<TBXCustomizeItem*> tiles;
    // Views that are gone, of another type or without a model are skipped, which is why callers
    // use Model() without a check.
    for (const auto& h : activeViews)
        if (auto* tile = dynamic_cast<TBXCustomizeItem*>(h.Get()); tile && tile->Model())
            tiles.push_back(tile);
    return tiles;
}

void TBXPlayerProfileOfflineAvatarCustomizationsPageElements::LoadContentForType(
    CustomizationType type, const Options* options, const Definition& selected) {
    // The badges are remembered by avatar id because the rebuild may give a tile another avatar.
    // Asking the services again would lose them: the avatars may have been marked as seen while
    // their badges still show.
    std::set<std::int32_t> badged;
    if (hasBadgedAvatars) {
        for (TBXCustomizeItem* tile : AvatarTiles())
            if (tile->HasBadge()) badged.insert(tile->Model()->UniqueId());
        ClearAllOfflineAvatarBadges();
    }
    // The old selection is dropped before the rebuild. If no tile is highlighted afterwards, it
    // stays empty and Save does nothing.
    lastSelectedItem = {};
    KVT::UI::KVTCustomizePickerElements::LoadContentForType(type, options, selected);
    if (!hasBadgedAvatars) {
        // The id -1 means that no tile was badged. For tiles 14, 13, 12, 11, 10 with 11 and 13
        // unseen, the last one badged is 11, so the list scrolls there.
        if (lastBadgedItem != -1) SetAnimateScrollToId(lastBadgedItem);
    } else {
        for (TBXCustomizeItem* tile : AvatarTiles())
            tile->SetBadgeVisible(badged.count(tile->Model()->UniqueId()) > 0);
    }
    HighlightCurrentAvatar();
    // Set only after the first build, since OnItemDataLoaded adds badges just while this is false.
    hasBadgedAvatars = true;
}

void TBXPlayerProfileOfflineAvatarCustomizationsPageElements::OnItemDataLoaded(
    KVT::UI::KVTCustomizeItem& item) {
    auto* tile = dynamic_cast<TBXCustomizeItem*>(&item);
    if (!tile) return;
    // Hidden first, so that every early return below leaves the tile without a badge.
    tile->SetBadgeVisible(false);
    const auto* services = playerProfileController ? playerProfileController->Services() : nullptr;
    if (hasBadgedAvatars || !tile->Model() || !services || !services->avatarNeedsToBeSeen ||
        !Profile::TBXPlayerProfileManager::Static_IsPlayerProfileScreenViewable())
        return;
    const std::int32_t id = tile->Model()->UniqueId();
    if (!services->avatarNeedsToBeSeen(id)) return;
    tile->SetBadgeVisible(true);
    // Overwritten by each badged tile, so the last one loaded wins.
    lastBadgedItem = id;
}

void TBXPlayerProfileOfflineAvatarCustomizationsPageElements::HandleItemSelected(
    KVT::UI::KVTCustomizeItem* item) {
    KVT::UI::KVTCustomizePickerElements::HandleItemSelected(item, false);
    auto* tile = dynamic_cast<TBXCustomizeItem*>(item);
    // An item of another type gets the base handling only, with no sound and no outline.
    if (!tile) return;
    const auto* services = playerProfileController ? playerProfileController->Services() : nullptr;
    if (services && services->playButtonTapSound) services->playButtonTapSound();
    Highlight(*tile, true);
}

void TBXPlayerProfileOfflineAvatarCustomizationsPageElements::MoveSelectorToItem(
    KVT::UI::KVTCustomizeItem*) {
    if (auto* frame = selector.Get()) frame->GetObject().SetActive(false);
}

void TBXPlayerProfileOfflineAvatarCustomizationsPageElements::HighlightCurrentAvatar() {
    std::string* name =
        playerProfileController ? playerProfileController->HighlightedAvatarName() : nullptr;
    if (!name) return;
    const auto* services = playerProfileController->Services();
    const auto tiles = AvatarTiles();
    // An empty name means nothing has been outlined yet, so the user's avatar is looked up by id.
    // With avatar 12 in the list 14, 13, 12, 11, 10, the third tile is outlined and its name,
    // CustomizeView_3, is stored. An id that is not listed leaves the name empty.
    if (name->empty() && services && services->currentAvatarId) {
        const std::int32_t current = services->currentAvatarId();
        for (TBXCustomizeItem* tile : tiles)
            if (tile->Model()->UniqueId() == current) {
                Highlight(*tile, false);
                break;
            }
    }
    // The match is by tile name and so by position: if the list has changed, the outline, and with
    // it what Save stores, goes to the avatar now in that place. Right after the lookup above,
    // this finds the same tile again, which does no harm.
    for (TBXCustomizeItem* tile : tiles)
        if (tile->GetObject().Name() == *name) {
            Highlight(*tile, false);
            break;
        }
}

void TBXPlayerProfileOfflineAvatarCustomizationsPageElements::Highlight(TBXCustomizeItem& tile,
                                                                        bool tapped) {
    if (std::string* name =
            playerProfileController ? playerProfileController->HighlightedAvatarName() : nullptr)
        *name = tile.GetObject().Name();
    // Only a tap takes the badge away; restoring the outline after a rebuild leaves it showing.
    if (tapped) tile.SetBadgeVisible(false);
    // The old outline goes off before the new one comes on. When both are the same tile, the
    // reverse order would leave it without an outline.
    if (auto* previous = lastSelectedItem.Get()) previous->SetOutlineEnabled(false);
    lastSelectedItem = Engine::Handle<TBXCustomizeItem>(&tile);
    tile.SetOutlineEnabled(true);
}

void TBXPlayerProfileOfflineAvatarCustomizationsPageElements::Save() {
    auto* selected = lastSelectedItem.Get();
    const auto* services = playerProfileController ? playerProfileController->Services() : nullptr;
    if (!selected || !selected->Model() || !services) return;
    // The id is stored before the hub is refreshed, so the refresh runs after the change. Either
    // callback may be unset and is then skipped.
    if (services->setCurrentAvatarId) services->setCurrentAvatarId(selected->Model()->UniqueId());
    if (services->refreshLeaguesHub) services->refreshLeaguesHub();
}

void TBXPlayerProfileOfflineAvatarCustomizationsPageElements::ClearAllOfflineAvatarBadges() {
    // This only hides the badges; it does not mark the avatars as seen.
    for (TBXCustomizeItem* tile : AvatarTiles()) tile->SetBadgeVisible(false);
}

void TBXPlayerProfileOfflineAvatarCustomizationsPageElements::MarkAllOfflineAvatarRewardsAsSeen() {
    const auto* services = playerProfileController ? playerProfileController->Services() : nullptr;
    // The same screen check guards the badging in OnItemDataLoaded, so avatars that could not be
    // badged for that reason stay unseen.
    if (!services || !services->markAvatarSeen ||
        !Profile::TBXPlayerProfileManager::Static_IsPlayerProfileScreenViewable())
        return;
    // Every listed avatar is reported, badged or not, and the badges on the tiles are left as they
    // are.
    for (TBXCustomizeItem* tile : AvatarTiles())
        services->markAvatarSeen(tile->Model()->UniqueId());
}

}  // namespace TBX::Customization
