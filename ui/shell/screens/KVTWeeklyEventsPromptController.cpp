/*
 * Applies one configuration to the weekly event prompt: texts, optional decorations and button
 * actions. The configuration is kept, because its shown callback is needed later, when the view
 * appears.
 */
#include "ui/shell/screens/KVTWeeklyEventsPromptController.h"

namespace KVT::UI {

void KVTWeeklyEventsPromptElements::DescribeFields(
    Engine::FieldTable<KVTWeeklyEventsPromptElements>& t) {
    auto base = t.As<KVTFlowScreenElements>();
    KVTFlowScreenElements::DescribeFields(base);
    using E = KVTWeeklyEventsPromptElements;
    t.Field("primaryLabel", &E::primaryLabel)
        .Field("closeLabel", &E::closeLabel)
        .Field("timer", &E::timer)
        .Field("playDecoration", &E::playDecoration);
}

void KVTWeeklyEventsPromptController::Configure(Config config) {
    config_ = std::move(config);
    SetTitle(config_.title);
    SetBody(config_.mainText);
    for (auto* element : instancedLayouts) {
        // Layouts built with the plain element type lack these extra fields and are skipped; their
        // title and body are set above.
        auto* e = dynamic_cast<KVTWeeklyEventsPromptElements*>(element);
        if (!e) continue;
        if (auto* l = e->primaryLabel.Get()) l->SetText(config_.button1Text);
        if (auto* l = e->closeLabel.Get()) l->SetText(config_.button2Text);
        if (auto* o = e->timer.Get()) o->SetActive(config_.showTimer);
        if (auto* o = e->playDecoration.Get()) o->SetActive(config_.showPlayButtonDecoration);
    }
    // The actions are copied rather than moved, so the stored configuration stays complete.
    SetButtonAction(ButtonSlot::Primary, config_.onPlay);
    SetButtonAction(ButtonSlot::Close, config_.onClose);
}

// An unset callback is simply skipped.
void KVTWeeklyEventsPromptController::ViewWasShown() {
    // Copied: the callback may replace this prompt's configuration.
    if (auto shown = config_.viewWasShown) shown();
}

}  // namespace KVT::UI
