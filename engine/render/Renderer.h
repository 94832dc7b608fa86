#pragma once
// Base of the components that put something on screen. A renderer never
// draws: the scene renderer asks it, once per camera that sees its layer, to
// add its geometry to that camera's draw list.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Object.h"
#include "engine/math/Bounds.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace Engine {

class Renderer : public Component {
public:
    // Draw order: higher layers on top; within a layer, higher orders on top;
    // then the farther from the camera first.
    int SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer) { sortingLayer_ = layer; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    SortKey Key() const { return {sortingLayer_, sortingOrder_}; }
    // Drawn everywhere (None), or only inside or only outside the sprite
    // masks its camera sees.
    SpriteMaskInteraction MaskInteraction() const { return maskInteraction_; }
    void SetMaskInteraction(SpriteMaskInteraction interaction) { maskInteraction_ = interaction; }

    // The material shared with whoever else holds it (null: a plain default).
    const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material) {
        material_ = std::move(material);
        ownsMaterial_ = false;
    }
    // This renderer's own material: the shared one is copied on first use so
    // that changes touch only this renderer.
    Material& GetMaterial();

    // Data fields: "material" (a resource path), "sortingLayer", "sortingOrder",
    // "maskInteraction" (0 none, 1 visible inside masks, 2 visible outside).
    static void DescribeFields(FieldTable<Renderer> t);

    // World-space box around what the renderer draws.
    virtual Bounds WorldBounds() const = 0;
    // Adds the renderer's geometry; false when nothing was added.
    virtual bool AddTo(DrawList& list) const = 0;

protected:
    const Material& MaterialForDrawing() const;

private:
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
    SpriteMaskInteraction maskInteraction_ = SpriteMaskInteraction::None;
};

}  // namespace Engine
