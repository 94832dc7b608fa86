#pragma once
// Makes the UI types known to a world under their data names: "RectTransform",
// "Canvas", "CanvasScaler", "CanvasGroup", "RectMask", "Image", "RawImage",
// "Label", "Button", "Toggle", "ToggleGroup", "Slider", "ScrollRect",
// "InputField", "LayoutElement", "HorizontalLayoutGroup",
// "VerticalLayoutGroup", "GridLayoutGroup", "ContentSizeFitter",
// "EventSystem", "EventTrigger". Textures and materials named in UI data load
// through the render types' loaders: register those too (RegisterRenderTypes).
namespace Engine {
class World;
}

namespace Engine::UI {

void RegisterUiTypes(World& world);

}  // namespace Engine::UI
