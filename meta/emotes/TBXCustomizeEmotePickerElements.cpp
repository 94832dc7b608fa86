/*
 * Builds the emote picker's two groups of tiles, the numbered header in equipped order and the
 * grid below it, and lets the player swap emotes by two taps or by a long-press drag. Either
 * gesture stores its tile in lastSelectedItem and floats a copy of it above the overlays; the
 * second tap or the drop then leads to StartSwapAnimation. Its tween completions rewrite the
 * header tiles, export their order into the controller's pendingEquippedEmotes and release the
 * lock isPlayingSwapAnimation. LoadContentForType rebuilds everything from that pending order if
 * there is one, and OnFrame drives the drag and keeps the tap copy on its tile.
 */
#include "meta/emotes/TBXCustomizeEmotePickerElements.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundations/engine_bound/extensions/ScrollRectExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/services/KVTIVisualCustomizationUnlockableRewards.h"
#include "meta/emotes/TBXCustomizeEmotePickerController.h"
#include "meta/emotes/TBXEmoteCustomizationDefinition.h"
#include "player/avatars/TBXCustomizationOptions.h"
#include "player/emotes/TBXEmoteManager.h"
#include "player/profile/TBXPlayerProfileManager.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace TBX::Customization {

namespace {

using Type = KVT::UI::KVTICustomizePicker::CustomizationType;
using Easing = KVT::UI::KVTTweenerBase::TweenEasing;
using KVT::Common::KVTLogger;

// At least this many header slots show the save button.
constexpr std::size_t kSaveButtonMinimumSlots = 8;
// A grid tile counts as visible with its corners pulled this far inwards.
constexpr float kVisibleCornerInset = 0.1f;

void ReportError(std::string_view message) {
    KVTLogger::LogError(message);
    KVTLogger::LogToCrashReporter(message);
}

// A null component gives a null rect, so callers can pass the result of a handle's Get() straight
// in and test once.
Engine::UI::RectTransform* RectOf(const Engine::Component* c) {
    return c ? Engine::UI::RectTransform::Of(c->GetObject()) : nullptr;
}

void ShowImage(const Engine::Handle<Engine::UI::Image>& image, bool show) {
    if (auto* i = image.Get()) i->GetObject().SetActive(show);
}

// The tint's colour with the image's own opacity: the overlay dims the grid
// under it without hiding it.
void TintAndShow(const Engine::Handle<Engine::UI::Image>& image, Engine::Color color) {
    if (auto* i = image.Get()) {
        color.a = i->GetColor().a;
        i->SetColor(color);
        i->GetObject().SetActive(true);
    }
}

// Scales just the picture, so the tile's frame, badge and number keep their size while an emote
// shrinks or grows.
void SetEmoteScale(TBXCustomizeItem& tile, float scale) {
    if (auto* image = tile.EmoteImage())
        image->GetObject().GetTransform().SetLocalScale({scale, scale, 1.0f});
}

// Takes the first portrait asset name whatever the current orientation is, and falls back to the
// resource name when the definition lists none.
std::string AssetNameOf(const KVT::Common::KVTResourceDefinition& d) {
    const auto names = d.GetCustomizationUIAssetNames(KVT::Common::KVTLayoutOrientation::Portrait);
    return names.empty() ? d.resourceName : names.front();
}

std::string EmoteName(const TBXCustomizeItem& tile) {
    return tile.Model() ? tile.Model()->name : std::string();
}

// Corners 0 and 2 are diagonal opposites, so they span the box, and min and max make their order
// irrelevant. Points on the edge count as inside and depth is ignored. With corners (0,0) and
// (10,20), the point (10,5) is inside and (11,5) is not.
bool PointInside(Engine::Vector3 p, const std::array<Engine::Vector3, 4>& box) {
    const float x0 = std::min(box[0].x, box[2].x), x1 = std::max(box[0].x, box[2].x);
    const float y0 = std::min(box[0].y, box[2].y), y1 = std::max(box[0].y, box[2].y);
    return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
}

}  // namespace

// The state of one running swap; the tweens' completions share it.
struct TBXCustomizeEmotePickerElements::SwapRun {
    // Handles, since tiles can be destroyed while the tweens still run; each completion checks
    // them again before use.
    Engine::Handle<TBXCustomizeItem> a, b, copyA;
    // The first tile's emote as it was at the start. The swap may overwrite that tile's model
    // before the second tile is loaded, so it can't be read from the tile by then.
    Definition emoteA;
    // Both completions can be reached more than once, as two copies may shrink and two pictures
    // may grow. These flags let the first arrival do the work and turn later ones into no-ops.
    bool swapped = false, ended = false;
    std::function<void()> onDone;
};

void TBXCustomizeEmotePickerElements::DescribeFields(
    Engine::FieldTable<TBXCustomizeEmotePickerElements>& t) {
    auto base = t.As<KVT::UI::KVTCustomizePickerElements>();
    KVT::UI::KVTCustomizePickerElements::DescribeFields(base);
    using E = TBXCustomizeEmotePickerElements;
    t.Field("headerOptionsLayout", &E::headerOptionsLayout)
        .Field("emoteOptionPrefab", &E::emoteOptionPrefab)
        .Field("inventoryOverlay", &E::inventoryOverlay)
        .Field("inventoryOverlayButton", &E::inventoryOverlayButton)
        .Field("inventoryUnderlay", &E::inventoryUnderlay)
        .Field("headerUnderlay", &E::headerUnderlay)
        .Field("aboveOverlayParent", &E::aboveOverlayParent)
        .Field("saveButton", &E::saveButton);
}

// The order of the arguments matters: the first tile is the selected one and the second its
// target. The header pair is tested first so that the two mixed cases need just one check each.
// Two grid tiles have no order to change and end as Unrecognized, which StartSwapAnimation
// refuses.
TBXCustomizeEmotePickerElements::AnimationCase TBXCustomizeEmotePickerElements::GetAnimationCase(
    const TBXCustomizeItem& first, const TBXCustomizeItem& second) {
    if (first.isHeaderElement && second.isHeaderElement) return AnimationCase::SwapHeaderItems;
    if (first.isHeaderElement) return AnimationCase::MoveHeaderItemToInventoryItem;
    if (second.isHeaderElement) return AnimationCase::MoveInventoryItemToHeaderItem;
    return AnimationCase::Unrecognized;
}

// Clears the button's listeners before adding its own, so a second Init doesn't make one tap run
// the handler twice. The listener holds a handle rather than the raw pointer because the button
// may outlive this object.
void TBXCustomizeEmotePickerElements::Init(TBXCustomizeEmotePickerController& owner) {
    controller = &owner;
    if (auto* button = inventoryOverlayButton.Get()) {
        Engine::Handle<TBXCustomizeEmotePickerElements> self(this);
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self] {
            if (auto* e = self.Get()) e->OnTappedInventoryOverlay();
        });
    }
}

// [SECTION] overrides of the customize picker's layout

