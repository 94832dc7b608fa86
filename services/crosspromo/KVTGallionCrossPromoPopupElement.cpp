/*
 * Maps the popup's entries onto a fixed row of buttons by position and wires their taps to the
 * caller's actions. Configure can run again, since old listeners are removed before new ones are
 * added.
 */
#include "services/crosspromo/KVTGallionCrossPromoPopupElement.h"

#include "engine/core/World.h"
#include "engine/ui/RawImage.h"
#include "ui/controls/KVTUIControlsHost.h"

namespace KVT::CrossPromotion {

void KVTGallionCrossPromoPopupElement::DescribeFields(
    Engine::FieldTable<KVTGallionCrossPromoPopupElement>& t) {
    UI::KVTMultiLayoutElementBase::DescribeFields(t.As<UI::KVTMultiLayoutElementBase>());
    t.Field("closeButton", &KVTGallionCrossPromoPopupElement::closeButton)
        .Field("header", &KVTGallionCrossPromoPopupElement::header)
        .Field("gallionCrossPromoButtons",
               &KVTGallionCrossPromoPopupElement::gallionCrossPromoButtons);
}

void KVTGallionCrossPromoPopupElement::Configure(
    const std::vector<KVTGallionCrossPromoSpotData>& entries, std::function<void()> closeAction,
    std::function<void(int)> appAction) {
    // Checked before anything is touched, so a layout with too few buttons keeps its earlier
    // state.
    if (gallionCrossPromoButtons.size() < entries.size()) {
        if (closeAction) closeAction();
        return;
    }
    for (std::size_t i = 0; i < gallionCrossPromoButtons.size(); ++i) {
        UI::KVTTMPButton* b = gallionCrossPromoButtons[i].Get();
        if (!b) continue;
        // An invalid entry hides its own button and later entries do not move up. With four
        // buttons and entries valid, invalid, valid, buttons 0 and 2 show, 1 and 3 hide, and
        // button 2 still reports index 2.
        const bool shown = i < entries.size() && entries[i].IsValid();
        b->GetObject().SetActive(shown);
        // Done for hidden buttons too, so none keeps a tap handler from an earlier setup.
        b->onClick.RemoveAllListeners();
        if (!shown) continue;
        b->onClick.AddListener([appAction, index = static_cast<int>(i)] {
            if (appAction) appAction(index);
        });
        if (auto* image = b->GetObject().FindInChildren<Engine::UI::RawImage>(true))
            image->SetTexture(entries[i].GetImageTexture(GetWorld()));
        if (auto* label = b->label.Get()) label->SetText(entries[i].GetAppTitle());
    }
    if (auto* close = closeButton.Get()) {
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener([closeAction] {
            if (closeAction) closeAction();
        });
    }
    if (auto* h = header.Get()) h->SetText(UI::KVTUIControlsHost::Text("GX_MORE_GAMES"));
}

}  // namespace KVT::CrossPromotion
