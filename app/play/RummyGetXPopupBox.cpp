/*
 * Fills a message box from the UI manager with a promotion's texts, picture and callbacks, and
 * hands it over for display only once it is fully set up.
 */
#include "app/play/RummyGetXPopupBox.h"

#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "ui/controls/messagebox/KVTMessageBoxController.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace Rummy::App {

bool ShowGetXPopupBox(KVT::UI::KVTUIManager& ui, Engine::Resources& resources,
                      KVT::CrossPromotion::KVTCrossPromoGetXPopup popup) {
    using Box = KVT::UI::KVTMessageBoxController;
    using Colour = Box::ButtonColor;
    auto* box = ui.CreateMessageBox();
    // None of the popup's callbacks has been attached yet, so the caller learns of the failure
    // from this result and not from `onDismissed`.
    if (!box) return false;
    box->SetTitle(popup.title).SetMainText(popup.mainText);
    // An animated image takes precedence, and a still picture given as well is ignored. A material
    // that does not load is skipped, and the box is shown without it.
    if (!popup.animatedImagePath.empty()) {
        box->SetAnimatedImage(popup.animatedImagePath);
        if (!popup.imageMaterial.empty())
            if (auto material = resources.Load<Engine::Material>(popup.imageMaterial))
                box->SetImageMaterial(std::move(material));
    } else if (popup.image) {
        // The promotion keeps the picture's handle until the box is dismissed.
        using SetKept = Box& (Box::*)(const std::shared_ptr<Engine::Texture>&);
        (box->*static_cast<SetKept>(&Box::SetImage))(popup.image);
    }
    box->SetButton1(popup.cancelLabel, popup.onCancel, Colour::Grey);
    box->SetButton2(popup.getLabel, popup.onGet, Colour::Blue);
    box->SetButton1Active(true);
    box->SetButton2Active(true);
    box->SetOnDismissedCompleteAction(popup.onDismissed);
    ui.ShowMessageBox(*box);
    return true;
}

}  // namespace Rummy::App
