/*
 * Clones a template tile for each active picture avatar, tracks the selected tile and passes its
 * avatar's id to the services on save. Init comes first, as it stores the services and the shared
 * highlighted name; LoadContentForType then builds the tiles and can be repeated. The avatars and
 * tiles lists are read with a common index, so position i in both belongs to one avatar. A tap
 * moves only the selection: the user's avatar changes in Save.
 */
#include "player/screens/TBXPlayerProfileOfflineAvatarCustomizationsPage.h"

#include <algorithm>
#include <set>

#include "engine/core/FieldTable.h"
#include "engine/core/World.h"

namespace TBX::Profile {

void TBXPlayerProfileOfflineAvatarCustomizationsPage::DescribeFields(
    Engine::FieldTable<TBXPlayerProfileOfflineAvatarCustomizationsPage>& t) {
    using P = TBXPlayerProfileOfflineAvatarCustomizationsPage;
    t.Field("tileTemplate", &P::tileTemplate)
        .Field("tileParent", &P::tileParent)
        .Field("scrollRect", &P::scrollRect)
        .Field("saveButton", &P::saveButton);
}

void TBXPlayerProfileOfflineAvatarCustomizationsPage::Init(
    const TBXPlayerProfileCustomizationsServices& argServices, std::string& highlightedName) {
    // Both arguments are kept as pointers, so they must outlive the page's use of them.
    services = &argServices;
    highlightedAvatarName = &highlightedName;
    if (auto* t = tileTemplate.Get()) t->GetObject().SetActive(false);
    if (auto* b = saveButton.Get()) {
        b->GetObject().SetActive(true);
        b->onClick.RemoveAllListeners();
        Engine::Handle<TBXPlayerProfileOfflineAvatarCustomizationsPage> self(this);
        b->onClick.AddListener([self] {
            if (auto* p = self.Get()) p->Save();
        });
    }
}

// Starts from nothing each time. The selection handle is cleared along with the old tiles, but the
// shared highlighted name is left alone, so that HighlightCurrentAvatar can find the tile again.
void TBXPlayerProfileOfflineAvatarCustomizationsPage::BuildTiles() {
    // The old tiles go at once, since the new ones reuse their names.
    for (auto& t : tiles)
        if (auto* tile = t.Get()) GetWorld().DestroyNow(tile->GetObject());
    tiles.clear();
    lastSelectedItem = {};
    avatars.clear();
    if (services && services->offlineAvatars)
        for (auto& a : services->offlineAvatars())
            if (a && a->isActive) avatars.push_back(std::move(a));
    // The stable sort keeps catalogue order between equal values: A, B and C with display orders
    // 2, 1 and 1 become B, C, A.
    std::stable_sort(avatars.begin(), avatars.end(), [](const auto& a, const auto& b) {
        return a->displayOrder < b->displayOrder;
    });
    auto* original = tileTemplate.Get();
    if (!original) return;
    Engine::Object* parent = tileParent.Get();
    if (!parent) parent = original->GetObject().Parent();
    Engine::Handle<TBXPlayerProfileOfflineAvatarCustomizationsPage> self(this);
    for (std::size_t i = 0; i < avatars.size(); ++i) {
        Engine::Object& copy = GetWorld().Clone(original->GetObject(), parent);
        copy.SetName(std::string(TILE_NAME_FORMAT) + std::to_string(i));
        copy.SetActive(true);
        auto* tile = copy.Find<TBXOnlineAvatarSelectorOptionsTile>();
        if (!tile) continue;
        // A clone starts with the template's state, so selection and badge are reset before the
        // tile is used.
        tile->SetSelected(false);
        tile->SetBadgeVisible(false);
        if (services->avatarTexture) tile->SetImage(services->avatarTexture(*avatars[i]));
        if (auto* b = tile->button.Get()) {
            b->onClick.RemoveAllListeners();
            // Captures the position and a handle to the page, so the tap is resolved against the
            // tile list as it is at that moment.
            b->onClick.AddListener([self, i] {
                if (auto* p = self.Get()) p->TapTile(i);
            });
        }
        tiles.emplace_back(tile);
    }
}

// hasBadgedAvatars is false until the first load ends, and that alone picks the branch. Only the
// first load asks the services about badges; later ones copy what is showing, so a badge removed
// by a tap does not return.
void TBXPlayerProfileOfflineAvatarCustomizationsPage::LoadContentForType() {
    if (!hasBadgedAvatars) {
        BuildTiles();
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            auto* tile = tiles[i].Get();
            if (!tile || !services->avatarNeedsToBeSeen ||
                !services->avatarNeedsToBeSeen(avatars[i]->uniqueId))
                continue;
            tile->SetBadgeVisible(true);
            // Overwritten by each badged tile, so the last in display order remains. With ids 7,
            // 4, 9 and badges on 7 and 4 it ends as 4; -1 means that none was badged.
            lastBadgedItem = avatars[i]->uniqueId;
        }
        if (lastBadgedItem != -1) ScrollTo(lastBadgedItem);
    } else {
        // Collected before BuildTiles destroys the tiles, and by id instead of position, so a
        // badge follows its avatar if the order changes.
        std::set<std::int32_t> badged;
        for (std::size_t i = 0; i < tiles.size(); ++i)
            if (auto* tile = tiles[i].Get(); tile && tile->IsBadgeVisible())
                badged.insert(avatars[i]->uniqueId);
        BuildTiles();
        for (std::size_t i = 0; i < tiles.size(); ++i)
            if (auto* tile = tiles[i].Get())
                tile->SetBadgeVisible(badged.count(avatars[i]->uniqueId));
    }
    HighlightCurrentAvatar();
    hasBadgedAvatars = true;
}

