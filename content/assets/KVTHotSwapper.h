#pragma once
// Scene components that show entry i of a bank: on a UI image (sprites) or as
// the main texture of a mesh renderer's material (textures).
//
// A sprite swapper in scene data: {"type": "KVTHotSwapImage", "bank":
// "<sprite bank resource>", "targetImage": "<id of an object with an Image>"};
// without a target the image on the swapper's own object is used.
#include <memory>
#include <string>

#include "content/assets/KVTHotSwapBank.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"

namespace KVT::Assets {

template <typename Bank>
class KVTHotSwapper : public Engine::Component {
public:
    const std::shared_ptr<const Bank>& bank() const { return _bank; }
    // A different bank limits the current index to its last entry (0 when empty).
    void setBank(std::shared_ptr<const Bank> bank) {
        if (bank == _bank) return;
        _bank = std::move(bank);
        const int last = _bank ? _bank->Count() - 1 : 0;
        currentHotSwapIndex = std::max(0, std::min(currentHotSwapIndex, last));
    }
    int GetCurrentHotSwapImageIndex() const { return currentHotSwapIndex; }
    virtual void SwapTo(int index) = 0;
    template <typename EnumType>
    void SwapTo(EnumType value) {
        SwapTo(static_cast<int>(value));
    }

protected:
    std::shared_ptr<const Bank> _bank;
    int currentHotSwapIndex = 0;
};

class KVTHotSwapImage : public KVTHotSwapper<KVTHotSwapImageBank> {
public:
    static void DescribeFields(Engine::FieldTable<KVTHotSwapImage>& t);
    using KVTHotSwapper::SwapTo;
    Engine::UI::Image* targetImage() const;
    void setTargetImage(Engine::UI::Image* image) { _targetImage = image; }
    void SwapTo(int index) override;
    // An empty sprite is ignored.
    void SetTargetImage(const std::optional<Engine::Sprite>& sprite);

private:
    Engine::Handle<Engine::UI::Image> _targetImage;
};

// Registers the image and mesh-renderer swappers for scene data and makes
// sprite banks loadable from ".json" resources (the format is told in
// KVTHotSwapBank.h); once per world, whichever layer asks first. A bank file
// that names an unknown typed bank, holds another number of items than its
// enumeration has members, or carries a bad sprite fails to load, and the
// error names the file and the item.
void RegisterHotSwapTypes(Engine::World& world);

class KVTHotSwapMeshRendererMaterialBase : public KVTHotSwapper<KVTHotSwapTextureBank> {
public:
    using KVTHotSwapper::SwapTo;
    void setTargetMeshRenderer(Engine::MeshRenderer* renderer) { _targetMeshRenderer = renderer; }
    int materialIndex() const { return _materialIndex; }
    // Limited to the renderer's materials; a change shows the current entry there.
    void setMaterialIndex(int index);
    void SwapTo(int index) override;
    // The highest valid material index (a renderer holds one material here).
    virtual int GetNumMaterials() const { return 0; }

protected:
    void OnCreated() override;
    virtual Engine::Material* targetMaterial() = 0;
    Engine::MeshRenderer* _targetMeshRenderer = nullptr;
    int _materialIndex = 0;
};

// Changes this renderer's own material instance.
class KVTHotSwapMeshRendererMaterial : public KVTHotSwapMeshRendererMaterialBase {
protected:
    Engine::Material* targetMaterial() override;
};

// Changes the shared material: every object using it changes.
class KVTHotSwapMeshRendererSharedMaterial : public KVTHotSwapMeshRendererMaterialBase {
protected:
    Engine::Material* targetMaterial() override;
};

}  // namespace KVT::Assets
