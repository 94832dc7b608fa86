#pragma once
// Keeps a rectangle on top of a target rectangle: once its own transform has
// changed, every frame it moves to the target's world position and takes the
// target's height and width, keeping its anchors.
//
// Data fields: "targetRectTransform".
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

namespace KVT::UI {

class KVTScrollArea : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTScrollArea>& t);

    Engine::Handle<Engine::UI::RectTransform> targetRectTransform;
    Engine::Handle<Engine::UI::RectTransform> ourTransform;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    std::uint32_t startChangeCount = 0;
    bool changed = false;
};

}  // namespace KVT::UI
