#pragma once
// One layout of the profile's picture-avatar page: the customize picker's
// grid with one tile per picture avatar on offer (by display order), the
// chosen tile outlined in place of the picker's frame, "new" badges on the
// avatars still to be seen and a save button that makes the outlined avatar
// the user's. Tiles are named "CustomizeView_{0}" by position, so the
// outlined tile survives a rebuild of the list.
//
// Data fields: those of the customize picker's layout, "avatarTileTemplate"
// (a hidden TBXCustomizeItem: its picture shows the avatar, its outline marks
// the chosen one, its badge a new one), "avatarTileObject" (the template's
// object in the scene, hidden when the element is created), "saveButton"
// (Button).
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "meta/customize/KVTCustomizePickerElements.h"
#include "meta/emotes/TBXCustomizeItem.h"

namespace TBX::Customization {

class TBXPlayerProfileOfflineAvatarCustomizationsPageController;

class TBXPlayerProfileOfflineAvatarCustomizationsPageElements
    : public KVT::UI::KVTCustomizePickerElements {
public:
    static void DescribeFields(
        Engine::FieldTable<TBXPlayerProfileOfflineAvatarCustomizationsPageElements>& t);

    void Init(TBXPlayerProfileOfflineAvatarCustomizationsPageController& owner) {
        playerProfileController = &owner;
    }

    // [SECTION] overrides of the customize picker's layout
    // The first build badges the avatars still to be seen and scrolls to the
    // last of them; later builds keep exactly the badges that were showing.
    void LoadContentForType(CustomizationType type, const Options* options,
                            const Definition& selected) override;
    void OnItemDataLoaded(KVT::UI::KVTCustomizeItem& item) override;
    // Every picture avatar of the catalogue, in catalogue order.
    std::vector<Definition> GetCustomizationOptionsForExtension(const Options* options) override;
    KVT::UI::KVTCustomizeItem* GetOptionPrefab() const override { return avatarTileTemplate.Get(); }
    // A tap reports the tile without a preview, then outlines it.
    void HandleItemSelected(KVT::UI::KVTCustomizeItem* item) override;
    // The outline marks the choice: the picker's frame stays hidden.
    void MoveSelectorToItem(KVT::UI::KVTCustomizeItem* item) override;

    // [SECTION] the page's own steps
    void Save();
    void ClearAllOfflineAvatarBadges();
    void MarkAllOfflineAvatarRewardsAsSeen();

    Engine::Handle<TBXCustomizeItem> avatarTileTemplate;
    Engine::Handle<Engine::Object> avatarTileObject;
    Engine::Handle<Engine::UI::Button> saveButton;
    Engine::Handle<TBXCustomizeItem> lastSelectedItem;
    bool hasBadgedAvatars = false;
    std::int32_t lastBadgedItem = -1;
    TBXPlayerProfileOfflineAvatarCustomizationsPageController* playerProfileController = nullptr;

protected:
    void OnCreated() override;

private:
    std::vector<TBXCustomizeItem*> AvatarTiles() const;
    void HighlightCurrentAvatar();
    void Highlight(TBXCustomizeItem& tile, bool tapped);

    std::unordered_map<std::int32_t, Definition> definitions_;
};

}  // namespace TBX::Customization
