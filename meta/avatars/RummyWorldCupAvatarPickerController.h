#pragma once
// The world-cup flag picker: a page of the customize picker (the single
// extension page) whose grid holds one flag tile per flag, the selected
// country's name under the title, and a save and a cancel button, one layout
// element per layout. What is chosen lives in the shared flag-picker model,
// so a tapped flag survives a layout switch; each tile shows its own outline
// when selected and the picker's shared frame stays hidden. Saving unlocks
// and selects the flag and closes the picker; cancelling forgets the tapped
// flag and closes it.
//
// Tile data fields: "avatarImage" (Image id), "button" (KVTButton id),
// "outline" (object id). Element data fields: those of the customize
// picker's layout, "countryNameText" (Label id, may be absent),
// "tileTemplate" (object id of a hidden tile), "avatarGrid" (the tiles'
// parent), "saveButton" (KVTButton id). Controller: those of the customize
// picker.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/customize/KVTCustomizePickerController.h"
#include "player/avatars/RummyWorldCupFlagPicker.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/shell/rummy/RummyIWorldCupAvatarPicker.h"

namespace Rummy::Avatars {

class RummyWorldCupAvatarPickerController;

class RummyWorldCupAvatarItem : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<RummyWorldCupAvatarItem>& t);
    // Keeps the tile's flag and its picture and shows the picture (none: the
    // plain white picture) with no outline.
    void LoadAvatar(const RummyWorldCupFlagPicker::Tile& tile);
    void SetOutlineEnabled(bool on) {
        if (auto* o = outline.Get()) o->SetActive(on);
    }
    // Lets the picture go and shows the plain white picture.
    void Cleanup();
    const std::shared_ptr<Engine::Texture>& loadedTexture() const { return loadedAsset; }

    Engine::Handle<Engine::UI::Image> avatarImage;
    Engine::Handle<KVT::UI::KVTButton> button;
    Engine::Handle<Engine::Object> outline;
    // The tile's flag, what a tap on it runs (given the tile), and the
    // picture it holds while it shows it.
    std::shared_ptr<const TBXAvatarDefinition> AvatarDefinition;
    std::function<void(RummyWorldCupAvatarItem&)> onClicked;
    std::shared_ptr<Engine::Texture> loadedAsset;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};

class RummyWorldCupAvatarPickerElement : public KVT::UI::KVTCustomizePickerElements {
public:
    // Frames the element waits for the layout before it positions its scroll view.
    static constexpr int SCROLL_POSITION_DELAY_FRAMES = 2;

    static void DescribeFields(Engine::FieldTable<RummyWorldCupAvatarPickerElement>& t);

    // Remembers the owning picker and wires the save button to it.
    void Init(RummyWorldCupAvatarPickerController& controller);

    // [SECTION] overrides of the customize picker's layout
    // Replaces the tiles with one per flag of the owner's model, selects the
    // current one and positions the scroll view after the layout; the type,
    // options and selected definition are not used.
    void LoadContentForType(CustomizationType type, const Options* options,
                            const Definition& selected) override;
    // The tiles' own outlines mark the choice: the shared frame stays hidden.
    void MoveSelectorToItem(KVT::UI::KVTCustomizeItem* item) override;

    // [SECTION] the flag page's own steps
    // Outlines the model's selected tile only and shows its country's name.
    void ShowSelection();
    // The selected flag's country name when the game's texts have it, else
    // empty; nothing without a country label.
    void UpdateCountryNameText();
    // Centres the scroll view on the selected tile, or shows the top-left corner.
    void PositionScrollView();
    const std::vector<Engine::Handle<RummyWorldCupAvatarItem>>& Items() const {
        return avatarItems;
    }

    Engine::Handle<Engine::UI::Label> countryNameText;
    Engine::Handle<Engine::Object> tileTemplate, avatarGrid;
    Engine::Handle<KVT::UI::KVTButton> saveButton;

    Engine::Handle<RummyWorldCupAvatarPickerController> avatarPickerController;
    Engine::Handle<RummyWorldCupAvatarItem> selectedItem;

protected:
    void OnFrame() override;

private:
    void ClearTiles();
    RummyWorldCupFlagPicker* Model() const;

    std::vector<Engine::Handle<RummyWorldCupAvatarItem>> avatarItems;
    int framesUntilScrollPosition = -1;
};

class RummyWorldCupAvatarPickerController : public KVT::UI::KVTCustomizePickerController,
                                            public RummyIWorldCupAvatarPicker {
public:
    static void DescribeFields(Engine::FieldTable<RummyWorldCupAvatarPickerController>& t);

    // [SECTION] the UI manager's interface
    using KVT::UI::KVTCustomizePickerController::Init;
    void Init(KVT::UI::KVTUIManagerBaseCore& manager,
              std::unique_ptr<RummyWorldCupFlagPicker> picker,
              std::function<std::string(const std::string&)> text) override;
    RummyWorldCupFlagPicker* Picker() const override { return picker.get(); }
    void OnSaveButtonClicked() override;
    void OnCancelButtonClicked() override;

    // [SECTION] the customize picker's overrides
    void ConfigureLayout(KVT::UI::KVTCustomizePickerElements& elements, CustomizationPage page,
                         const KVT::Common::KVTCustomizationOptions* options,
                         CustomizationType selectedType) override;
    std::string GetTextTitleForPage(CustomizationPage page) const override;
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& currentLayout) override;
    bool HandleBackButtonPressed() override {
        OnCancelButtonClicked();
        return true;
    }

    void TapTile(std::size_t index);

private:
    KVT::UI::KVTUIManagerBaseCore* manager = nullptr;
    std::unique_ptr<RummyWorldCupFlagPicker> picker;
    std::function<std::string(const std::string&)> lookUpText;
    bool closed = false;
};

}  // namespace Rummy::Avatars