// An empty name means that nothing was highlighted yet, so the user's current avatar is looked up
// and Highlight stores its tile's name. The second loop then matches that same tile, and
// highlighting it again changes nothing. If the current avatar is not listed, no tile is selected.
void TBXPlayerProfileOfflineAvatarCustomizationsPage::HighlightCurrentAvatar() {
    if (!highlightedAvatarName) return;
    if (highlightedAvatarName->empty() && services->currentAvatarId) {
        const std::int32_t current = services->currentAvatarId();
        for (std::size_t i = 0; i < tiles.size(); ++i)
            if (auto* tile = tiles[i].Get(); tile && avatars[i]->uniqueId == current) {
                Highlight(*tile, false);
                break;
            }
    }
    for (auto& t : tiles)
        if (auto* tile = t.Get(); tile && tile->GetObject().Name() == *highlightedAvatarName) {
            Highlight(*tile, false);
            break;
        }
}

void TBXPlayerProfileOfflineAvatarCustomizationsPage::Highlight(
    TBXOnlineAvatarSelectorOptionsTile& tile, bool tapped) {
    if (highlightedAvatarName) *highlightedAvatarName = tile.GetObject().Name();
    if (tapped && tile.IsBadgeVisible()) tile.SetBadgeVisible(false);
    // The previous tile is deselected before the new one is selected; in the other order, tapping
    // the selected tile again would switch it off.
    if (auto* previous = lastSelectedItem.Get()) previous->SetSelected(false);
    lastSelectedItem = Engine::Handle<TBXOnlineAvatarSelectorOptionsTile>(&tile);
    tile.SetSelected(true);
}

void TBXPlayerProfileOfflineAvatarCustomizationsPage::TapTile(std::size_t index) {
    if (index >= tiles.size()) return;
    if (auto* tile = tiles[index].Get()) {
        if (services->playButtonTapSound) services->playButtonTapSound();
        Highlight(*tile, true);
    }
}

// Without a selected tile nothing is saved. The selected tile's position gives the avatar, and the
// hub is refreshed after the id is set so that it can pick up the new choice.
void TBXPlayerProfileOfflineAvatarCustomizationsPage::Save() {
    auto* selected = lastSelectedItem.Get();
    if (!selected || !services) return;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (tiles[i].Get() != selected) continue;
        if (services->setCurrentAvatarId) services->setCurrentAvatarId(avatars[i]->uniqueId);
        if (services->refreshLeaguesHub) services->refreshLeaguesHub();
        return;
    }
}

// Changes the tiles only; the services are not told that anything was seen.
void TBXPlayerProfileOfflineAvatarCustomizationsPage::ClearBadges() {
    for (auto& t : tiles)
        if (auto* tile = t.Get()) tile->SetBadgeVisible(false);
}

// Covers every listed avatar, badged or not. The list is filled by BuildTiles, so before the first
// load this marks nothing.
void TBXPlayerProfileOfflineAvatarCustomizationsPage::MarkAllOfflineAvatarRewardsAsSeen() {
    if (!services || !services->markAvatarSeen) return;
    for (const auto& a : avatars) services->markAvatarSeen(a->uniqueId);
}

void TBXPlayerProfileOfflineAvatarCustomizationsPage::ScrollTo(std::int32_t uniqueId) {
    auto* scroll = scrollRect.Get();
    if (!scroll) return;
    for (std::size_t i = 0; i < tiles.size(); ++i)
        if (auto* tile = tiles[i].Get(); tile && avatars[i]->uniqueId == uniqueId)
            if (auto* rect = Engine::UI::RectTransform::Of(tile->GetObject())) {
                scroll->ScrollToItem(*rect, true);
                return;
            }
}

}  // namespace TBX::Profile
