// The themes picker and the customization previewer, applying a previewed
// choice to the table, the dark-mode switch through the previewer, the new
// card-face announcement and the notice that a stored choice was reset.
#include "foundations/timers/KVTCountdownTimer.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/customization/KVTCustomizationOptions.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/services/KVTHolidayEventsManager.h"
#include "game/base/services/KVTSponsoredAdManager.h"
#include "game/base/services/KVTUserSettings.h"
#include "game/base/services/KVTWeeklyEventsManager.h"
#include "ui/shell/manager/KVTUIManager.h"
#include "ui/shell/screens/KVTCustomizePreviewController.h"

namespace KVT::UI {

namespace {

using Color = KVTMessageBoxController::ButtonColor;

void DismissAnywhere(KVTUIManager& ui, KVTIPresentableUIView* view) {
    ui.DismissView(view, nullptr, {}, true, true, true);
}

// During an event deal the header's objective display follows the new look.
void RefreshEventObjectiveHeader(KVTUIManager& ui) {
    KVTICustomizationHost* host = ui.customizationHost;
    if (!host || !ui.inGameHeader) return;
    std::optional<KVTICustomizationHost::EventObjective> objective;
    auto* holiday = Common::KVTHolidayEventsManager::instance();
    const Common::KVTDealBase* deal =
        ui.services().currentDeal ? ui.services().currentDeal() : nullptr;
    if (Common::KVTHolidayEventsManager::IsFeatureAvailable() && holiday->IsPlayingEventDeal()) {
        objective = host->HolidayEventObjective();
    } else if (Common::KVTWeeklyEventsManager::IsFeatureAvailable() && deal &&
               deal->type == Common::KVTDealBase::Type::WeeklyEvent) {
        objective = host->WeeklyEventObjective();
        if (objective) objective->challengeLevel = false;
    }
    if (!objective || !objective->goal) return;
    ui.inGameHeader->ConfigureObjectiveDisplay(*objective->goal,
                                               objective->challengeLevel
                                                   ? KVTObjectiveHeaderType::Challenge
                                                   : KVTObjectiveHeaderType::Normal,
                                               objective->completed);
}

}  // namespace

KVTCustomizePickerController* KVTUIManager::ShowThemesPickerMenu(
    CustomizationPage page, CustomizationType type, CustomizationPreviewCallbackCB onPreview,
    CustomizationPreviewCallbackCB onSet, CustomizationPreviewCallbackCB onCancel,
    std::function<void()> onTweenIn) {
    if (IsViewTypeDisplayed<KVTCustomizePickerController>()) return nullptr;
    auto* picker = InstantiateEntry<KVTCustomizePickerController>("themesPath");
    if (!picker) return nullptr;
    picker->Configure(page, customizationHost ? customizationHost->CustomizationOptions() : nullptr,
                      type);
    Engine::Handle<KVTCustomizePickerController> handle = picker;
    picker->SetCancelAction([this, handle, onCancel = std::move(onCancel)] {
        KVTCustomizePickerController* p = handle.Get();
        if (!p) return;
        const KVTCustomizationChoice pending = p->pending;
        if (onCancel)
            onCancel(KVTCustomizePickerController::PreviewModeFor(p->currentType),
                     pending.background, pending.cardFace, pending.cardBack);
        if ((p = handle.Get())) DismissAnywhere(*this, p);
    });
    picker->SetPreviewAction([this, handle, onPreview = std::move(onPreview),
                              onSet = std::move(onSet)] {
        KVTCustomizePickerController* p = handle.Get();
        if (!p) return;
        const KVTCustomizeMode mode = KVTCustomizePickerController::PreviewModeFor(p->currentType);
        const KVTCustomizationChoice pending = p->pending;
        if (onPreview) onPreview(mode, pending.background, pending.cardFace, pending.cardBack);
        ShowCustomizePreviewer(
            mode, pending.background, pending.cardFace, pending.cardBack,
            [this, handle, onSet, mode, pending] {
                if (auto* shown = handle.Get()) DismissAnywhere(*this, shown);
                if (onSet) onSet(mode, pending.background, pending.cardFace, pending.cardBack);
            },
            nullptr);
    });
    // The picker's dark-mode control; the setting turns on or off once applied.
    picker->SetDarkModeAction([this] {
        Common::KVTUserSettings* settings =
            customizationHost ? customizationHost->UserSettings() : nullptr;
        if (!settings) return;
        const bool turnOn = !settings->isDarkModeEnabled;
        auto setSetting = [this, turnOn] {
            if (auto* s = customizationHost ? customizationHost->UserSettings() : nullptr)
                s->isDarkModeEnabled = turnOn;
        };
        if (turnOn)
            AttemptToEnableDarkMode(setSetting, nullptr);
        else
            AttemptToDisableDarkMode(setSetting, nullptr);
    });
    ShowView(picker, nullptr, std::move(onTweenIn));
    if (type == CustomizationType::Backgrounds)
        if (auto* sponsored = Common::KVTSponsoredAdManager::instance())
            sponsored->SetActiveCampaignRewardStatusSeen();
    return picker;
}

KVTCustomizePreviewController* KVTUIManager::ShowCustomizePreviewer(
    KVTCustomizeMode mode, BackgroundPtr background, CardFacePtr cardFace, CardBackPtr cardBack,
    std::function<void()> onSet, std::function<void()> onCancel) {
    if (IsViewTypeDisplayed<KVTCustomizePreviewController>()) return nullptr;
    auto* previewer = InstantiateEntry<KVTCustomizePreviewController>("customizePreviewPath");
    if (!previewer) return nullptr;
    const KVTCustomizationChoice choice{std::move(background), std::move(cardFace),
                                        std::move(cardBack)};
    previewer->Configure(mode, choice);
    Engine::Handle<KVTCustomizePreviewController> handle = previewer;
    previewer->SetCancelAction([this, handle, onCancel = std::move(onCancel)] {
        if (auto* p = handle.Get()) {
            if (p->applying) return;
            DismissAnywhere(*this, p);
        }
        if (onCancel) onCancel();
    });
    previewer->SetSetAction([this, handle, mode, choice, onSet = std::move(onSet)] {
        KVTCustomizePreviewController* p = handle.Get();
        if (!p || p->applying || !customizationHost || !loadingIndicator) return;
        p->applying = true;
        const unsigned loading = StartLoading(nullptr, 0.0f, false, true);
        std::weak_ptr<bool> alive = customizationFlowsAlive_;
        auto apply = [this, alive, handle, mode, choice, onSet, loading] {
            if (alive.expired()) return;
            if (KVTICustomizationHost* host = customizationHost) {
                ApplyCustomizationChoice(*host, mode, choice, host->UserSettings());
                if (auto* shown = handle.Get()) DismissAnywhere(*this, shown);
                host->UpdateLayout();
            }
            StopLoading(loading);
            if (onSet) onSet();
            RefreshEventObjectiveHeader(*this);
        };
        if (auto* timers = Timer::KVTTimerManager::instance())
            timers->StartCountdownTimer(CUSTOMIZATION_APPLY_DELAY,
                                        [apply](Timer::KVTTimerBase&) { apply(); });
        else
            apply();
    });
    ShowView(previewer);
    return previewer;
}

KVTCustomizePreviewController* KVTUIManager::ShowCustomizePreviewer(
    KVTCustomizeMode mode, std::int32_t backgroundId, std::int32_t cardFaceId,
    std::int32_t cardBackId, std::function<void()> onSet, std::function<void()> onCancel) {
    auto options = customizationHost ? customizationHost->CustomizationOptions() : nullptr;
    if (!options) return nullptr;
    return ShowCustomizePreviewer(mode, options->GetBackgroundForIdOrDefault(backgroundId),
                                  options->GetCardFaceForIdOrDefault(cardFaceId),
                                  options->GetCardBackForIdOrDefault(cardBackId), std::move(onSet),
                                  std::move(onCancel));
}

void KVTUIManager::AttemptToEnableDarkMode(std::function<void()> onSet,
                                           std::function<void()> onCancel) {
    if (!customizationHost) return;
    auto options = customizationHost->CustomizationOptions();
    if (!options) return;
    // The look from before dark mode, for switching it off later.
    customizationHost->CacheCurrentCustomizationOptions();
    ShowCustomizePreviewer(
        KVTCustomizeMode::DarkModeTheme, options->GetDarkModeBackgroundDefinition(),
        options->GetDarkModeCardFaceDefinition(), options->GetDarkModeCardBackDefinition(),
        std::move(onSet), std::move(onCancel));
}

void KVTUIManager::AttemptToDisableDarkMode(std::function<void()> onSet,
                                            std::function<void()> onCancel) {
    if (!customizationHost) return;
    const KVTCustomizationChoice saved = customizationHost->LastSavedCustomization();
    ShowCustomizePreviewer(KVTCustomizeMode::DarkModeTheme, saved.background, saved.cardFace,
                           saved.cardBack, std::move(onSet), std::move(onCancel));
}

void KVTUIManager::ShowNewCardFacePopup(CardFacePtr cardFace, bool argUseFourColorSuit) {
    KVTMessageBoxController* box = CreateMessageBox();
    if (!box) return;
    box->SetTitle(Text("NEW_CARD_FACE_PROMPT_TITLE"));
    box->SetMainText(TextFormat("NEW_CARD_FACE_PROMPT_DESCRIPTION",
                                customizationHost ? customizationHost->AppTitle() : std::string()));
    box->SetImage(GetNewCardFacePopUpImageName(argUseFourColorSuit));
    // The back key is swallowed: only the buttons close it.
    box->SetCancelable(false);
    box->SetButton1(
        Text("CLOSE"), [this] { LogEvent("NewCardFrontCancel"); }, Color::Grey);
    box->SetButton2(
        Text("PREVIEW"),
        [this, cardFace = std::move(cardFace)] {
            const KVTCustomizationChoice current = customizationHost
                                                       ? customizationHost->CurrentCustomization()
                                                       : KVTCustomizationChoice{};
            ShowCustomizePreviewer(
                KVTCustomizeMode::CardFace, current.background, cardFace, current.cardBack,
                [this] { LogEvent("NewCardFrontApply"); }, nullptr);
            LogEvent("NewCardFrontPreview");
        },
        Color::Blue);
    ShowMessageBox(*box);
    LogEvent("NewCardFrontShown");
}

std::string KVTUIManager::GetNewCardFacePopUpImageName(bool argUseFourColorSuit) const {
    return argUseFourColorSuit
               ? "Message Box Images/"
                 "img_KVT_ui_v5_img_messagebox_new_card_face_split_ibm_plex_serif_4-color"
               : "Message Box "
                 "Images/img_KVT_ui_v5_img_messagebox_new_card_face_split_ibm_plex_serif";
}

void KVTUIManager::ShowCustomizationOptionsReset(CustomizationType typeReset) {
    KVTMessageBoxController* box = CreateMessageBox();
    if (!box) return;
    box->SetTitle(Text("CUSTOMIZATION_LOAD_FAIL_TITLE"));
    box->SetMainText(Text("CUSTOMIZATION_LOAD_FAIL_DESCRIPTION"));
    box->SetImage("Message Box Images/Img_Popup_Icon_MessageBox_Cry_");
    box->SetButton1(Text("MAYBE_LATER"), nullptr, Color::Grey);
    box->SetButton2(
        Text("CUSTOMIZE"),
        [this, typeReset] {
            ShowThemesPickerMenu(CustomizationPage::BasicCustomization, typeReset, nullptr, nullptr,
                                 nullptr, nullptr);
        },
        Color::Blue);
    ShowMessageBox(*box);
}

}  // namespace KVT::UI
