#pragma once
// One layout's element of a feature screen shown by the UI manager's flows:
// a title, a body and up to three buttons (close, primary, secondary). The
// feature's own content lives under it in the template; the controller only
// sets texts and binds the buttons.
//
// Data fields: those of the layout element base, "title", "body" (Label
// ids), "closeButton", "primaryButton", "secondaryButton" (Button ids).
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"

namespace KVT::UI {

class KVTFlowScreenElements : public KVTMultiLayoutElementBase {
public:
    enum class ButtonSlot { Close, Primary, Secondary };

    static void DescribeFields(Engine::FieldTable<KVTFlowScreenElements>& t);

    Engine::UI::Button* GetButton(ButtonSlot slot) const;

    Engine::Handle<Engine::UI::Label> title;
    Engine::Handle<Engine::UI::Label> body;
    Engine::Handle<Engine::UI::Button> closeButton, primaryButton, secondaryButton;
};

}  // namespace KVT::UI
