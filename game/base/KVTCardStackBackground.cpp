/*
 * Draws a material on a flat quad that the first call creates on the component's own object and
 * later calls reuse.
 */
#include "game/base/KVTCardStackBackground.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace KVT::Common {

void KVTCardStackBackground::SetBackground(std::shared_ptr<Engine::Material> material,
                                           Engine::Vector2 size, Engine::Rect uvRect) {
    if (_meshComponents.renderer() == nullptr) {
        _meshComponents = KVTMeshComponents::CreateQuad(GetObject(), 1.0f, 1.0f);
    }
    Engine::MeshRenderer* renderer = _meshComponents.renderer();
    if (material) {
        // The texture is read before the pointer is moved away on the next line.
        renderer->SetEnabled(material->MainTexture() != nullptr);
        renderer->SetSharedMaterial(std::move(material));
    } else {
        renderer->SetEnabled(false);
    }
    _meshComponents.filter()->SetQuad(size);
    if (Engine::Mesh* mesh = _meshComponents.mesh()) {
        const float x0 = uvRect.XMin(), y0 = uvRect.YMin(), x1 = uvRect.XMax(), y1 = uvRect.YMax();
        // The corners start at the minimum and go up in y first; they must match the quad's vertex
        // order.
        mesh->SetUVs(0, std::vector<Engine::Vector2>{{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}});
    }
}

}  // namespace KVT::Common
