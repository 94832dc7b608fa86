/*
 * Drives what a picker tile shows beyond its base customization tile, and passes its long press on
 * to whoever set the callback. Start-up wires the button to the tile, loading a definition sets
 * the outlines and number from the header fields, and a reset hides them again. The header flag
 * and position must therefore be set before a definition is loaded. Image, label, button and badge
 * handles may be empty; the matching step is then skipped.
 */
#include "meta/emotes/TBXCustomizeItem.h"

#include <string>

namespace TBX::Customization {

namespace {

// Switches the component's whole object on or off, so anything else on that object goes with it.
template <typename T>
void ShowComponent(const Engine::Handle<T>& handle, bool show) {
    if (auto* c = handle.Get()) c->GetObject().SetActive(show);
}

}  // namespace

void TBXCustomizeItem::DescribeFields(Engine::FieldTable<TBXCustomizeItem>& t) {
    auto base = t.As<KVT::UI::KVTCustomizeItem>();
    KVT::UI::KVTCustomizeItem::DescribeFields(base);
    using I = TBXCustomizeItem;
    t.Field("isHeaderElement", &I::isHeaderElement)
        .Field("positionNumber", &I::positionNumber)
        .Field("outline", &I::outline)
        .Field("largerOutline", &I::largerOutline)
        .Field("background", &I::background)
        .Field("equippedEmotePositionNumberRoot", &I::equippedEmotePositionNumberRoot)
        .Field("equippedPositionNumber", &I::equippedPositionNumber)
        .Field("longPressTMPButton", &I::longPressTMPButton)
        .Field("longPressTime", &I::longPressTime)
        .Field("badge", &I::badge);
}

void TBXCustomizeItem::OnStart() {
    KVT::UI::KVTCustomizeItem::OnStart();
    if (auto* button = longPressTMPButton.Get()) {
        Engine::Handle<TBXCustomizeItem> self(this);
        // Clearing first keeps one press from reporting twice if this runs again, but it also
        // drops listeners added elsewhere.
        button->onLongPress.RemoveAllListeners();
        // The listener holds a handle instead of a raw pointer and looks the tile up at each
        // press.
        button->onLongPress.AddListener([self] {
            if (auto* item = self.Get()) item->OnLongPress();
        });
        button->longPressTime = longPressTime;
    }
}

void TBXCustomizeItem::OnDestroyed() {
    itemLongPressed = nullptr;
    KVT::UI::KVTCustomizeItem::OnDestroyed();
}

void TBXCustomizeItem::OnLongPress() {
    if (itemLongPressed) itemLongPressed(*this);
}

void TBXCustomizeItem::LoadViewForData(Definition definition, const std::string& assetName,
                                       const KVT::UI::CustomizationLayoutParams& layoutParams) {
    // The definition is moved into the base call and must not be read after it.
    KVT::UI::KVTCustomizeItem::LoadViewForData(std::move(definition), assetName, layoutParams);
    SetLargerOutlineEnabled(false);
    SetOutlineEnabled(isHeaderElement);
    // A header tile at position 3 shows "3"; a grid tile, or a header tile still at the default
    // -1, shows no number.
    const bool numbered = isHeaderElement && positionNumber > 0;
    SetPositionNumberEnabled(numbered);
    if (auto* label = equippedPositionNumber.Get(); label && numbered)
        label->SetText(std::to_string(positionNumber));
}

// Leaves the header flag, position, badge and long-press callback as they were, so reusing a tile
// for another role means setting those anew.
void TBXCustomizeItem::ResetView() {
    KVT::UI::KVTCustomizeItem::ResetView();
    SetOutlineEnabled(false);
    SetLargerOutlineEnabled(false);
    SetPositionNumberEnabled(false);
}

void TBXCustomizeItem::SetLargerOutlineColor(Engine::Color color) {
    if (auto* image = largerOutline.Get()) image->SetColor(color);
}

Engine::Color TBXCustomizeItem::GetLargerOutlineColor() const {
    auto* image = largerOutline.Get();
    // White also stands for a missing image, so a caller cannot tell the two apart.
    return image ? image->GetColor() : Engine::Color::White();
}

void TBXCustomizeItem::SetBackgroundColor(Engine::Color color) {
    if (auto* image = background.Get()) image->SetColor(color);
}

Engine::Color TBXCustomizeItem::GetBackgroundColor() const {
    auto* image = background.Get();
    return image ? image->GetColor() : Engine::Color::White();
}

void TBXCustomizeItem::SetOutlineEnabled(bool enabled) {
    ShowComponent(outline, enabled);
}

void TBXCustomizeItem::SetLargerOutlineEnabled(bool enabled) {
    ShowComponent(largerOutline, enabled);
}

void TBXCustomizeItem::SetPositionNumberEnabled(bool enabled) {
    ShowComponent(equippedEmotePositionNumberRoot, enabled);
}

void TBXCustomizeItem::SetEmoteVisible(bool visible) {
    ShowComponent(targetImage, visible);
}

void TBXCustomizeItem::SetBadgeVisible(bool visible) {
    if (auto* b = badge.Get()) b->SetActive(visible);
}

// Reads the badge object's own active flag, so there is no second copy of the state to keep in
// step.
bool TBXCustomizeItem::HasBadge() const {
    auto* b = badge.Get();
    return b && b->IsActiveSelf();
}

}  // namespace TBX::Customization
