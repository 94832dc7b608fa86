/*
 * Turns a press position into a link id in three steps, screen point to label space, local point
 * to link index, index to id, and a step that fails ends the search with an empty string.
 */
#include "ui/controls/KVTTextLinkLookup.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace KVT::UI {

std::string LinkIdAtPointer(Engine::UI::Label& label, const Engine::UI::PointerEventData& data) {
    auto* rect = Engine::UI::RectTransform::Of(label.GetObject());
    if (!rect) return {};
    const Engine::UI::Canvas* canvas = nullptr;
    // Climbs from the label's own object to the nearest canvas; if there is none, the conversion
    // below gets null.
    for (Engine::Object* o = &label.GetObject(); o && !canvas; o = o->Parent())
        canvas = o->Find<Engine::UI::Canvas>();
    Engine::Vector2 local;
    if (!Engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, data.position,
                                                                              canvas, local))
        return {};
    const int link = label.FindLink(local);
    if (link < 0) return {};
    const auto& ids = label.Layout().LinkIds();
    // With two ids, indexes 0 and 1 pass and 2 gives an empty string.
    if (static_cast<std::size_t>(link) >= ids.size()) return {};
    return std::string(ids[static_cast<std::size_t>(link)]);
}

}  // namespace KVT::UI