bool TBXCustomizeEmotePickerElements::ShouldShowSpecificOption(const Definition& d) const {
    // Hides a premium emote that isn't active before the base class applies its own filter. Any
    // other definition, including one that isn't an emote, is left to that filter.
    if (const auto* emote = dynamic_cast<const TBXEmoteCustomizationDefinition*>(d.get());
        emote && emote->emote() && emote->emote()->IsPremiumOption() && !emote->IsActive())
        return false;
    return KVT::UI::KVTCustomizePickerElements::ShouldShowSpecificOption(d);
}

// Wraps each emote in a definition once and keeps it in definitions_ by id, so a reload and the
// header share the same definition object for an emote. The order of the options is kept and null
// entries are skipped. Options of another type give an empty list.
std::vector<KVT::UI::KVTCustomizeItem::Definition>
TBXCustomizeEmotePickerElements::GetCustomizationOptionsForExtension(const Options* options) {
    std::vector<Definition> out;
    const auto* tbx = dynamic_cast<const TBX::Common::TBXCustomizationOptions*>(options);
    if (!tbx) return out;
    for (const auto& emote : tbx->GetCustomizationEmotes()) {
        if (!emote) continue;
        Definition& d = definitions_[emote->UniqueId()];
        if (!d) d = std::make_shared<TBXEmoteCustomizationDefinition>(emote);
        out.push_back(d);
    }
    return out;
}

KVT::UI::KVTCustomizeItem::Definition TBXCustomizeEmotePickerElements::DefinitionForId(
    std::int32_t id) {
    // The cache comes first, so an emote already listed in the grid is reused. Otherwise the
    // manager is asked, and its emote is copied into a shared pointer of our own because the
    // manager hands out a plain pointer. An unknown id gives null and isn't cached, so a later
    // call asks again.
    if (auto it = definitions_.find(id); it != definitions_.end()) return it->second;
    auto* manager = Emotes::TBXEmoteManager::instance();
    const Emotes::TBXEmoteDefinition* emote =
        manager ? manager->FindEmoteDefinitionById(id) : nullptr;
    if (!emote) return nullptr;
    Definition d = std::make_shared<TBXEmoteCustomizationDefinition>(
        std::make_shared<const Emotes::TBXEmoteDefinition>(*emote));
    definitions_[id] = d;
    return d;
}

void TBXCustomizeEmotePickerElements::LoadContentForType(CustomizationType type,
                                                         const Options* options,
                                                         const Definition& selected) {
    // On a reload the tiles are about to be replaced, so the ids of those still showing a badge
    // are noted first and restored on the new tiles afterwards. On the first load this is skipped
    // and OnItemDataLoaded sets the badges from the reward store.
    std::unordered_set<std::int32_t> badged;
    if (hasBadgedEmotes) {
        for (auto& h : inventoryElements)
            if (auto* tile = h.Get(); tile && tile->HasBadge() && tile->Model())
                badged.insert(tile->Model()->UniqueId());
        ClearAllEmoteBadges();
    }
    // OnItemCreated appends to this list, so it has to be empty before the base class builds the
    // grid; otherwise handles of the previous tiles would stay in it.
    inventoryElements.clear();
    KVT::UI::KVTCustomizePickerElements::LoadContentForType(type, options, selected);
    if (hasBadgedEmotes)
        for (auto& h : inventoryElements)
            if (auto* tile = h.Get();
                tile && tile->Model() && badged.count(tile->Model()->UniqueId()))
                tile->SetBadgeVisible(true);
    // An id of -1 means that no tile has been badged, and the scroll position is then left alone.
    if (lastBadgedItem != -1) SetScrollToId(lastBadgedItem);

    // CreateHeader appends tiles, so the old header has to go first. An edited order that isn't
    // saved yet takes precedence over the manager's equipped one, which is how edits survive a
    // rebuild of the layout.
    ResetScreen();
    if (controller && controller->pendingEquippedEmotes) {
        CreateHeader(*controller->pendingEquippedEmotes);
    } else if (auto* manager = Emotes::TBXEmoteManager::instance()) {
        CreateHeader(manager->equippedEmotes);
    }
    RefreshSaveButton();
    // Set last, because OnItemDataLoaded reads the reward store just as long as this is false.
    // Setting it before the base load would leave the first load without badges.
    hasBadgedEmotes = true;
}

void TBXCustomizeEmotePickerElements::OnItemCreated(KVT::UI::KVTCustomizeItem& item) {
    auto* tile = dynamic_cast<TBXCustomizeItem*>(&item);
    if (!tile) return;
    // Marks the tile as one of the grid: IsGridTile and GetAnimationCase depend on the flag, and
    // -1 stands for no slot number.
    tile->isHeaderElement = false;
    tile->positionNumber = -1;
    inventoryElements.emplace_back(tile);
    Engine::Handle<TBXCustomizeEmotePickerElements> self(this);
    tile->itemLongPressed = [self](TBXCustomizeItem& t) {
        if (auto* e = self.Get()) e->HandleItemLongPressed(t);
    };
}

void TBXCustomizeEmotePickerElements::OnItemDataLoaded(KVT::UI::KVTCustomizeItem& item) {
    auto* tile = dynamic_cast<TBXCustomizeItem*>(&item);
    // Once the first load is over, badges are carried from tile to tile by LoadContentForType.
    // Asking the store again would bring back badges that a tap has already removed.
    if (!tile || hasBadgedEmotes || !tile->Model()) return;
    auto* store = KVT::Common::KVTIVisualCustomizationUnlockableRewards::instance();
    const std::int32_t id = tile->Model()->UniqueId();
    if (store && store->DoesDefinitionNeedToBeSeen(id) &&
        TBX::Profile::TBXPlayerProfileManager::Static_IsPlayerProfileScreenViewable()) {
        tile->SetBadgeVisible(true);
        // Overwritten by each badged tile, so the last one loaded becomes the place the grid
        // scrolls to.
        lastBadgedItem = id;
    }
}

void TBXCustomizeEmotePickerElements::HandleItemSelected(KVT::UI::KVTCustomizeItem* item) {
    // A click that arrives while a tile is being dragged would otherwise count as a second tap and
    // start a swap under the player's finger.
    if (isLongPressDragging) return;
    KVT::UI::KVTCustomizePickerElements::HandleItemSelected(item, false);
    if (auto* tile = dynamic_cast<TBXCustomizeItem*>(item)) OnCustomizationTileTapped(*tile, true);
}

void TBXCustomizeEmotePickerElements::MoveSelectorToItem(KVT::UI::KVTCustomizeItem*) {
    // The base picker's selection frame stays hidden whichever tile is passed, as the selection is
    // shown by ApplySelectionLook with outlines and tinted layers instead.
    if (auto* frame = selector.Get()) frame->GetObject().SetActive(false);
}

// [SECTION] header and order

void TBXCustomizeEmotePickerElements::RefreshSaveButton() {
    // Can show the button but doesn't hide it: with fewer than eight header tiles its state is
    // left as it was. Two pages of four slots reach the minimum exactly.
    if (auto* button = saveButton.Get(); button && headerElements.size() >= kSaveButtonMinimumSlots)
        button->GetObject().SetActive(true);
}

