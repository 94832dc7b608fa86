/*
 * Fills a world's component registry with the UI component types, each paired with the name that
 * data uses for it. It is one flat list of calls on the registry reached through the given world,
 * so each world needs its own call before UI data naming these types is read into it.
 */
#include "engine/ui/UiTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Physics2DRaycaster.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine::UI {

void RegisterUiTypes(World& world) {
    ComponentRegistry& r = world.Registry();
    // The string, not the C++ class name, is what data refers to: a class can be renamed freely,
    // but changing a string here cuts off data that uses it.
    r.Register<RectTransform>("RectTransform");
    r.Register<Canvas>("Canvas");
    r.Register<CanvasScaler>("CanvasScaler");
    r.Register<CanvasGroup>("CanvasGroup");
    r.Register<RectMask>("RectMask");
    r.Register<Image>("Image");
    r.Register<RawImage>("RawImage");
    r.Register<Label>("Label");
    r.Register<Button>("Button");
    r.Register<Toggle>("Toggle");
    r.Register<ToggleGroup>("ToggleGroup");
    r.Register<Slider>("Slider");
    r.Register<ScrollRect>("ScrollRect");
    r.Register<InputField>("InputField");
    r.Register<LayoutElement>("LayoutElement");
    // These two classes share one header, HorizontalOrVerticalLayoutGroup.h, yet register as
    // separate types under separate names.
    r.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    r.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    r.Register<GridLayoutGroup>("GridLayoutGroup");
    r.Register<ContentSizeFitter>("ContentSizeFitter");
    r.Register<AspectRatioFitter>("AspectRatioFitter");
    r.Register<EventSystem>("EventSystem");
    r.Register<EventTrigger>("EventTrigger");
    r.Register<Physics2DRaycaster>("Physics2DRaycaster");
}

}  // namespace Engine::UI
