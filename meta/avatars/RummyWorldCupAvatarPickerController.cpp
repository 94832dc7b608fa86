/*
 * Runs the flag page around one model, which the controller owns. A tap goes from the tile's
 * callback to the controller with the tile's index; the controller passes it to the model and then
 * has every flag layout redraw its outlines and country name from there. Init has to run before a
 * layout loads content, because the layout reaches the model only through the controller it is
 * given then. Button and tile callbacks hold handles instead of pointers, so a callback whose
 * target is gone does nothing. Save and cancel share one flag, so only the first of them closes
 * the page.
 */
#include "meta/avatars/RummyWorldCupAvatarPickerController.h"

#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "foundations/logging/KVTLogger.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace Rummy::Avatars {

void RummyWorldCupAvatarItem::DescribeFields(Engine::FieldTable<RummyWorldCupAvatarItem>& t) {
    using I = RummyWorldCupAvatarItem;
    t.Field("avatarImage", &I::avatarImage)
        .Field("button", &I::button)
        .Field("outline", &I::outline);
}

void RummyWorldCupAvatarItem::OnCreated() {
    if (auto* b = button.Get()) {
        // Drops earlier listeners so that one tap runs the callback once.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self = Engine::Handle<RummyWorldCupAvatarItem>(this)] {
            // onClicked is looked up at the time of the tap, so it may be set after creation, and
            // a tile without one ignores taps.
            if (auto* item = self.Get(); item && item->onClicked) item->onClicked(*item);
        });
    }
}

void RummyWorldCupAvatarItem::OnDestroyed() {
    // Cleared first, so a late tap finds nothing to run.
    onClicked = nullptr;
    Cleanup();
}

void RummyWorldCupAvatarItem::LoadAvatar(const RummyWorldCupFlagPicker::Tile& tile) {
    AvatarDefinition = tile.definition;
    loadedAsset = tile.loadedTexture;
    if (auto* image = avatarImage.Get()) {
        if (loadedAsset)
            image->SetSprite(Engine::Sprite::FromTexture(loadedAsset));
        else
            image->SetSprite(std::nullopt);
    }
    // The copy starts with whatever outline state the template has; ShowSelection turns on the
    // right one later.
    SetOutlineEnabled(false);
}

void RummyWorldCupAvatarItem::Cleanup() {
    // Releases only this tile's share of the texture; the flag definition stays.
    loadedAsset.reset();
    if (auto* image = avatarImage.Get()) image->SetSprite(std::nullopt);
}

// [SECTION] the layout element

void RummyWorldCupAvatarPickerElement::DescribeFields(
    Engine::FieldTable<RummyWorldCupAvatarPickerElement>& t) {
    using E = RummyWorldCupAvatarPickerElement;
    auto base = t.As<KVT::UI::KVTCustomizePickerElements>();
    KVT::UI::KVTCustomizePickerElements::DescribeFields(base);
    t.Field("countryNameText", &E::countryNameText)
        .Field("tileTemplate", &E::tileTemplate)
        .Field("avatarGrid", &E::avatarGrid)
        .Field("saveButton", &E::saveButton);
}

// May run again for the same layout: the handle is replaced, and so is the save listener, so one
// press never saves through two listeners.
void RummyWorldCupAvatarPickerElement::Init(RummyWorldCupAvatarPickerController& controller) {
    avatarPickerController = Engine::Handle<RummyWorldCupAvatarPickerController>(&controller);
    if (auto* b = saveButton.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([owner = avatarPickerController] {
            if (auto* c = owner.Get()) c->OnSaveButtonClicked();
        });
    }
}

// Null before Init, after the controller is gone, or when it has no model. Callers have to check.
RummyWorldCupFlagPicker* RummyWorldCupAvatarPickerElement::Model() const {
    auto* c = avatarPickerController.Get();
    return c ? c->Picker() : nullptr;
}

// Destroys the tiles at once, so the old ones are out of the grid before new ones are cloned into
// it. Handles whose tile is already gone are skipped.
void RummyWorldCupAvatarPickerElement::ClearTiles() {
    for (auto& item : avatarItems)
        if (auto* i = item.Get()) GetWorld().DestroyNow(i->GetObject());
    avatarItems.clear();
    selectedItem = {};
}

