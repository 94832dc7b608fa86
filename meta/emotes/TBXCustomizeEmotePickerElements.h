#pragma once
// One layout of the emote picker: a header of numbered slots (the equipped
// emotes of every emote page, one after the other) above the scrolling grid
// of every emote on offer. A tap selects a tile and a second tap on another
// swaps them; a long press lifts a copy that a drag drops on another tile.
// Every change plays a fly-and-shrink animation; the edited order goes to
// the controller.
//
// Index of this file: data fields, content loading, header and order, tap
// selection, long press and drag, shared steps, swap animation, badges.
//
// Data fields: those of the customize picker's layout, "headerOptionsLayout"
// (GridLayoutGroup), "emoteOptionPrefab" (a hidden TBXCustomizeItem),
// "inventoryOverlay", "inventoryUnderlay", "headerUnderlay" (Image),
// "inventoryOverlayButton", "saveButton" (Button), "aboveOverlayParent"
// (RectTransform).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "meta/customize/KVTCustomizePickerElements.h"
#include "meta/emotes/TBXCustomizeItem.h"
#include "meta/emotes/TBXSharedAnimationCaseParameters.h"
#include "player/emotes/TBXEmoteConfiguration.h"

namespace KVT::UI {
class KVTTweenerBase;
}

namespace TBX::Customization {

class TBXCustomizeEmotePickerController;

class TBXCustomizeEmotePickerElements : public KVT::UI::KVTCustomizePickerElements {
public:
    using EquippedEmotes = std::vector<std::vector<Emotes::TBXEmoteButtonConfig>>;
    using TweenPtr = std::shared_ptr<KVT::UI::KVTTweenerBase>;

    enum class AnimationCase {
        MoveInventoryItemToHeaderItem = 1,
        SwapHeaderItems = 2,
        MoveHeaderItemToInventoryItem = 3,
        Unrecognized = 4,
    };

    static void DescribeFields(Engine::FieldTable<TBXCustomizeEmotePickerElements>& t);
    // The case of a swap from `first` to `second`.
    static AnimationCase GetAnimationCase(const TBXCustomizeItem& first,
                                          const TBXCustomizeItem& second);

    void Init(TBXCustomizeEmotePickerController& owner);

    // [SECTION] overrides of the customize picker's layout
    bool ShouldShowSpecificOption(const Definition& definition) const override;
    void LoadContentForType(CustomizationType type, const Options* options,
                            const Definition& selected) override;
    void OnItemCreated(KVT::UI::KVTCustomizeItem& item) override;
    void OnItemDataLoaded(KVT::UI::KVTCustomizeItem& item) override;
    std::vector<Definition> GetCustomizationOptionsForExtension(const Options* options) override;
    KVT::UI::KVTCustomizeItem* GetOptionPrefab() const override { return emoteOptionPrefab.Get(); }
    void HandleItemSelected(KVT::UI::KVTCustomizeItem* item) override;
    void MoveSelectorToItem(KVT::UI::KVTCustomizeItem* item) override;

    // [SECTION] header and order
    void ResetScreen();
    void CreateHeader(const EquippedEmotes& pages);
    EquippedEmotes ExportPendingEquippedEmotes() const;
    void RefreshSaveButton();

    // [SECTION] selection
    void OnCustomizationTileTapped(TBXCustomizeItem& tile, bool fromUser);
    void TapSelectItem(TBXCustomizeItem& tile);
    void ResetSelectionItems();
    void OnTappedInventoryOverlay();
    void OnCustomizationTileLongPressed(TBXCustomizeItem& tile);
    void HandleItemLongPressed(TBXCustomizeItem& tile) { OnCustomizationTileLongPressed(tile); }

    // [SECTION] drag gesture (the controller's touch tracking)
    void OnDragStarted() { isDragging = true; }
    void OnDragMoved() {}
    void OnDragEnded() { isDragging = false; }

    // [SECTION] animations
    // Ends every running tween at its end value (with its completion when
    // one is required) and shows every grid emote at full size.
    void CancelAllAnimations();
    bool HasRunningAnimations() const;

