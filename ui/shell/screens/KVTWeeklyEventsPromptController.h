#pragma once
// A weekly event's prompt: a new event, an ended one, one ending soon, or a
// level not yet unlocked. Two buttons (play and the second, which also
// answers the back key), an optional countdown of the event and an optional
// decoration of the play button.
//
// Element data fields: those of KVTFlowScreenElements (primaryButton:
// button 1, closeButton: button 2), "primaryLabel", "closeLabel" (Label
// ids), "timer", "playDecoration" (object ids). Controller: "layoutPrefabs".
#include <functional>
#include <string>

#include "ui/shell/screens/KVTFlowScreenController.h"

namespace KVT::Common {
class KVTIWeeklyEventDefinition;
}

namespace KVT::UI {

class KVTWeeklyEventsPromptElements : public KVTFlowScreenElements {
public:
    static void DescribeFields(Engine::FieldTable<KVTWeeklyEventsPromptElements>& t);

    Engine::Handle<Engine::UI::Label> primaryLabel, closeLabel;
    Engine::Handle<Engine::Object> timer, playDecoration;
};

class KVTWeeklyEventsPromptController : public KVTFlowScreenController {
public:
    struct Config {
        std::string title, mainText, button1Text, button2Text, imagePath;
        bool showTimer = false;
        const Common::KVTIWeeklyEventDefinition* eventDefinition = nullptr;
        std::function<void()> onPlay, onClose, viewWasShown;
        bool showPlayButtonDecoration = false;
    };

    static void DescribeFields(Engine::FieldTable<KVTWeeklyEventsPromptController>& t) {
        KVTFlowScreenController::DescribeFields(t.As<KVTFlowScreenController>());
    }

    void Configure(Config config);
    const Config& config() const { return config_; }
    void ViewWasShown() override;

private:
    Config config_;
};

}  // namespace KVT::UI
