#include "competition/leagues/screens/TBXLeaguesHubNextGameView.h"

#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXLeaguesParticipantData.h"
#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/leagues/screens/TBXLeaguesHubAvatarView.h"
#include "competition/leagues/screens/TBXLeaguesHubController.h"
#include "competition/leagues/screens/TBXLeaguesHubElements.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "engine/anim/AnimationClipField.h"
#include "engine/core/Object.h"
#include "ui/framework/layout/KVTLayoutFields.h"
#include "ui/framework/tween/KVTClipAnimationTweener.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace TBX::Leagues {

using Panel = TBXLeaguesHubNextGameView;

void Panel::DescribeFields(Engine::FieldTable<Panel> t) {
    t.Field("layoutType", &Panel::_layoutType)
        .Field("leagueGameStatusContainer", &Panel::leagueGameStatusContainer)
        .Field("leagueGameStatusLabel", &Panel::leagueGameStatusLabel)
        .Field("onlineGameStatusLabel", &Panel::onlineGameStatusLabel)
        .Field("buttonPlay", &Panel::buttonPlay)
        .Field("buttonPlayLabel", &Panel::buttonPlayLabel)
        .Field("optionalMenuButton", &Panel::optionalMenuButton)
        .Field("nextDealFlasher", &Panel::nextDealFlasher)
        .Field("onlineContainer", &Panel::onlineContainer)
        .Field("leagueOpponentsContainer", &Panel::leagueOpponentsContainer)
        .Field("firstOpponentGodrayContainer", &Panel::firstOpponentGodrayContainer)
        .Field("vsIconParent", &Panel::vsIconParent)
        .Field("leagueOpponents", &Panel::leagueOpponents)
        .Field("playerTeamAvatars", &Panel::playerTeamAvatars)
        .Field("contentAnimationComponent", &Panel::contentAnimationComponent)
        .Field("contentInAnimation", &Panel::contentInAnimation)
        .Field("contentOutHoldAnimation", &Panel::contentOutHoldAnimation)
        .Field("specialOpponentOptOutButton", &Panel::specialOpponentOptOutButton);
}

Panel::~TBXLeaguesHubNextGameView() {
    CancelContentInAnimation();
}

const std::string& Panel::StatusText() const {
    static const std::string kNone;
    const auto* label = leagueGameStatusLabel.Get();
    return label ? label->GetText() : kNone;
}

void Panel::Populate() {
    auto* leagues = TheLeaguesManager();
    resuming_ =
        leagues && (leagues->IsLeaguesGameActive() || leagues->HasSuspendedLeaguesGameSaved());
    if (auto* status = leagueGameStatusContainer.Get()) status->SetActive(true);
    if (auto* play = buttonPlay.Get()) play->onClick.RemoveAllListeners();
    if (auto* menu = optionalMenuButton.Get()) menu->onClick.RemoveAllListeners();
    if (auto* opponents = leagueOpponentsContainer.Get()) opponents->SetActive(true);
    std::string status;
    std::string label;
    if (leagues && resuming_) {
        status = LeaguesText(leagues->leaguesConfiguration.nextGameResumeStatusText);
        label = LeaguesText(leagues->leaguesConfiguration.nextGameResumeButtonText);
    } else {
        status = leagues ? LeaguesText(leagues->leaguesConfiguration.nextGameReadyStatusText)
                         : std::string();
        label = LeaguesText("PLAY");
    }
    // The special opponent's mark: its capability is off in this game's manager.
    const bool special = leagues && !resuming_ && leagues->isSpecialOpponentCapabilityEnabled() &&
                         TBXLeaguesUIManager::IsNextMatchASpecialOpponentMatch();
    if (auto* optOut = specialOpponentOptOutButton.Get()) {
        optOut->GetObject().SetActive(special);
        optOut->onClick.RemoveAllListeners();
        Engine::Handle<Panel> self(this);
        optOut->onClick.AddListener([self] {
            if (auto* panel = self.Get(); panel && panel->onSpecialOpponentOptOutButtonPressed)
                panel->onSpecialOpponentOptOutButtonPressed();
        });
    }
    if (auto* rays = firstOpponentGodrayContainer.Get()) rays->SetActive(special);
    SetNextGameLabel(false, status);
    if (auto* text = buttonPlayLabel.Get()) text->SetText(label);
    if (auto* play = buttonPlay.Get()) {
        Engine::Handle<Panel> self(this);
        play->onClick.AddListener([self] {
            if (auto* panel = self.Get()) panel->OnPlayButtonClicked();
        });
    }
    // The menu button is never shown in this game.
    if (auto* menu = optionalMenuButton.Get()) menu->GetObject().SetActive(false);
    UpdateAvatars();
    if (auto* flasher = nextDealFlasher.Get())
        flasher->SetFlashing(true, 0.8f, 1.5f, 0.2f, true,
                             KVT::UI::KVTTweenerBase::NO_RUNTIME_LIMIT);
    auto* ui = TBXLeaguesUIManager::Current();
    auto* hub = ui ? ui->leaguesHubController.Get() : nullptr;
    leaguesHubElement =
        Engine::Handle<TBXLeaguesHubElements>(hub ? hub->currentlyDisplayedElement : nullptr);
}

