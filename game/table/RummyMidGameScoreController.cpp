/*
 * Fills every layout of the popup with the same round, target score and player rows, and hands its
 * closing to the UI manager. ConfigureScoreInfo writes only to the layouts that exist at that
 * moment, so it belongs after Init. Dismiss only asks for the view to be taken down; the object is
 * destroyed later, in ViewWasDismissed.
 */
#include "game/table/RummyMidGameScoreController.h"

#include "content/localization/KVTLocalization.h"
#include "game/table/RummyMidGameScoreBox.h"
#include "ui/controls/KVTUIControlsHost.h"

namespace Rummy::Table {

using KVT::Content::KVTLocalization;

void RummyMidGameScoreController::DescribeFields(
    Engine::FieldTable<RummyMidGameScoreController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<RummyMidGameScoreElement>>());
    t.Field("dimmer", &RummyMidGameScoreController::bgDim);
}

void RummyMidGameScoreController::Init(const KVT::UI::KVTLayout& currentLayout,
                                       const KVT::UI::KVTLayout& supportedLayouts) {
    KVTMultiLayoutUI::Init(currentLayout, supportedLayouts);
    // The template serves only as the source of copies, so it must not show as a row itself.
    for (RummyMidGameScoreElement* e : instancedLayouts)
        if (auto* box = e->scoreBoxTemplate.Get()) box->GetObject().SetActive(false);
}

void RummyMidGameScoreController::ConfigureScoreInfo(
    int roundNumber, int scoreToEndGame,
    const std::vector<UI::RummyPlayerScoreRow>& playersInOrder) {
    // A languageCode set on the popup wins, then the chosen language mode; with no mode, or with
    // the system setting, the loaded language decides.
    std::string language = languageCode;
    if (language.empty()) {
        language = KVTLocalization::currentLanguageMode();
        if (language.empty() || language == KVTLocalization::SYSTEM_LANGUAGE_CODE)
            language = KVTLocalization::currentLoadedLanguage();
    }
    // The close callbacks hold a handle, so a click after the controller is gone does nothing.
    Engine::Handle<RummyMidGameScoreController> self(this);
    for (RummyMidGameScoreElement* e : instancedLayouts) {
        e->SetupHeader(roundNumber);
        e->UpdatePreviousTotalTranslation(language);
        e->SetScoringMessage(
            KVTLocalization::Get(KVT::Content::LocKey::Game::FIRST_TO_BLANK_WINS, scoreToEndGame));
        e->SetPlayerData(playersInOrder, roundNumber == 1);
        e->SetButtonCloseCallback([self] {
            if (auto* c = self.Get()) c->Dismiss();
        });
    }
}

void RummyMidGameScoreController::Dismiss() {
    if (auto* manager = KVT::UI::KVTUIControlsHost::UIManager())
        manager->DismissView(this, nullptr, {}, true, true, true);
}

void RummyMidGameScoreController::ViewWasDismissed() {
    GetWorld().Destroy(GetObject());
}

const KVT::UI::KVTPresentationParams* RummyMidGameScoreController::GetPresentationParams() {
    // There is no answer until a layout is on display.
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams() : nullptr;
}

Engine::Object* RummyMidGameScoreController::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget() : nullptr;
}

}  // namespace Rummy::Table
