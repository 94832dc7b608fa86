/*
 * Checks a background through what it leaves on its mesh and material: texture, tint, quad size
 * and texture rectangle. A small world registers an in-memory texture under the definition's path,
 * so loading needs no image file. The tests then change the definition or the size and read the
 * results back, counting loads where a reload matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "game/base/KVTBackground.h"

namespace KVT::Common {
namespace {

// A definition that counts its loads and can ask for a reload, as the
// player's photo does when the screen turns.
class CountingDefinition : public KVTBackgroundDefinition {
public:
    // Clears the reload request as it loads, so one request leads to one extra load; the real
    // lookup stays with the base class.
    std::shared_ptr<Engine::Texture> LoadDefaultAsset(Engine::Resources& resources) override {
        ++loads;
        reload = false;
        return KVTBackgroundDefinition::LoadDefaultAsset(resources);
    }
    bool ShouldReloadBackground() const override { return reload; }
    int loads = 0;
    bool reload = false;
};

struct BackgroundWorld {
    BackgroundWorld() {
        texture = std::make_shared<Engine::Texture>(8, 8);
        // The key is the bundle name and the resource name set below, joined by a slash; if they
        // differ, the load finds nothing.
        world.GetResources().Add<Engine::Texture>("cards/backgrounds/felt", texture);
        definition.assetBundleName = "cards/backgrounds";
        definition.resourceName = "felt";
        definition.backgroundTint = Engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
        bg = &world.CreateObject("Background").Add<KVTBackground>();
    }
    // The texture rectangle the quad shows: its first and last texture
    // coordinates span it.
    Engine::Rect QuadUVs() const {
        const auto& uv = bg->meshFilter()->SharedMesh()->UVs(0);
        // The start values lie far outside any texture coordinate, so the first vertex replaces
        // them.
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        for (const auto& v : uv) {
            minX = std::fmin(minX, v.x), minY = std::fmin(minY, v.y);
            maxX = std::fmax(maxX, v.x), maxY = std::fmax(maxY, v.y);
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }
    Engine::Vector3 QuadSize() const { return bg->meshFilter()->SharedMesh()->GetBounds().Size(); }
    Engine::World world;
    std::shared_ptr<Engine::Texture> texture;
    CountingDefinition definition;
    KVTBackground* bg = nullptr;
};

TEST(Background, ShowsTheDefinitionsTextureCroppedToTheView) {
    BackgroundWorld w;
    // Set before ChangeBackground, which computes the texture rectangle from it.
    w.definition.xScaleLandscape = 2.0f;  // half the width, centred: x 0.25
    w.bg->ChangeBackground(&w.definition, 16.0f, 9.0f);
    const Engine::Material& material = w.bg->meshRenderer()->GetMaterial();
    EXPECT_EQ(material.MainTexture().get(), w.texture.get());
    EXPECT_FLOAT_EQ(material.MainColor().r, 0.5f);
    EXPECT_EQ(w.bg->loadedBackgroundAsset().get(), w.texture.get());
    const Engine::Rect uv = w.QuadUVs();
    EXPECT_NEAR(uv.width, 0.5f, 1e-5f);
    EXPECT_NEAR(uv.x, 0.25f, 1e-5f);
    EXPECT_NEAR(w.QuadSize().x, 16.0f, 1e-4f);
    EXPECT_NEAR(w.QuadSize().y, 9.0f, 1e-4f);
}

TEST(Background, TurnsInLandscapeAndComputesTheRectangleForTheTurnedSize) {
    BackgroundWorld w;
    w.definition.rotationMode = KVTBackgroundDefinition::BgRotationMode::RotateInLandscape;
    w.bg->ChangeBackground(&w.definition, 16.0f, 9.0f);
    // 270 degrees is a quarter turn clockwise, read back as a positive angle.
    EXPECT_NEAR(w.bg->GetTransform().LocalEulerAngles().z, 270.0f, 1e-3f);
    EXPECT_NEAR(w.QuadSize().x, 9.0f, 1e-4f) << "the quad is laid out for 9 by 16";
    // The expected rectangle is asked for with width and height swapped, because the turned quad
    // is 9 wide and 16 high before its rotation.
    const Engine::Rect portraitRect = w.definition.GetUVRectForBackground(9.0f, 16.0f);
    EXPECT_NEAR(w.QuadUVs().width, portraitRect.width, 1e-5f);
    // Back to portrait: no rotation.
    w.bg->SetBackgroundDimensions(9.0f, 16.0f);
    EXPECT_NEAR(w.bg->GetTransform().LocalEulerAngles().z, 0.0f, 1e-3f);
}

TEST(Background, ReloadsOnlyWhenTheDefinitionAsks) {
    BackgroundWorld w;
    w.bg->ChangeBackground(&w.definition, 16.0f, 9.0f);
    // Turning the screen alone resizes the quad with the texture already loaded, so the count
    // stays at 1.
    w.bg->SetBackgroundDimensions(9.0f, 16.0f);
    EXPECT_EQ(w.definition.loads, 1);
    w.definition.reload = true;
    w.bg->SetBackgroundDimensions(16.0f, 9.0f);
    EXPECT_EQ(w.definition.loads, 2);
}

TEST(Background, WithoutADefinitionOrTextureTheOldTextureStaysUntinted) {
    BackgroundWorld w;
    w.bg->ChangeBackground(&w.definition, 16.0f, 9.0f);
    w.bg->ChangeBackground(nullptr, 4.0f, 4.0f);
    EXPECT_EQ(w.bg->definition(), nullptr);
    EXPECT_EQ(w.bg->meshRenderer()->GetMaterial().MainTexture().get(), w.texture.get());
    // The tint went from 0.5 back to white, although the texture itself was kept.
    EXPECT_FLOAT_EQ(w.bg->meshRenderer()->GetMaterial().MainColor().r, 1.0f);
    EXPECT_NEAR(w.QuadSize().x, 16.0f, 1e-4f) << "the size is left as it was";

    // A definition whose image is missing is forgotten; nothing else changes.
    CountingDefinition missing;
    // The name matches nothing in the world's resources, so the load fails after the definition
    // was handed over.
    missing.resourceName = "no-such-image";
    missing.backgroundTint = Engine::Color(0.2f, 0.3f, 0.4f, 1.0f);
    w.bg->ChangeBackground(&missing, 4.0f, 4.0f);
    EXPECT_EQ(w.bg->definition(), nullptr);
    EXPECT_EQ(w.bg->meshRenderer()->GetMaterial().MainTexture().get(), w.texture.get());
    // The red value would be 0.2 if the tint were applied before the load had succeeded.
    EXPECT_FLOAT_EQ(w.bg->meshRenderer()->GetMaterial().MainColor().r, 1.0f)
        << "the missing image's tint is not taken";
    w.bg->SetBackgroundDimensions(2.0f, 2.0f);  // no definition: nothing
    // Still 16 after requests for 4 and then 2, since neither came with a usable definition.
    EXPECT_NEAR(w.QuadSize().x, 16.0f, 1e-4f);
}

}  // namespace
}  // namespace KVT::Common
