/*
 * Opens the leagues views: the hub, a small hub that plays a points gain, and the popups, built on
 * request from templates a table supplies and handed to the UI manager to show. Handles track the
 * open hubs and are cleared when a hub reports its dismissal. Flows go on through completion
 * callbacks; a mini hub, promotion or time-ended view that cannot be built runs its callback at
 * once, so the caller is not left waiting. The mini hub alone keeps a shared state, because it
 * closes only after both a timer and a dismissal call have come.
 */
#include "competition/leagues/screens/TBXLeaguesUIManager.h"

#include <algorithm>

#include "competition/leagues/TBXLeaguesAudioType.h"
#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXLeaguesParticipantData.h"
#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/leagues/TBXSpecialOpponentLeaguesParticipantDefinition.h"
#include "competition/leagues/champions/TBXChampionsTierDefinition.h"
#include "competition/leagues/champions/TBXLeaguesChampionsManager.h"
#include "competition/leagues/screens/TBXLeaguesBadgeCollectionController.h"
#include "competition/leagues/screens/TBXLeaguesChampionsInfoController.h"
#include "competition/leagues/screens/TBXLeaguesChampionsTimeEndedController.h"
#include "competition/leagues/screens/TBXLeaguesHubController.h"
#include "competition/leagues/screens/TBXLeaguesPointsTallyBadge.h"
#include "competition/leagues/screens/TBXLeaguesPromotionController.h"
#include "competition/leagues/screens/TBXLeaguesSeasonsPopups.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "foundations/logging/KVTLogger.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "ui/controls/help/KVTFTUEHelpController.h"
#include "ui/controls/messagebox/KVTMessageBoxes.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/views/KVTUIManagerBase.h"
#include "ui/shell/directory/TBXLeaguesLazyLoadingDefinitions.h"

