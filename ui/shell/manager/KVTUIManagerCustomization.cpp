// The themes picker and the customization previewer, applying a previewed
// choice to the table, the dark-mode switch through the previewer, the new
// card-face announcement and the notice that a stored choice was reset.
#include "foundations/timers/KVTCountdownTimer.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/customization/KVTCustomizationOptions.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/services/KVTIHolidayEventsManager.h"
#include "game/base/services/KVTISponsoredAdManager.h"
#include "game/base/services/KVTIWeeklyEventsManager.h"
#include "game/base/services/KVTUserSettings.h"
#include "ui/shell/manager/KVTUIManager.h"
#include "ui/shell/screens/KVTICustomizePreview.h"

namespace KVT::UI {

namespace {

using Color = KVTMessageBoxController::ButtonColor;

// The scene object of a screen reached through its interface.
Engine::Object* ObjectOf(KVTIPresentableUIView* view) {
    // A cross-cast from the view interface to the component. A null view, or one that is not a
    // component, gives null.
    auto* component = dynamic_cast<Engine::Component*>(view);
    return component ? &component->GetObject() : nullptr;
}

void DismissAnywhere(KVTUIManager& ui, KVTIPresentableUIView* view) {
    ui.DismissView(view, nullptr, {}, true, true, true);
}

// During an event deal the header's objective display follows the new look.
void RefreshEventObjectiveHeader(KVTUIManager& ui) {
    KVTICustomizationHost* host = ui.customizationHost;
    if (!host || !ui.inGameHeader) return;
    std::optional<KVTICustomizationHost::EventObjective> objective;
    auto* holiday = Common::KVTIHolidayEventsManager::instance();
    const Common::KVTDealBase* deal =
        ui.services().currentDeal ? ui.services().currentDeal() : nullptr;
    // Holiday events are asked first and win over weekly ones. The instance is used only after
    // IsFeatureAvailable has said yes.
    if (Common::KVTIHolidayEventsManager::IsFeatureAvailable() && holiday->IsPlayingEventDeal()) {
        objective = host->HolidayEventObjective();
    } else if (Common::KVTIWeeklyEventsManager::IsFeatureAvailable() && deal &&
               deal->type == Common::KVTDealBase::Type::WeeklyEvent) {
        objective = host->WeeklyEventObjective();
        // Weekly events are forced to the normal header, so the challenge style below can come
        // only from a holiday objective.
        if (objective) objective->challengeLevel = false;
    }
    // With no objective or no goal the header keeps what it already shows.
    if (!objective || !objective->goal) return;
    ui.inGameHeader->ConfigureObjectiveDisplay(*objective->goal,
                                               objective->challengeLevel
                                                   ? KVTObjectiveHeaderType::Challenge
                                                   : KVTObjectiveHeaderType::Normal,
                                               objective->completed);
}

}  // namespace

// Opens the picker and wires its two buttons. Returns null if one is already showing or cannot be
// created. onPreview runs when the preview button is pressed, onSet only after the previewer has
// applied the choice, and onCancel on the cancel button.
KVTICustomizePicker* KVTUIManager::ShowThemesPickerMenu(CustomizationPage page,
                                                        CustomizationType type,
                                                        CustomizationPreviewCallbackCB onPreview,
                                                        CustomizationPreviewCallbackCB onSet,
                                                        CustomizationPreviewCallbackCB onCancel,
                                                        std::function<void()> onTweenIn) {
    if (IsShowingUI<KVTICustomizePicker>()) return nullptr;
    auto* picker = InstantiateEntry<KVTICustomizePicker>("themesPath");
    if (!picker) return nullptr;
    if (services_.customizePickerCreated) services_.customizePickerCreated(*picker);
    picker->Configure(page, customizationHost ? customizationHost->CustomizationOptions() : nullptr,
                      type);
    // The callbacks may run after the picker is gone, so they keep a handle to its scene object
    // and look the picker up again each time instead of holding a raw pointer.
    Engine::Handle<Engine::Object> handle(ObjectOf(picker));
    const auto alive = [handle]() -> KVTICustomizePicker* {
        Engine::Object* o = handle.Get();
        return o ? o->Find<KVTICustomizePicker>() : nullptr;
    };
    picker->SetCancelButtonCB([this, alive, onCancel = std::move(onCancel)] {
        KVTICustomizePicker* p = alive();
        if (!p) return;
        // The pending choice is copied before anything is dismissed, as it belongs to the picker.
        const KVTCustomizationChoice pending = p->GetPendingChoice();
        if (onCancel)
            onCancel(p->GetPreviewTypeForCurrentType(), pending.background, pending.cardFace,
                     pending.cardBack);
        // Looked up again because onCancel is the caller's code and may already have removed the
        // picker.
        if ((p = alive())) DismissAnywhere(*this, p);
    });
    picker->SetPreviewButtonCB(
        [this, alive, onPreview = std::move(onPreview), onSet = std::move(onSet)] {
            KVTICustomizePicker* p = alive();
            if (!p) return;
            const KVTCustomizeMode mode = p->GetPreviewTypeForCurrentType();
            const KVTCustomizationChoice pending = p->GetPendingChoice();
            if (onPreview) onPreview(mode, pending.background, pending.cardFace, pending.cardBack);
            // Mode and choice are captured by value, so what gets reported as set is what was
            // previewed. On success the picker closes before onSet runs. The null cancel callback
            // means that leaving the previewer returns to the picker, which is still open.
            ShowCustomizePreviewer(
                mode, pending.background, pending.cardFace, pending.cardBack,
                [this, alive, onSet, mode, pending] {
                    if (auto* shown = alive()) DismissAnywhere(*this, shown);
                    if (onSet) onSet(mode, pending.background, pending.cardFace, pending.cardBack);
                },
                nullptr);
        });
    ShowView(picker, nullptr, std::move(onTweenIn));
    // Opening the backgrounds marks the sponsored campaign's reward as seen. Other types leave its
    // status alone.
    if (type == CustomizationType::Backgrounds)
        if (auto* sponsored = Common::KVTISponsoredAdManager::instance())
            sponsored->SetActiveCampaignRewardStatusSeen();
    return picker;
}

// Shows a look without changing the table; only the set button applies it. Returns null if a
// previewer is already showing or cannot be created.
KVTICustomizePreview* KVTUIManager::ShowCustomizePreviewer(
    KVTCustomizeMode mode, BackgroundPtr background, CardFacePtr cardFace, CardBackPtr cardBack,
    std::function<void()> onSet, std::function<void()> onCancel) {
    if (IsShowingUI<KVTICustomizePreview>()) return nullptr;
    auto* previewer = InstantiateEntry<KVTICustomizePreview>("customizePreviewPath");
    if (!previewer) return nullptr;
    // The three pointers are moved into one choice that the set callback can copy whole. From here
    // on the parameters are empty, so Configure reads them from the choice.
    const KVTCustomizationChoice choice{std::move(background), std::move(cardFace),
                                        std::move(cardBack)};
    previewer->Configure(mode, choice.background, choice.cardFace, choice.cardBack);
    Engine::Handle<Engine::Object> handle(ObjectOf(previewer));
    const auto alive = [handle]() -> KVTICustomizePreview* {
        Engine::Object* o = handle.Get();
        return o ? o->Find<KVTICustomizePreview>() : nullptr;
    };
    // Set once the choice is being applied: a second press, or a cancel
    // meanwhile, does nothing.
    auto applying = std::make_shared<bool>(false);
    previewer->SetCancelButtonCB([this, alive, applying, onCancel = std::move(onCancel)] {
        if (*applying) return;
        // The previewer is dismissed before the caller hears of the cancel. The caller is told
        // even if the previewer has already gone.
        if (auto* p = alive()) DismissAnywhere(*this, p);
        if (onCancel) onCancel();
    });
    previewer->SetSetButtonCB([this, alive, applying, mode, choice, onSet = std::move(onSet)] {
        // All conditions are tested before the flag is set. If the host or the indicator is
        // missing, the press does nothing and cancel still works.
        if (!alive() || *applying || !customizationHost || !loadingIndicator) return;
        *applying = true;
        // No cancel handler and no show delay, unlike the calendar's waits: once the choice is
        // being applied, it runs to the end.
        const unsigned loading = StartLoading(nullptr, 0.0f, false, true);
        // The timer may fire after the manager has gone. The apply step tests this weak flag
        // before it touches the manager.
        std::weak_ptr<bool> flowsAlive = customizationFlowsAlive_;
        auto apply = [this, flowsAlive, alive, mode, choice, onSet, loading] {
            if (flowsAlive.expired()) return;
            // The host is read again because it may have been unset during the delay. In that case
            // nothing is applied, but the indicator is still stopped and onSet still runs.
            if (KVTICustomizationHost* host = customizationHost) {
                // The choice is stored before the previewer leaves and the layout is updated last,
                // so the layout is worked out from the new look.
                ApplyCustomizationChoice(*host, mode, choice, host->UserSettings());
                if (auto* shown = alive()) DismissAnywhere(*this, shown);
                host->UpdateLayout();
            }
            StopLoading(loading);
            if (onSet) onSet();
            RefreshEventObjectiveHeader(*this);
        };
        // The apply step waits for CUSTOMIZATION_APPLY_DELAY when there is a timer manager.
        // Without one it runs at once, inside the button press.
        if (auto* timers = Timer::KVTTimerManager::instance())
            timers->StartCountdownTimer(CUSTOMIZATION_APPLY_DELAY,
                                        [apply](Timer::KVTTimerBase&) { apply(); });
        else
            apply();
    });
    ShowView(previewer);
    return previewer;
}

// Turns the three ids into definitions and hands them to the overload above. Without a host or its
// options there is nothing to look them up in, so the result is null.
KVTICustomizePreview* KVTUIManager::ShowCustomizePreviewer(
    KVTCustomizeMode mode, std::int32_t backgroundId, std::int32_t cardFaceId,
    std::int32_t cardBackId, std::function<void()> onSet, std::function<void()> onCancel) {
    auto options = customizationHost ? customizationHost->CustomizationOptions() : nullptr;
    if (!options) return nullptr;
    return ShowCustomizePreviewer(mode, options->GetBackgroundForIdOrDefault(backgroundId),
                                  options->GetCardFaceForIdOrDefault(cardFaceId),
                                  options->GetCardBackForIdOrDefault(cardBackId), std::move(onSet),
                                  std::move(onCancel));
}

// Turning dark mode on is only offered here: the dark look opens in the previewer, and the table
// changes when the player presses set. Without a host or options neither callback is called.
void KVTUIManager::AttemptToEnableDarkMode(std::function<void()> onSet,
                                           std::function<void()> onCancel) {
    if (!customizationHost) return;
    auto options = customizationHost->CustomizationOptions();
    // Checked before the caching below, so a call that cannot go on leaves the saved look
    // untouched.
    if (!options) return;
    // The look from before dark mode, for switching it off later.
    customizationHost->CacheCurrentCustomizationOptions();
    ShowCustomizePreviewer(
        KVTCustomizeMode::DarkModeTheme, options->GetDarkModeBackgroundDefinition(),
        options->GetDarkModeCardFaceDefinition(), options->GetDarkModeCardBackDefinition(),
        std::move(onSet), std::move(onCancel));
}

// The way back also goes through the previewer, with the same mode, this time showing the host's
// last saved look. The player still has to press set to leave dark mode.
void KVTUIManager::AttemptToDisableDarkMode(std::function<void()> onSet,
                                            std::function<void()> onCancel) {
    if (!customizationHost) return;
    const KVTCustomizationChoice saved = customizationHost->LastSavedCustomization();
    ShowCustomizePreviewer(KVTCustomizeMode::DarkModeTheme, saved.background, saved.cardFace,
                           saved.cardBack, std::move(onSet), std::move(onCancel));
}

// Announces a new card face and offers a preview. It applies nothing itself; that is left to the
// previewer's set button.
void KVTUIManager::ShowNewCardFacePopup(CardFacePtr cardFace, bool argUseFourColorSuit) {
    KVTMessageBoxController* box = CreateMessageBox();
    if (!box) return;
    box->SetTitle(Text("NEW_CARD_FACE_PROMPT_TITLE"));
    // The description has a place for the app's title, which is filled with an empty string when
    // there is no host.
    box->SetMainText(TextFormat("NEW_CARD_FACE_PROMPT_DESCRIPTION",
                                customizationHost ? customizationHost->AppTitle() : std::string()));
    box->SetImage(GetNewCardFacePopUpImageName(argUseFourColorSuit));
    // The back key is swallowed: only the buttons close it.
    box->SetCancelable(false);
    box->SetButton1(
        Text("CLOSE"),
        [this] { LogEvent(KVTUIManagerServices::Routing::Flurry, "NewCardFrontCancel", {}); },
        Color::Grey);
    box->SetButton2(
        Text("PREVIEW"),
        [this, cardFace = std::move(cardFace)] {
            // Read when the button is pressed, not when the box is made, so the preview pairs the
            // new face with the background and card back in use at that moment.
            const KVTCustomizationChoice current = customizationHost
                                                       ? customizationHost->CurrentCustomization()
                                                       : KVTCustomizationChoice{};
            // "NewCardFrontApply" is logged from the previewer's set callback, so it counts
            // applied faces, while "NewCardFrontPreview" below counts presses of the button.
            ShowCustomizePreviewer(
                KVTCustomizeMode::CardFace, current.background, cardFace, current.cardBack,
                [this] {
                    LogEvent(KVTUIManagerServices::Routing::Flurry, "NewCardFrontApply", {});
                },
                nullptr);
            LogEvent(KVTUIManagerServices::Routing::Flurry, "NewCardFrontPreview", {});
        },
        Color::Blue);
    ShowMessageBox(*box);
    LogEvent(KVTUIManagerServices::Routing::Flurry, "NewCardFrontShown", {});
}

// The flag only picks the picture: true gives the four-color version, false the plain one. The
// card face to preview is passed separately by the caller of the popup.
std::string KVTUIManager::GetNewCardFacePopUpImageName(bool argUseFourColorSuit) const {
    return argUseFourColorSuit
               ? "Message Box Images/"
                 "img_KVT_ui_v5_img_messagebox_new_card_face_split_ibm_plex_serif_4-color"
               : "Message Box "
                 "Images/img_KVT_ui_v5_img_messagebox_new_card_face_split_ibm_plex_serif";
}

// Tells the player that a stored choice could not be loaded and offers the picker opened on that
// same type. The first button has no action of its own.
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
            // The picker tests each callback before calling it, so the nulls are allowed. If
            // typeReset is Backgrounds, opening it from here also marks the sponsored reward as
            // seen.
            ShowThemesPickerMenu(CustomizationPage::BasicCustomization, typeReset, nullptr, nullptr,
                                 nullptr, nullptr);
        },
        Color::Blue);
    ShowMessageBox(*box);
}

}  // namespace KVT::UI
