/*
 * Builds rows of option buttons from a template and keeps one of them outlined as the choice.
 * Populate removes the old copies, clones and decorates new ones, and wires each to Tap with its
 * option number; Tap then clears a badge, selects and reports to the owner's callbacks.
 * SetSelectedOption only changes the display, so an owner can set it from its own data. The hat
 * row puts a no-hat tile in front, which shifts buttons one place from their options, and scrolls
 * its last badged tile into view once the layout has had a frame.
 */
#include "player/screens/TBXOnlineAvatarSelectorOptions.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "foundations/logging/KVTLogger.h"

namespace TBX::Profile {

void TBXOnlineAvatarSelectorOptionsButton::DescribeFields(
    Engine::FieldTable<TBXOnlineAvatarSelectorOptionsButton>& t) {
    using B = TBXOnlineAvatarSelectorOptionsButton;
    t.Field("button", &B::button)
        .Field("bgImage", &B::bgImage)
        .Field("selectedOutline", &B::selectedOutline)
        .Field("badge", &B::badge);
}

void TBXOnlineAvatarSelectorOptionsTile::DescribeFields(
    Engine::FieldTable<TBXOnlineAvatarSelectorOptionsTile>& t) {
    auto base = t.As<TBXOnlineAvatarSelectorOptionsButton>();
    // The base fields are registered through a view of the same table, so a tile also takes its
    // button, background, outline and badge from data.
    TBXOnlineAvatarSelectorOptionsButton::DescribeFields(base);
    t.Field("previewImage", &TBXOnlineAvatarSelectorOptionsTile::previewImage);
}

void TBXOnlineAvatarSelectorOptionsButton::SetColor(const Engine::Color& color) {
    if (auto* image = bgImage.Get()) image->SetColor(color);
}
void TBXOnlineAvatarSelectorOptionsButton::SetSelected(bool selected) {
    if (auto* o = selectedOutline.Get()) o->SetActive(selected);
}
void TBXOnlineAvatarSelectorOptionsButton::SetBadgeVisible(bool visible) {
    if (auto* b = badge.Get()) b->SetActive(visible);
}
// Reads the badge's own flag, not whether it is on screen, so PopulateHats can find badged tiles
// while the row is still hidden. A button without a badge counts as not badged.
bool TBXOnlineAvatarSelectorOptionsButton::IsBadgeVisible() const {
    const auto* b = badge.Get();
    return b && b->IsActiveSelf();
}
void TBXOnlineAvatarSelectorOptionsTile::SetImage(std::shared_ptr<Engine::Texture> texture) {
    // A missing texture leaves the tile's present picture in place.
    if (!texture) return;
    asset = std::move(texture);
    if (auto* image = previewImage.Get()) image->SetSprite(Engine::Sprite::FromTexture(asset));
}

void TBXOnlineAvatarSelectorOptions::DescribeFields(
    Engine::FieldTable<TBXOnlineAvatarSelectorOptions>& t) {
    t.Field("buttonTemplate", &TBXOnlineAvatarSelectorOptions::buttonTemplate)
        .Field("buttonParent", &TBXOnlineAvatarSelectorOptions::buttonParent);
}

// Destroys the cloned buttons but spares the no-hat tile, which is not a clone and is put back by
// PopulateHats. The selection is reset too, as the old position would point into an emptied list.
void TBXOnlineAvatarSelectorOptions::ClearMadeButtons() {
    const auto* none = dynamic_cast<TBXOnlineAvatarSelectorTileOptions*>(this);
    for (auto& handle : optionButtons) {
        auto* b = handle.Get();
        if (b && (!none || b != none->noneOptionTile.Get())) GetWorld().DestroyNow(b->GetObject());
    }
    optionButtons.clear();
    _selectedOption = -1;
}

// Replaces earlier listeners, so a button can be wired again, as PopulateHats does, without one
// press calling Tap twice.
void TBXOnlineAvatarSelectorOptions::Wire(TBXOnlineAvatarSelectorOptionsButton& b,
                                          std::int32_t option) {
    b.SetSelected(false);
    if (auto* button = b.button.Get()) {
        button->onClick.RemoveAllListeners();
        Engine::Handle<TBXOnlineAvatarSelectorOptions> self(this);
        button->onClick.AddListener([self, option] {
            if (auto* row = self.Get()) row->Tap(option);
        });
    }
}

// With a count of 0, or without a template, the row ends up empty. Copies go under buttonParent
// or, when that is unset, beside the template.
void TBXOnlineAvatarSelectorOptions::Populate(
    std::size_t count,
    const std::function<void(TBXOnlineAvatarSelectorOptionsButton&, std::size_t)>& decorate) {
    ClearMadeButtons();
    auto* original = buttonTemplate.Get();
    Engine::Object* parent = buttonParent.Get();
    if (!original) return;
    if (!parent) parent = original->GetObject().Parent();
    original->GetObject().SetActive(false);
    for (std::size_t i = 0; i < count; ++i) {
        Engine::Object& copy = GetWorld().Clone(original->GetObject(), parent);
        // The template was just switched off, so each copy has to be switched on.
        copy.SetActive(true);
        auto* b = copy.Find<TBXOnlineAvatarSelectorOptionsButton>();
        if (!b) continue;
        // The badge is hidden before `decorate` runs, so that callback can show it and have the
        // last word.
        b->SetBadgeVisible(false);
        if (decorate) decorate(*b, i);
        optionButtons.emplace_back(b);
        Wire(*b, static_cast<std::int32_t>(i));
    }
}

// ButtonIndex turns an option into a place in optionButtons; a place outside the list, or a button
// that is gone, gives null.
TBXOnlineAvatarSelectorOptionsButton* TBXOnlineAvatarSelectorOptions::ButtonForOption(
    std::int32_t option) const {
    const std::int32_t index = ButtonIndex(option);
    if (index < 0 || index >= static_cast<std::int32_t>(optionButtons.size())) return nullptr;
    return optionButtons[static_cast<std::size_t>(index)].Get();
}

// Works on places in optionButtons and calls no callbacks. With 5 buttons, 4 is accepted, while 5
// is logged and the old selection stays; any negative value clears the selection.
void TBXOnlineAvatarSelectorOptions::SetSelectedOption(std::int32_t option) {
    if (option >= static_cast<std::int32_t>(optionButtons.size())) {
        KVT::Common::KVTLogger::LogError(
            "TBXOnlineAvatarSelectorOptions: Set Selection Index - Out of Range");
        return;
    }
    if (_selectedOption >= 0)
        if (auto* old = optionButtons[static_cast<std::size_t>(_selectedOption)].Get())
            old->SetSelected(false);
    _selectedOption = option < 0 ? -1 : option;
    if (_selectedOption >= 0)
        if (auto* b = optionButtons[static_cast<std::size_t>(_selectedOption)].Get())
            b->SetSelected(true);
}

void TBXOnlineAvatarSelectorOptions::Tap(std::int32_t option) {
    // Tapping the chosen option again does nothing at all: no callback, no sound, and its badge
    // stays.
    if (option == GetSelectedOption()) return;
    if (auto* b = ButtonForOption(option); b && b->IsBadgeVisible()) {
        b->SetBadgeVisible(false);
        if (onBadgeCleared) onBadgeCleared(option);
    }
    // The row shows its new selection before the callback runs, so a handler that resyncs the rows
    // finds this one already right.
    SetSelectedOption(option);
    if (onSelectionChanged) onSelectionChanged(option);
    if (playTapSound) playTapSound();
}

void TBXOnlineAvatarSelectorTileOptions::DescribeFields(
    Engine::FieldTable<TBXOnlineAvatarSelectorTileOptions>& t) {
    auto base = t.As<TBXOnlineAvatarSelectorOptions>();
    TBXOnlineAvatarSelectorOptions::DescribeFields(base);
    t.Field("noneOptionTile", &TBXOnlineAvatarSelectorTileOptions::noneOptionTile)
        .Field("scrollContent", &TBXOnlineAvatarSelectorTileOptions::scrollContent)
        .Field("scrollViewport", &TBXOnlineAvatarSelectorTileOptions::scrollViewport);
}

// Puts the no-hat tile at place 0, so with 3 hats the list has 4 entries and places 1 to 3 carry
// options 0 to 2.
void TBXOnlineAvatarSelectorTileOptions::PopulateHats(
    std::size_t count,
    const std::function<void(TBXOnlineAvatarSelectorOptionsButton&, std::size_t)>& decorate) {
    Populate(count, decorate);
    // The no-hat tile leads the row and stands for option -1.
    if (auto* none = noneOptionTile.Get()) {
        none->SetBadgeVisible(false);
        optionButtons.insert(optionButtons.begin(),
                             Engine::Handle<TBXOnlineAvatarSelectorOptionsButton>(none));
        Wire(*none, -1);
        none->GetObject().SetAsFirstSibling();
    } else {
        // An empty handle holds place 0 when there is no such tile, so hats sit one place after
        // their option in both cases.
        optionButtons.insert(optionButtons.begin(), {});
    }
    lastBadgedTile = {};
    for (std::size_t i = 1; i < optionButtons.size(); ++i) {
        auto* b = optionButtons[i].Get();
        if (!b) continue;
        Wire(*b, static_cast<std::int32_t>(i) - 1);
        // Each badged tile replaces the one before, so the last in the row remains as the scroll
        // target.
        if (b->IsBadgeVisible())
            lastBadgedTile = Engine::Handle<TBXOnlineAvatarSelectorOptionsButton>(b);
    }
    // The count of 1 lets one end of frame pass and scrolls at the next, giving new tiles time to
    // be laid out. A hidden row starts its count in OnEnabled instead.
    if (lastBadgedTile.Get() && GetObject().IsActiveInHierarchy()) framesUntilScroll = 1;
}

void TBXOnlineAvatarSelectorTileOptions::OnEnabled() {
    if (lastBadgedTile.Get()) framesUntilScroll = 1;
}

void TBXOnlineAvatarSelectorTileOptions::OnEndOfFrame() {
    // The first test stops before the decrement, so an idle counter stays at -1.
    if (framesUntilScroll < 0 || framesUntilScroll-- > 0) return;
    ScrollToLastBadgedTile();
}

void TBXOnlineAvatarSelectorTileOptions::ScrollToLastBadgedTile() {
    auto* content = scrollContent.Get();
    auto* viewport = scrollViewport.Get();
    auto* tile = lastBadgedTile.Get();
    if (!content || !viewport || !tile) return;
    // An earlier scroll is dropped first, so two tweens do not move the same content.
    if (scrollTween) scrollTween->Remove(false, false);
    scrollTween.reset();
    const auto* tileRect = tile->GetObject().Find<Engine::UI::RectTransform>();
    if (!tileRect) return;
    // The least move that brings the tile inside the viewport, horizontally
    // (the row runs across); in the content's parent's units.
    const auto t = tileRect->GetWorldCorners(), v = viewport->GetWorldCorners();
    float shift = 0.0f;
    // For a viewport from 0 to 300 and a tile from 340 to 400, the shift is 300 - 400 = -100; at a
    // content scale of 0.5 that becomes -200. A tile already inside gives 0.
    if (t[0].x < v[0].x)
        shift = v[0].x - t[0].x;
    else if (t[2].x > v[2].x)
        shift = v[2].x - t[2].x;
    const float scale = content->GetTransform().LossyScale().x;
    if (scale != 0.0f) shift /= scale;
    const Engine::Vector2 from = content->AnchoredPosition();
    Engine::Vector2 to{from.x + shift, from.y};
    // Keeps the vertical offset from exceeding the content's overhang; content no taller than the
    // viewport allows at most 0.
    to.y = std::min(to.y, std::max(0.0f, content->Size().y - viewport->Size().y));
    Engine::Handle<TBXOnlineAvatarSelectorTileOptions> self(this);
    scrollTween = std::make_shared<KVT::UI::KVTAnchoredPositionTweener>(
        from, to, content, SCROLL_TO_BADGE_DURATION, SCROLL_TO_BADGE_DELAY,
        KVT::UI::KVTTweenerBase::TweenEasing::CubeOut, [self] {
            // Forgetting the tile here keeps a later OnEnabled from scrolling to it again.
            if (auto* row = self.Get()) row->lastBadgedTile = {};
        });
    scrollTween->Start();
}

// Hides badges without calling onBadgeCleared, so no hat is marked as seen by this.
void TBXOnlineAvatarSelectorTileOptions::ClearAllBadges() {
    for (auto& handle : optionButtons)
        if (auto* b = handle.Get()) b->SetBadgeVisible(false);
}

}  // namespace TBX::Profile