// Takes the handle by reference and empties it even if the tile is already gone, so later checks
// such as the long-press test in ResetSelectionItems see that nothing is left to undo.
void TBXCustomizeEmotePickerElements::DestroyTile(Engine::Handle<TBXCustomizeItem>& tile) {
    if (auto* t = tile.Get()) {
        t->ResetView();
        GetWorld().Destroy(t->GetObject());
    }
    tile.Reset();
}

// Returns the picker to having no header, no running tweens and no selection. A reload calls it
// before building the header, and CreateHeader calls it when a slot fails, so a half-filled header
// isn't left on screen.
void TBXCustomizeEmotePickerElements::ResetScreen() {
    RefreshSaveButton();
    for (auto& h : headerElements) DestroyTile(h);
    headerElements.clear();
    CancelAllAnimations();
    ResetSelectionItems();
}

// Flattens the pages into one row of tiles whose numbers run on across page borders: with two
// pages of four, the first slot of the second page becomes "HeaderView_5".
// ExportPendingEquippedEmotes relies on this same order to rebuild the pages. headerElements must
// be empty on entry, since tiles are appended.
void TBXCustomizeEmotePickerElements::CreateHeader(const EquippedEmotes& pages) {
    auto* layout = headerOptionsLayout.Get();
    TBXCustomizeItem* original = emoteOptionPrefab.Get();
    static const KVT::UI::CustomizationLayoutParams kNoParams;
    const KVT::UI::CustomizationLayoutParams& params =
        currentLayoutParams ? *currentLayoutParams : kNoParams;
    Engine::Handle<TBXCustomizeEmotePickerElements> self(this);
    int number = 0;
    for (const auto& page : pages) {
        for (const auto& slot : page) {
            ++number;
            Definition definition = DefinitionForId(slot.id);
            // One unknown id gives up the whole header. Skipping the slot instead would shift the
            // tiles after it and put their emotes into the wrong slots on export.
            if (!definition) {
                ReportError("Unable to find emote definition");
                ResetScreen();
                return;
            }
            TBXCustomizeItem* tile = nullptr;
            if (original && layout) {
                Engine::Object& copy =
                    GetWorld().Clone(original->GetObject(), &layout->GetObject());
                tile = copy.Find<TBXCustomizeItem>();
            }
            // Covers a missing prefab, a missing layout and a clone without the tile component
            // alike.
            if (!tile) {
                ReportError(
                    "Unable to create new KVTCustomizeItem for the header customization view");
                ResetScreen();
                return;
            }
            tile->GetObject().SetName("HeaderView_" + std::to_string(number));
            tile->GetObject().SetActive(true);
            tile->isHeaderElement = true;
            tile->positionNumber = number;
            tile->itemClicked = [self](KVT::UI::KVTCustomizeItem& item) {
                if (auto* e = self.Get()) e->HandleItemSelected(&item);
            };
            tile->itemLongPressed = [self](TBXCustomizeItem& t) {
                if (auto* e = self.Get()) e->HandleItemLongPressed(t);
            };
            tile->LoadViewForData(definition, AssetNameOf(*definition), params);
            headerElements.emplace_back(tile);
        }
    }
}

// Cuts the flat header back into pages of the same sizes as the manager's: with pages of four and
// four, tiles 0 to 3 fill the first and 4 to 7 the second. If the counts don't match or a tile has
// no model, it returns the manager's present order, so an incomplete edit isn't passed on. Without
// a manager the result is empty.
TBXCustomizeEmotePickerElements::EquippedEmotes
TBXCustomizeEmotePickerElements::ExportPendingEquippedEmotes() const {
    auto* manager = Emotes::TBXEmoteManager::instance();
    if (!manager) return {};
    EquippedEmotes current = manager->equippedEmotes;
    EquippedEmotes out;
    std::size_t next = 0;
    for (const auto& page : current) {
        std::vector<Emotes::TBXEmoteButtonConfig> slots;
        for (std::size_t s = 0; s < page.size(); ++s) {
            const TBXCustomizeItem* tile =
                next < headerElements.size() ? headerElements[next].Get() : nullptr;
            if (!tile || !tile->Model()) {
                ReportError("Mismatch in header vs. selection configuration");
                return current;
            }
            ++next;
            // Just the emote's id comes from the tile; the other two values are fixed for each
            // exported slot and aren't taken over from the manager's entry.
            slots.push_back({tile->Model()->UniqueId(), false, -1});
        }
        out.push_back(std::move(slots));
    }
    // The loop catches too few tiles; this catches header tiles left over after the last slot.
    if (next != headerElements.size()) {
        ReportError("Mismatch in header vs. selection final count");
        return current;
    }
    return out;
}

// [SECTION] tap selection

bool TBXCustomizeEmotePickerElements::SameEmote(const TBXCustomizeItem& a,
                                                const TBXCustomizeItem& b) {
    // Compares by resource name, so the header tile and the grid tile of one emote match although
    // they are different objects. A tile without a model matches nothing, not even itself.
    return a.Model() && b.Model() && a.Model()->resourceName == b.Model()->resourceName;
}

// The first tap selects, and a second tap on the same emote deselects, whether it lands on the
// header or the grid. A second tap from grid to grid is ignored and keeps the selection; any other
// pair starts a swap. The badge is cleared before the lock is checked, so a tap during a swap
// still counts as having seen the emote.
void TBXCustomizeEmotePickerElements::OnCustomizationTileTapped(TBXCustomizeItem& tile,
                                                                bool fromUser) {
    if (fromUser) tile.SetBadgeVisible(false);
    if (isPlayingSwapAnimation) return;
    TBXCustomizeItem* selected = lastSelectedItem.Get();
    if (!selected) {
        TapSelectItem(tile);
        return;
    }
    if (selected == &tile || SameEmote(*selected, tile)) {
        ResetSelectionItems();
        if (onDeselectFirstItem) onDeselectFirstItem();
        return;
    }
    if (IsGridTile(*selected) && IsGridTile(tile)) return;
    StartSwapByTap(*selected, tile);
}

