#pragma once
// The weekly event's button on the playfield: a tap opens the event's saga
// map. It lives beside the table, not on the view stack.
//
// Data fields: "button" (Button id).
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace KVT::UI {

class KVTWeeklyEventsPlayfieldButtonController : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTWeeklyEventsPlayfieldButtonController>& t) {
        t.Field("button", &KVTWeeklyEventsPlayfieldButtonController::button);
    }

    // Replaces the earlier action.
    void SetOnPressed(std::function<void()> action) {
        if (auto* b = button.Get()) {
            b->onClick.RemoveAllListeners();
            if (action) b->onClick.AddListener(std::move(action));
        }
    }
    void SetVisible(bool visible) { GetObject().SetActive(visible); }
    bool IsVisible() const { return GetObject().IsActiveSelf(); }

    Engine::Handle<Engine::UI::Button> button;
};

}  // namespace KVT::UI
