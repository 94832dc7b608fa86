/*
 * Shows a text bubble at a world position, picking one of six bubbles by where the position falls
 * in a rectangle. The controller passes text and position to its instanced layouts, and each
 * layout moves its tip and shows at most one bubble. Init has to run first, as it fills the list
 * that the text and visibility calls loop over. A back press or a screen size change dismisses the
 * view, and its object is destroyed once the dismissal is reported.
 */
#include "events/royalgarden/KVTRoyalGardenContextualUITooltipController.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "events/royalgarden/KVTRoyalGardenPopupSupport.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::Events::RoyalGarden {

using Tooltip = KVTRoyalGardenContextualUITooltip;
using Elements = KVTRoyalGardenContextualUITooltipElements;
using Controller = KVTRoyalGardenContextualUITooltipController;

// [SECTION] a bubble

void Tooltip::SetVisible(bool visible) {
    // A bubble whose reference is unset is skipped, here and in SetText, and IsVisible reports it
    // as hidden.
    if (Engine::UI::RectTransform* r = rectTransform.Get()) r->GetObject().SetActive(visible);
}

void Tooltip::SetText(const std::string& value) {
    if (Engine::UI::Label* l = text.Get()) l->SetText(value);
}

bool Tooltip::IsVisible() const {
    const Engine::UI::RectTransform* r = rectTransform.Get();
    return r && r->GetObject().IsActiveSelf();
}

// Both keys are optional: an absent one leaves its member unchanged.
void ReadValue(const nlohmann::json& j, Tooltip& out, Engine::FieldReadContext& c) {
    if (!j.is_object()) c.Fail("a tooltip bubble is an object");
    if (auto it = j.find("rectTransform"); it != j.end()) {
        Engine::FieldReadContext::Scope s(c, "rectTransform");
        Engine::ReadValue(*it, out.rectTransform, c);
    }
    if (auto it = j.find("text"); it != j.end()) {
        Engine::FieldReadContext::Scope s(c, "text");
        Engine::ReadValue(*it, out.text, c);
    }
}

void CopyValue(const Tooltip& from, Tooltip& to, const Engine::CloneMap& map) {
    Engine::CopyValue(from.rectTransform, to.rectTransform, map);
    Engine::CopyValue(from.text, to.text, map);
}

// [SECTION] the elements

void Elements::DescribeFields(Engine::FieldTable<Elements>& t) {
    KVT::UI::KVTMultiLayoutElementBase::DescribeFields(t.As<KVT::UI::KVTMultiLayoutElementBase>());
    // The tooltips list is not among the fields: it holds addresses of this object's own members,
    // so Init fills it for each instance.
    t.Field("tipRectTransform", &Elements::tipRectTransform)
        .Field("middleTooltipRangePercentScreenWidth",
               &Elements::middleTooltipRangePercentScreenWidth)
        .Field("downAndLeftTooltip", &Elements::downAndLeftTooltip)
        .Field("downAndRightTooltip", &Elements::downAndRightTooltip)
        .Field("downMiddleTooltip", &Elements::downMiddleTooltip)
        .Field("upAndLeftTooltip", &Elements::upAndLeftTooltip)
        .Field("upAndRightTooltip", &Elements::upAndRightTooltip)
        .Field("upMiddleTooltip", &Elements::upMiddleTooltip);
}

void Elements::Init() {
    tooltips = {&downAndLeftTooltip, &downAndRightTooltip, &upAndLeftTooltip,
                &upAndRightTooltip,  &upMiddleTooltip,     &downMiddleTooltip};
    // The bubbles stay hidden until a position is given.
    DisableAllTooltips();
}

void Elements::SetText(const std::string& text) {
    // All six get the text, so a later change of direction needs no new SetText.
    for (Tooltip* t : tooltips) t->SetText(text);
}

void Elements::SetPositionForWorldPositionAndBoundingRect(Engine::Vector3 worldPosition,
                                                          const Engine::Rect& rect,
                                                          KVTTooltipDirection direction) {
    if (Engine::UI::RectTransform* tip = tipRectTransform.Get()) {
        auto& t = tip->GetTransform();
        // Only x and y follow the target: a tip at z 5 sent to (2, 3, 0) lands at (2, 3, 5).
        t.SetPosition({worldPosition.x, worldPosition.y, t.Position().z});
    }
    // Must come after the move, because the dynamic choice reads the tip's new position.
    UpdateActiveTooltipForRect(rect, direction);
}

void Elements::DisableAllTooltips() {
    for (Tooltip* t : tooltips) t->SetVisible(false);
}

