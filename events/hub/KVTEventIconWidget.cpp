/*
 * Drives an icon with its year and timer texts; a setter whose handle is empty does nothing, so
 * templates may omit parts.
 */
#include "events/hub/KVTEventIconWidget.h"

#include "engine/core/Object.h"
#include "events/hub/KVTEventImages.h"

namespace KVT::Events::UI {

void KVTEventIconWidget::DescribeFields(Engine::FieldTable<KVTEventIconWidget> t) {
    using W = KVTEventIconWidget;
    t.Field("icon", &W::_icon)
        .Field("yearLabel", &W::yearLabel)
        .Field("timerLabel", &W::timerLabel)
        .Field("timerContainer", &W::timerContainer);
}

void KVTEventIconWidget::SetIcon(const std::string& sprite) {
    SetEventImage(_icon.Get(), sprite);
}

void KVTEventIconWidget::SetYearText(const std::string& text) {
    if (auto* l = yearLabel.Get()) l->SetText(text);
}

void KVTEventIconWidget::SetYearTextVisible(bool visible) {
    if (auto* l = yearLabel.Get()) l->GetObject().SetActive(visible);
}

void KVTEventIconWidget::SetTimerText(const std::string& text) {
    if (auto* l = timerLabel.Get()) l->SetText(text);
}

// Switches the container, so whatever sits under it goes too, whereas the year switch acts on the
// label's own object. Text can be set while hidden.
void KVTEventIconWidget::SetTimerTextVisible(bool visible) {
    if (auto* c = timerContainer.Get()) c->SetActive(visible);
}

}  // namespace KVT::Events::UI