// Does nothing while another tile is selected, so callers that change the selection must run
// ResetSelectionItems first, as OnTappedInventoryOverlay does.
void TBXCustomizeEmotePickerElements::TapSelectItem(TBXCustomizeItem& tile) {
    if (lastSelectedItem.Get()) return;
    lastSelectedItem = Engine::Handle<TBXCustomizeItem>(&tile);
    TBXCustomizeItem* copy = CreateAnimationCopy(tile, true);
    if (copy) {
        copy->GetObject().SetName("TBXCustomizeItem-TapAnimation");
        selectedItemAnimationCopy = Engine::Handle<TBXCustomizeItem>(copy);
    }
    ApplySelectionLook(tile);
    // The header tile itself wears the selection outline. Its copy lies on top, so its own outline
    // is switched off and its background made transparent to let the tile's show through.
    if (copy && tile.isHeaderElement) {
        copy->SetOutlineEnabled(false);
        Engine::Color clear = copy->GetBackgroundColor();
        clear.a = 0;
        copy->SetBackgroundColor(clear);
    }
    if (onSelectFirstItem) onSelectFirstItem();
    Engine::Handle<TBXCustomizeItem> copyHandle(copy);
    // The copy isn't part of the scrolled content. While the grid moves to reveal the tile, the
    // copy's picture and background are hidden and they return when the scroll ends. If no scroll
    // is needed, the copy stays visible throughout.
    const auto hideCopy = [copyHandle](bool hidden) {
        if (auto* c = copyHandle.Get()) {
            c->SetEmoteVisible(!hidden);
            if (auto* bg = c->background.Get()) bg->GetObject().SetActive(!hidden);
        }
    };
    if (ScrollToReveal(tile, [hideCopy] { hideCopy(false); })) hideCopy(true);
}

// Tints the header's underlay in both cases. A selected header tile also gets the larger outline
// and the grid's underlay, while a selected grid tile gets the overlay above the grid instead.
// ResetSelectionItems takes all of this back.
void TBXCustomizeEmotePickerElements::ApplySelectionLook(TBXCustomizeItem& tile) {
    const Engine::Color tint = controller ? controller->overUnderlayColor : Engine::Color::White();
    if (tile.isHeaderElement) {
        // Has to be read before the new colour is set, since ResetSelectionItems puts this value
        // back.
        cachedTapSelectedHeaderElementOutlineColor = tile.GetLargerOutlineColor();
        if (controller)
            tile.SetLargerOutlineColor(controller->tapSelectedHeaderElementOutlineColor);
        tile.SetLargerOutlineEnabled(true);
        TintAndShow(inventoryUnderlay, tint);
    } else {
        TintAndShow(inventoryOverlay, tint);
    }
    TintAndShow(headerUnderlay, tint);
}

// Undoes ApplySelectionLook and removes the floating copies. It works from lastSelectedItem and
// returns at once when that is empty, so the handle is cleared at the very end; clearing it
// earlier would leave the outline and the tinted layers in place.
void TBXCustomizeEmotePickerElements::ResetSelectionItems() {
    TBXCustomizeItem* selected = lastSelectedItem.Get();
    if (!selected) return;
    ShowImage(inventoryOverlay, false);
    ShowImage(headerUnderlay, false);
    ShowImage(inventoryUnderlay, false);
    if (selected->isHeaderElement && cachedTapSelectedHeaderElementOutlineColor) {
        selected->SetLargerOutlineColor(*cachedTapSelectedHeaderElementOutlineColor);
        selected->SetLargerOutlineEnabled(false);
    }
    cachedTapSelectedHeaderElementOutlineColor.reset();
    DestroyTile(selectedItemAnimationCopy);
    // A drag's copy still exists here when the drag wasn't finished through CleanUpDrag. The drag
    // had hidden the tile's picture and may have stopped the grid from scrolling, so both are
    // restored along with the picture's scale.
    if (selectedItemAnimationCopyForLongPress.Get()) {
        DestroyTile(selectedItemAnimationCopyForLongPress);
        selected->SetEmoteVisible(true);
        SetEmoteScale(*selected, 1.0f);
        SetScrollRectMovementEnabled(true);
    }
    lastSelectedItem.Reset();
}

// While a grid tile is selected, the overlay lies over the grid and takes the taps meant for the
// tiles under it. This looks up the tile at the pointer and moves the selection there. A tap on
// the selected tile, its copy or empty space changes nothing.
void TBXCustomizeEmotePickerElements::OnTappedInventoryOverlay() {
    if (!lastSelectedItem.Get() || isLongPressDragging || isPlayingSwapAnimation || isDragging)
        return;
    const auto& input = GetWorld().GetInput();
    const Engine::Vector2 point = input.TouchCount() > 0
                                      ? Engine::Vector2{input.GetTouch(0).x, input.GetTouch(0).y}
                                      : Engine::Vector2{input.MouseX(), input.MouseY()};
    TBXCustomizeItem* hit = HitTest(point);
    if (!hit || hit == lastSelectedItem.Get() || hit == selectedItemAnimationCopy.Get()) return;
    ResetSelectionItems();
    TapSelectItem(*hit);
}

// [SECTION] long press and drag

void TBXCustomizeEmotePickerElements::OnCustomizationTileLongPressed(TBXCustomizeItem& tile) {
    if (isPlayingSwapAnimation) return;
    tile.SetBadgeVisible(false);
    ResetSelectionItems();
    TBXCustomizeItem* copy = CreateAnimationCopy(tile, false);
    if (!copy) return;
    // The copy keeps its tile's depth: the canvas's plane lies there.
    copy->GetObject().SetName("TBXCustomizeItem-LongPressAnimation");
    selectedItemAnimationCopyForLongPress = Engine::Handle<TBXCustomizeItem>(copy);
    if (onSelectFirstItem) onSelectFirstItem();
    tile.SetEmoteVisible(false);
    // Without this the grid would scroll along with the finger that is dragging the copy.
    if (IsGridTile(tile)) SetScrollRectMovementEnabled(false);
    lastSelectedItem = Engine::Handle<TBXCustomizeItem>(&tile);
    ApplySelectionLook(tile);
    // From the next OnFrame on, UpdateLongPressDrag follows the pointer until it is released.
    isLongPressDragging = true;
}

void TBXCustomizeEmotePickerElements::UpdateLongPressDrag() {
    TBXCustomizeItem* copy = selectedItemAnimationCopyForLongPress.Get();
    if (!copy) {
        EndLongPressDrag();
        CleanUpDrag();
        return;
    }
    const auto& input = GetWorld().GetInput();
    // With a touch present, its phase decides; without one, the left mouse button does. A finger
    // that has vanished from the touch list therefore also counts as released, unless the button
    // is held.
    const bool touching = input.TouchCount() > 0
                              ? input.GetTouch(0).phase != Engine::TouchPhase::Ended &&
                                    input.GetTouch(0).phase != Engine::TouchPhase::Canceled
                              : input.GetMouseButton(Engine::MouseButton::Left);
    if (touching) {
        const Engine::Vector2 point =
            input.TouchCount() > 0 ? Engine::Vector2{input.GetTouch(0).x, input.GetTouch(0).y}
                                   : Engine::Vector2{input.MouseX(), input.MouseY()};
        PlaceOver(copy->GetObject(), WorldPointOf(point));
        return;
    }
    // The flag goes down before the drop is handled, so OnFrame doesn't enter the drag again while
    // the swap or the return flight plays.
    EndLongPressDrag();
    TryDrop();
}

void TBXCustomizeEmotePickerElements::EndLongPressDrag() {
    isLongPressDragging = false;
}

