/*
 * Shows a grid of flag tiles in every layout, lets the user tap one, and saves or cancels the
 * choice. The picker object owns the tiles and the selection; the elements only draw them, and
 * each tap goes through the controller to the picker and then back to all layouts. Init must run
 * first, since it hands over the picker, loads its tiles and wires the buttons. Scrolling to the
 * selected tile is put off for some frames and done from OnFrame. Save and cancel share a flag
 * that lets just one of them close the view.
 */
#include "player/screens/RummyWorldCupAvatarPickerController.h"

#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Rummy::Avatars {

void RummyWorldCupAvatarItem::DescribeFields(Engine::FieldTable<RummyWorldCupAvatarItem>& t) {
    using I = RummyWorldCupAvatarItem;
    t.Field("avatarImage", &I::avatarImage)
        .Field("button", &I::button)
        .Field("outline", &I::outline);
}

void RummyWorldCupAvatarItem::LoadAvatar(const RummyWorldCupFlagPicker::Tile& tile) {
    if (auto* image = avatarImage.Get()) {
        // A tile without a loaded texture clears the sprite, so the clone does not go on showing
        // the picture it copied from the template.
        if (tile.loadedTexture)
            image->SetSprite(Engine::Sprite::FromTexture(tile.loadedTexture));
        else
            image->SetSprite(std::nullopt);
    }
    SetOutlineEnabled(false);
}

void RummyWorldCupAvatarPickerElement::DescribeFields(
    Engine::FieldTable<RummyWorldCupAvatarPickerElement>& t) {
    using E = RummyWorldCupAvatarPickerElement;
    KVT::UI::KVTMultiLayoutElementBase::DescribeFields(t.As<KVT::UI::KVTMultiLayoutElementBase>());
    t.Field("titleText", &E::titleText)
        .Field("countryNameText", &E::countryNameText)
        .Field("tileTemplate", &E::tileTemplate)
        .Field("avatarGrid", &E::avatarGrid)
        .Field("scrollRect", &E::scrollRect)
        .Field("saveButton", &E::saveButton)
        .Field("cancelButton", &E::cancelButton);
}

void RummyWorldCupAvatarPickerElement::ClearTiles() {
    for (auto& item : avatarItems)
        if (auto* i = item.Get()) GetWorld().DestroyNow(i->GetObject());
    avatarItems.clear();
}

// Clones the template once per tile, in tile order. ShowSelection and PositionScrollView pair
// avatarItems[i] with tile i, so the template must carry a RummyWorldCupAvatarItem for the
// positions to match.
void RummyWorldCupAvatarPickerElement::LoadContent(const RummyWorldCupFlagPicker& picker,
                                                   const std::function<void(std::size_t)>& onTap) {
    ClearTiles();
    Engine::Object* original = tileTemplate.Get();
    Engine::Object* grid = avatarGrid.Get();
    if (!original || !grid) return;
    // The template itself stays hidden; each clone is switched on separately.
    original->SetActive(false);
    const auto& tiles = picker.Tiles();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        Engine::Object& copy = GetWorld().Clone(*original, grid);
        copy.SetActive(true);
        auto* item = copy.Find<RummyWorldCupAvatarItem>();
        if (!item) continue;
        item->LoadAvatar(tiles[i]);
        if (auto* b = item->button.Get()) {
            b->onClick.RemoveAllListeners();
            // The tap passes the tile's index, not a reference to it, and the picker looks the
            // tile up when the tap comes.
            b->onClick.AddListener([onTap, i] {
                if (onTap) onTap(i);
            });
        }
        avatarItems.emplace_back(item);
    }
}

void RummyWorldCupAvatarPickerElement::ShowSelection(const RummyWorldCupFlagPicker& picker) {
    // The selected tile is recognised by its address, so SelectedTile must point into the vector
    // that Tiles returns. Comparing addresses outlines at most one item; with no selection every
    // outline goes off.
    const auto* selected = picker.SelectedTile();
    const auto& tiles = picker.Tiles();
    for (std::size_t i = 0; i < avatarItems.size(); ++i)
        if (auto* item = avatarItems[i].Get())
            item->SetOutlineEnabled(selected && i < tiles.size() && &tiles[i] == selected);
    UpdateCountryNameText(picker);
}

void RummyWorldCupAvatarPickerElement::UpdateCountryNameText(
    const RummyWorldCupFlagPicker& picker) {
    auto* label = countryNameText.Get();
    if (!label) return;
    // A missing name is logged by the lookup.
    const auto* selected = picker.SelectedTile();
    // With no selection, or a flag without a known name, the label is emptied so that it does not
    // keep the previous country.
    const auto name =
        selected
            ? RummyCustomizationOptions::GetFlagCountryNameLocString(selected->definition.get())
            : std::nullopt;
    label->SetText(name ? name->Get() : std::string());
}

