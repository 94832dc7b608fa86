#pragma once
// Puts a built-in resource texture into a UI raw image while the element is
// shown and releases it when it goes, so large pictures are held only while
// on screen; can show a sprite's texture instead. The release waits one frame
// (a frame timer of the timer manager) so it happens even while the object is
// being disabled or destroyed.
#include <memory>

#include "content/assets/KVTResourceDefinitions.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/RawImage.h"

namespace KVT::Assets {

class KVTRawImageResourceLoader : public Engine::Component {
public:
    // Data fields: "resourceTexture" (the built-in resource path),
    // "setAspectRatioInFitter" (keep the object's aspect-ratio fitter at the
    // texture's width / height).
    static void DescribeFields(Engine::FieldTable<KVTRawImageResourceLoader>& t);

    KVTStringBackedTextureAsset resourceTexture;
    Engine::UI::RawImage* targetRawImage = nullptr;
    bool setAspectRatioInFitter = false;
    // Found on the own object when first needed.
    Engine::UI::AspectRatioFitter* aspectFitter = nullptr;

    void LoadResourceAsset(const std::string& path);
    void SetTexture(std::shared_ptr<Engine::Texture> texture);
    void UnloadResource();
    void ChangeTexture(const std::string& path);
    void ChangeTexture(const Engine::Sprite& sprite);
    bool isInSpriteMode() const { return isInSpriteMode_; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { UnloadResource(); }
    void OnDestroyed() override { UnloadResource(); }

private:
    void FindRawImage();

    std::unique_ptr<KVTResourcesAsset<Engine::Texture>> assetToUnload;
    bool isInSpriteMode_ = false;
};

}  // namespace KVT::Assets
