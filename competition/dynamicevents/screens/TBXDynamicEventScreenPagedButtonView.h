#pragma once
// A footer button of a paged event screen: the button, its label and icon.
//
// Data fields: "button" (KVTButton id), "label" (Label id), "icon" (Image id).
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/controls/buttons/KVTButton.h"

namespace TBX::DynamicEvent {

class TBXDynamicEventScreenPagedButtonView : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<TBXDynamicEventScreenPagedButtonView> t) {
        t.Field("button", &TBXDynamicEventScreenPagedButtonView::button)
            .Field("label", &TBXDynamicEventScreenPagedButtonView::label)
            .Field("icon", &TBXDynamicEventScreenPagedButtonView::icon);
    }

    // Replaces every click listener by one that runs the action (when set).
    void SetCallback(std::function<void()> action);
    // The label's text when one is given; the icon shows exactly when one is given.
    void SetTextAndImage(const std::optional<std::string>& text,
                         const std::optional<Engine::Sprite>& sprite);

    Engine::Handle<KVT::UI::KVTButton> button;
    Engine::Handle<Engine::UI::Label> label;
    Engine::Handle<Engine::UI::Image> icon;
};

}  // namespace TBX::DynamicEvent
