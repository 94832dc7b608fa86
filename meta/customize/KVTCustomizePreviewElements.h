#pragma once
// One layout of the customize preview: the background full screen, a few
// card faces and a card back over it (each shown as a picture of its own,
// with a shadow picture under the back), and the cancel and set buttons.
//
// Data fields: those of the layout element base, "backgroundImage",
// "cardBackImage", "cardShadowImage" (RawImage ids), "cardFaceImages"
// (RawImage ids), "cardBackMaterial", "cardShadowMaterial" (material
// resource paths: each element draws the back and the shadow with an
// instance of its own that receives their textures), "cancelButton",
// "setButton" (Button ids), "safeAreaContainer" (RectTransform id).
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/base/services/KVTResourceDefinitions.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"

namespace KVT::UI {

class KVTCustomizePreviewElements : public KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTCustomizePreviewElements>& t);

    void LoadPreviewForChoices(std::shared_ptr<Common::KVTBackgroundDefinition> background,
                               std::shared_ptr<Common::KVTCardFaceDefinition> cardFace,
                               std::shared_ptr<Common::KVTCardBackDefinition> cardBack,
                               std::shared_ptr<Common::KVTCardShadowDefinition> cardShadow);
    // Loads the background anew unless the one held may stay; true when it did.
    bool UpdateBackground();
    void SetBackgroundDimensions();
    void CleanupResources();
    // The layout pass: background and safe area now, the background's size
    // again a frame later (after the canvas has laid out).
    void RunLayoutPass();

    Engine::Handle<Engine::UI::RawImage> backgroundImage;
    std::vector<Engine::Handle<Engine::UI::RawImage>> cardFaceImages;
    Engine::Handle<Engine::UI::RawImage> cardBackImage, cardShadowImage;
    std::shared_ptr<Engine::Material> cardBackMaterial, cardShadowMaterial;
    Engine::Handle<Engine::UI::Button> cancelButton, setButton;
    Engine::Handle<Engine::UI::RectTransform> safeAreaContainer;

    std::shared_ptr<Common::KVTBackgroundDefinition> bgPreview;
    std::shared_ptr<Common::KVTCardFaceDefinition> cardFacePreview;
    std::shared_ptr<Common::KVTCardBackDefinition> cardBackPreview;
    std::shared_ptr<Common::KVTCardShadowDefinition> cardShadowPreview;
    std::shared_ptr<Engine::Texture> backgroundAsset;
    std::vector<std::shared_ptr<Engine::Texture>> cardAssets;

protected:
    void OnCreated() override;
    void OnEnabled() override { RunLayoutPass(); }
    void OnFrame() override;
    void OnDestroyed() override { CleanupResources(); }

private:
    bool resizePending_ = false;
    bool reloadedInPass_ = false;
};

}  // namespace KVT::UI
