#pragma once
// Settings shared by a UI subtree: an alpha that multiplies every graphic
// below, whether the selectables below can be used, and whether the graphics
// below take raycasts. Groups nest (alphas multiply, a "no" anywhere above
// wins) unless a group ignores the ones above it.
//
// Data fields: "alpha", "interactable", "blocksRaycasts", "ignoreParentGroups".
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"

namespace Engine::UI {

class Selectable;

class CanvasGroup : public Component {
public:
    static void DescribeFields(FieldTable<CanvasGroup>& t);

    float Alpha() const { return alpha_; }
    // Clamped to [0, 1].
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value);
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value);
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value);

    // Whether the groups at and above `object` let selectables work / let
    // graphics take raycasts, and the alpha they multiply by.
    static bool AllowsInteraction(const Object& object);
    static bool AllowsRaycasts(const Object& object);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Changed(bool interaction);

    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
    std::vector<Selectable*> scratch_;
};

}  // namespace Engine::UI