void Panel::OnPlayButtonClicked() {
    if (dismissRootViewAction) dismissRootViewAction();
    OnLeaguesDealPlayButton();
    if (auto* leagues = TheLeaguesManager()) {
        leagues->RefreshPointsAndRanks();
        leagues->RefreshIsPromoting();
    }
}

void Panel::OnLeaguesDealPlayButton() {
    auto* leagues = TheLeaguesManager();
    if (!leagues) return;
    const bool active = leagues->IsLeaguesGameActive();
    if (!active && !leagues->HasSuspendedLeaguesGameSaved()) {
        leagues->StartGame();
        return;
    }
    auto* ui = TBXLeaguesUIManager::Current();
    if (active && ui && ui->isRoundResultsShowing && ui->isRoundResultsShowing()) return;
    leagues->ResumeGame();
}

void Panel::SetNextGameLabel(bool isWaitingState, const std::string& text) {
    if (!isWaitingState && IsOnlineLeaguesHubActive() && onlineGameStatusLabel.Get()) {
        onlineGameStatusLabel->SetText(text);
        if (auto* label = leagueGameStatusLabel.Get()) label->GetObject().SetActive(false);
        if (auto* online = onlineContainer.Get()) online->SetActive(true);
        return;
    }
    if (auto* label = leagueGameStatusLabel.Get()) {
        label->SetText(text);
        label->GetObject().SetActive(true);
    }
    if (auto* online = onlineGameStatusLabel.Get()) online->GetObject().SetActive(false);
    if (auto* online = onlineContainer.Get()) online->SetActive(false);
}

std::string Panel::GetReadyStatusNextGameText() const {
    const auto* leagues = TheLeaguesManager();
    return leagues ? LeaguesText(leagues->leaguesConfiguration.nextGameReadyStatusText)
                   : std::string();
}

std::string Panel::GetWaitingStatusNextGameText() const {
    const auto* leagues = TheLeaguesManager();
    return leagues ? LeaguesText(leagues->leaguesConfiguration.nextGameWaitingStatusText)
                   : std::string();
}

void Panel::SetButtonsEnabled(bool enabled) {
    if (auto* play = buttonPlay.Get()) play->SetEnabled(enabled);
    if (auto* menu = optionalMenuButton.Get()) menu->SetEnabled(enabled);
}

void Panel::SetIsWaiting(bool isWaiting) {
    isWaiting_ = isWaiting;
    SetNextGameLabel(isWaiting,
                     isWaiting ? GetWaitingStatusNextGameText() : GetReadyStatusNextGameText());
    SetButtonsEnabled(!isWaiting);
}

void Panel::SetAllButtonsInteractable(bool interactable) {
    if (auto* play = buttonPlay.Get()) play->SetInteractable(interactable);
    if (auto* menu = optionalMenuButton.Get()) menu->SetInteractable(interactable);
}

void Panel::PlayOutHoldAnimation() {
    auto* player = contentAnimationComponent.Get();
    if (!player || !contentOutHoldAnimation) return;
    // The hidden pose: the clip's end, held.
    auto hold = KVT::UI::KVTClipAnimationTweener::Create(player, contentOutHoldAnimation);
    hold->Play(true);
    hold->EndTween(true, false);
}

