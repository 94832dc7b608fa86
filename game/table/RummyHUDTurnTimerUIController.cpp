/*
 * Passes each call on to every layout's label element, so all layouts hold the same text, place,
 * visibility and colour whichever is on screen. Init has to run before the first colour change,
 * because it makes each element record its own colour.
 */
#include "game/table/RummyHUDTurnTimerUIController.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace Rummy::Table {

namespace {
template <typename F>
void ForEach(const std::vector<Engine::Handle<RummyHUDTurnTimerUIElement>>& elements, F&& f) {
    // Handles whose element is gone are skipped, so a layout that was torn down does not stop the
    // others from being updated.
    for (const auto& h : elements)
        if (auto* e = h.Get()) f(*e);
}
}  // namespace

void RummyHUDTurnTimerUIController::Init() {
    ForEach(elements, [](RummyHUDTurnTimerUIElement& e) { e.Init(); });
}

void RummyHUDTurnTimerUIController::SetTurnTimerTextPosition(Engine::Vector2 canvasPoint) {
    ForEach(elements, [&](RummyHUDTurnTimerUIElement& e) {
        // An element without a rect transform keeps its place.
        if (auto* rect = Engine::UI::RectTransform::Of(e.GetObject()))
            rect->SetAnchoredPosition(canvasPoint);
    });
}

void RummyHUDTurnTimerUIController::SetTurnTimerText(const std::string& text) {
    ForEach(elements, [&](RummyHUDTurnTimerUIElement& e) { e.SetText(text); });
}

void RummyHUDTurnTimerUIController::SetTurnTimerTextVisibility(bool visible) {
    ForEach(elements, [&](RummyHUDTurnTimerUIElement& e) { e.SetVisibility(visible); });
}

void RummyHUDTurnTimerUIController::SetTurnTimerColor(const std::optional<Engine::Color>& colour) {
    ForEach(elements, [&](RummyHUDTurnTimerUIElement& e) { e.SetColor(colour); });
}

void RummyHUDTurnTimerUIController::EndAnimations() {
    ForEach(elements, [](RummyHUDTurnTimerUIElement& e) { e.EndTurnTimerColorAnimation(); });
}

}  // namespace Rummy::Table
