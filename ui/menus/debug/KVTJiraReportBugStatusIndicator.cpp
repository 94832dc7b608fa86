/*
 * Switches three sets of objects on and off to show how sending a ticket stands, and animates a
 * text with trailing dots. UpdateStatus takes the status from its caller, while OnFrame feeds real
 * time to Advance, which keeps its timer and dot count between frames.
 */
#include "ui/menus/debug/KVTJiraReportBugStatusIndicator.h"

#include <string>

#include "engine/core/World.h"

namespace KVT::DebugOptions {

void KVTJiraReportBugStatusIndicator::DescribeFields(
    Engine::FieldTable<KVTJiraReportBugStatusIndicator>& t) {
    t.Field("pendingObjects", &KVTJiraReportBugStatusIndicator::pendingObjects)
        .Field("successObjects", &KVTJiraReportBugStatusIndicator::successObjects)
        .Field("failureObjects", &KVTJiraReportBugStatusIndicator::failureObjects)
        .Field("statusText", &KVTJiraReportBugStatusIndicator::statusText);
}

void KVTJiraReportBugStatusIndicator::UpdateStatus(JiraReportBugStatus status) {
    auto show = [](std::vector<Engine::Handle<Engine::Object>>& objects, bool on) {
        for (auto& o : objects)
            if (o) o->SetActive(on);
    };
    // None equals none of the three values compared here, so it hides all three sets.
    show(pendingObjects, status == JiraReportBugStatus::Pending);
    show(successObjects, status == JiraReportBugStatus::Success);
    show(failureObjects, status == JiraReportBugStatus::Failure);
}

void KVTJiraReportBugStatusIndicator::Advance(float deltaTime) {
    timeElapsed += deltaTime;
    if (timeElapsed < UPDATE_LOADING_TEXT_TIME) return;
    timeElapsed = 0;
    // Starting from 0 the count runs 1, 2, 3, 0, so every fourth step shows the text without dots.
    dotCount = (dotCount + 1) % 4;
    if (auto* l = statusText.Get()) l->SetText("Ticket Sending" + std::string(dotCount, '.'));
}

void KVTJiraReportBugStatusIndicator::OnFrame() {
    Advance(GetWorld().Clock().RealStepF());
}

}  // namespace KVT::DebugOptions
