/*
 * Keeps one counted texture handle in step with what the raw image shows. Enabling finds the image
 * and loads the configured path through the resources loader; the texture then goes to the image
 * and, if asked, its proportions to the aspect fitter. Disabling, destroying and both
 * ChangeTexture calls go through UnloadResource, which hands the handle to a release step one
 * frame later. Sprite mode marks the shown texture as not loaded here, so neither enabling nor
 * unloading replaces it.
 */
#include "content/assets/KVTRawImageResourceLoader.h"

#include "engine/core/Object.h"
#include "foundations/timers/KVTFrameTimer.h"
#include "foundations/timers/KVTTimerManager.h"

namespace KVT::Assets {

void KVTRawImageResourceLoader::DescribeFields(Engine::FieldTable<KVTRawImageResourceLoader>& t) {
    t.Property(
         "resourceTexture",
         [](const KVTRawImageResourceLoader& l) { return l.resourceTexture.assetPath(); },
         [](KVTRawImageResourceLoader& l, std::string path) {
             l.resourceTexture.setAssetPath(std::move(path));
         })
        .Field("setAspectRatioInFitter", &KVTRawImageResourceLoader::setAspectRatioInFitter);
}

void KVTRawImageResourceLoader::FindRawImage() {
    if (targetRawImage == nullptr) targetRawImage = GetObject().Find<Engine::UI::RawImage>();
}

void KVTRawImageResourceLoader::OnCreated() {
    FindRawImage();
}

void KVTRawImageResourceLoader::OnEnabled() {
    FindRawImage();
    const std::string& path = resourceTexture.assetPath();
    // A path of only blanks counts as unset. In sprite mode the sprite's texture is still on the
    // image, so loading here would overwrite it.
    if (path.find_first_not_of(" \t\r\n") != std::string::npos && !isInSpriteMode_)
        LoadResourceAsset(path);
}

void KVTRawImageResourceLoader::LoadResourceAsset(const std::string& path) {
    // Byte loading is allowed, so image data in a file without an image extension can still become
    // a texture.
    assetToUnload = KVTResourcesAssetLoader::LoadAsset<Engine::Texture>(path, true);
    if (!assetToUnload) {
        Common::KVTLogger::LogWarning("Unable to load texture from Resources path: " + path);
        return;
    }
    SetTexture(assetToUnload->asset());
}

void KVTRawImageResourceLoader::SetTexture(std::shared_ptr<Engine::Texture> texture) {
    if (targetRawImage == nullptr) return;
    // The height test keeps the division below from dividing by zero. A 1024 by 512 texture gives
    // the fitter 2.0.
    if (setAspectRatioInFitter && texture && texture->Height() > 0) {
        if (aspectFitter == nullptr)
            aspectFitter = GetObject().Find<Engine::UI::AspectRatioFitter>();
        if (aspectFitter != nullptr)
            aspectFitter->SetAspectRatio(static_cast<float>(texture->Width()) /
                                         static_cast<float>(texture->Height()));
    }
    targetRawImage->SetTexture(std::move(texture));
}

void KVTRawImageResourceLoader::UnloadResource() {
    if (targetRawImage != nullptr && !isInSpriteMode_) targetRawImage->SetTexture(nullptr);
    if (!assetToUnload) return;
    // The handle moves into the release step; the component may be gone by then.
    std::shared_ptr<KVTResourcesAsset<Engine::Texture>> handle = std::move(assetToUnload);
    // With a timer manager the count drops one frame later, so a reload of the same path in the
    // meantime finds the live record and raises its count.
    if (auto* timers = Timer::KVTTimerManager::instance())
        timers->StartFrameTimer(
            1, [handle](Timer::KVTTimerBase&) { KVTAssetExtensions::UnloadSafely(handle.get()); });
    else
        handle->Unload();
}

void KVTRawImageResourceLoader::ChangeTexture(const std::string& path) {
    // Cleared before unloading so that UnloadResource blanks the image; if the new path then fails
    // to load, the old picture does not stay on screen.
    isInSpriteMode_ = false;
    UnloadResource();
    resourceTexture.setAssetPath(path);
    LoadResourceAsset(path);
}

void KVTRawImageResourceLoader::ChangeTexture(const Engine::Sprite& sprite) {
    // Set before unloading so the image is not blanked just before the sprite's texture arrives.
    isInSpriteMode_ = true;
    UnloadResource();
    SetTexture(std::const_pointer_cast<Engine::Texture>(sprite.GetTexture()));
}

}  // namespace KVT::Assets