void TBXCustomizeEmotePickerElements::TryDrop() {
    TBXCustomizeItem* copy = selectedItemAnimationCopyForLongPress.Get();
    if (!copy) return;
    TBXCustomizeItem* selected = lastSelectedItem.Get();
    // Tests where the copy lies rather than where the pointer is, since the touch may already be
    // gone in the frame of the release. The copy itself isn't hit because it was made without
    // raycast targeting.
    TBXCustomizeItem* hit = HitTest(ScreenPointOf(*copy));
    // Dropping on nothing, on the same tile or emote, or from grid to grid sends the copy back.
    // What remains involves at least one header tile, which is what StartSwapAnimation needs.
    if (!hit || !selected || hit == selected || SameEmote(*hit, *selected) ||
        (IsGridTile(*hit) && IsGridTile(*selected))) {
        CancelDrag();
        return;
    }
    StartSwapByDrag(*selected, *hit);
}

// Flies the copy back to its tile and leaves the clean-up to the tween's completion, so the
// selection and the hidden picture last until it lands. If the tile or the copy is gone there is
// nothing to fly, and the clean-up runs at once.
void TBXCustomizeEmotePickerElements::CancelDrag() {
    TBXCustomizeItem* selected = lastSelectedItem.Get();
    TBXCustomizeItem* copy = selectedItemAnimationCopyForLongPress.Get();
    if (onDeselectFirstItem) onDeselectFirstItem();
    if (!selected || !copy) {
        ReportError("Unexpected null values during cancel drag animation");
        CleanUpDrag();
        return;
    }
    const float duration = controller ? controller->dragCancelledDuration : 0.25f;
    const Easing easing = controller ? controller->dragCancelledTweenEasing : Easing::Linear;
    Engine::Handle<TBXCustomizeEmotePickerElements> self(this);
    Move(
        copy->GetObject(), selected->GetObject().GetTransform().Position(), duration, 0.0f, easing,
        [self] {
            if (auto* e = self.Get()) e->CleanUpDrag();
        },
        true);
}

void TBXCustomizeEmotePickerElements::CleanUpDrag() {
    TBXCustomizeItem* selected = lastSelectedItem.Get();
    // Destroying the copy empties its handle, so ResetSelectionItems below skips its own
    // long-press branch. That is why the scrolling and the picture are restored here.
    DestroyTile(selectedItemAnimationCopyForLongPress);
    if (selected) {
        if (IsGridTile(*selected)) SetScrollRectMovementEnabled(true);
        selected->SetEmoteVisible(true);
    }
    ResetSelectionItems();
    PerformFrameDelayLayout();
}

// [SECTION] shared steps

TBXCustomizeItem* TBXCustomizeEmotePickerElements::CreateAnimationCopy(TBXCustomizeItem& tile,
                                                                       bool working) {
    TBXCustomizeItem* original = emoteOptionPrefab.Get();
    auto* parent = aboveOverlayParent.Get();
    if (!original || !parent || !tile.Model()) return nullptr;
    Engine::Object& o = GetWorld().Clone(original->GetObject(), &parent->GetObject());
    auto* copy = o.Find<TBXCustomizeItem>();
    if (!copy) {
        GetWorld().Destroy(o);
        return nullptr;
    }
    o.SetActive(true);
    auto* rect = RectOf(copy);
    auto* from = RectOf(&tile);
    if (rect && from) {
        // With both anchors at one point the size delta is the full size. With stretched anchors
        // it would be added to the parent's size and the copy would come out too large.
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetSizeDelta(from->Size());
    }
    // The copy's world size matches the tile's (a tablet's layout scales the grid).
    const float tileScale = tile.GetObject().GetTransform().LossyScale().x;
    const float parentScale = parent->GetObject().GetTransform().LossyScale().x;
    // The copy inherits its parent's scale, so that is divided out: a tile at 0.9 under a parent
    // at 1.5 needs 0.6, as 0.6 times 1.5 is 0.9 again. A parent scale of zero can't be divided by
    // and gives 1.
    const float s = parentScale > 0 ? tileScale / parentScale : 1.0f;
    o.GetTransform().SetLocalScale({s, s, 1.0f});
    PlaceOver(o, tile.GetObject().GetTransform().Position());
    static const KVT::UI::CustomizationLayoutParams kNoParams;
    if (working) {
        copy->isHeaderElement = tile.isHeaderElement;
        copy->positionNumber = tile.positionNumber;
        Engine::Handle<TBXCustomizeItem> target(&tile);
        Engine::Handle<TBXCustomizeEmotePickerElements> self(this);
        // The copy covers its tile and would swallow the tap. Forwarding it makes a tap on the
        // copy a second tap on the selected tile, which deselects it.
        copy->itemClicked = [self, target](KVT::UI::KVTCustomizeItem&) {
            if (auto* e = self.Get(); e && target.Get()) e->HandleItemSelected(target.Get());
        };
        copy->itemLongPressed = [self, target](TBXCustomizeItem&) {
            if (auto* e = self.Get(); e && target.Get()) e->HandleItemLongPressed(*target.Get());
        };
    } else {
        copy->isHeaderElement = false;
        copy->positionNumber = -1;
    }
    copy->LoadViewForData(tile.Model(), AssetNameOf(*tile.Model()),
                          currentLayoutParams ? *currentLayoutParams : kNoParams);
    copy->SetPositionNumberEnabled(false);
    if (!working) copy->SetRaycastTargetingEnabled(false);
    return copy;
}