namespace TBX::Leagues {

using Color = KVT::UI::KVTMessageBoxController::ButtonColor;

// Two events close the mini hub, in either order: its minimum time running out and its animations
// ending. Whichever comes second finishes it, and `finished` keeps that from happening twice. The
// timer is owned here, so its callback holds this state weakly; a strong pointer would form a
// cycle and keep both alive.
struct TBXLeaguesUIManager::MiniHubState {
    bool minimumTimePassed = false;
    bool animationsComplete = false;
    bool finished = false;
    std::function<void()> onCompletion;
    KVT::UI::KVTTweenerPtr timer;
};

// A null table is allowed: template lookups then yield nothing, while the message boxes still open
// with their standard template.
TBXLeaguesUIManager::TBXLeaguesUIManager(KVT::UI::KVTUIManagerBaseCore& ui, Engine::World& world,
                                         const TBX::UI::TBXLeaguesLazyLoadingDefinitions* table,
                                         const TBXICurrentTournamentWinners& tournamentWinners)
    : ui_(ui), world_(world), table_(table), tournamentWinners_(tournamentWinners) {}

TBXLeaguesUIManager::~TBXLeaguesUIManager() {
    // The timer's callback captures this manager, so a timer still running must be removed before
    // the manager goes.
    if (miniHub_ && miniHub_->timer && !miniHub_->timer->tweenCompleted())
        miniHub_->timer->Remove(false, false);
}

// Null while no manager instance exists, which is why callers test the result, also again inside
// callbacks that run later.
TBXLeaguesManager* TheLeaguesManager() {
    return KVT::Common::KVTSingletonBehaviour<TBXLeaguesManager>::instance();
}

TBXLeaguesUIManager* TBXLeaguesUIManager::Current() {
    auto* leagues = TheLeaguesManager();
    // Null as well when the leagues manager holds a UI manager of another type.
    return leagues ? dynamic_cast<TBXLeaguesUIManager*>(leagues->uiManager.get()) : nullptr;
}

std::shared_ptr<Engine::Sprite> TBXLeaguesUIManager::GetActiveLeaguesPlayerAvatar(int index,
                                                                                  bool isAppUser) {
    // The app user's picture comes from a hook and the index is ignored; other players' pictures
    // come from their participant definition. A missing link in either chain gives null and not a
    // placeholder.
    if (isAppUser) {
        auto* ui = Current();
        return ui && ui->userAvatarSource ? ui->userAvatarSource() : nullptr;
    }
    const auto* leagues = TheLeaguesManager();
    const auto* player = leagues ? leagues->GetActiveLeaguesPlayer(index) : nullptr;
    return player && player->participantDefinition
               ? player->participantDefinition->GetAvatarSprite()
               : nullptr;
}

bool TBXLeaguesUIManager::IsSpecialOpponent(int activePlayerIndex) {
    const auto* leagues = TheLeaguesManager();
    const auto* player = leagues ? leagues->GetActiveLeaguesPlayer(activePlayerIndex) : nullptr;
    // A dynamic_cast of a null pointer gives null, so a player without a definition counts as not
    // special.
    return player && dynamic_cast<const TBXSpecialOpponentLeaguesParticipantDefinition*>(
                         player->participantDefinition.get()) != nullptr;
}

void TBXLeaguesUIManager::LogEvent(const char* name) const {
    if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(KVT::Platform::AnalyticsServices::FlurryAndTD, name, nullptr);
}

void TBXLeaguesUIManager::InitUI() {
    // Makes repeated calls harmless: once the tally badge exists, nothing more is created.
    if (leaguesPointsTallyBadge.Get() || !table_) return;
    auto found = table_->GetLeaguesTallyBadgePrefab(world_.GetResources());
    if (!found) return;
    Engine::Object* parent = nullptr;
    if (auto* canvas = ui_.GetUIRootCanvas()) parent = &canvas->GetObject();
    Engine::Object* object = world_.Instantiate(*found, parent);
    if (!object) return;
    leaguesPointsTallyBadge =
        Engine::Handle<TBXLeaguesPointsTallyBadge>(object->Find<TBXLeaguesPointsTallyBadge>());
    // Created ahead of its use, so it is hidden until a points animation needs it.
    object->SetActive(false);
}

void TBXLeaguesUIManager::ShowLeaguesHubUI(bool endGameFlowAnimations, bool checkPreLaunchActions,
                                           bool /*checkPostLaunchActions*/) {
    if (!TBXILeaguesManager::IsLeaguesEnabled()) return;
    auto* leagues = TheLeaguesManager();
    if (!leagues) return;
    // When OnLeaguesHubWillOpenSoon returns true, this call gives up and leaves the opening to the
    // callback. The callback passes false for checkPreLaunchActions, otherwise the same check
    // would stop it again.
    if (!endGameFlowAnimations && checkPreLaunchActions &&
        leagues->OnLeaguesHubWillOpenSoon([this] { ShowLeaguesHubUI(false, false, false); }))
        return;
    if (pauseGameplayTimer) pauseGameplayTimer();
    endGameMode_ = endGameFlowAnimations;
    auto* hub = leaguesHubController.Get();
    // A hub already on display is refreshed in place and not built a second time.
    const bool alreadyShown = hub && ui_.IsViewDisplayed(hub);
    if (!alreadyShown) {
        auto found =
            table_ ? table_->GetLeaguesHubControllerPrefab(world_.GetResources()) : nullptr;
        // The table may hand out a template that is no hub: nothing opens then.
        hub = found ? KVT::UI::InstantiateMultiLayoutUI<TBXLeaguesHubController>(ui_, *found)
                    : nullptr;
        if (!hub) {
            KVT::Common::KVTLogger::LogError("Leagues hub: the hub template does not load.");
            return;
        }
        leaguesHubController = Engine::Handle<TBXLeaguesHubController>(hub);
    }
    // Filled before it is shown, so a new hub does not appear with empty content.
    RefreshHubUI(false, endGameFlowAnimations);
    if (!alreadyShown) ui_.ShowView(hub);
    LogEvent("LeaguesHubShow");
    PlayAudio(TBXLeaguesAudioType::HubWindowAppear);
    // The end-of-game flow stops here; the check for a missed promotion belongs to a hub opened
    // outside it.
    if (endGameFlowAnimations) return;
    leagues->CheckForMissedPromotionFlow([](bool didPromote) {
        auto* l = TheLeaguesManager();
        if (!l) return;
        // Passed on empty when there was no promotion, so the manager is notified in both cases
        // and only the condition differs.
        std::vector<TBXLeaguesManager::LeaguesAnimationConditions> conditions;
        if (didPromote)
            conditions.push_back(TBXLeaguesManager::LeaguesAnimationConditions::DidPromote);
        l->OnLeaguesHubWaitingForPlayersAnimationFinished([] {}, conditions);
    });
}

void TBXLeaguesUIManager::RefreshHubUI(bool shouldScrollToPlayer, bool needsToPlayRankAnimation) {
    if (auto* hub = leaguesHubController.Get(); hub && TheLeaguesManager())
        hub->RefreshHub(shouldScrollToPlayer, needsToPlayRankAnimation);
}

void TBXLeaguesUIManager::SetupLeaguesHubUIAnimation() {
    if (auto* hub = leaguesHubController.Get()) hub->HandleEndGameLeaguesHubAnimation();
}

void TBXLeaguesUIManager::OnLeaguesHubPointsAnimationFinished() {
    if (auto* hub = leaguesHubController.Get(); hub && TheLeaguesManager())
        hub->OnLeaguesHubPointsAnimationFinished();
}

bool TBXLeaguesUIManager::IsShowingHub() const {
    const auto* hub = leaguesHubController.Get();
    return hub && ui_.IsViewDisplayed(hub);
}

bool TBXLeaguesUIManager::IsHubTheScreenShown() const {
    auto* hub = leaguesHubController.Get();
    // Stricter than IsShowingHub: a hub that lies under another view does not pass. The cast makes
    // both sides pointers to the same base type, which may sit at a different address inside the
    // hub.
    return hub && ui_.GetTopmostUI() == static_cast<KVT::UI::KVTIPresentableUIView*>(hub);
}

void TBXLeaguesUIManager::DimissLeaguesHubUI(bool dismissImmediately) {
    auto* hub = leaguesHubController.Get();
    if (!hub || !TBXILeaguesManager::IsLeaguesEnabled()) return;
    ui_.DismissView(hub, nullptr, {}, !dismissImmediately);
}

void TBXLeaguesUIManager::OnHubDismissed(TBXLeaguesHubController* hub) {
    // The full hub and the mini hub are the same class and both report here, so each handle is
    // compared first; closing one must not forget the other.
    if (leaguesHubController.Get() == hub) leaguesHubController = nullptr;
    if (currentLeaguesMiniPanelController.Get() == hub) currentLeaguesMiniPanelController = nullptr;
}

void TBXLeaguesUIManager::UpdateLeaguesAvatarUINickname(const std::string& nickname) {
    if (auto* hub = leaguesHubController.Get()) hub->UpdatePlayersNicknameInHubs(nickname);
}

std::shared_ptr<Engine::ObjectTemplate> TBXLeaguesUIManager::GetLeaguesHubNextGameFooter(
    const KVT::UI::KVTLayout& layout) const {
    return table_ ? table_->GetHubFooterForLayout(world_.GetResources(), layout) : nullptr;
}

// --- The mini hub ---------------------------------------------------------------------------

bool TBXLeaguesUIManager::IsShowingMiniLeagueHub() const {
    return currentLeaguesMiniPanelController.Get() != nullptr;
}

bool TBXLeaguesUIManager::CanShowMiniPanelHub() const {
    // An open mini hub blocks a second one, and there has to be a gain to animate: going from 100
    // to 120 points passes, while equal or fewer points do not.
    const auto* leagues = TheLeaguesManager();
    if (!TBXILeaguesManager::IsLeaguesEnabled() || !leagues || !table_ ||
        table_->isMiniLeaguesHubAssetNull() || IsShowingMiniLeagueHub())
        return false;
    const auto* user = leagues->GetHumanPlayerParticipantData();
    return user && user->currentPoints - user->previousPoints > 0;
}

void TBXLeaguesUIManager::ShowMiniPanelHub(std::function<void()> onCompletion) {
    // The template is looked up only after CanShowMiniPanelHub has passed. That check also proves
    // that the table, the leagues manager and the user's data exist, which is why the code below
    // uses them without testing again.
    auto found =
        CanShowMiniPanelHub() ? table_->GetMiniLeaguesHubPrefab(world_.GetResources()) : nullptr;
    auto* mini =
        found ? KVT::UI::InstantiateMultiLayoutUI<TBXLeaguesHubController>(ui_, *found) : nullptr;
    if (!mini) {
        // Nothing to show counts as done, so an end-of-game flow can call this without asking
        // first.
        if (onCompletion) onCompletion();
        return;
    }
    currentLeaguesMiniPanelController = Engine::Handle<TBXLeaguesHubController>(mini);
    auto state = std::make_shared<MiniHubState>();
    state->onCompletion = std::move(onCompletion);
    miniHub_ = state;
    const auto* user = TheLeaguesManager()->GetHumanPlayerParticipantData();
    const int previous = user->previousPoints;
    const int current = user->currentPoints;
    auto* shown = mini->currentlyDisplayedElement;
    // The duration comes from the layout on display; 0.1 seconds stands in when there is none.
    const float d =
        shown ? shown->CalculatePointsTravelYDurationFromPoints(previous, current) : 0.1f;
    const float t = leaguesPointsTallyBadge.Get()
                        ? leaguesPointsTallyBadge->GetTotalAnimationTimeForTransition()
                        : 0.0f;
    // The shortest time the mini hub stays open: badge flight, then the points' travel of at least
    // 1.5 seconds, then 0.8 more. With d = 0.1 and no tally badge, 10 points give 0.1 + 0.2 * 10 =
    // 2.1, so 2.9 in all; 3 points give 0.7, raised to 1.5, so 2.3.
    const float minimum =
        t + std::max(0.0f, std::max(d + 2.0f * d * static_cast<float>(current - previous), 1.5f)) +
        0.8f;
    std::weak_ptr<MiniHubState> weak = state;
    state->timer = std::make_shared<KVT::UI::KVTGenericTweener>(minimum, [this, weak] {
        if (auto s = weak.lock()) {
            s->minimumTimePassed = true;
            if (s->animationsComplete) FinishMiniHub();
        }
    });
    // Called through CallDismissalOfMiniPanelHubUI. If the minimum time has not passed, it only
    // records that the animations are over, and the timer closes the hub later.
    onMiniHubDismissedCompletionHandler = [this, weak] {
        if (auto s = weak.lock()) {
            s->animationsComplete = true;
            if (s->minimumTimePassed) FinishMiniHub();
        }
    };
    state->timer->Start();
    mini->RefreshHub(true, true);
    ui_.ShowView(mini);
    mini->HandleEndGameLeaguesHubAnimation();
    mini->RefreshHub(true, true);
}

void TBXLeaguesUIManager::FinishMiniHub() {
    // A copy of the shared pointer keeps this state alive to the end, even if the completion opens
    // another mini hub and replaces miniHub_.
    auto state = miniHub_;
    if (!state || state->finished) return;
    // Set before the dismissal and the callback, so a call that comes back here from either of
    // them returns at once.
    state->finished = true;
    if (auto* mini = currentLeaguesMiniPanelController.Get()) ui_.DismissView(mini);
    if (auto* leagues = TheLeaguesManager()) {
        // Points and ranks are brought up to date before the completion runs, so the next step of
        // the flow works with the new values.
        leagues->RefreshPointsAndRanks();
        leagues->RefreshIsPromoting();
    }
    if (auto done = std::move(state->onCompletion)) done();
}

void TBXLeaguesUIManager::CallDismissalOfMiniPanelHubUI() {
    // Taken out of the member before it is called, so it runs once. The explicit null is needed
    // because a moved-from std::function is left in an unspecified state. A second call finds no
    // handler and dismisses the view directly; the stored completion then still comes from the
    // timer.
    auto handler = std::move(onMiniHubDismissedCompletionHandler);
    onMiniHubDismissedCompletionHandler = nullptr;
    if (handler) {
        handler();
        return;
    }
    if (auto* mini = currentLeaguesMiniPanelController.Get()) ui_.DismissView(mini);
}

// --- Popups ---------------------------------------------------------------------------------

void TBXLeaguesUIManager::ShowLeaguesInfoPopup() {
    auto found = table_ ? table_->GetLeaguesInfoPopupPrefab(world_.GetResources()) : nullptr;
    auto* popup =
        found ? KVT::UI::InstantiateMultiLayoutUI<KVT::UI::KVTFTUEHelpController>(ui_, *found)
              : nullptr;
    if (!popup) {
        KVT::Common::KVTLogger::LogError("Leagues: the help popup template does not load.");
        return;
    }
    // Each layout's first page shows the configuration's picture for its orientation.
    const auto* leagues = TheLeaguesManager();
    for (auto* element : popup->GetInstancedLayouts()) {
        const auto& pages = element->GetPages();
        auto* page = pages.empty() ? nullptr : pages.front().Get();
        auto* loader = page ? page->pageRawImageLoader.Get() : nullptr;
        if (!loader) {
            KVT::Common::KVTLogger::LogError(
                "TBX - Leagues - Invalid configuration for Leagues FTUE Page.");
            // One badly set up layout does not stop the others from getting their picture.
            continue;
        }
        // Without a leagues manager there is no configuration to read, so the template's own
        // picture stays.
        if (!leagues) continue;
        const auto& config = leagues->leaguesConfiguration;
        const bool landscape = element->layoutType().IsOrientationMatch(
            KVT::UI::KVTLayout::LayoutOrientations::Landscape);
        // The landscape picture is optional; when its path is empty, landscape layouts use the
        // default one too.
        loader->resourceTexture.setAssetPath(landscape && !config.ftueImageLS.empty()
                                                 ? config.ftueImageLS
                                                 : config.ftueImageDefault);
    }
    popup->SetKeepOpenUntilEnd(false);
    popup->ShowPage(0);
    // The button's callback goes through a handle, since the popup may already be gone when it
    // runs.
    Engine::Handle<KVT::UI::KVTFTUEHelpController> self(popup);
    popup->SetOnCloseButtonPressed([this, self] {
        if (auto* shown = self.Get()) ui_.DismissView(shown, nullptr, {}, true, true, true);
    });
    ui_.ShowView(popup);
    LogEvent("LeaguesFTUEShow");
}

void TBXLeaguesUIManager::ShowLeaguesPromotedPopup(std::function<void()> onCompletion) {
    LogEvent("LeaguesLevelUpShown");
    auto found = table_ ? table_->GetLeaguesPromotedPrefab(world_.GetResources()) : nullptr;
    Engine::Object* parent = nullptr;
    // With a mini hub open, the popup is created under the same parent as that hub; otherwise the
    // parent stays null.
    if (auto* mini = currentLeaguesMiniPanelController.Get()) parent = mini->GetObject().Parent();
    auto* popup = found ? KVT::UI::InstantiateMultiLayoutUI<TBXLeaguesPromotionController>(
                              ui_, *found, parent)
                        : nullptr;
    if (!popup) {
        KVT::Common::KVTLogger::LogError("Leagues: the promotion popup template does not load.");
        if (onCompletion) onCompletion();
        return;
    }
    // The popup takes over the completion here, before it is shown.
    popup->Init(std::move(onCompletion));
    // The seats' avatars are drawn again for the new tier.
    if (auto* leagues = TheLeaguesManager()) leagues->RefreshAllAvatars();
    ui_.ShowView(popup);
}

void TBXLeaguesUIManager::ShowChampionsFirstTimePointsPromotionPopup(
    std::function<void()> argOnComplete) {
    auto* box = KVT::UI::CreateMessageBox(ui_, world_);
    if (!box) {
        if (argOnComplete) argOnComplete();
        return;
    }
    // {0}: the user's champions tier as a numeral; {1}: the series.
    std::string numeral;
    // Defaults for the text when the champions data is not available: series 1 and an empty
    // numeral.
    std::int32_t series = 1;
    if (const auto* leagues = TheLeaguesManager())
        if (const auto* champions = leagues->GetChampionsManager()) {
            series = champions->GetCurrentChampionSeries();
            if (const auto tier = champions->GetCurrentChampionTier())
                numeral = tier->GetChampionsTierNumeral(static_cast<std::int32_t>(
                    leagues->leaguesConfiguration.championsTierDefinitions().size()));
        }
    box->SetTitle(LeaguesText("LEAGUE_CHAMPION_MIGRATION_EXISTING_GRANDMASTER_TITLE"))
        .SetMainText(
            LeaguesTextFormat("LEAGUE_CHAMPION_UPDATED_MIGRATION_EXISTING_GRANDMASTER_BODY",
                              numeral, std::to_string(series)))
        .SetButton1(LeaguesText("AWESOME"), std::move(argOnComplete), Color::Blue)
        .SetCancelable(false);
    // With the second button hidden and cancelling off, button 1 is the way out, and it carries
    // the completion.
    box->SetButton2Active(false);
    if (table_ && !table_->championFirstTimePointsPromotionPopupImage().empty())
        box->SetImage(table_->championFirstTimePointsPromotionPopupImage());
    KVT::UI::ShowMessageBox(ui_, *box);
}

// Returns the popup already shown, so the caller can attach a close callback to it, or null when
// the template does not load.
TBXLeaguesChampionsInfoController* TBXLeaguesUIManager::ShowChampionsLeaguesInfoPopup() {
    auto found =
        table_ ? table_->GetChampionsLeaguesInfoController(world_.GetResources()) : nullptr;
    auto* popup =
        found ? KVT::UI::InstantiateMultiLayoutUI<TBXLeaguesChampionsInfoController>(ui_, *found)
              : nullptr;
    if (!popup) {
        KVT::Common::KVTLogger::LogError(
            "Leagues: the champions information popup template does not load.");
        return nullptr;
    }
    PlayNamedAudio("championsInfoButton");
    ui_.ShowView(popup, nullptr, {}, true, false, false);
    return popup;
}

void TBXLeaguesUIManager::ShowChampionsInfoPopup(std::function<void()> onClose) {
    if (auto* popup = ShowChampionsLeaguesInfoPopup())
        popup->SetOnCloseCallback(std::move(onClose));
    else if (onClose)
        onClose();
}

void TBXLeaguesUIManager::ShowChampionsTimeEndedPopup(
    std::int32_t playerPlacement, bool shouldPromote,
    const std::vector<std::shared_ptr<TBXLeaguesParticipantData>>& promotableBots,
    std::function<void()> onCompletion) {
    auto found =
        table_ ? table_->GetChampionTimeEndedPopupController(world_.GetResources()) : nullptr;
    auto* popup = found ? KVT::UI::InstantiateMultiLayoutUI<TBXLeaguesChampionsTimeEndedController>(
                              ui_, *found)
                        : nullptr;
    if (!popup) {
        KVT::Common::KVTLogger::LogError(
            "Leagues: the champions time-ended popup template does not load.");
        if (onCompletion) onCompletion();
        return;
    }
    // The result data is handed over before the popup is shown, as its content depends on it.
    popup->Init(playerPlacement, shouldPromote, promotableBots, std::move(onCompletion));
    ui_.ShowView(popup);
}

void TBXLeaguesUIManager::ShowLeaguesChoicePopup(const TBXLeaguesChoicePopup& popup) {
    // The alternate template is used only when the popup asks for it and a table exists; an empty
    // path falls back to the standard message box below.
    const std::string reminders = popup.fromRemindersTemplate && table_
                                      ? table_->Path("_remindersAlternateMessageBoxPrefabAsset")
                                      : std::string();
    KVT::UI::KVTMessageBoxController* box = KVT::UI::CreateMessageBox(
        ui_, world_, reminders.empty() ? KVT::UI::MESSAGE_BOX_TEMPLATE : reminders);
    if (box == nullptr) {
        // With no box to show, only the dismissal is reported; neither button's action runs.
        if (popup.onDismissed) popup.onDismissed();
        return;
    }
    using Color = KVT::UI::KVTMessageBoxController::ButtonColor;
    const auto color = [](TBXLeaguesChoicePopup::Color c) {
        switch (c) {
            case TBXLeaguesChoicePopup::Color::Grey:
                return Color::Grey;
            case TBXLeaguesChoicePopup::Color::Red:
                return Color::Red;
            case TBXLeaguesChoicePopup::Color::Green:
                return Color::Green;
            case TBXLeaguesChoicePopup::Color::Blue:
                break;
        }
        // Blue leaves the switch and returns here, as would a value outside the enum.
        return Color::Blue;
    };
    // Shared between copies of the lambda below, since copying a std::function copies what it
    // captures. The exchange empties it before the call, so a second dismissal notice, even one
    // raised from inside the first, finds nothing to run.
    auto once = std::make_shared<std::function<void()>>(popup.onDismissed);
    box->SetTitle(popup.title)
        .SetMainText(popup.body)
        .SetButton1(popup.button1, popup.onButton1, color(popup.button1Color))
        .SetButton2(popup.button2, popup.onButton2, color(popup.button2Color))
        .SetCancelable(popup.cancelable)
        .SetCancelAction(popup.onCancel)
        .SetOnDismissedAction([once] {
            if (auto done = std::exchange(*once, nullptr)) done();
        });
    // The grey line alone: the box shows no secondary text with an empty bold one.
    if (!popup.secondaryText.empty()) box->SetSecondaryGreyText(popup.secondaryText);
    if (!popup.image.empty()) box->SetImage(popup.image);
    KVT::UI::ShowMessageBox(ui_, *box);
}

void TBXLeaguesUIManager::HandleScreenResize(const KVT::UI::KVTLayout& currentLayout) {
    if (auto* hub = leaguesHubController.Get()) hub->HandleScreenSizeChanged(currentLayout);
    // A flight in progress is ended and not aimed again at the new layout.
    if (auto* badge = leaguesPointsTallyBadge.Get()) badge->CancelTransitionAnimation();
    if (auto* collection = leaguesSeasonBadgeCollection.Get())
        collection->HandleScreenSizeChanged(currentLayout);
    if (auto* collection = leaguesSeasonBadgeCollectionPopup.Get())
        collection->HandleScreenSizeChanged(currentLayout);
    if (auto* popup = leaguesSeasonsStartEndController.Get())
        popup->HandleScreenSizeChanged(currentLayout);
}

// Asks whether to play in leagues. Yes starts a game; no leads to a second box, whose button runs
// onDenyCallback. The callback therefore does not run on yes, nor when no box could be created.
void TBXLeaguesUIManager::ShowLeagueModePopup(std::function<void()> onDenyCallback) {
    const auto* leagues = TheLeaguesManager();
    auto* box = leagues ? KVT::UI::CreateMessageBox(ui_, world_) : nullptr;
    if (!box) return;
    const auto& c = leagues->leaguesConfiguration;
    box->SetTitle(LeaguesText(c.tryLeaguesTitle))
        .SetMainText(LeaguesText(c.tryLeaguesMessage))
        .SetButton1(
            LeaguesText(c.tryLeaguesNoButton),
            [this, onDenyCallback] {
                ShowLeagueModeDonePopup(onDenyCallback);
                LogEvent("LeagueNoThanksClick");
            },
            Color::Grey)
        .SetButton2(
            LeaguesText(c.tryLeaguesYesButton),
            [this] {
                // Looked up again because the press comes later, when the manager found above may
                // no longer exist.
                if (auto* l = TheLeaguesManager()) l->StartGame();
                LogEvent("LeagueLetsGoClick");
            },
            Color::Blue);
    box->SetImage("Message Box Images/img_messagebox_multiplayer");
    KVT::UI::ShowMessageBox(ui_, *box);
    LogEvent("LeaguePrompt");
}

void TBXLeaguesUIManager::ShowLeagueModeDonePopup(std::function<void()> onDenyCallback) {
    const auto* leagues = TheLeaguesManager();
    auto* box = leagues ? KVT::UI::CreateMessageBox(ui_, world_) : nullptr;
    if (!box) return;
    const auto& c = leagues->leaguesConfiguration;
    box->SetTitle(LeaguesText(c.tryLeaguesFollowUpTitle))
        .SetMainText(LeaguesText(c.tryLeaguesFollowUpMessage))
        .SetButton1(
            LeaguesText(c.tryLeaguesFollowUpButton),
            [this, onDenyCallback] {
                // The callback was copied through both boxes, so it does not depend on the first
                // one still being there.
                if (onDenyCallback) onDenyCallback();
                LogEvent("LeagueAnytimeAwesomeClick");
            },
            Color::Blue)
        .SetCancelable(false);
    box->SetButton2Active(false);
    box->SetImage("Message Box Images/img_messagebox_multiplayer");
    KVT::UI::ShowMessageBox(ui_, *box);
    LogEvent("LeaguesAnyTimePrompt");
}

}  // namespace TBX::Leagues
