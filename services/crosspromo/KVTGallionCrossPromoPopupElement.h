#pragma once
// One layout of the Gallion edition's more-games popup: a header, a close
// button and a row of app buttons, each with its icon and title.
//
// Data fields: those of the layout element base, "closeButton" (Button id),
// "header" (Label id), "gallionCrossPromoButtons" (KVTTMPButton ids; each
// button's RawImage is on it or below it).
#include <functional>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "services/crosspromo/KVTGallionCrossPromoSpotData.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"

namespace KVT::CrossPromotion {

class KVTGallionCrossPromoPopupElement : public UI::KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTGallionCrossPromoPopupElement>& t);

    // Fewer buttons than entries: runs the close action and sets up nothing.
    void Configure(const std::vector<KVTGallionCrossPromoSpotData>& entries,
                   std::function<void()> closeAction, std::function<void(int)> appAction);

    Engine::Handle<Engine::UI::Button> closeButton;
    Engine::Handle<Engine::UI::Label> header;
    std::vector<Engine::Handle<UI::KVTTMPButton>> gallionCrossPromoButtons;
};

}  // namespace KVT::CrossPromotion
