/*
 * Finds the card back option that a reward's id stands for, shows or hides it, and announces it in
 * a message box. Every lookup made on the reward goes through GetCorrespondingCustomizationOption,
 * which remembers the last position. The box's Preview button works apart from the reward: it
 * keeps the id alone and looks the back up again when clicked.
 */
#include "meta/rewards/KVTCardBackReward.h"

#include "foundations/logging/KVTLogger.h"
#include "game/base/customization/KVTCustomizationOptions.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/controls/messagebox/KVTMessageBoxController.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::Common {

std::shared_ptr<KVTResourceDefinition> KVTCardBackReward::GetCorrespondingCustomizationOption()
    const {
    const KVTCustomizationOptions* options = GameOptions();
    if (!options) return nullptr;
    // The first back of the id, as the options' own lookup finds it; the
    // catalogue refuses a second back of an id.
    const auto& backs = options->GetCustomizationCardBacks();
    // The start value of cachedIndex_ is the largest size_t, so the size test fails until a first
    // search succeeds. The id is compared again because the list may have changed: if slot 4 now
    // holds another back, the search below runs.
    if (cachedIndex_ < backs.size() && backs[cachedIndex_] &&
        backs[cachedIndex_]->UniqueId() == _cardBackId)
        return backs[cachedIndex_];
    for (std::size_t i = 0; i < backs.size(); ++i)
        if (backs[i] && backs[i]->UniqueId() == _cardBackId) {
            cachedIndex_ = i;
            return backs[i];
        }
    return nullptr;
}

void KVTCardBackReward::SetCardBackVisibility(bool visible) {
    // An id without a back changes nothing and logs nothing here.
    if (auto back = GetCorrespondingCustomizationOption()) back->SetIsActive(visible);
}

void KVTCardBackReward::ShowCardBackRewardMessagebox() {
    auto* ui = UI::KVTUIManager::instance();
    UI::KVTMessageBoxController* box = ui ? ui->CreateMessageBox() : nullptr;
    if (!box) return;
    using Color = UI::KVTMessageBoxController::ButtonColor;
    box->SetTitle(UI::KVTUIControlsHost::Text(titleString));
    box->SetImage("Message Box Images/" + messageBoxImageName);
    box->SetMainText(UI::KVTUIControlsHost::Text(mainTextString));
    box->SetButton1(UI::KVTUIControlsHost::Text("CLOSE"), nullptr, Color::Blue);
    // The id is copied so that the handler does not hold the reward, which may be gone by the time
    // of the click.
    const std::int32_t id = _cardBackId;
    box->SetButton2(
        UI::KVTUIControlsHost::Text("PREVIEW"),
        [id] {
            // The manager and the options are fetched at the click, not carried over from when the
            // box was built.
            auto* shown = UI::KVTUIManager::instance();
            const KVTCustomizationOptions* options = GameOptions();
            auto back = options ? options->GetCardBackForId(id) : nullptr;
            if (!back) {
                KVTLogger::LogErrorFormat(
                    "Unable to find Card Back with ID: {0}.  Did you forget to update the "
                    "VisualCustomizationOptions asset?",
                    std::to_string(id));
                return;
            }
            // Tested after the lookup, so a missing back is logged even when no previewer can
            // open.
            if (!shown || !shown->customizationHost) return;
            const UI::KVTCustomizationChoice current =
                shown->customizationHost->CurrentCustomization();
            shown->ShowCustomizePreviewer(UI::KVTCustomizeMode::CardBack, current.background,
                                          current.cardFace, back, nullptr, nullptr);
        },
        Color::Blue);
    // The preview opens over the box, which stays.
    box->SetDismissOnButton2Click(false);
    ui->ShowMessageBox(*box);
}

}  // namespace KVT::Common
