#pragma once
// The world-cup flag picker: a grid of flag tiles in a scroll view, the
// selected country's name, a save and a cancel button, one layout element
// per layout. What is chosen lives in the shared flag-picker model, so a
// tapped flag survives a layout switch; each tile shows its own outline
// when selected. Saving unlocks and selects the flag and closes the picker;
// cancelling forgets the tapped flag and closes it.
//
// Tile data fields: "avatarImage" (Image id), "button" (KVTButton id),
// "outline" (object id). Element data fields: those of
// KVTMultiLayoutElementBase, "titleText", "countryNameText" (Label ids, the
// country may be absent), "tileTemplate" (object id of a hidden tile),
// "avatarGrid" (the tiles' parent), "scrollRect" (ScrollRect id),
// "saveButton", "cancelButton" (KVTButton ids). Controller: "layoutPrefabs",
// "dimmer".
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "player/avatars/RummyWorldCupFlagPicker.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace Rummy::Avatars {

class RummyWorldCupAvatarItem : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<RummyWorldCupAvatarItem>& t);
    // Shows the tile's picture (none: the plain white picture) with no outline.
    void LoadAvatar(const RummyWorldCupFlagPicker::Tile& tile);
    void SetOutlineEnabled(bool on) {
        if (auto* o = outline.Get()) o->SetActive(on);
    }

    Engine::Handle<Engine::UI::Image> avatarImage;
    Engine::Handle<KVT::UI::KVTButton> button;
    Engine::Handle<Engine::Object> outline;
};

class RummyWorldCupAvatarPickerElement : public KVT::UI::KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<RummyWorldCupAvatarPickerElement>& t);

    // Replaces the tiles with one per flag of the model; a tap runs `onTap`
    // with the tile's index.
    void LoadContent(const RummyWorldCupFlagPicker& picker,
                     const std::function<void(std::size_t)>& onTap);
    // Outlines the model's selected tile only and shows its country's name.
    void ShowSelection(const RummyWorldCupFlagPicker& picker);
    // The selected flag's country name when the game's texts have it, else
    // empty; nothing without a country label.
    void UpdateCountryNameText(const RummyWorldCupFlagPicker& picker);
    // Centres the scroll view on the selected tile, or shows the top-left corner.
    void PositionScrollView(const RummyWorldCupFlagPicker& picker);
    const std::vector<Engine::Handle<RummyWorldCupAvatarItem>>& Items() const {
        return avatarItems;
    }

    Engine::Handle<Engine::UI::Label> titleText, countryNameText;
    Engine::Handle<Engine::Object> tileTemplate, avatarGrid;
    Engine::Handle<Engine::UI::ScrollRect> scrollRect;
    Engine::Handle<KVT::UI::KVTButton> saveButton, cancelButton;

private:
    void ClearTiles();
    std::vector<Engine::Handle<RummyWorldCupAvatarItem>> avatarItems;
};

class RummyWorldCupAvatarPickerController
    : public KVT::UI::KVTPresentedMultiLayoutUI<RummyWorldCupAvatarPickerElement>,
      public virtual KVT::UI::KVTIDimmableView {
public:
    // Frames the picker waits for the layout before it positions its scroll view.
    static constexpr int SCROLL_POSITION_DELAY_FRAMES = 2;

    static void DescribeFields(Engine::FieldTable<RummyWorldCupAvatarPickerController>& t);

    using KVTMultiLayoutUI::Init;
    // Builds every layout's tiles from `picker`; `text` turns a text key into
    // its text (empty for a key without one). `manager` must outlive the picker.
    void Init(KVT::UI::KVTUIManagerBaseCore& manager,
              std::unique_ptr<RummyWorldCupFlagPicker> picker,
              std::function<std::string(const std::string&)> text);
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& currentLayout) override;
    void TapTile(std::size_t index);
    void OnSaveButtonClicked();
    void OnCancelButtonClicked();
    RummyWorldCupFlagPicker* Picker() const { return picker.get(); }

    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override { GetWorld().Destroy(GetObject()); }
    bool HandleBackButtonPressed() override {
        OnCancelButtonClicked();
        return true;
    }
    KVT::UI::KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return false; }
    void ViewDismissedByClickingDimmer() override {}

    Engine::Handle<KVT::UI::KVTBackgroundDimmer> _dimmer;

protected:
    void OnFrame() override;

private:
    void Close();
    void ShowSelectionEverywhere();

    KVT::UI::KVTUIManagerBaseCore* manager = nullptr;
    std::unique_ptr<RummyWorldCupFlagPicker> picker;
    std::function<std::string(const std::string&)> lookUpText;
    int framesUntilScrollPosition = -1;
    bool closed = false;
};

}  // namespace Rummy::Avatars