bool TBXCustomizeEmotePickerElements::ScrollToReveal(TBXCustomizeItem& tile,
                                                     std::function<void()> onDone) {
    // A new request replaces a scroll that is still running, so two tweens don't pull the content
    // to different places.
    if (auto* running = scrollToRevealItemTween.get()) {
        scrollToRevealItemTween.reset();
        running->Remove(false, false);
        scrollingToReveal_ = false;
    }
    auto* scroll = scrollRect.Get();
    Engine::UI::RectTransform* content = scroll ? scroll->Content() : nullptr;
    Engine::UI::RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
    auto* rect = RectOf(&tile);
    // False means that no scroll was started and onDone won't be called, so the caller must carry
    // on by itself. Header tiles lie outside the scrolled grid, and content no taller than the
    // viewport has nowhere to scroll.
    if (tile.isHeaderElement || !content || !viewport || !rect ||
        content->Size().y <= viewport->Size().y)
        return false;
    if (auto* overlay = RectOf(inventoryOverlay.Get())) {
        auto box = overlay->GetWorldCorners();
        for (auto& c : box) c.z = 0;
        const auto corners = rect->GetWorldCorners();
        const Engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        bool visible = true;
        for (const auto& c : corners) {
            // Each corner moves a tenth of the way to the centre, so a slight overhang still
            // counts as visible. For a tile from y 0 to 100 the lower corner is tested at 5: an
            // overlay starting at 4 needs no scroll, one starting at 6 does.
            const Engine::Vector3 pulled = c + (centre - c) * kVisibleCornerInset;
            visible = visible && PointInside({pulled.x, pulled.y, 0}, box);
        }
        if (visible) return false;
    }
    const Engine::Vector2 from = content->AnchoredPosition();
    Engine::Vector2 target =
        KVT::Extensions::EngineUI::GetAnchoredPositionToScrollToItem(*scroll, *rect, {}, false);
    // Tiles near the ends may ask for a position beyond the scroll range. The target is applied
    // for a moment, its normalized position clamped to 0 to 1, the resulting position read back
    // and the old one restored. The tween then ends at the true limit instead of overshooting it.
    if (scroll->GetMovementType() != Engine::UI::MovementType::Unrestricted) {
        content->SetAnchoredPosition(target);
        Engine::Vector2 n = scroll->NormalizedPosition();
        n = {std::clamp(n.x, 0.0f, 1.0f), std::clamp(n.y, 0.0f, 1.0f)};
        scroll->SetNormalizedPosition(n);
        target = content->AnchoredPosition();
        content->SetAnchoredPosition(from);
    }
    const float duration = controller ? controller->scrollToRevealDuration : 0.25f;
    const Easing easing = controller ? controller->scrollToRevealTweenEasing : Easing::Linear;
    Engine::Handle<Engine::UI::RectTransform> contentHandle(content);
    Engine::Handle<TBXCustomizeEmotePickerElements> self(this);
    scrollingToReveal_ = true;
    auto tween = KVT::UI::KVTGenericTweener::WithAction(
        [contentHandle, from, target](float f) {
            if (auto* c = contentHandle.Get()) c->SetAnchoredPosition(from + (target - from) * f);
        },
        duration, 0.0f, easing,
        [self, done = std::move(onDone)] {
            auto* e = self.Get();
            if (!e) return;
            // The flag and the tween are cleared before done runs, since done may start a swap
            // that expects the scroll to be over. The tap copy is aligned with its tile first, so
            // a swap starts from the right place.
            e->scrollingToReveal_ = false;
            e->scrollToRevealItemTween.reset();
            e->KeepTapCopyOnSelection();
            if (done) done();
        });
    scrollToRevealItemTween = tween;
    tween->Start();
    return true;
}

TBXCustomizeItem* TBXCustomizeEmotePickerElements::HitTest(Engine::Vector2 screenPoint) const {
    auto* events = Engine::UI::EventSystem::Find(GetWorld());
    // The UI manager's event system takes precedence; the one found in the world is the fallback.
    if (auto* ui = KVT::UI::KVTUIManager::instance(); ui && ui->eventSystem.Get())
        events = ui->eventSystem.Get();
    if (!events) return nullptr;
    std::vector<Engine::UI::UiRaycastHit> hits;
    events->RaycastAll(screenPoint, hits);
    // Takes the first hit that belongs to a tile, on the object itself or on one of its parents.
    // Hits without a tile, such as an overlay covering the grid, are passed over.
    for (const auto& hit : hits) {
        Engine::Object* o = hit.object.Get();
        if (!o) continue;
        if (auto* tile = o->Find<TBXCustomizeItem>()) return tile;
        if (auto* tile = o->FindInParents<TBXCustomizeItem>()) return tile;
    }
    return nullptr;
}

Engine::Vector2 TBXCustomizeEmotePickerElements::ScreenPointOf(const Engine::Component& c) const {
    auto* ui = KVT::UI::KVTUIManager::instance();
    const Engine::Camera* camera = ui ? ui->GetUICamera() : nullptr;
    return Engine::UI::RectTransformUtility::WorldToScreenPoint(
        camera, c.GetObject().GetTransform().Position());
}

// Projects the point onto the plane of aboveOverlayParent, where the copies live. Without that
// parent the screen coordinates are returned as they are, with depth 0.
Engine::Vector3 TBXCustomizeEmotePickerElements::WorldPointOf(Engine::Vector2 screenPoint) const {
    auto* ui = KVT::UI::KVTUIManager::instance();
    const Engine::Camera* camera = ui ? ui->GetUICamera() : nullptr;
    Engine::Vector3 world{screenPoint.x, screenPoint.y, 0};
    if (auto* parent = aboveOverlayParent.Get())
        Engine::UI::RectTransformUtility::ScreenPointToWorldPointInRectangle(*parent, screenPoint,
                                                                             camera, world);
    return world;
}

// Moves an object in its parent's plane and keeps its local depth, so the drag and the Move tweens
// can pass any world point without changing how the copy is layered.
void TBXCustomizeEmotePickerElements::PlaceOver(Engine::Object& o, Engine::Vector3 world) const {
    Engine::Transform& t = o.GetTransform();
    const Engine::Object* parent = o.Parent();
    const Engine::Vector3 local =
        parent ? parent->GetTransform().InverseTransformPoint(world) : world;
    t.SetLocalPosition({local.x, local.y, t.LocalPosition().z});
}

// The tap copy isn't a child of the grid's content, so it would stay behind when the grid scrolls.
// During a reveal scroll it is placed anew each time; otherwise just when its height is off by
// more than a tolerance that grows with the coordinate, such as 0.005 at a height of 500.
void TBXCustomizeEmotePickerElements::KeepTapCopyOnSelection() {
    TBXCustomizeItem* selected = lastSelectedItem.Get();
    TBXCustomizeItem* copy = selectedItemAnimationCopy.Get();
    if (!selected || !copy) return;
    Engine::Transform& t = copy->GetObject().GetTransform();
    const Engine::Vector3 to = selected->GetObject().GetTransform().Position();
    const Engine::Vector3 at = t.Position();
    if (scrollingToReveal_ || std::fabs(at.y - to.y) > 1e-5f * std::max(1.0f, std::fabs(to.y)))
        PlaceOver(copy->GetObject(), to);
}

void TBXCustomizeEmotePickerElements::OnFrame() {
    KVT::UI::KVTCustomizePickerElements::OnFrame();
    // A drag moves its own copy and needs nothing more. During a swap the tap copy belongs to the
    // Move tween, and pulling it back to its tile here would cancel that movement.
    if (isLongPressDragging) {
        UpdateLongPressDrag();
        return;
    }
    if (!isPlayingSwapAnimation) KeepTapCopyOnSelection();
}

// [SECTION] tweens

void TBXCustomizeEmotePickerElements::Track(const TweenPtr& tween, bool callbackRequired) {
    (callbackRequired ? callbackRequiredTweens : callbackNotRequiredTweens).push_back(tween);
}

// Searches both lists, so a completion needn't know in which of them Track placed its tween.
void TBXCustomizeEmotePickerElements::Untrack(const KVT::UI::KVTTweenerBase* tween) {
    for (auto* list : {&callbackRequiredTweens, &callbackNotRequiredTweens})
        std::erase_if(*list, [tween](const TweenPtr& t) { return t.get() == tween; });
}

