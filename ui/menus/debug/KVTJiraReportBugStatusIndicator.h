#pragma once
// The small indicator of a ticket being sent to the issue tracker: one set of
// objects per status (sending, sent, failed), and while sending a
// "Ticket Sending" text whose dots count up every half second.
//
// Data fields: "pendingObjects", "successObjects", "failureObjects",
// "statusText".
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

namespace KVT::DebugOptions {

class KVTJiraReportBugStatusIndicator : public Engine::Component {
public:
    enum class JiraReportBugStatus : int { None = 0, Pending = 1, Success = 2, Failure = 3 };
    static constexpr float UPDATE_LOADING_TEXT_TIME = 0.5f;
    static void DescribeFields(Engine::FieldTable<KVTJiraReportBugStatusIndicator>& t);
    void UpdateStatus(JiraReportBugStatus status);
    // One engine frame of the "Ticket Sending" animation.
    void Advance(float deltaTime);

    std::vector<Engine::Handle<Engine::Object>> pendingObjects, successObjects, failureObjects;
    Engine::Handle<Engine::UI::Label> statusText;
    float timeElapsed = 0;
    int dotCount = 0;

protected:
    void OnFrame() override;
};

}  // namespace KVT::DebugOptions
