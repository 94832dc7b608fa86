#pragma once
// The picture-avatar tab of the customizations page: one tile per active
// picture avatar by display order, the chosen tile outlined, "new" badges
// on avatars still to be seen, and a save button that makes the outlined
// avatar the user's. Tiles are named "CustomizeView_{0}" by position, so the
// outlined tile survives a rebuild of the list.
//
// Data fields: "tileTemplate" (a hidden TBXOnlineAvatarSelectorOptionsTile
// id: its previewImage shows the avatar), "tileParent" (object id),
// "scrollRect" (ScrollRect id, may be absent), "saveButton" (KVTButton id).
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "player/screens/TBXOnlineAvatarSelectorOptions.h"
#include "player/screens/TBXPlayerProfileCustomizationsServices.h"

namespace TBX::Profile {

class TBXPlayerProfileOfflineAvatarCustomizationsPage : public Engine::Component {
public:
    static constexpr std::string_view TILE_NAME_FORMAT = "CustomizeView_";

    static void DescribeFields(
        Engine::FieldTable<TBXPlayerProfileOfflineAvatarCustomizationsPage>& t);

    // `highlightedAvatarName` is the page's shared memory of the outlined tile.
    void Init(const TBXPlayerProfileCustomizationsServices& services,
              std::string& highlightedAvatarName);
    // Builds the tiles. The first build badges the avatars still to be seen
    // and scrolls to the last of them; later builds keep exactly the badges
    // that were showing.
    void LoadContentForType();
    void TapTile(std::size_t index);
    void Save();
    void ClearBadges();
    void MarkAllOfflineAvatarRewardsAsSeen();

    const TBXPlayerProfileCustomizationsServices::AvatarList& Avatars() const { return avatars; }
    const std::vector<Engine::Handle<TBXOnlineAvatarSelectorOptionsTile>>& Tiles() const {
        return tiles;
    }
    TBXOnlineAvatarSelectorOptionsTile* LastSelectedItem() const { return lastSelectedItem.Get(); }
    std::int32_t LastBadgedItem() const { return lastBadgedItem; }

    Engine::Handle<TBXOnlineAvatarSelectorOptionsTile> tileTemplate;
    Engine::Handle<Engine::Object> tileParent;
    Engine::Handle<Engine::UI::ScrollRect> scrollRect;
    Engine::Handle<KVT::UI::KVTButton> saveButton;

private:
    void BuildTiles();
    void HighlightCurrentAvatar();
    void Highlight(TBXOnlineAvatarSelectorOptionsTile& tile, bool tapped);
    void ScrollTo(std::int32_t uniqueId);

    const TBXPlayerProfileCustomizationsServices* services = nullptr;
    std::string* highlightedAvatarName = nullptr;
    TBXPlayerProfileCustomizationsServices::AvatarList avatars;
    std::vector<Engine::Handle<TBXOnlineAvatarSelectorOptionsTile>> tiles;
    Engine::Handle<TBXOnlineAvatarSelectorOptionsTile> lastSelectedItem;
    bool hasBadgedAvatars = false;
    std::int32_t lastBadgedItem = -1;
};

}  // namespace TBX::Profile