// Moves an object to a world position and keeps the tween in a list until it completes. The start
// point is read now, not after the delay. Completion takes the tween off its list first and then
// runs done, even if the picker is gone, so done has to check its own handles.
TBXCustomizeEmotePickerElements::TweenPtr TBXCustomizeEmotePickerElements::Move(
    Engine::Object& o, Engine::Vector3 to, float duration, float delay, Easing easing,
    std::function<void()> done, bool callbackRequired) {
    Engine::Handle<Engine::Object> target(&o);
    const Engine::Vector3 from = o.GetTransform().Position();
    Engine::Handle<TBXCustomizeEmotePickerElements> self(this);
    auto tween = KVT::UI::KVTGenericTweener::WithAction(
        [self, target, from, to](float f) {
            auto* e = self.Get();
            if (auto* obj = target.Get(); e && obj) e->PlaceOver(*obj, from + (to - from) * f);
        },
        duration, delay, easing);
    // The completion captures the plain pointer; a shared one would make the tween own itself and
    // never be freed.
    KVT::UI::KVTTweenerBase* raw = tween.get();
    tween->SetOnTweenCompleted([self, raw, done = std::move(done)] {
        if (auto* e = self.Get()) e->Untrack(raw);
        if (done) done();
    });
    // Listed before it starts, so that a tween completing at once still finds its entry to remove.
    Track(tween, callbackRequired);
    tween->Start();
    return tween;
}

// The same life cycle as Move, but with an explicit start value. StartSwapAnimation creates the
// shrinking and the growing tween of one picture together, so the growing one can't read its start
// from the picture, which still has its full size then.
TBXCustomizeEmotePickerElements::TweenPtr TBXCustomizeEmotePickerElements::Scale(
    Engine::Object& o, float from, float to, float duration, float delay, Easing easing,
    std::function<void()> done, bool callbackRequired) {
    Engine::Handle<Engine::Object> target(&o);
    Engine::Handle<TBXCustomizeEmotePickerElements> self(this);
    auto tween = KVT::UI::KVTGenericTweener::WithAction(
        [target, from, to](float f) {
            const float s = from + (to - from) * f;
            if (auto* obj = target.Get()) obj->GetTransform().SetLocalScale({s, s, 1.0f});
        },
        duration, delay, easing);
    KVT::UI::KVTTweenerBase* raw = tween.get();
    tween->SetOnTweenCompleted([self, raw, done = std::move(done)] {
        if (auto* e = self.Get()) e->Untrack(raw);
        if (done) done();
    });
    Track(tween, callbackRequired);
    tween->Start();
    return tween;
}

void TBXCustomizeEmotePickerElements::CancelAllAnimations() {
    // Both lists are emptied into locals first. A completion that runs while its tween is removed
    // calls Untrack, which then works on the empty members and not on the list being walked.
    auto required = std::exchange(callbackRequiredTweens, {});
    auto optional = std::exchange(callbackNotRequiredTweens, {});
    for (auto& t : required)
        if (t && !t->tweenCompleted()) t->Remove(true, true);
    for (auto& t : optional)
        if (t && !t->tweenCompleted()) t->Remove(true, false);
    for (auto& h : inventoryElements)
        if (auto* tile = h.Get()) {
            // A tween stopped halfway can leave a grid picture hidden or shrunk, so each is set
            // back to visible and full size.
            tile->SetEmoteVisible(true);
            SetEmoteScale(*tile, 1.0f);
        }
}

// Covers the tweens of Move and Scale; the reveal scroll is held separately and doesn't count.
bool TBXCustomizeEmotePickerElements::HasRunningAnimations() const {
    return !callbackRequiredTweens.empty() || !callbackNotRequiredTweens.empty();
}

// [SECTION] swap animation

void TBXCustomizeEmotePickerElements::StartSwapByTap(TBXCustomizeItem& first,
                                                     TBXCustomizeItem& second) {
    // The target is scrolled into view before the swap starts, so the copy flies to where the tile
    // ends up. That takes time, so both tiles are looked up again through their handles when the
    // swap is due, and it is dropped if either has gone.
    Engine::Handle<TBXCustomizeEmotePickerElements> self(this);
    Engine::Handle<TBXCustomizeItem> a(&first), b(&second);
    const auto onDone = [self] {
        if (auto* e = self.Get()) {
            e->ResetSelectionItems();
            e->RefreshSaveButton();
        }
    };
    const auto start = [self, a, b, onDone] {
        auto* e = self.Get();
        if (!e || !a.Get() || !b.Get()) return;
        if (!e->StartSwapAnimation(*a.Get(), *b.Get(), true, onDone))
            e->ResetSelectionItems();
        else if (e->onStartSwapAnimation)
            e->onStartSwapAnimation();
    };
    // False means that no scroll was started, so nothing else would call start.
    if (!ScrollToReveal(second, start)) start();
}

// Unlike a tap, a drop doesn't wait for the scroll: the reveal gets an empty callback and the swap
// starts in the same call. If the swap is refused, the copy flies back as after a cancelled drag.
void TBXCustomizeEmotePickerElements::StartSwapByDrag(TBXCustomizeItem& first,
                                                      TBXCustomizeItem& second) {
    Engine::Handle<TBXCustomizeEmotePickerElements> self(this);
    ScrollToReveal(second, {});
    const bool started = StartSwapAnimation(first, second, false, [self] {
        if (auto* e = self.Get()) {
            e->CleanUpDrag();
            e->RefreshSaveButton();
        }
    });
    if (!started) {
        CancelDrag();
        return;
    }
    if (onStartSwapAnimation) onStartSwapAnimation();
}

// Reads the names from the tiles, so it has to run before the swap reloads them. Dragging "Wave"
// from the grid onto "Laugh" in the header logs "Wave,Laugh" with "Laugh" removed and "Wave"
// applied. Between two header tiles both of those stay blank, as no emote enters or leaves.
void TBXCustomizeEmotePickerElements::LogReorder(AnimationCase c, const TBXCustomizeItem& a,
                                                 const TBXCustomizeItem& b) const {
    if (c == AnimationCase::Unrecognized) return;
    const std::string nameA = EmoteName(a), nameB = EmoteName(b);
    std::string removed, applied;
    if (c == AnimationCase::MoveInventoryItemToHeaderItem) removed = nameB, applied = nameA;
    if (c == AnimationCase::MoveHeaderItemToInventoryItem) removed = nameA, applied = nameB;
    TBXCustomizeEmotePickerController::LogAnalyticsEvent(
        "EmoteReorder", {{"parameter_emote_selected", nameA + "," + nameB},
                         {"emote_removed", removed},
                         {"emote_applied", applied}});
}