    // [SECTION] badges
    void MarkEmoteRewardsAsSeen();
    void ClearAllEmoteBadges();

    Engine::Handle<Engine::UI::GridLayoutGroup> headerOptionsLayout;
    Engine::Handle<TBXCustomizeItem> emoteOptionPrefab;
    Engine::Handle<Engine::UI::Image> inventoryOverlay;
    Engine::Handle<Engine::UI::Button> inventoryOverlayButton;
    Engine::Handle<Engine::UI::Image> inventoryUnderlay, headerUnderlay;
    Engine::Handle<Engine::UI::RectTransform> aboveOverlayParent;
    Engine::Handle<Engine::UI::Button> saveButton;

    std::vector<Engine::Handle<TBXCustomizeItem>> headerElements, inventoryElements;
    Engine::Handle<TBXCustomizeItem> lastSelectedItem;
    Engine::Handle<TBXCustomizeItem> selectedItemAnimationCopy;
    Engine::Handle<TBXCustomizeItem> selectedItemAnimationCopyForLongPress;
    std::optional<Engine::Color> cachedTapSelectedHeaderElementOutlineColor;
    std::vector<TweenPtr> callbackRequiredTweens, callbackNotRequiredTweens;
    bool isLongPressDragging = false;
    bool isPlayingSwapAnimation = false;
    bool isDragging = false;
    bool hasBadgedEmotes = false;
    std::int32_t lastBadgedItem = -1;
    TweenPtr scrollToRevealItemTween;
    TBXCustomizeEmotePickerController* controller = nullptr;
    std::function<void()> onSelectFirstItem, onDeselectFirstItem, onStartSwapAnimation;

protected:
    void OnFrame() override;

private:
    struct SwapRun;

    Definition DefinitionForId(std::int32_t id);
    TBXCustomizeItem* CreateAnimationCopy(TBXCustomizeItem& tile, bool working);
    void DestroyTile(Engine::Handle<TBXCustomizeItem>& tile);
    void ApplySelectionLook(TBXCustomizeItem& tile);
    bool ScrollToReveal(TBXCustomizeItem& tile, std::function<void()> onDone);
    TBXCustomizeItem* HitTest(Engine::Vector2 screenPoint) const;
    Engine::Vector2 ScreenPointOf(const Engine::Component& c) const;
    Engine::Vector3 WorldPointOf(Engine::Vector2 screenPoint) const;
    // Moves the object over a world point (x and y), keeping its own depth.
    void PlaceOver(Engine::Object& o, Engine::Vector3 world) const;
    bool IsGridTile(const TBXCustomizeItem& tile) const { return !tile.isHeaderElement; }
    static bool SameEmote(const TBXCustomizeItem& a, const TBXCustomizeItem& b);

    void StartSwapByTap(TBXCustomizeItem& first, TBXCustomizeItem& second);
    void StartSwapByDrag(TBXCustomizeItem& first, TBXCustomizeItem& second);
    bool StartSwapAnimation(TBXCustomizeItem& first, TBXCustomizeItem& second, bool byTap,
                            std::function<void()> onDone);
    void LogReorder(AnimationCase c, const TBXCustomizeItem& a, const TBXCustomizeItem& b) const;
    TweenPtr Move(Engine::Object& o, Engine::Vector3 to, float duration, float delay,
                  KVT::UI::KVTTweenerBase::TweenEasing easing, std::function<void()> done,
                  bool callbackRequired);
    TweenPtr Scale(Engine::Object& o, float from, float to, float duration, float delay,
                   KVT::UI::KVTTweenerBase::TweenEasing easing, std::function<void()> done,
                   bool callbackRequired);
    void Track(const TweenPtr& tween, bool callbackRequired);
    void Untrack(const KVT::UI::KVTTweenerBase* tween);

    void UpdateLongPressDrag();
    void EndLongPressDrag();
    void TryDrop();
    void CancelDrag();
    void CleanUpDrag();
    void KeepTapCopyOnSelection();

    std::unordered_map<std::int32_t, Definition> definitions_;
    bool scrollingToReveal_ = false;
    bool dragEnding_ = false;
};

}  // namespace TBX::Customization
