#include "content/assets/KVTHotSwapper.h"

#include "engine/core/Object.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Assets {

Engine::UI::Image* KVTHotSwapImage::targetImage() const {
    return _targetImage != nullptr ? _targetImage : GetObject().Find<Engine::UI::Image>();
}

void KVTHotSwapImage::SwapTo(int index) {
    Engine::UI::Image* image = targetImage();
    if (image == nullptr || !_bank || index < 0 || index >= _bank->Count()) {
        Common::KVTLogger::LogErrorFormat(
            "{0} can not swap to index {1}. Make sure the index is in range and it is setup for "
            "hotswapping!",
            GetObject().Name(), std::to_string(index));
        return;
    }
    image->SetSprite(_bank->Item(index));
    currentHotSwapIndex = index;
}

void KVTHotSwapImage::SetTargetImage(const std::optional<Engine::Sprite>& sprite) {
    if (Engine::UI::Image* image = targetImage(); image != nullptr && sprite)
        image->SetSprite(sprite);
}

void KVTHotSwapMeshRendererMaterialBase::OnCreated() {
    if (_targetMeshRenderer == nullptr)
        _targetMeshRenderer = GetObject().Find<Engine::MeshRenderer>();
}

void KVTHotSwapMeshRendererMaterialBase::setMaterialIndex(int index) {
    const int limited = std::clamp(index, 0, GetNumMaterials());
    if (limited == _materialIndex) return;
    _materialIndex = limited;
    SwapTo(currentHotSwapIndex);
}

void KVTHotSwapMeshRendererMaterialBase::SwapTo(int index) {
    // An index outside the bank is logged as unprepared, not read past the end.
    if (_targetMeshRenderer == nullptr || !_bank || index < 0 || index >= _bank->Count()) {
        Common::KVTLogger::LogError(GetObject().Name() + " is not set up for hot swapping!");
        return;
    }
    if (Engine::Material* material = targetMaterial())
        material->SetTexture(Engine::Material::kMainTexture, _bank->Item(index));
    currentHotSwapIndex = index;
}

Engine::Material* KVTHotSwapMeshRendererMaterial::targetMaterial() {
    return &_targetMeshRenderer->GetMaterial();
}

Engine::Material* KVTHotSwapMeshRendererSharedMaterial::targetMaterial() {
    return _targetMeshRenderer->SharedMaterial().get();
}

}  // namespace KVT::Assets