// Starts the tweens of a swap and returns at once; the tiles change in the swap completion and the
// lock is released in end. False is returned just for a pair that can't be swapped. A call during
// a running swap returns true but starts nothing, and its onDone isn't kept.
bool TBXCustomizeEmotePickerElements::StartSwapAnimation(TBXCustomizeItem& first,
                                                         TBXCustomizeItem& second, bool byTap,
                                                         std::function<void()> onDone) {
    const AnimationCase c = GetAnimationCase(first, second);
    if (c == AnimationCase::Unrecognized) {
        KVTLogger::LogError("Unexpected animation case.");
        return false;
    }
    if (isPlayingSwapAnimation) {
        KVTLogger::LogError("Attempted to animate swap when swap already happening.");
        return true;
    }
    isPlayingSwapAnimation = true;
    // Keeps the player from saving while the header is between two orders; end enables the button
    // again.
    if (auto* button = saveButton.Get()) button->SetInteractable(false);
    auto run = std::make_shared<SwapRun>();
    run->a = Engine::Handle<TBXCustomizeItem>(&first);
    run->b = Engine::Handle<TBXCustomizeItem>(&second);
    run->emoteA = first.Model();
    run->onDone = std::move(onDone);
    run->copyA = byTap ? selectedItemAnimationCopy : selectedItemAnimationCopyForLongPress;
    static const SharedAnimationCaseParameters kDefaults;
    const SharedAnimationCaseParameters& p =
        !controller                                         ? kDefaults
        : c == AnimationCase::MoveHeaderItemToInventoryItem ? controller->swapFromHeaderToInventory
        : c == AnimationCase::SwapHeaderItems               ? controller->swapFromHeaderToHeader
                                                            : controller->swapFromInventoryToHeader;
    // Stretches delays and durations alike, so the phases keep their relation. With a multiplier
    // of 2, a step of 0.25 seconds takes 0.5 after a tap and stays at 0.25 after a drag.
    const float m = byTap && controller ? controller->tapTimeMultiplier : 1.0f;
    // The tap copy takes over the tile's picture from here. A long press has hidden it already.
    if (byTap) first.SetEmoteVisible(false);
    LogReorder(c, first, second);

    Engine::Handle<TBXCustomizeEmotePickerElements> self(this);
    const auto swap = [self, run] {
        auto* e = self.Get();
        if (!e || run->swapped) return;
        run->swapped = true;
        TBXCustomizeItem* a = run->a.Get();
        TBXCustomizeItem* b = run->b.Get();
        static const KVT::UI::CustomizationLayoutParams kNoParams;
        const auto& params = e->currentLayoutParams ? *e->currentLayoutParams : kNoParams;
        // Just header tiles change; a grid tile keeps its emote because the grid lists them all.
        // With "Wave" and "Laugh" both in the header, the first tile loads "Laugh", and the second
        // then loads "Wave" from emoteA, as the first tile no longer holds it.
        if (a && b && a->isHeaderElement && b->Model())
            a->LoadViewForData(b->Model(), AssetNameOf(*b->Model()), params);
        if (a && b && b->isHeaderElement && run->emoteA)
            b->LoadViewForData(run->emoteA, AssetNameOf(*run->emoteA), params);
        // Follows both loads because the export reads the tiles' models; before them it would
        // record the old order.
        if (e->controller) e->controller->pendingEquippedEmotes = e->ExportPendingEquippedEmotes();
        if (auto* copy = run->copyA.Get()) copy->GetObject().SetActive(false);
        if (a) a->SetEmoteVisible(true);
        if (b) b->SetEmoteVisible(true);
    };
    const auto end = [self, run] {
        auto* e = self.Get();
        if (!e || run->ended) return;
        run->ended = true;
        // Released before onDone runs, so the clean-up and whatever it triggers find the picker
        // idle.
        e->isPlayingSwapAnimation = false;
        if (auto* button = e->saveButton.Get()) button->SetInteractable(true);
        if (run->onDone) run->onDone();
    };

    // The copy flies to the target while it shrinks, except when a header tile is replaced from
    // the grid: then it shrinks in place, since its emote leaves the header. The swap happens once
    // it has shrunk away.
    if (auto* copy = run->copyA.Get()) {
        if (c != AnimationCase::MoveHeaderItemToInventoryItem)
            Move(copy->GetObject(), second.GetObject().GetTransform().Position(),
                 p.moveTileDuration * m, p.moveTileDelay * m, p.moveTileEasing, {}, false);
        Scale(copy->GetObject(), 1, 0, p.scaleDownDuration * m, p.scaleDownDelay * m,
              p.scaleDownEasing, swap, true);
    }
    for (TBXCustomizeItem* tile : {&first, &second})
        if (auto* image = tile->EmoteImage())
            Scale(image->GetObject(), 1, 0, p.scaleDownDuration * m, p.scaleDownDelay * m,
                  p.scaleDownEasing, {}, false);
    // When the selected tile is in the header, the second tile's emote travels to it as a copy of
    // its own, which is destroyed on arrival. Its completion calls swap as well; whichever copy
    // finishes first performs it.
    if (c != AnimationCase::MoveInventoryItemToHeaderItem) {
        if (TBXCustomizeItem* copyB = CreateAnimationCopy(second, false)) {
            second.SetEmoteVisible(false);
            Engine::Handle<TBXCustomizeItem> copyHandle(copyB);
            Move(copyB->GetObject(), first.GetObject().GetTransform().Position(),
                 p.moveTileDuration * m, p.moveTileDelay * m, p.moveTileEasing, {}, false);
            Scale(
                copyB->GetObject(), 1, 0, p.scaleDownDuration * m, p.scaleDownDelay * m,
                p.scaleDownEasing,
                [self, copyHandle, swap]() mutable {
                    if (auto* e = self.Get()) e->DestroyTile(copyHandle);
                    swap();
                },
                true);
        }
    }
    bool ending = false;
    for (TBXCustomizeItem* tile : {&first, &second})
        if (auto* image = tile->EmoteImage()) {
            // The picture grows back with whatever emote its tile holds at that time. The delay
            // must therefore cover the shrinking phase: with a shrink delay of 0.1 and a duration
            // of 0.2 seconds, growth from 0.3 on shows the new emote. The first picture to finish
            // ends the swap.
            Scale(image->GetObject(), 0, 1, p.scaleUpDuration * m, p.scaleUpDelay * m,
                  p.scaleUpEasing, end, true);
            ending = true;
        }
    // Tiles without a picture start no tween that would end the swap: it
    // happens and ends now, so the picker never stays locked.
    if (!ending) {
        swap();
        end();
    }
    return true;
}

// [SECTION] badges

void TBXCustomizeEmotePickerElements::MarkEmoteRewardsAsSeen() {
    // Follows the same condition as the badges in OnItemDataLoaded, so rewards aren't marked as
    // seen while the profile screen can't be viewed. It updates the store alone; badges already on
    // the tiles stay until they are cleared.
    if (!TBX::Profile::TBXPlayerProfileManager::Static_IsPlayerProfileScreenViewable()) return;
    auto* store = KVT::Common::KVTIVisualCustomizationUnlockableRewards::instance();
    if (!store) return;
    for (auto& h : inventoryElements)
        if (auto* tile = h.Get(); tile && tile->Model())
            store->UpdateRewardNeedsToBeSeenStatus(tile->Model()->UniqueId(), false);
}

// Changes just what the tiles show and leaves the reward store as it is, which lets
// LoadContentForType clear badges and put them back during a reload.
void TBXCustomizeEmotePickerElements::ClearAllEmoteBadges() {
    for (auto& h : inventoryElements)
        if (auto* tile = h.Get()) tile->SetBadgeVisible(false);
}

}  // namespace TBX::Customization