void Panel::SetupContentInAnimation(float delay, std::function<void()> onCompleted) {
    CancelContentInAnimation();
    auto done = [onCompleted = std::move(onCompleted)] {
        if (onCompleted) onCompleted();
    };
    auto* player = contentAnimationComponent.Get();
    if (player && contentInAnimation)
        contentInAnimationTweener = KVT::UI::KVTClipAnimationTweener::Create(
            player, contentInAnimation, delay, KVT::UI::KVTTweenerBase::TweenEasing::Linear,
            std::move(done));
    else
        contentInAnimationTweener =
            std::make_shared<KVT::UI::KVTGenericTweener>(delay, std::move(done));
}

void Panel::AddContentInAnimationOnBegan(std::function<void()> callback) {
    if (contentInAnimationTweener && callback)
        contentInAnimationTweener->startCallbacks.Add(std::move(callback));
}

void Panel::StartContentInAnimation() {
    if (contentInAnimationTweener) contentInAnimationTweener->Start();
}

void Panel::CancelContentInAnimation() {
    if (auto running = std::move(contentInAnimationTweener); running && !running->tweenCompleted())
        running->Remove(true, false);
}

void Panel::FillSlot(TBXLeaguesHubAvatarView& slot, int player, bool isAppUser) {
    slot.GetObject().SetActive(true);
    slot.SetAvatar(TBXLeaguesUIManager::GetActiveLeaguesPlayerAvatar(player, isAppUser));
}

void Panel::UpdateAvatars() {
    const auto* leagues = TheLeaguesManager();
    const int players =
        leagues ? static_cast<int>(leagues->GetActiveLeaguesPlayersInCurrentGame().size()) : 0;
    const bool hideTeam = playerTeamAvatars.size() == 1 && players > 2;
    for (std::size_t i = 0; i < playerTeamAvatars.size(); ++i) {
        auto* slot = playerTeamAvatars[i].Get();
        if (!slot) continue;
        FillSlot(*slot, static_cast<int>(i), i == 0);
        slot->GetObject().SetActive(!hideTeam);
    }
    if (auto* vs = vsIconParent.Get()) vs->SetActive(!hideTeam);
    for (std::size_t j = 0; j < leagueOpponents.size(); ++j) {
        auto* slot = leagueOpponents[j].Get();
        if (!slot) continue;
        const int player = static_cast<int>(j) + 1;
        if (player < players) {
            FillSlot(*slot, player, false);
            slot->SetOutlineEnabled(leagues->isSpecialOpponentCapabilityEnabled() &&
                                    TBXLeaguesUIManager::IsSpecialOpponent(player));
        } else {
            slot->GetObject().SetActive(false);
        }
    }
}

void TBXLeaguesHub1v1NextGameView::UpdateAvatars() {
    const auto* leagues = TheLeaguesManager();
    const int players =
        leagues ? static_cast<int>(leagues->GetActiveLeaguesPlayersInCurrentGame().size()) : 0;
    if (auto* vs = vsIconParent.Get()) vs->SetActive(true);
    for (std::size_t i = 0; i < playerTeamAvatars.size(); ++i)
        if (auto* slot = playerTeamAvatars[i].Get()) FillSlot(*slot, static_cast<int>(i), i == 0);
    for (std::size_t j = 0; j < leagueOpponents.size(); ++j) {
        auto* slot = leagueOpponents[j].Get();
        if (!slot) continue;
        const int player = static_cast<int>(j) + 1;
        if (player < players)
            FillSlot(*slot, player, false);
        else
            slot->GetObject().SetActive(false);
    }
}

void Panel::OnViewDismissed() {
    if (auto* flasher = nextDealFlasher.Get())
        flasher->SetFlashing(false, 0.9f, 1.5f, 0.2f, true,
                             KVT::UI::KVTTweenerBase::NO_RUNTIME_LIMIT);
    CancelBloopDelayTweenAndSpecialOpponentEmote();
    CancelContentInAnimation();
}

}  // namespace TBX::Leagues
