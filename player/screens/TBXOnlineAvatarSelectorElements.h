#pragma once
// The composed-avatar editor as one layout shows it: a preview of the whole
// avatar with previous and next buttons that step through the overlays
// (wrapping around, as a tap on a side of a carousel does), rows of
// hairstyle, hair colour and skin-tone buttons, the hat row with its no-hat
// tile, and random, done and close buttons. The choice lives in the shared
// selection data, so every layout shows the same avatar. The editor stores
// nothing: done hands a new record to its caller.
//
// Data fields: those of KVTMultiLayoutElementBase, "previewImage" (Image
// id), "previousOverlayButton", "nextOverlayButton", "randomButton",
// "doneButton", "closeButton" (KVTButton ids; random and close may be
// absent), "hairstyleOptions", "hairColorOptions", "skintoneOptions"
// (TBXOnlineAvatarSelectorOptions ids), "hatOptions" (a
// TBXOnlineAvatarSelectorTileOptions id, may be absent).
#include <functional>
#include <memory>

#include "player/avatars/TBXOnlineAvatarData.h"
#include "player/avatars/TBXOnlineAvatarRenderer.h"
#include "player/screens/TBXOnlineAvatarSelectorOptions.h"
#include "player/screens/TBXPlayerProfileCustomizationsServices.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"

namespace TBX::Profile {

// The lists of active components by display order and the chosen index of
// each; -1 for the hat means no hat.
struct AvatarSelectionData {
    Avatars::DefinitionList<Avatars::AvatarHat> avatarHats;
    Avatars::DefinitionList<Avatars::AvatarOverlay> avatarOverlays;
    Avatars::DefinitionList<Avatars::AvatarHairstyle> avatarHairstyles;
    Avatars::DefinitionList<Avatars::AvatarHairColor> avatarHairColors;
    Avatars::DefinitionList<Avatars::AvatarBase> avatarBases;
    std::int32_t hatIdx = -1, overlayIdx = 0, hairstyleIdx = 0, hairColorIdx = 0, baseIdx = 0;

    static AvatarSelectionData FromCatalogue(Avatars::TBXOnlineAvatarDefinitions& catalogue);
    std::shared_ptr<const Avatars::AvatarHat> currentHat() const { return At(avatarHats, hatIdx); }
    std::shared_ptr<const Avatars::AvatarOverlay> currentOverlay() const {
        return At(avatarOverlays, overlayIdx);
    }
    std::shared_ptr<const Avatars::AvatarHairstyle> currentHairstyle() const {
        return At(avatarHairstyles, hairstyleIdx);
    }
    std::shared_ptr<const Avatars::AvatarHairColor> currentHairColor() const {
        return At(avatarHairColors, hairColorIdx);
    }
    std::shared_ptr<const Avatars::AvatarBase> currentBase() const {
        return At(avatarBases, baseIdx);
    }
    // A new record of the current components (no hat stays unset).
    Avatars::TBXOnlineAvatarData MakeRecord() const;
    // Points each index at the record's component; an id not in its list
    // leaves that index as it was.
    void SelectRecord(const Avatars::TBXOnlineAvatarData& record);

private:
    template <typename T>
    static std::shared_ptr<const T> At(const Avatars::DefinitionList<T>& list, std::int32_t i) {
        return i >= 0 && i < static_cast<std::int32_t>(list.size())
                   ? list[static_cast<std::size_t>(i)]
                   : nullptr;
    }
};

class TBXOnlineAvatarSelectorElements : public KVT::UI::KVTMultiLayoutElementBase {
public:
    enum class MoveDirection { Left = -1, Right = 1 };

    static void DescribeFields(Engine::FieldTable<TBXOnlineAvatarSelectorElements>& t);

    // Wires the rows and buttons to `data`; `onChanged` runs after every
    // change the player makes (the page resyncs its other layouts there).
    void LoadWithAvatarData(std::shared_ptr<AvatarSelectionData> data,
                            const TBXPlayerProfileCustomizationsServices& services,
                            std::function<void()> onChanged);
    // Shows the shared choice: the selected buttons and the preview.
    void Resync();
    void Slide(MoveDirection direction);
    void Randomize();
    void SetOnDoneButtonPressed(std::function<void(const Avatars::TBXOnlineAvatarData&)> handler) {
        onDoneButtonPressed = std::move(handler);
    }
    void SetOnCloseButtonPressed(std::function<void()> handler) {
        onCloseButtonPressed = std::move(handler);
    }
    void SetCloseButtonVisible(bool visible);
    void ClearAllHatBadges();
    void MarkAllHatRewardsAsSeen();
    const std::shared_ptr<Engine::Texture>& PreviewTexture() const { return previewTexture; }

    Engine::Handle<Engine::UI::Image> previewImage;
    Engine::Handle<KVT::UI::KVTButton> previousOverlayButton, nextOverlayButton, randomButton,
        doneButton, closeButton;
    Engine::Handle<TBXOnlineAvatarSelectorOptions> hairstyleOptions, hairColorOptions,
        skintoneOptions;
    Engine::Handle<TBXOnlineAvatarSelectorTileOptions> hatOptions;

private:
    void Changed();
    void DrawPreview();

    std::shared_ptr<AvatarSelectionData> avatarData;
    const TBXPlayerProfileCustomizationsServices* services = nullptr;
    std::unique_ptr<Avatars::TBXOnlineAvatarRenderer> renderer;
    std::shared_ptr<Engine::Texture> previewTexture;
    std::function<void()> onChanged;
    std::function<void(const Avatars::TBXOnlineAvatarData&)> onDoneButtonPressed;
    std::function<void()> onCloseButtonPressed;
};

}  // namespace TBX::Profile
