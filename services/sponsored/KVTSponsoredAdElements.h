#pragma once
// One layout of the sponsored-ad screen: the sponsor's campaign with an
// action button (preview the themed items) and a close button.
//
// Data fields: those of the layout element base, "actionButton",
// "closeButton" (Button ids).
#include <functional>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"

namespace KVT::UI {

class KVTSponsoredAdElements : public KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTSponsoredAdElements>& t);

    void SetCloseButtonCallback(std::function<void()> action);
    void SetActionButtonCallback(std::function<void()> action);

    Engine::Handle<Engine::UI::Button> actionButton, closeButton;
};

}  // namespace KVT::UI
