#pragma once
// A tile of the emote picker: a header slot (numbered from 1 across the emote
// pages, outlined) or an emote of the grid below it. A long press on its
// button reports the tile to its owner; a larger outline marks the selected
// header slot and a badge an emote not yet seen.
//
// Data fields: those of the customization tile, "isHeaderElement",
// "positionNumber", "outline", "largerOutline", "background",
// "equippedEmotePositionNumberRoot" (Image), "equippedPositionNumber"
// (Label), "longPressTMPButton" (KVTLongPressTMPButton), "longPressTime"
// (seconds, default 0.75), "badge" (object id of the badge's place).
#include <functional>

#include "meta/customize/KVTCustomizeItem.h"
#include "ui/controls/buttons/KVTLongPress.h"

namespace TBX::Customization {

class TBXCustomizeItem : public KVT::UI::KVTCustomizeItem {
public:
    static void DescribeFields(Engine::FieldTable<TBXCustomizeItem>& t);

    void LoadViewForData(Definition definition, const std::string& assetName,
                         const KVT::UI::CustomizationLayoutParams& layoutParams) override;
    void ResetView() override;

    void SetLargerOutlineColor(Engine::Color color);
    Engine::Color GetLargerOutlineColor() const;
    void SetBackgroundColor(Engine::Color color);
    Engine::Color GetBackgroundColor() const;
    void SetOutlineEnabled(bool enabled);
    void SetLargerOutlineEnabled(bool enabled);
    void SetPositionNumberEnabled(bool enabled);
    // The emote picture (the tile's target image).
    Engine::UI::RawImage* EmoteImage() const { return targetImage.Get(); }
    void SetEmoteVisible(bool visible);
    // The badge of an emote not yet seen: shown, hidden, and whether it shows.
    void SetBadgeVisible(bool visible);
    bool HasBadge() const;
    void OnLongPress();

    bool isHeaderElement = false;
    int positionNumber = -1;
    Engine::Handle<Engine::UI::Image> outline, largerOutline, background;
    Engine::Handle<Engine::UI::Image> equippedEmotePositionNumberRoot;
    Engine::Handle<Engine::UI::Label> equippedPositionNumber;
    Engine::Handle<KVT::UI::KVTLongPressTMPButton> longPressTMPButton;
    float longPressTime = 0.75f;
    Engine::Handle<Engine::Object> badge;
    std::function<void(TBXCustomizeItem&)> itemLongPressed;

protected:
    void OnStart() override;
    void OnDestroyed() override;
};

}  // namespace TBX::Customization