void RummyWorldCupAvatarPickerElement::LoadContentForType(CustomizationType, const Options*,
                                                          const Definition&) {
    ClearTiles();
    RummyWorldCupFlagPicker* picker = Model();
    Engine::Object* original = tileTemplate.Get();
    Engine::Object* grid = avatarGrid.Get();
    // Hidden before the early return, so the template does not show up as a tile even when there
    // is no model or grid.
    if (original) original->SetActive(false);
    if (!picker || !original || !grid) return;
    // The tiles are read only after the model has loaded them.
    picker->LoadContent();
    const auto& tiles = picker->Tiles();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        Engine::Object& copy = GetWorld().Clone(*original, grid);
        // The template was just made inactive and the copy takes that over, so each copy has to be
        // switched on.
        copy.SetActive(true);
        auto* item = copy.Find<RummyWorldCupAvatarItem>();
        if (!item) continue;
        item->LoadAvatar(tiles[i]);
        // Captures the index by value and the controller by handle, so the callback does not
        // depend on this element or on a reference into the tile list.
        item->onClicked = [owner = avatarPickerController, i](RummyWorldCupAvatarItem&) {
            if (auto* c = owner.Get()) c->TapTile(i);
        };
        avatarItems.emplace_back(item);
    }
    ShowSelection();
    // The new tiles have no final positions yet, so scrolling waits for OnFrame to count down.
    framesUntilScrollPosition = SCROLL_POSITION_DELAY_FRAMES;
}

void RummyWorldCupAvatarPickerElement::MoveSelectorToItem(KVT::UI::KVTCustomizeItem*) {
    if (auto* frame = selector.Get()) frame->GetObject().SetActive(false);
}

void RummyWorldCupAvatarPickerElement::ShowSelection() {
    RummyWorldCupFlagPicker* picker = Model();
    const auto* selected = picker ? picker->SelectedTile() : nullptr;
    // Cleared first, so it stays empty when the model has no selection or the selected tile is not
    // shown here.
    selectedItem = {};
    for (std::size_t i = 0; i < avatarItems.size(); ++i) {
        auto* item = avatarItems[i].Get();
        if (!item) continue;
        // SelectedTile points into the model's own list, so comparing addresses finds the tile. If
        // it is the address of tile 3, only item 3 gets an outline. The size check covers a list
        // that is now shorter than the items on screen.
        const bool on = selected && i < picker->Tiles().size() && &picker->Tiles()[i] == selected;
        item->SetOutlineEnabled(on);
        if (on) selectedItem = avatarItems[i];
    }
    UpdateCountryNameText();
}

void RummyWorldCupAvatarPickerElement::UpdateCountryNameText() {
    auto* label = countryNameText.Get();
    if (!label) return;
    // A missing name is logged by the lookup.
    RummyWorldCupFlagPicker* picker = Model();
    // Needs a live selected item as well as a model, which is why ShowSelection sets selectedItem
    // before it calls this. With no selection the label is emptied, not left with the previous
    // country.
    const auto* selected = selectedItem.Get() && picker ? picker->SelectedTile() : nullptr;
    const auto name =
        selected
            ? RummyCustomizationOptions::GetFlagCountryNameLocString(selected->definition.get())
            : std::nullopt;
    label->SetText(name ? name->Get() : std::string());
}

void RummyWorldCupAvatarPickerElement::PositionScrollView() {
    auto* scroll = scrollRect.Get();
    if (!scroll) return;
    // Stops any scrolling still under way, which would otherwise carry the view off the new
    // position.
    scroll->StopMovement();
    if (auto* item = selectedItem.Get())
        if (auto* rect = Engine::UI::RectTransform::Of(item->GetObject())) {
            scroll->ScrollToItem(*rect, true);
            return;
        }
    scroll->SetNormalizedPosition({0.0f, 1.0f});
}

void RummyWorldCupAvatarPickerElement::OnFrame() {
    KVT::UI::KVTCustomizePickerElements::OnFrame();
    // Starting from 2, the first frame counts down to 1 and returns, and the second reaches 0 and
    // positions the view. At -1 the first test returns without counting, so the position is set
    // once per load and the player can scroll freely afterwards.
    if (framesUntilScrollPosition < 0 || --framesUntilScrollPosition > 0) return;
    framesUntilScrollPosition = -1;
    PositionScrollView();
}

