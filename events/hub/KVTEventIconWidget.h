#pragma once
// An event's icon with an optional year text and an optional timer text, as
// the in-game events button and the events prompt show it.
//
// Data fields: "icon" (Image id), "yearLabel", "timerLabel" (Label ids),
// "timerContainer" (Object id).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace KVT::Events::UI {

class KVTEventIconWidget : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTEventIconWidget> t);

    Engine::UI::Image* icon() const { return _icon.Get(); }
    // A resource path; empty: no image.
    void SetIcon(const std::string& sprite);
    void SetYearText(const std::string& text);
    void SetYearTextVisible(bool visible);
    void SetTimerText(const std::string& text);
    void SetTimerTextVisible(bool visible);

    Engine::Handle<Engine::UI::Image> _icon;
    Engine::Handle<Engine::UI::Label> yearLabel;
    Engine::Handle<Engine::UI::Label> timerLabel;
    Engine::Handle<Engine::Object> timerContainer;
};

}  // namespace KVT::Events::UI
