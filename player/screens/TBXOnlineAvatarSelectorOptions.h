#pragma once
// One row of option buttons of the composed-avatar editor (hairstyle, hair
// colour, skin tone), and the hat row, whose first button is the no-hat
// tile. Buttons are made from the row's hidden template, one per option; a
// tap on a button other than the selected one selects it, clears its badge
// and reports its index; a tap on the selected one does nothing.
//
// Button data fields: "button" (KVTButton id), "bgImage" (Image id, coloured
// by SetColor), "selectedOutline", "badge" (object ids); a tile (a button
// with a picture) also "previewImage" (Image id). Row data fields: "buttonTemplate" (a
// hidden TBXOnlineAvatarSelectorOptionsButton id), "buttonParent" (object
// id); the hat row also "noneOptionTile" (its TBXOnlineAvatarSelectorOptionsButton),
// "scrollContent" and "scrollViewport" (RectTransform ids, may be absent).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace Engine {
class Texture;
}

namespace TBX::Profile {

class TBXOnlineAvatarSelectorOptionsButton : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<TBXOnlineAvatarSelectorOptionsButton>& t);
    void SetColor(const Engine::Color& color);
    void SetSelected(bool selected);
    void SetBadgeVisible(bool visible);
    bool IsBadgeVisible() const;

    Engine::Handle<KVT::UI::KVTButton> button;
    Engine::Handle<Engine::UI::Image> bgImage;
    Engine::Handle<Engine::Object> selectedOutline, badge;
};

// An options button with a picture: a hat of the hat row or a picture avatar.
class TBXOnlineAvatarSelectorOptionsTile : public TBXOnlineAvatarSelectorOptionsButton {
public:
    static void DescribeFields(Engine::FieldTable<TBXOnlineAvatarSelectorOptionsTile>& t);
    // Keeps the picture and shows it; none keeps the plain picture.
    void SetImage(std::shared_ptr<Engine::Texture> texture);

    Engine::Handle<Engine::UI::Image> previewImage;
    std::shared_ptr<Engine::Texture> asset;
};

class TBXOnlineAvatarSelectorOptions : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<TBXOnlineAvatarSelectorOptions>& t);

    // Replaces the made buttons with `count` new ones; `decorate` fills each.
    void Populate(
        std::size_t count,
        const std::function<void(TBXOnlineAvatarSelectorOptionsButton&, std::size_t)>& decorate);
    virtual std::int32_t GetSelectedOption() const { return _selectedOption; }
    // Outlines the button at `option` only; a negative value outlines none and
    // one past the buttons is refused with a log line.
    virtual void SetSelectedOption(std::int32_t option);
    // What a tap on the option does.
    void Tap(std::int32_t option);
    std::size_t ButtonCount() const { return optionButtons.size(); }
    TBXOnlineAvatarSelectorOptionsButton* ButtonForOption(std::int32_t option) const;

    Engine::Handle<TBXOnlineAvatarSelectorOptionsButton> buttonTemplate;
    Engine::Handle<Engine::Object> buttonParent;
    std::function<void(std::int32_t)> onSelectionChanged;
    std::function<void()> playTapSound;
    // Runs when the tap clears a badge, with the option.
    std::function<void(std::int32_t)> onBadgeCleared;

protected:
    // The row's buttons in order; the hat row's first is its no-hat tile.
    std::vector<Engine::Handle<TBXOnlineAvatarSelectorOptionsButton>> optionButtons;
    // The index among the buttons of an option, and back.
    virtual std::int32_t ButtonIndex(std::int32_t option) const { return option; }
    void Wire(TBXOnlineAvatarSelectorOptionsButton& b, std::int32_t option);
    void ClearMadeButtons();

private:
    std::int32_t _selectedOption = -1;
};

// The hat row: button 0 is the no-hat tile, hat i is button i + 1, and the
// selected option -1 means no hat.
class TBXOnlineAvatarSelectorTileOptions : public TBXOnlineAvatarSelectorOptions {
public:
    static void DescribeFields(Engine::FieldTable<TBXOnlineAvatarSelectorTileOptions>& t);

    void PopulateHats(
        std::size_t count,
        const std::function<void(TBXOnlineAvatarSelectorOptionsButton&, std::size_t)>& decorate);
    std::int32_t GetSelectedOption() const override {
        return TBXOnlineAvatarSelectorOptions::GetSelectedOption() - 1;
    }
    void SetSelectedOption(std::int32_t option) override {
        TBXOnlineAvatarSelectorOptions::SetSelectedOption(option + 1);
    }
    void ClearAllBadges();
    // The last tile populated with a badge, until the row has scrolled to it.
    TBXOnlineAvatarSelectorOptionsButton* LastBadgedTile() const { return lastBadgedTile.Get(); }

    Engine::Handle<TBXOnlineAvatarSelectorOptionsButton> noneOptionTile;
    // The row's scrolling: "scrollContent" (the RectTransform that moves,
    // the buttons' parent) inside "scrollViewport" (the RectTransform that
    // shows part of it). Without both the row does not scroll.
    Engine::Handle<Engine::UI::RectTransform> scrollContent, scrollViewport;
    static constexpr float SCROLL_TO_BADGE_DELAY = 0.25f;
    static constexpr float SCROLL_TO_BADGE_DURATION = 1.5f;

protected:
    std::int32_t ButtonIndex(std::int32_t option) const override { return option + 1; }
    // A badged tile is scrolled into view at the end of the frame after the
    // row was populated or enabled.
    void OnEnabled() override;
    void OnEndOfFrame() override;

private:
    void ScrollToLastBadgedTile();

    Engine::Handle<TBXOnlineAvatarSelectorOptionsButton> lastBadgedTile;
    int framesUntilScroll = -1;
    std::shared_ptr<KVT::UI::KVTAnchoredPositionTweener> scrollTween;
};

}  // namespace TBX::Profile