// [SECTION] the controller

void RummyWorldCupAvatarPickerController::DescribeFields(
    Engine::FieldTable<RummyWorldCupAvatarPickerController>& t) {
    auto base = t.As<KVT::UI::KVTCustomizePickerController>();
    KVT::UI::KVTCustomizePickerController::DescribeFields(base);
}

// Takes over the model and wires the layouts that exist at this moment; the model is stored before
// them because they reach it through this controller.
void RummyWorldCupAvatarPickerController::Init(
    KVT::UI::KVTUIManagerBaseCore& argManager, std::unique_ptr<RummyWorldCupFlagPicker> argPicker,
    std::function<std::string(const std::string&)> text) {
    manager = &argManager;
    picker = std::move(argPicker);
    lookUpText = std::move(text);
    if (picker) picker->Cancel();  // no tapped flag from an earlier opening
    for (KVT::UI::KVTCustomizePickerElements* e : instancedLayouts)
        if (auto* flags = dynamic_cast<RummyWorldCupAvatarPickerElement*>(e)) flags->Init(*this);
}

void RummyWorldCupAvatarPickerController::ConfigureLayout(
    KVT::UI::KVTCustomizePickerElements& elements, CustomizationPage page,
    const KVT::Common::KVTCustomizationOptions* options, CustomizationType selectedType) {
    // The base sets up the common parts first. An element of another kind keeps that setup, but is
    // logged and gets no cancel callback from here.
    KVTCustomizePickerController::ConfigureLayout(elements, page, options, selectedType);
    auto* flags = dynamic_cast<RummyWorldCupAvatarPickerElement*>(&elements);
    if (!flags) {
        KVT::Common::KVTLogger::LogError("improperly configured world cup avatar picker");
        return;
    }
    Engine::Handle<RummyWorldCupAvatarPickerController> self(this);
    flags->SetCancelButtonCB([self] {
        if (auto* c = self.Get()) c->OnCancelButtonClicked();
    });
}

std::string RummyWorldCupAvatarPickerController::GetTextTitleForPage(CustomizationPage) const {
    // The title is the same for every page value, and empty until Init has supplied a lookup.
    return lookUpText ? lookUpText("WORLD_CUP_TITLE") : std::string();
}

void RummyWorldCupAvatarPickerController::HandleScreenSizeChanged(
    const KVT::UI::KVTLayout& currentLayout) {
    // The base goes first because it may change which layout is displayed; the label refreshed
    // below has to be the one now on screen. With no layout displayed the cast gives null and
    // nothing happens.
    KVTCustomizePickerController::HandleScreenSizeChanged(currentLayout);
    if (auto* shown = dynamic_cast<RummyWorldCupAvatarPickerElement*>(currentlyDisplayedElement))
        shown->UpdateCountryNameText();
}

void RummyWorldCupAvatarPickerController::TapTile(std::size_t index) {
    if (!picker) return;
    picker->TapTile(index);
    // Updates hidden layouts too, so a switch to another layout shows the same flag outlined.
    for (KVT::UI::KVTCustomizePickerElements* e : instancedLayouts)
        if (auto* flags = dynamic_cast<RummyWorldCupAvatarPickerElement*>(e))
            flags->ShowSelection();
}

void RummyWorldCupAvatarPickerController::OnSaveButtonClicked() {
    // With no flag selected, the press is ignored and closed stays false, so the player can still
    // pick a flag and save.
    if (!picker || !picker->SelectedTile() || closed) return;
    closed = true;
    // Closed before the saved action runs: that action continues the game's flow.
    if (manager) manager->DismissView(this);
    picker->Save();
}

void RummyWorldCupAvatarPickerController::OnCancelButtonClicked() {
    if (closed) return;
    // Set before the view is dismissed, so a second cancel or save that arrives during the
    // dismissal returns at once. The back button comes through here as well, and does nothing
    // after a save.
    closed = true;
    if (picker) picker->Cancel();
    if (manager) manager->DismissView(this);
}

}  // namespace Rummy::Avatars
