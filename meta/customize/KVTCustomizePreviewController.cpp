/*
 * Fills the instanced layouts of the preview with one set of choices and routes their two buttons
 * to the opener's callbacks. Configure stores the mode that ViewWasShown later reports, so it has
 * to run before the view is shown for the event to carry the right type. A button tap only calls
 * back; textures are released and the object destroyed once the view has been dismissed.
 */
#include "meta/customize/KVTCustomizePreviewController.h"

#include "engine/core/World.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "meta/customize/KVTButtonText.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::UI {

const char* KVTCustomizePreviewController::PreviewTypeName(PreviewType type) {
    switch (type) {
        case PreviewType::Background:
            return "Background";
        case PreviewType::CardBack:
            return "CardBack";
        case PreviewType::CardFace:
            return "CardFace";
        case PreviewType::HolidayTheme:
            return "HolidayTheme";
        case PreviewType::CommunityEvent:
            return "CommunityEvent";
        case PreviewType::DarkModeTheme:
            return "DarkModeTheme";
        case PreviewType::SponsoredAd:
            return "SponsoredAd";
        case PreviewType::None:
            return "None";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new type lacks a case.
    return "None";
}

void KVTCustomizePreviewController::Configure(
    PreviewType type, std::shared_ptr<Common::KVTBackgroundDefinition> bg,
    std::shared_ptr<Common::KVTCardFaceDefinition> cardFace,
    std::shared_ptr<Common::KVTCardBackDefinition> cardBack) {
    currentMode = type;
    auto* gm = Common::KVTGameManagerBase::instance();
    Common::KVTGameLogic* logic = gm ? gm->gameLogicBase() : nullptr;
    // Without a game logic the shadow is null, and the elements then leave their shadow picture
    // switched off.
    const auto shadow = logic ? logic->currentCardShadow : nullptr;
    Engine::Handle<KVTCustomizePreviewController> self(this);
    for (KVTCustomizePreviewElements* e : instancedLayouts) {
        // The pointers are copied, not moved, because the next layout in the loop needs them too.
        e->LoadPreviewForChoices(bg, cardFace, cardBack, shadow);
        SetButtonText(e->cancelButton.Get(), "CANCEL");
        SetButtonText(e->setButton.Get(), "SET");
        if (auto* b = e->cancelButton.Get()) {
            // Configure may run again on the same buttons; without the removal one tap would call
            // back once per run.
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([self] {
                if (auto* c = self.Get()) c->OnCancel();
            });
        }
        if (auto* b = e->setButton.Get()) {
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([self] {
                if (auto* c = self.Get()) c->OnSet();
            });
        }
    }
}

void KVTCustomizePreviewController::SetPreviewElementsVisibility(bool background, bool cardFaces,
                                                                 bool cardBacks) {
    for (KVTCustomizePreviewElements* e : instancedLayouts) {
        if (auto* image = e->backgroundImage.Get()) image->GetObject().SetActive(background);
        for (auto& h : e->cardFaceImages)
            if (auto* image = h.Get()) image->GetObject().SetActive(cardFaces);
        if (auto* image = e->cardBackImage.Get()) image->GetObject().SetActive(cardBacks);
    }
}

void KVTCustomizePreviewController::HandleScreenSizeChanged(const KVTLayout& currentLayout) {
    KVTMultiLayoutUI::HandleScreenSizeChanged(currentLayout);
    // Inactive layouts are skipped here, as they run their own pass from OnEnabled when they
    // become active.
    for (KVTCustomizePreviewElements* e : instancedLayouts)
        if (e->GetObject().IsActiveInHierarchy()) e->RunLayoutPass();
}

void KVTCustomizePreviewController::ViewWasShown() {
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance()) {
        const Platform::AnalyticsParameters parameters{
            {"surface_type", PreviewTypeName(currentMode)}};
        analytics->LogEvent(Platform::AnalyticsServices::FlurryAndTD, "EnteredSurfaceSelector",
                            &parameters);
    }
}

void KVTCustomizePreviewController::ViewWasDismissed() {
    // Each element lets go of its textures before the object that owns this controller is
    // destroyed.
    for (KVTCustomizePreviewElements* e : instancedLayouts) e->CleanupResources();
    GetWorld().Destroy(GetObject());
}

}  // namespace KVT::UI