Tooltip* Elements::GetTooltipByDirection(KVTTooltipDirection direction) {
    switch (direction) {
        case KVTTooltipDirection::DownAndLeft:
            return &downAndLeftTooltip;
        case KVTTooltipDirection::DownAndRight:
            return &downAndRightTooltip;
        case KVTTooltipDirection::DownMiddle:
            return &downMiddleTooltip;
        case KVTTooltipDirection::UpAndLeft:
            return &upAndLeftTooltip;
        case KVTTooltipDirection::UpAndRight:
            return &upAndRightTooltip;
        case KVTTooltipDirection::UpMiddle:
            return &upMiddleTooltip;
        default:
            return nullptr;
    }
}

// With a rect at x -500, y -400, 1000 wide and 800 high, the centre is 0 and tips above y 128
// count as high. Given a range of 0.1, a tip at (150, 200) is high and right of the band, so it
// takes downAndLeftTooltip; one at (-50, 100) takes upMiddleTooltip.
Tooltip* Elements::ChooseDynamically(const Engine::Rect& rect) {
    const Engine::UI::RectTransform* tip = tipRectTransform.Get();
    if (!tip) return nullptr;
    // A local position is compared with the rect, so the rect must be in the space of the tip's
    // parent.
    const Engine::Vector3 p = tip->GetTransform().LocalPosition();
    const float cx = (rect.x + rect.x + rect.width) * 0.5f;
    const bool high = p.y > rect.y + rect.height * 0.66f;
    // The range is used as a fraction of the width on either side of the centre: 0.1 makes a band
    // a fifth of the rect wide, edges included.
    const bool near = std::fabs(p.x - cx) <= rect.width * middleTooltipRangePercentScreenWidth;
    // High tips open downwards; tips right of the middle band open to the left.
    if (near) return high ? &downMiddleTooltip : &upMiddleTooltip;
    if (p.x > cx) return high ? &downAndLeftTooltip : &upAndLeftTooltip;
    return high ? &downAndRightTooltip : &upAndRightTooltip;
}

void Elements::UpdateActiveTooltipForRect(const Engine::Rect& rect, KVTTooltipDirection direction) {
    DisableAllTooltips();
    Tooltip* chosen = direction == KVTTooltipDirection::Dynamic ? ChooseDynamically(rect)
                                                                : GetTooltipByDirection(direction);
    // A null choice, from a missing tip or an unlisted direction, matches no entry and leaves all
    // the bubbles hidden.
    for (Tooltip* t : tooltips) t->SetVisible(t == chosen);
}

// [SECTION] the controller

void Controller::DescribeFields(Engine::FieldTable<Controller>& t) {
    KVTMultiLayoutUI::DescribeFields(
        t.As<KVT::UI::KVTMultiLayoutUI<KVTRoyalGardenContextualUITooltipElements>>());
}

void Controller::Init(const KVT::UI::KVTLayout& currentLayout,
                      const KVT::UI::KVTLayout& supportedLayouts) {
    KVTMultiLayoutUI::Init(currentLayout, supportedLayouts);
    // Runs after the base Init, so it prepares the layouts that are in instancedLayouts by then.
    for (Elements* e : instancedLayouts) e->Init();
}

void Controller::SetText(const std::string& text) {
    for (Elements* e : instancedLayouts) e->SetText(text);
}

void Controller::SetPositionForWorldPositionAndCanvas(Engine::Vector3 worldPosition,
                                                      const Engine::UI::RectTransform& canvas,
                                                      KVTTooltipDirection direction) {
    // The whole canvas serves as the rectangle, so high and middle are judged against its full
    // size.
    SetPositionForWorldPositionAndRect(worldPosition, canvas.GetRect(), direction);
}

void Controller::SetPositionForWorldPositionAndRect(Engine::Vector3 worldPosition,
                                                    const Engine::Rect& rect,
                                                    KVTTooltipDirection direction) {
    // All instanced layouts are placed, whichever is in use, so they agree on the position.
    for (Elements* e : instancedLayouts)
        e->SetPositionForWorldPositionAndBoundingRect(worldPosition, rect, direction);
}

// Only asks the UI manager to dismiss the view; without a manager nothing happens. The object
// itself goes later, in ViewWasDismissed.
void Controller::DismissTooltip() {
    if (auto* ui = PopupSupport::UIManager()) ui->DismissView(this, nullptr, {}, true, true, true);
}

void Controller::HandleScreenSizeChanged(const KVT::UI::KVTLayout& currentLayout) {
    KVTMultiLayoutUI::HandleScreenSizeChanged(currentLayout);
    // The bubble was chosen for the old size, and neither the target nor the rect is stored to
    // place it again, so it closes.
    DismissTooltip();
}

bool Controller::HandleBackButtonPressed() {
    DismissTooltip();
    // The press is reported as handled even when there was no manager to dismiss the view.
    return true;
}

void Controller::ViewWasDismissed() {
    // This destroys the controller's own object, so callers must not use a plain pointer to it
    // after dismissal.
    GetWorld().Destroy(GetObject());
}

}  // namespace KVT::Events::RoyalGarden
