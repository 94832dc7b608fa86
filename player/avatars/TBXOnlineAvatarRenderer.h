#pragma once
// Draws a composed avatar on the CPU: base, hairstyle tinted by the hair
// colour, overlay and hat, layered into a picture the size of the base. The
// kept picture is drawn again only when the components change.
#include <memory>
#include <optional>
#include <string>

#include "player/avatars/TBXOnlineAvatarData.h"

namespace Engine {
class Texture;
}

namespace TBX::Avatars {

class TBXOnlineAvatarRenderer {
public:
    explicit TBXOnlineAvatarRenderer(TBXAvatarTextureLoader argLoader,
                                     bool argModernArtStyle = false)
        : loader(std::move(argLoader)), modernArtStyle(argModernArtStyle) {}
    ~TBXOnlineAvatarRenderer() { Cleanup(); }
    TBXOnlineAvatarRenderer(const TBXOnlineAvatarRenderer&) = delete;
    TBXOnlineAvatarRenderer& operator=(const TBXOnlineAvatarRenderer&) = delete;

    void SetBase(std::shared_ptr<const AvatarBase> d);
    void SetHairstyle(std::shared_ptr<const AvatarHairstyle> d);
    void SetHairColor(std::shared_ptr<const AvatarHairColor> d);
    void SetOverlay(std::shared_ptr<const AvatarOverlay> d);
    void SetHat(std::shared_ptr<const AvatarHat> d);
    void SetComponentsFromAvatarData(const TBXOnlineAvatarData& record);

    // A temporary picture is drawn every time and belongs to the caller; the
    // kept one is drawn only when the component hash changed. None without a
    // base texture (temporary) or the kept picture as it was.
    std::shared_ptr<Engine::Texture> RenderAvatarIfNeeded(bool temporary);
    void Cleanup();

    const TBXOnlineAvatarData& avatarData() const { return data; }
    int drawCount() const { return draws; }
    int textureLoads() const { return loads; }

private:
    template <typename T>
    void SetLayer(std::shared_ptr<Engine::Texture>& asset, std::shared_ptr<const T> current,
                  std::shared_ptr<const T> d,
                  void (TBXOnlineAvatarData::*store)(std::shared_ptr<const T>));
    void Draw(Engine::Texture& target) const;

    TBXAvatarTextureLoader loader;
    bool modernArtStyle;
    TBXOnlineAvatarData data;
    std::shared_ptr<Engine::Texture> baseAsset, hairstyleAsset, overlayAsset, hatAsset;
    std::shared_ptr<Engine::Texture> renderedAvatar;
    std::optional<std::string> renderedAvatarHash;
    int draws = 0;
    int loads = 0;
};

}  // namespace TBX::Avatars