void RummyWorldCupAvatarPickerElement::PositionScrollView(const RummyWorldCupFlagPicker& picker) {
    auto* scroll = scrollRect.Get();
    if (!scroll) return;
    // Stops a scroll still in motion, which could otherwise carry the list away from the position
    // set below.
    scroll->StopMovement();
    const auto* selected = picker.SelectedTile();
    const auto& tiles = picker.Tiles();
    for (std::size_t i = 0; selected && i < avatarItems.size() && i < tiles.size(); ++i) {
        if (&tiles[i] != selected) continue;
        if (auto* item = avatarItems[i].Get())
            if (auto* rect = Engine::UI::RectTransform::Of(item->GetObject())) {
                scroll->ScrollToItem(*rect, true);
                return;
            }
    }
    // Reached when nothing is selected or the selected tile has no item or rect to scroll to.
    scroll->SetNormalizedPosition({0.0f, 1.0f});
}

void RummyWorldCupAvatarPickerController::DescribeFields(
    Engine::FieldTable<RummyWorldCupAvatarPickerController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<RummyWorldCupAvatarPickerElement>>());
    t.Field("dimmer", &RummyWorldCupAvatarPickerController::_dimmer);
}

// Takes ownership of the picker. Every layout gets its tiles and listeners here, not just the
// displayed one, so a layout that is switched to later is ready for use.
void RummyWorldCupAvatarPickerController::Init(
    KVT::UI::KVTUIManagerBaseCore& argManager, std::unique_ptr<RummyWorldCupFlagPicker> argPicker,
    std::function<std::string(const std::string&)> text) {
    manager = &argManager;
    picker = std::move(argPicker);
    lookUpText = std::move(text);
    if (!picker) return;
    picker->Cancel();  // no tapped flag from an earlier opening
    // The tiles must be loaded before the elements copy them in the loop below.
    picker->LoadContent();
    Engine::Handle<RummyWorldCupAvatarPickerController> self(this);
    const auto onTap = [self](std::size_t i) {
        if (auto* c = self.Get()) c->TapTile(i);
    };
    for (RummyWorldCupAvatarPickerElement* e : instancedLayouts) {
        if (auto* l = e->titleText.Get(); l && lookUpText)
            l->SetText(lookUpText("WORLD_CUP_TITLE"));
        if (auto* b = e->saveButton.Get()) {
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([self] {
                if (auto* c = self.Get()) c->OnSaveButtonClicked();
            });
        }
        if (auto* b = e->cancelButton.Get()) {
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([self] {
                if (auto* c = self.Get()) c->OnCancelButtonClicked();
            });
        }
        e->LoadContent(*picker, onTap);
    }
    ShowSelectionEverywhere();
    framesUntilScrollPosition = SCROLL_POSITION_DELAY_FRAMES;
}

void RummyWorldCupAvatarPickerController::ShowSelectionEverywhere() {
    if (!picker) return;
    for (RummyWorldCupAvatarPickerElement* e : instancedLayouts) e->ShowSelection(*picker);
}

// The base class handles the layout change first; then the selection is drawn again and the scroll
// countdown restarts, because the newly displayed element has its own scroll position.
void RummyWorldCupAvatarPickerController::HandleScreenSizeChanged(
    const KVT::UI::KVTLayout& currentLayout) {
    KVTMultiLayoutUI::HandleScreenSizeChanged(currentLayout);
    ShowSelectionEverywhere();
    framesUntilScrollPosition = SCROLL_POSITION_DELAY_FRAMES;
}

void RummyWorldCupAvatarPickerController::OnFrame() {
    // A negative count means no scroll is waiting, and the test comes first so that the count is
    // not lowered further. From 2, the first frame lowers it to 1 and returns, the second reaches
    // 0 and goes on to scroll.
    if (framesUntilScrollPosition < 0 || --framesUntilScrollPosition > 0) return;
    framesUntilScrollPosition = -1;
    if (picker && currentlyDisplayedElement) currentlyDisplayedElement->PositionScrollView(*picker);
}

void RummyWorldCupAvatarPickerController::TapTile(std::size_t index) {
    if (!picker) return;
    picker->TapTile(index);
    // All layouts are updated, so the hidden ones agree with the picker too.
    ShowSelectionEverywhere();
}

void RummyWorldCupAvatarPickerController::OnSaveButtonClicked() {
    // Without a selected tile the save button does nothing and the view stays open. The closed
    // flag stops a second click, or a click after cancel, from saving again.
    if (!picker || !picker->SelectedTile() || closed) return;
    closed = true;
    // Closed before the saved action runs: that action continues the game's flow.
    if (manager) manager->DismissView(this);
    picker->Save();
}

void RummyWorldCupAvatarPickerController::OnCancelButtonClicked() {
    if (closed) return;
    // Set before the dismissal, so a save click that arrives while the view is going away is
    // ignored.
    closed = true;
    // Drops the tapped flag, so the picker does not keep a choice the user gave up.
    if (picker) picker->Cancel();
    if (manager) manager->DismissView(this);
}

}  // namespace Rummy::Avatars
